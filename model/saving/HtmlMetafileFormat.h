// The form in which an HTML save writes metafile pictures.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_HTML_METAFILE_FORMAT(X) X(Png, 0) X(Svg, 1) X(EmfOrWmf, 2)
QUIREN_ENUM(HtmlMetafileFormat, QUIREN_HTML_METAFILE_FORMAT)

}  // namespace Quiren::Tarnel::Saving
