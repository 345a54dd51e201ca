// Where an HTML save splits its output into several files; the values combine as flags.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_DOCUMENT_SPLIT_CRITERIA(X) \
    X(None, 0) X(PageBreak, 1) X(ColumnBreak, 2) X(SectionBreak, 4) X(HeadingParagraph, 8)
QUIREN_ENUM(DocumentSplitCriteria, QUIREN_DOCUMENT_SPLIT_CRITERIA)

}  // namespace Quiren::Tarnel::Saving
