#include "text/unicode/UnicodeUtil.h"

#include "base/core/Exceptions.h"

namespace Quiren {

void UnicodeUtil::AppendUtf32(StringBuilder& builder, int32_t codePoint) {
    if (codePoint < 0 || codePoint > 0x10FFFF)
        throw ArgumentOutOfRangeException(u"utf32Char");
    if (codePoint < 0x10000) {
        builder.Append(static_cast<char16_t>(codePoint));
        return;
    }
    int32_t offset = codePoint - 0x10000;
    builder.Append(static_cast<char16_t>(0xD800 + (offset >> 10)));
    builder.Append(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
}

bool UnicodeUtil::IsSurrogatePair(const String& s, int32_t position) {
    if (s.IsNull())
        throw ArgumentNullException(u"s");
    if (position < 0 || position >= s.Length())
        throw ArgumentOutOfRangeException(u"position");
    char16_t lead = s[position];
    if (lead < 0xD800 || lead > 0xDBFF || position + 1 >= s.Length())
        return false;
    char16_t trail = s[position + 1];
    return trail >= 0xDC00 && trail <= 0xDFFF;
}

}  // namespace Quiren
