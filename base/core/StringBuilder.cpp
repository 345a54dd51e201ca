#include "base/core/StringBuilder.h"

#include "base/core/Exceptions.h"

namespace Quiren {

StringBuilder& StringBuilder::Insert(int32_t index, std::u16string_view s) {
    if (index < 0 || index > Length()) throw ArgumentOutOfRangeException(u"index");
    buffer_.insert(static_cast<size_t>(index), s);
    return *this;
}

StringBuilder& StringBuilder::Remove(int32_t startIndex, int32_t length) {
    if (startIndex < 0) throw ArgumentOutOfRangeException(u"startIndex");
    if (length < 0 || length > Length() - startIndex) throw ArgumentOutOfRangeException(u"length");
    buffer_.erase(static_cast<size_t>(startIndex), static_cast<size_t>(length));
    return *this;
}

void StringBuilder::SetLength(int32_t length) {
    if (length < 0) throw ArgumentOutOfRangeException(u"value");
    buffer_.resize(static_cast<size_t>(length), u'\0');
}

void StringBuilder::SetCharAt(int32_t index, char16_t c) {
    if (index < 0 || index >= Length()) throw IndexOutOfRangeException();
    buffer_[static_cast<size_t>(index)] = c;
}

String StringBuilder::ToString(int32_t startIndex, int32_t length) const {
    if (startIndex < 0 || startIndex > Length()) throw ArgumentOutOfRangeException(u"startIndex");
    if (length < 0 || length > Length() - startIndex) throw ArgumentOutOfRangeException(u"length");
    return String(std::u16string_view(buffer_).substr(static_cast<size_t>(startIndex), static_cast<size_t>(length)));
}

}  // namespace Quiren
