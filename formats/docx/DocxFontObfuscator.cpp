#include "formats/docx/DocxFontObfuscator.h"

#include <algorithm>
#include <array>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/platform/RandomUtil.h"
#include "model/fonts/EmbeddedFont.h"

namespace Quiren::Tarnel::Docx {

void DocxFontObfuscator::DeObfuscate(Array<uint8_t>& fontData, const String& key) {
    if (fontData.IsNull())
        throw ArgumentNullException(u"fontData");
    ObfuscateOrDeobfuscateFontData(fontData.Span(), Guid::Parse(key));
}

void DocxFontObfuscator::ObfuscateOrDeobfuscateFontData(std::span<uint8_t> fontData,
                                                        const Guid& key) noexcept {
    const std::array<uint8_t, 16>& keyBytes = key.Bytes();
    const size_t count = std::min(fontData.size(), static_cast<size_t>(kObfuscatedLength));
    for (size_t i = 0; i < count; ++i)
        fontData[i] ^= keyBytes[15 - i % 16];
}

String DocxFontObfuscator::WriteObfuscatedToStream(const Fonts::EmbeddedFont& font, Stream& stream) {
    const Array<uint8_t>& data = font.Data();
    if (data.IsNull())
        throw ArgumentNullException(u"fontData");
    const Guid key = Common::RandomUtil::NewGuid(data);
    const std::span<const uint8_t> bytes = data.Span();
    const size_t headLength = std::min(bytes.size(), static_cast<size_t>(kObfuscatedLength));
    std::array<uint8_t, kObfuscatedLength> head{};
    std::copy_n(bytes.begin(), headLength, head.begin());
    ObfuscateOrDeobfuscateFontData(std::span<uint8_t>(head.data(), headLength), key);
    stream.Write(std::span<const uint8_t>(head.data(), headLength));
    stream.Write(bytes.subspan(headLength));
    return key.ToString(u'B', GuidCase::Upper);
}

}  // namespace Quiren::Tarnel::Docx
