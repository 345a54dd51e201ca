#include "text/unicode/StringUtf32Enumerator.h"

#include "base/core/Exceptions.h"
#include "text/unicode/UnicodeUtil.h"

namespace Quiren {

bool StringUtf32Enumerator::MoveNext() noexcept {
    int32_t length = text_.Length();
    if (next_ >= length)
        return false;
    offset_ = next_;
    char16_t unit = text_[next_++];
    if (UnicodeUtil::IsLeadSurrogate(unit) && next_ < length && UnicodeUtil::IsTailSurrogate(text_[next_])) {
        current_ = UnicodeUtil::ConvertToUtf32(unit, text_[next_++]);
        return true;
    }
    current_ = unit;
    return true;
}

int32_t StringUtf32Enumerator::Current() const {
    if (next_ == 0)
        throw InvalidOperationException(u"Enumerator has not been started.");
    return current_;
}

}  // namespace Quiren
