#include "model/saving/TxtListIndentation.h"

#include <algorithm>
#include <string>

namespace Quiren::Tarnel::Saving {

String TxtListIndentation::GetIndent(int32_t level) const {
    if (count_ <= 0 || level <= 0 || character_ == u'\0')
        return u"";
    int64_t length = std::min<int64_t>(static_cast<int64_t>(count_) * level, kMaxIndentLength);
    return String(std::u16string(static_cast<size_t>(length), character_));
}

}  // namespace Quiren::Tarnel::Saving
