// The breaks a document builder writes at its cursor.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

// clang-format off
#define QUIREN_BREAK_TYPE(X) \
    X(ParagraphBreak, 0) X(PageBreak, 1) X(ColumnBreak, 2) X(SectionBreakContinuous, 3) \
    X(SectionBreakNewColumn, 4) X(SectionBreakNewPage, 5) X(SectionBreakEvenPage, 6) \
    X(SectionBreakOddPage, 7) X(LineBreak, 8)
// clang-format on
QUIREN_ENUM(BreakType, QUIREN_BREAK_TYPE)

}  // namespace Quiren::Tarnel
