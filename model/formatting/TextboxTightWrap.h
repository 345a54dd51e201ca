// Which lines of a text box text wraps tightly around.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_TEXTBOX_TIGHT_WRAP(X) \
    X(None, 0) X(AllLines, 1) X(FirstAndLastLine, 2) X(FirstLineOnly, 3) X(LastLineOnly, 4)
QUIREN_ENUM(TextboxTightWrap, QUIREN_TEXTBOX_TIGHT_WRAP)

}  // namespace Quiren::Tarnel
