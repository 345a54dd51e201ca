// The edition of the package standard a saved package follows.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_OOXML_COMPLIANCE(X) \
    X(Ecma376_2006, 0) X(Iso29500_2008_Transitional, 1) X(Iso29500_2008_Strict, 2)
QUIREN_ENUM(OoxmlCompliance, QUIREN_OOXML_COMPLIANCE)

}  // namespace Quiren::Tarnel::Saving
