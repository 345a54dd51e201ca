#include "base/core/Guid.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

constexpr Guid kSample(0x00112233, 0x4455, 0x6677, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF);

TEST(GuidTest, FormatsEveryTextForm) {
    EXPECT_EQ(kSample.ToString(), u"00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(kSample.ToString(u'B', GuidCase::Upper), u"{00112233-4455-6677-8899-AABBCCDDEEFF}");
    EXPECT_EQ(kSample.ToString(u'N'), u"00112233445566778899aabbccddeeff");
    EXPECT_EQ(kSample.ToString(u'p'), u"(00112233-4455-6677-8899-aabbccddeeff)");
    EXPECT_EQ(Guid::Empty().ToString(u'B'), u"{00000000-0000-0000-0000-000000000000}");
    EXPECT_THROW((void)kSample.ToString(u'Q'), FormatException);
}

TEST(GuidTest, ParsesEveryTextFormAndRejectsTheRest) {
    for (const char16_t* text :
         {u"00112233-4455-6677-8899-AABBCCDDEEFF", u" {00112233-4455-6677-8899-aabbccddeeff} ",
          u"(00112233-4455-6677-8899-aabbccddeeff)", u"00112233445566778899aabbccddeeff"}) {
        SCOPED_TRACE(String(std::u16string_view(text)).ToUtf8());
        EXPECT_EQ(Guid::Parse(String(std::u16string_view(text))), kSample);
    }
    for (const char16_t* text :
         {u"", u"00112233-4455-6677-8899-AABBCCDDEEF", u"{00112233-4455-6677-8899-AABBCCDDEEFF)",
          u"0011223344-55-6677-8899-AABBCCDDEEFF", u"00112233-4455-6677-8899-AABBCCDDEEFG"}) {
        SCOPED_TRACE(String(std::u16string_view(text)).ToUtf8());
        Guid g;
        EXPECT_FALSE(Guid::TryParse(text, g));
        try {
            (void)Guid::Parse(String(std::u16string_view(text)));
            ADD_FAILURE();
        } catch (const FormatException& e) {
            EXPECT_EQ(e.Message(), u"Unrecognized Guid format.");
        }
    }
    EXPECT_THROW((void)Guid::Parse(String()), ArgumentNullException);
}

TEST(GuidTest, BinaryLayoutIsMixedEndian) {
    ByteArray bytes = kSample.ToByteArray();
    const uint8_t expected[16] = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                                  0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), expected));
    EXPECT_EQ(Guid(bytes.Span()), kSample);
    EXPECT_THROW(Guid(std::span<const uint8_t>(expected, 15)), ArgumentException);
}

TEST(GuidTest, NewGuidIsRandomVersionFour) {
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 100; ++i) {
        Guid g = Guid::NewGuid();
        EXPECT_EQ(g.Bytes()[6] >> 4, 4);
        EXPECT_EQ(g.Bytes()[8] & 0xC0, 0x80);
        seen.insert(g);
    }
    EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
}  // namespace Quiren
