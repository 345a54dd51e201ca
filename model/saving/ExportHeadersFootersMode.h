// Which headers and footers an HTML save writes.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_EXPORT_HEADERS_FOOTERS_MODE(X) \
    X(None, 0)                                \
    X(PerSection, 1) X(FirstSectionHeaderLastSectionFooter, 2) X(FirstPageHeaderFooterPerSection, 3)
QUIREN_ENUM(ExportHeadersFootersMode, QUIREN_EXPORT_HEADERS_FOOTERS_MODE)

}  // namespace Quiren::Tarnel::Saving
