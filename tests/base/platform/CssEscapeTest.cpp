#include "base/platform/CssEscape.h"

#include <gtest/gtest.h>

namespace Quiren::Common {
namespace {

TEST(CssEscapeTest, StringsEscapeQuotesBackslashesAndLineBreaks) {
    String plain(std::u16string_view(u"Times New Roman"));
    EXPECT_EQ(CssEscape::EscapeDoubleQuotedString(plain).Data(), plain.Data());
    struct Case {
        const char16_t* text;
        char16_t quote;
        const char16_t* expected;
    } cases[] = {
        {u"a\"b\\c", u'"', u"a\\\"b\\\\c"}, {u"it's", u'\'', u"it\\'s"}, {u"\"'", u'\'', u"\"\\'"},
        {u"\n1", u'"', u"\\A 1"},           {u"\nx", u'"', u"\\Ax"},     {u"\n", u'"', u"\\A"},
        {u"\r \f", u'"', u"\\D  \\C"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.text)).ToUtf8());
        EXPECT_EQ(CssEscape::EscapeString(String(std::u16string_view(c.text)), c.quote),
                  std::u16string_view(c.expected));
    }
}

TEST(CssEscapeTest, IdentifiersEscapeWhatCannotStartOrContinueOne) {
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    } cases[] = {
        {u"para-1", u"para-1"}, {u"1st", u"\\31st"},
        {u"1a", u"\\31 a"},     {u"1x", u"\\31x"},
        {u"-moz", u"-moz"},     {u"--x", u"-\\-x"},
        {u"a.b", u"a\\.b"},     {u"-", u"\\-"},
        {u"a b", u"a\\ b"},     {u"\u00E9t\u00E9", u"\u00E9t\u00E9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.text)).ToUtf8());
        EXPECT_EQ(CssEscape::EscapeIdentifier(String(std::u16string_view(c.text))),
                  std::u16string_view(c.expected));
    }
    EXPECT_TRUE(CssEscape::IsValidIdentifier(u"Arial"));
    EXPECT_TRUE(CssEscape::IsValidIdentifier(u""));
    EXPECT_FALSE(CssEscape::IsValidIdentifier(u"Times New Roman"));
    EXPECT_FALSE(CssEscape::IsValidIdentifier(u"3D"));
    EXPECT_TRUE(CssEscape::EscapeIdentifier(String()).IsNull());
}

}  // namespace
}  // namespace Quiren::Common
