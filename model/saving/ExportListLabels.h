// How an HTML save writes list labels.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_EXPORT_LIST_LABELS(X) X(Auto, 0) X(AsInlineText, 1) X(ByHtmlTags, 2)
QUIREN_ENUM(ExportListLabels, QUIREN_EXPORT_LIST_LABELS)

}  // namespace Quiren::Tarnel::Saving
