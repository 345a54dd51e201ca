// Which headers and footers a text save writes.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_TXT_EXPORT_HEADERS_FOOTERS_MODE(X) X(None, 0) X(PrimaryOnly, 1) X(AllAtEnd, 2)
QUIREN_ENUM(TxtExportHeadersFootersMode, QUIREN_TXT_EXPORT_HEADERS_FOOTERS_MODE)

}  // namespace Quiren::Tarnel::Saving
