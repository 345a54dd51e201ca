// The kind of an HTML block a group of paragraphs belonged to.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_HTML_BLOCK_TYPE(X) X(Div, 0) X(BlockQuote, 1) X(BodyDiv, 2)
QUIREN_ENUM(HtmlBlockType, QUIREN_HTML_BLOCK_TYPE)

}  // namespace Quiren::Tarnel
