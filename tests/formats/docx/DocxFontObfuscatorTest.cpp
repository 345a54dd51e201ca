#include "formats/docx/DocxFontObfuscator.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/fonts/EmbeddedFont.h"

namespace Quiren::Tarnel::Docx {
namespace {

// Key bytes in written order: 00 11 22 ... FF.
const Guid kKey(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF);

std::vector<uint8_t> Zeros(size_t length) {
    return std::vector<uint8_t>(length, 0);
}

TEST(DocxFontObfuscatorTest, XorsTheFirst32BytesWithTheKeyReversed) {
    std::vector<uint8_t> small = Zeros(20);
    DocxFontObfuscator::ObfuscateOrDeobfuscateFontData(small, kKey);
    // Key bytes 15 down to 0, then 15 to 12.
    std::vector<uint8_t> expected = {0xFF, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0x99, 0x88, 0x77, 0x66,
                                     0x55, 0x44, 0x33, 0x22, 0x11, 0x00, 0xFF, 0xEE, 0xDD, 0xCC};
    EXPECT_EQ(small, expected);

    std::vector<uint8_t> large(100);
    for (size_t i = 0; i < large.size(); ++i)
        large[i] = static_cast<uint8_t>(i * 7);
    const std::vector<uint8_t> original = large;
    DocxFontObfuscator::ObfuscateOrDeobfuscateFontData(large, kKey);
    EXPECT_EQ(large[31], original[31] ^ 0x00);
    EXPECT_EQ(large[16], original[16] ^ 0xFF);
    EXPECT_TRUE(std::equal(large.begin() + 32, large.end(), original.begin() + 32));
    DocxFontObfuscator::ObfuscateOrDeobfuscateFontData(large, kKey);
    EXPECT_EQ(large, original);
}

TEST(DocxFontObfuscatorTest, DeObfuscatesWithTheKeyText) {
    Array<uint8_t> font(4);
    DocxFontObfuscator::DeObfuscate(font, u"{00112233-4455-6677-8899-AABBCCDDEEFF}");
    EXPECT_EQ(font[0], 0xFF);
    EXPECT_EQ(font[3], 0xCC);
    Array<uint8_t> none;
    EXPECT_THROW(DocxFontObfuscator::DeObfuscate(none, u"{00112233-4455-6677-8899-AABBCCDDEEFF}"),
                 ArgumentNullException);
    EXPECT_THROW(DocxFontObfuscator::DeObfuscate(font, u"key"), FormatException);
}

TEST(DocxFontObfuscatorTest, WritesAnObfuscatedCopyUnderANewKey) {
    Array<uint8_t> data(40);
    for (int32_t i = 0; i < data.Length(); ++i)
        data[i] = static_cast<uint8_t>(i);
    auto font = MakeRef<Fonts::EmbeddedFont>(data, Fonts::EmbeddedFontFormat::OpenType,
                                             Fonts::EmbeddedFontStyle::Regular, false);
    auto stream = MemoryStream::Create();
    const String key = DocxFontObfuscator::WriteObfuscatedToStream(*font, *stream);
    ASSERT_EQ(key.Length(), 38);
    EXPECT_TRUE(key.StartsWith(u'{') && key.EndsWith(u'}'));
    EXPECT_EQ(key, key.ToUpperInvariant());
    EXPECT_EQ(font->Data()[0], 0);  // the font itself stays as it was
    Array<uint8_t> written = stream->ToArray();
    ASSERT_EQ(written.Length(), 40);
    DocxFontObfuscator::DeObfuscate(written, key);
    for (int32_t i = 0; i < written.Length(); ++i)
        EXPECT_EQ(written[i], i);

    auto empty = MakeRef<Fonts::EmbeddedFont>(Array<uint8_t>(), Fonts::EmbeddedFontFormat::OpenType,
                                              Fonts::EmbeddedFontStyle::Regular, false);
    EXPECT_THROW((void)DocxFontObfuscator::WriteObfuscatedToStream(*empty, *stream), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
