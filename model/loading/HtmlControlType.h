// What the HTML reader makes of a form control.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

#define QUIREN_HTML_CONTROL_TYPE(X) X(FormField, 0) X(StructuredDocumentTag, 1)
QUIREN_ENUM(HtmlControlType, QUIREN_HTML_CONTROL_TYPE)

}  // namespace Quiren::Tarnel::Loading
