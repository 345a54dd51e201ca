#include "base/xml/Base64Splitter.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"

namespace Quiren::Xml {

namespace {

std::span<const uint8_t> CheckedRange(const Array<uint8_t>& bytes, int32_t offset, int32_t count) {
    if (offset < 0)
        throw ArgumentOutOfRangeException(u"offset");
    if (count < 0 || count > bytes.Length() - offset)
        throw ArgumentOutOfRangeException(u"count");
    return std::span<const uint8_t>(bytes.Data() + offset, static_cast<size_t>(count));
}

}  // namespace

Base64Splitter::Base64Splitter(const Array<uint8_t>& bytes, int32_t offset, int32_t count)
    : Base64Splitter(CheckedRange(bytes, offset, count)) {}

Base64Splitter::Base64Splitter(std::span<const uint8_t> bytes) : text_(Encode(bytes)) {}

String Base64Splitter::GetNext() {
    int32_t length = std::min(kLineLength, text_.Length() - position_);
    String line = text_.Substring(position_, length);
    position_ += length;
    return line;
}

String Base64Splitter::Convert(const Array<uint8_t>& bytes, const String& separator) {
    Base64Splitter splitter(bytes.Span());
    if (splitter.IsEof())
        return separator.IsNull() ? String::Empty() : separator;
    StringBuilder sb(splitter.text_.Length() +
                     (splitter.text_.Length() / kLineLength + 1) * separator.Length());
    while (!splitter.IsEof())
        sb.Append(splitter.GetNext()).Append(separator);
    return sb.ToString();
}

String Base64Splitter::Encode(std::span<const uint8_t> bytes) {
    static constexpr char16_t kAlphabet[] =
        u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (bytes.size() > static_cast<size_t>(INT32_MAX / 4 * 3))
        throw OutOfMemoryException();
    std::u16string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(kAlphabet[(v >> 6) & 63]);
        out.push_back(kAlphabet[v & 63]);
    }
    size_t rest = bytes.size() - i;
    if (rest > 0) {
        uint32_t v = uint32_t{bytes[i]} << 16;
        if (rest == 2)
            v |= uint32_t{bytes[i + 1]} << 8;
        out.push_back(kAlphabet[v >> 18]);
        out.push_back(kAlphabet[(v >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(v >> 6) & 63] : u'=');
        out.push_back(u'=');
    }
    return String(out);
}

}  // namespace Quiren::Xml
