#include "text/unicode/StringUtf32Enumerator.h"

#include "base/core/Exceptions.h"

namespace Quiren {

bool StringUtf32Enumerator::MoveNext() noexcept {
    int32_t length = text_.Length();
    if (next_ >= length)
        return false;
    char16_t unit = text_[next_++];
    if (unit >= 0xD800 && unit <= 0xDBFF && next_ < length) {
        char16_t trail = text_[next_];
        if (trail >= 0xDC00 && trail <= 0xDFFF) {
            ++next_;
            current_ = 0x10000 + ((unit - 0xD800) << 10) + (trail - 0xDC00);
            return true;
        }
    }
    current_ = unit;
    return true;
}

int32_t StringUtf32Enumerator::Current() const {
    if (current_ == kNotStarted)
        throw InvalidOperationException(u"Enumerator has not been started.");
    return current_;
}

}  // namespace Quiren
