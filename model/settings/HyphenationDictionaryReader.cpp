#include "model/settings/HyphenationDictionaryReader.h"

#include <string_view>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel {

namespace {

// A UTF-8 sequence carries at most four bytes per character, so a longer line cannot decode to
// 250 characters or fewer and need not be decoded to tell.
constexpr size_t kMaxEncodingNameBytes = 4 * HyphenationDictionaryReader::kMaxEncodingNameLength;

bool IsLineEnd(uint8_t byte) noexcept {
    return byte == '\r' || byte == '\n';
}

// The position after the line end (CR, LF or CR LF) at `at`.
size_t AfterLineEnd(std::span<const uint8_t> bytes, size_t at) noexcept {
    if (at < bytes.size() && bytes[at] == '\r')
        ++at;
    else if (at < bytes.size() && bytes[at] == '\n')
        return at + 1;
    if (at < bytes.size() && bytes[at] == '\n')
        ++at;
    return at;
}

// The code page a byte-order mark at the start names, and the mark's length; 0 when none.
int32_t DictionaryBomCodePage(std::span<const uint8_t> bytes, size_t& length) noexcept {
    if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) {
        length = 3;
        return 65001;
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFF && bytes[1] == 0xFE) {
        length = 2;
        return 1200;
    }
    if (bytes.size() >= 2 && bytes[0] == 0xFE && bytes[1] == 0xFF) {
        length = 2;
        return 1201;
    }
    length = 0;
    return 0;
}

// The encoding the first line names, or null.
Ref<Encoding> NamedDictionaryEncoding(std::span<const uint8_t> line) {
    if (line.empty() || line.size() > kMaxEncodingNameBytes)
        return Ref<Encoding>();
    String name = Encoding::Utf8().GetString(line);
    if (name.Length() > HyphenationDictionaryReader::kMaxEncodingNameLength)
        return Ref<Encoding>();
    return Encoding::TryGetEncoding(name);
}

void SplitDictionaryLines(const String& text, std::vector<String>& lines) {
    std::u16string_view rest = text.View();
    while (!rest.empty()) {
        size_t end = rest.find_first_of(u"\r\n");
        if (end == std::u16string_view::npos) {
            lines.emplace_back(rest);
            return;
        }
        lines.emplace_back(rest.substr(0, end));
        size_t next = end + 1;
        if (rest[end] == u'\r' && next < rest.size() && rest[next] == u'\n')
            ++next;
        rest.remove_prefix(next);
    }
}

}  // namespace

HyphenationDictionaryReader::HyphenationDictionaryReader() = default;
HyphenationDictionaryReader::~HyphenationDictionaryReader() = default;

void HyphenationDictionaryReader::ReadPatterns(Stream& stream) {
    if (stream.CanSeek())
        stream.SetPosition(0);
    std::vector<uint8_t> bytes;
    uint8_t buffer[16384];
    for (;;) {
        int32_t read = stream.Read(std::span<uint8_t>(buffer));
        if (read <= 0)
            break;
        if (bytes.size() + static_cast<size_t>(read) > static_cast<size_t>(kMaxDictionaryBytes))
            throw ArgumentException(u"The hyphenation dictionary is too large.", u"stream");
        bytes.insert(bytes.end(), buffer, buffer + read);
    }
    ReadPatterns(std::span<const uint8_t>(bytes));
}

void HyphenationDictionaryReader::ReadPatterns(std::span<const uint8_t> bytes) {
    if (bytes.size() > static_cast<size_t>(kMaxDictionaryBytes))
        throw ArgumentException(u"The hyphenation dictionary is too large.", u"stream");
    size_t start = 0;
    while (start < bytes.size() && IsLineEnd(bytes[start]))
        ++start;
    size_t end = start;
    while (end < bytes.size() && !IsLineEnd(bytes[end]))
        ++end;

    std::vector<String> patterns;
    Ref<Quiren::Encoding> encoding = NamedDictionaryEncoding(bytes.subspan(start, end - start));
    std::span<const uint8_t> body = bytes.subspan(start);
    if (encoding) {
        body = bytes.subspan(AfterLineEnd(bytes, end));
    } else {
        encoding = Ref<Quiren::Encoding>(&Encoding::Utf8());
    }
    size_t bomLength = 0;
    if (int32_t bomPage = DictionaryBomCodePage(bytes, bomLength); bomPage != 0) {
        encoding = Encoding::GetEncoding(bomPage);
        body = bytes.subspan(bomLength);
    }
    SplitDictionaryLines(encoding->GetString(body), patterns);
    patterns_ = std::move(patterns);
    encoding_ = std::move(encoding);
}

}  // namespace Quiren::Tarnel
