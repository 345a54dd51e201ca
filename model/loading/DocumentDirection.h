// The reading direction the plain-text reader gives a document; Auto looks at the text.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

#define QUIREN_DOCUMENT_DIRECTION(X) X(LeftToRight, 0) X(RightToLeft, 1) X(Auto, 2)
QUIREN_ENUM(DocumentDirection, QUIREN_DOCUMENT_DIRECTION)

}  // namespace Quiren::Tarnel::Loading
