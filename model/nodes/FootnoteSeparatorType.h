// The kinds of footnote and endnote separator story.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Notes {

#define QUIREN_FOOTNOTE_SEPARATOR_TYPE(X) \
    X(FootnoteSeparator, 0)               \
    X(FootnoteContinuationSeparator, 1)   \
    X(FootnoteContinuationNotice, 2)      \
    X(EndnoteSeparator, 3) X(EndnoteContinuationSeparator, 4) X(EndnoteContinuationNotice, 5)
QUIREN_ENUM(FootnoteSeparatorType, QUIREN_FOOTNOTE_SEPARATOR_TYPE)

}  // namespace Quiren::Tarnel::Notes
