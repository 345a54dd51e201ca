#include "model/nodes/FootnoteSeparator.h"

#include "model/nodes/WordUtil.h"

namespace Quiren::Tarnel::Notes {

FootnoteSeparator::FootnoteSeparator(DocumentBase* document, FootnoteSeparatorType separatorType)
    : Story(document),
      separatorType_(separatorType),
      storyType_(WordUtil::FootnoteSeparatorTypeToStoryType(separatorType)) {
    standardAccept_ = false;
}

}  // namespace Quiren::Tarnel::Notes
