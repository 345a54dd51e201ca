#include "base/util/ArrayUtil.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "base/util/StringUtil.h"

namespace Quiren {

void ArrayUtil::ThrowNull() {
    throw ArgumentNullException(u"array");
}

void ArrayUtil::ThrowRange() {
    throw ArgumentOutOfRangeException(u"length");
}

String ArrayUtil::StringArrayToString(const Array<String>& strings) {
    StringBuilder builder;
    for (const String& s : strings)
        builder.Append(s);
    return builder.ToString();
}

bool ArrayUtil::Contains(const Array<String>& strings, const String& value) {
    CheckNotNull(strings);
    return std::any_of(strings.begin(), strings.end(), [&](const String& s) { return s == value; });
}

int32_t ArrayUtil::BinarySearch(const Array<String>& array, int32_t start, int32_t length,
                                const String& value) {
    CheckRange(array, start, length);
    return BinarySearchCore(array.Data(), start, length, [&](const String& element) {
        return StringUtil::CompareStringSort(element, value);
    });
}

int32_t ArrayUtil::Copy(const ByteArray& src, int32_t srcIndex, int32_t count, const ByteArray& dst,
                        int32_t dstIndex) {
    CheckNotNull(src);
    CheckNotNull(dst);
    if (count <= 0 || srcIndex < 0 || srcIndex >= src.Length() || dstIndex < 0 || dstIndex >= dst.Length())
        return 0;
    int32_t n = std::min({count, src.Length() - srcIndex, dst.Length() - dstIndex});
    // Forward, byte by byte: when src and dst are one array the copy behaves the same every time.
    const uint8_t* from = src.Data() + srcIndex;
    uint8_t* to = dst.Data() + dstIndex;
    for (int32_t i = 0; i < n; ++i)
        to[i] = from[i];
    return n;
}

bool ArrayUtil::CompareBytes(const ByteArray& a, const ByteArray& b, int32_t n) {
    CheckNotNull(a);
    CheckNotNull(b);
    if (a.Length() < n || b.Length() < n)
        return false;
    return n <= 0 || std::equal(a.Data(), a.Data() + n, b.Data());
}

ByteArray ArrayUtil::ResizeArray(const ByteArray& array, int32_t newLength) {
    CheckNotNull(array);
    ByteArray result(newLength);
    std::copy_n(array.Data(), std::min(array.Length(), newLength), result.Data());
    return result;
}

String ArrayUtil::DumpArray(const ByteArray& array) {
    return DumpArray(array, 0, array.Length());
}

String ArrayUtil::DumpArray(const ByteArray& array, int32_t start, int32_t count) {
    if (array.IsNull())
        return u"Null";
    if (start < 0 || count < 0 || count > array.Length() - start)
        ThrowRange();
    std::u16string text;
    text.reserve(static_cast<size_t>(count) * 3);
    for (int32_t i = 0; i < count; ++i) {
        auto hex = StringUtil::ByteToHex(array.Data()[start + i]);
        text.append(hex.begin(), hex.end());
        text.push_back(u' ');
    }
    return String(text);
}

ByteArray ArrayUtil::GuidToByteArray(const Guid& guid) {
    return ByteArray(std::span<const uint8_t>(guid.Bytes().data(), guid.Bytes().size()));
}

void ArrayUtil::WriteUInt32ToByteArray(uint32_t value, const ByteArray& array, int32_t offset) {
    CheckNotNull(array);
    if (offset < 0 || offset > array.Length() - 4)
        throw IndexOutOfRangeException();
    uint8_t* out = array.Data() + offset;
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace Quiren
