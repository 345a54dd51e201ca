#include "binding/marshal/CssColorParser.h"

#include <gtest/gtest.h>

#include "binding/marshal/CssKnownColors.h"

namespace Quiren::NodeJs {
namespace {

constexpr uint32_t kRed = 0xFFFF0000;

TEST(CssColorParserTest, ReadsEveryForm) {
    struct Row {
        const char16_t* text;
        bool empty;
        uint32_t argb;
    };
    const Row rows[] = {
        {u"red", false, kRed},
        {u"RED", false, kRed},
        {u"#f00", false, kRed},
        {u"f00", false, kRed},
        {u"ff0000", false, kRed},
        {u"rgb(255,0,0)", false, kRed},
        {u"RGB( 255 , 0 , 0 )", false, kRed},
        {u"fill: rgb(1,2,3);", false, 0xFF010203},
        {u"#ABC", false, 0xFFAABBCC},
        {u"dkBlue", false, 0xFF00008B},
        {u"lightGoldenrodYellow", false, 0xFFFAFAD2},
        {u"rgba(255, 0, 0, 0.5)", false, 0x80FF0000},
        {u"rgba(255,0,0,1)", false, kRed},
        {u"rgba(255,0,0,.25)", false, 0x40FF0000},
        {u"rgba(255,0,0,0.3)", false, 0x4CFF0000},
        {u"rgba(255,0,0,0.1)", false, 0x1AFF0000},
        {u"rgba(255,0,0,0)", false, 0x00FF0000},
        {u"rgb(1234,0,0) rgb(4,5,6)", false, 0xFF040506},
        {u"transparent", true, 0},
        {u" red", true, 0},
        {u"#abcd", true, 0},
        {u"#abcdef12", true, 0},
        {u"#", true, 0},
        {u"#ggg", true, 0},
        {u"rgb(256,0,0)", true, 0},
        {u"rgb(1,2)", true, 0},
        {u"rgba(255,0,0,1.0)", true, 0},
        {u"rgba(255,0,0,0,5)", true, 0},
        {u"rgba(255,0,0,0.5", true, 0},
        {u"", true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(String(std::u16string_view(row.text)).ToUtf8());
        Drawing::Color color = CssColorParser::ParseColor(String(std::u16string_view(row.text)));
        EXPECT_EQ(color.IsEmpty(), row.empty);
        if (!row.empty) {
            EXPECT_EQ(color.ToArgb(), row.argb);
        }
    }
}

TEST(CssColorParserTest, NamesIgnoreCaseAndSpellings) {
    EXPECT_EQ(CssKnownColors::CountForTesting(), 190u);
    EXPECT_EQ(CssColorParser::ParseColor(u"AliceBlue"), CssColorParser::ParseColor(u"ALICEBLUE"));
    EXPECT_EQ(CssColorParser::ParseColor(u"darkgrey"), CssColorParser::ParseColor(u"darkgray"));
    EXPECT_EQ(CssColorParser::ParseColor(u"buttontext"), CssColorParser::ParseColor(u"ButtonFace"));
    EXPECT_FALSE(CssColorParser::ParseColor(u"background").IsEmpty());
    EXPECT_TRUE(CssKnownColors::FromName(u"rebeccapurple").IsEmpty());
}

TEST(CssColorParserTest, WritesHexOrRgba) {
    struct Row {
        uint8_t alpha;
        const char16_t* text;
    };
    const Row rows[] = {{255, u"#FF0000"},
                        {128, u"rgba(255, 0, 0, 0.5)"},
                        {0, u"rgba(255, 0, 0, 0.0)"},
                        {12, u"rgba(255, 0, 0, 0.0)"},
                        {13, u"rgba(255, 0, 0, 0.1)"},
                        {242, u"rgba(255, 0, 0, 0.9)"},
                        {243, u"rgba(255, 0, 0, 1.0)"},
                        {250, u"rgba(255, 0, 0, 1.0)"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.alpha);
        EXPECT_EQ(CssColorParser::ToCssColor(Drawing::Color::FromArgb(row.alpha, 255, 0, 0)),
                  String(std::u16string_view(row.text)));
    }
    EXPECT_EQ(CssColorParser::ToCssColor(Drawing::Color::FromArgb(255, 255, 128, 0)), u"#FF8000");
    EXPECT_EQ(CssColorParser::ToCssColor(Drawing::Color::Empty()), u"");
}

}  // namespace
}  // namespace Quiren::NodeJs
