// Where a markup node (a content control, a smart tag) stands in the content model.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Markup {

#define QUIREN_MARKUP_LEVEL(X) X(Unknown, 0) X(Inline, 1) X(Block, 2) X(Row, 3) X(Cell, 4)
QUIREN_ENUM(MarkupLevel, QUIREN_MARKUP_LEVEL)

}  // namespace Quiren::Tarnel::Markup
