#include "fields/reference/FieldCodeHyperlink.h"

#include <gtest/gtest.h>

#include <string_view>

namespace Quiren::Tarnel::Fields {
namespace {

TEST(FieldCodeHyperlinkTest, PartsOfTheCode) {
    struct Case {
        std::u16string_view code;
        std::u16string_view address, subAddress, screenTip, target, docLocation;
        bool noHistory;
    };
    const Case cases[] = {
        {u" HYPERLINK ", u"", u"", u"", u"", u"", false},
        {u" HYPERLINK \"http://a/b c\" \\l \"bm\" \\o \"tip \\\"q\\\"\" \\h ", u"http://a/b c", u"bm",
         u"tip \"q\"", u"", u"", true},
        {u"HYPERLINK \\n \"x\"", u"x", u"", u"", u"_blank", u"", false},
        {u"HYPERLINK \"x\" \\t \"frame\" \\n", u"x", u"", u"", u"frame", u"", false},
        {u"HYPERLINK \\n \\t frame \"x\"", u"x", u"", u"", u"frame", u"", false},
        {u"HYPERLINK \"x\" \\l one \\L two", u"x", u"two", u"", u"", u"", false},
        // An unknown switch takes no argument: the next token stays the address.
        {u"HYPERLINK \\x \"y\"", u"y", u"", u"", u"", u"", false},
        {u"HYPERLINK \\l \"bm\"", u"", u"bm", u"", u"", u"", false},
        {u"HYPERLINK \"C:\\\\dir\\\\a%22b.doc\" \\s \"1,2\" \\* MERGEFORMAT", u"C:\\dir\\a%22b.doc", u"", u"",
         u"", u"1,2", false},
        {u"HYPERLINK \"#top\"", u"#top", u"", u"", u"", u"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(c.code).ToUtf8());
        FieldCodeHyperlink parsed = FieldCodeHyperlink::Parse(String(c.code));
        EXPECT_EQ(String(c.address), parsed.Address());
        EXPECT_EQ(String(c.subAddress), parsed.SubAddress());
        EXPECT_EQ(String(c.screenTip), parsed.ScreenTip());
        EXPECT_EQ(String(c.target), parsed.Target());
        EXPECT_EQ(String(c.docLocation), parsed.DocLocation());
        EXPECT_EQ(c.noHistory, parsed.NoHistory());
    }
    EXPECT_TRUE(FieldCodeHyperlink::Parse(u"HYPERLINK \"#top\"").IsSubAddressOnly());
    FieldCodeHyperlink empty = FieldCodeHyperlink::Parse(String());
    empty.SetTarget(String());
    EXPECT_FALSE(empty.Target().IsNull());
}

TEST(FieldCodeHyperlinkTest, BuiltCodesParseBackToTheirParts) {
    FieldCodeHyperlink anchorOnly(u"", u"top", u"", u"", u"", true);
    EXPECT_EQ(String(u" HYPERLINK \\l \"top\"  \\h "), anchorOnly.ToFieldCodeString());

    FieldCodeHyperlink full(u"C:\\a\"b#c", u"", u"say \"hi\"", u"_top", u"2", false);
    EXPECT_EQ(String(u"C:\\a%22b#c"), full.Address());
    full.NormalizeAddressAndSubAddress();
    EXPECT_EQ(String(u"C:\\a%22b"), full.Address());
    EXPECT_EQ(String(u"c"), full.SubAddress());
    const FieldCodeHyperlink parsed = FieldCodeHyperlink::Parse(full.ToFieldCodeString());
    EXPECT_EQ(full.Address(), parsed.Address());
    EXPECT_EQ(String(u"c"), parsed.SubAddress());
    EXPECT_EQ(String(u"say \"hi\""), parsed.ScreenTip());
    EXPECT_EQ(String(u"_top"), parsed.Target());
    EXPECT_EQ(String(u"2"), parsed.DocLocation());
    EXPECT_FALSE(parsed.NoHistory());

    FieldCodeHyperlink plain(u"http://x/", u"", u"", u"", u"", false);
    plain.NormalizeAddressAndSubAddress();
    EXPECT_EQ(String(u" HYPERLINK \"http://x/\" "), plain.ToFieldCodeString());
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
