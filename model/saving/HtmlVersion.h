// The HTML dialect an HTML save aims at.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_HTML_VERSION(X) X(Xhtml, 0) X(Html5, 1)
QUIREN_ENUM(HtmlVersion, QUIREN_HTML_VERSION)

}  // namespace Quiren::Tarnel::Saving
