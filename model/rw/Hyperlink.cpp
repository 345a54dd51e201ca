#include "model/rw/Hyperlink.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/io/LittleEndian.h"

namespace Quiren::Tarnel {

namespace {

constexpr uint32_t kStreamVersion = 2;
// The class identifier of a URL moniker, in its stored byte order.
constexpr uint8_t kUrlMonikerClassId[16] = {0xE0, 0xC9, 0xEA, 0x79, 0xF9, 0xBA, 0xCE, 0x11,
                                            0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B};

String OrEmpty(const String& text) {
    return text.IsNull() ? String(u"") : text;
}

void CheckLength(const String& text, const char16_t* name) {
    if (text.Length() > Hyperlink::kMaxTextLength)
        throw ArgumentOutOfRangeException(String(std::u16string_view(name)));
}

void PutText(std::vector<uint8_t>& out, const String& text) {
    for (int32_t i = 0; i < text.Length(); ++i)
        IO::LittleEndian::Put16(out, text[i]);
    IO::LittleEndian::Put16(out, 0);
}

// A character count (with the terminator), the text and the terminator.
void PutCountedText(std::vector<uint8_t>& out, const String& text) {
    IO::LittleEndian::Put32(out, static_cast<uint32_t>(text.Length()) + 1);
    PutText(out, text);
}

}  // namespace

Hyperlink::Hyperlink(const String& address, const String& subAddress, const String& target)
    : address_(OrEmpty(address)), subAddress_(OrEmpty(subAddress)), target_(OrEmpty(target)) {}

void Hyperlink::Write(Stream& stream) const {
    CheckLength(address_, u"address");
    CheckLength(subAddress_, u"subAddress");
    CheckLength(target_, u"target");
    uint32_t flags = 0;
    if (target_.Length() > 0)
        flags |= kHasFrameName;
    if (address_.Length() > 0)
        flags |= kHasMoniker | kIsAbsolute;
    if (subAddress_.Length() > 0)
        flags |= kHasLocation;

    std::vector<uint8_t> out;
    IO::LittleEndian::Put32(out, kStreamVersion);
    IO::LittleEndian::Put32(out, flags);
    if (flags & kHasFrameName)
        PutCountedText(out, target_);
    if (flags & kHasMoniker) {
        out.insert(out.end(), std::begin(kUrlMonikerClassId), std::end(kUrlMonikerClassId));
        IO::LittleEndian::Put32(out, static_cast<uint32_t>(address_.Length()) * 2 + 2);
        PutText(out, address_);
    }
    if (flags & kHasLocation)
        PutCountedText(out, subAddress_);
    stream.Write(std::span<const uint8_t>(out.data(), out.size()));
}

}  // namespace Quiren::Tarnel
