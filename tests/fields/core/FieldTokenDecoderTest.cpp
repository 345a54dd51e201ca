#include "fields/core/FieldTokenDecoder.h"

#include <gtest/gtest.h>

#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {
namespace {

String Units(const char16_t* text) {
    return String(std::u16string_view(text));
}

TEST(FieldTokenDecoderTest, DecodesQuotesAndEscapes) {
    struct Case {
        const char16_t* raw;
        bool trimQuotes;
        const char16_t* decoded;
    };
    const Case cases[] = {
        {u"\"x\"", true, u"x"},
        {u"\"x\"", false, u"\"x\""},
        {u"\"a\\\"b\"", true, u"a\"b"},
        {u"a\\\\b", false, u"a\\b"},
        {u"\\lname", false, u"lname"},
        // The escaped quote at the end is kept.
        {u"\\\"", true, u"\""},
        // An unterminated quoted token loses its opening quote only.
        {u"\"open", true, u"open"},
        // A dangling escape produces nothing.
        {u"a\\", false, u"a"},
        {u"", true, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Units(c.raw).ToUtf8());
        EXPECT_EQ(FieldTokenDecoder::DecodeToken(Units(c.raw), NodeRange(), c.trimQuotes), Units(c.decoded));
        Ref<RichString> rich = FieldTokenDecoder::DecodeToken(RichString::CreateFromString(Units(c.raw)),
                                                              NodeRange(), c.trimQuotes);
        EXPECT_EQ(rich->ToSystemString(), Units(c.decoded));
    }
}

TEST(FieldTokenDecoderTest, WithoutEscapeCharsOnlyALeadingBackslashGoes) {
    FieldTokenDecoder decoder(FieldTokenDecoderOptions::None);
    EXPECT_EQ(decoder.DecodeTokenPart(u"\\a\\b", false, false), String(u"a\\b"));
    FieldTokenDecoder literal(FieldTokenDecoderOptions::EscapeChars);
    EXPECT_EQ(literal.DecodeTokenPart(u"\\a\"", true, false), String(u"\\a\""));
    // The escape state carries over to the next unit.
    FieldTokenDecoder carry(FieldTokenDecoderOptions::EscapeChars);
    EXPECT_EQ(carry.DecodeTokenPart(u"x\\", false, false), String(u"x"));
    EXPECT_EQ(carry.DecodeTokenPart(u"\\y", false, false), String(u"\\y"));
}

TEST(FieldTokenDecoderTest, SymbolicQuotesCanBeKept) {
    const auto options = static_cast<FieldTokenDecoderOptions>(7);
    FieldTokenDecoder decoder(options);
    EXPECT_TRUE(decoder.PreserveSymbolicQuotes());
    EXPECT_EQ(decoder.DecodeTokenPart(u"\"q\"", false, true), String(u"\"q\""));
    FieldTokenDecoder plain(options);
    EXPECT_EQ(plain.DecodeTokenPart(u"\"q\"", false, false), String(u"q"));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
