#include "base/platform/SystemStringBuilderAdapter.h"

#include "base/core/Exceptions.h"
#include "base/platform/SystemCharAdapter.h"
#include "base/platform/SystemStringAdapter.h"

namespace Quiren::Common {

IChar* SystemStringBuilderAdapter::Item(int32_t index) const {
    if (index < 0 || index >= value_.Length())
        throw IndexOutOfRangeException();
    return SystemCharAdapter::Create(value_[index]);
}

Ref<IString> SystemStringBuilderAdapter::ToIString() const {
    return SystemStringAdapter::Create(value_.ToString());
}

IStringBuilder& SystemStringBuilderAdapter::Append(IChar* c) {
    value_.Append(c->ToSystemChar());
    return *this;
}

IStringBuilder& SystemStringBuilderAdapter::Append(char16_t c, IChar*) {
    value_.Append(c);
    return *this;
}

IStringBuilder& SystemStringBuilderAdapter::Append(char16_t c, int32_t count, IChar*) {
    value_.Append(c, count);
    return *this;
}

IStringBuilder& SystemStringBuilderAdapter::Append(std::u16string_view text, IChar*) {
    value_.Append(text);
    return *this;
}

IStringBuilder& SystemStringBuilderAdapter::Insert(int32_t index, std::u16string_view text, int32_t count,
                                                   std::span<IChar* const>) {
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count");
    if (index < 0 || index > value_.Length())
        throw ArgumentOutOfRangeException(u"index");
    std::u16string repeated;
    repeated.reserve(text.size() * static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        repeated.append(text);
    value_.Insert(index, repeated);
    return *this;
}

IStringBuilder& SystemStringBuilderAdapter::Replace(std::u16string_view oldText,
                                                    std::u16string_view newText) {
    if (oldText.empty())
        throw ArgumentException(u"String cannot be of zero length.", u"oldValue");
    std::u16string& buffer = value_.Buffer();
    for (size_t at = buffer.find(oldText); at != std::u16string::npos;
         at = buffer.find(oldText, at + newText.size()))
        buffer.replace(at, oldText.size(), newText);
    return *this;
}

IStringBuilder& SystemStringBuilderAdapter::Replace(int32_t index, char16_t c, IChar*) {
    if (index < 0 || index >= value_.Length())
        throw IndexOutOfRangeException();
    value_.SetCharAt(index, c);
    return *this;
}

IStringBuilder& SystemStringBuilderAdapter::Remove(int32_t start, int32_t count) {
    value_.Remove(start, count);
    return *this;
}

}  // namespace Quiren::Common
