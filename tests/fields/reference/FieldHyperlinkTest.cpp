#include "fields/reference/FieldHyperlink.h"

#include <gtest/gtest.h>

#include "fields/reference/FieldCodeHyperlink.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel::Fields {
namespace {

// A HYPERLINK field with the given code and no result.
struct HyperlinkDocument : Testing::SmallDocument {
    Ref<FieldHyperlink> field;

    explicit HyperlinkDocument(const char16_t* code) {
        FieldStart* start =
            paragraph->AppendChildForLoad(MakeRef<FieldStart>(doc.Get(), FieldType::FieldHyperlink));
        AddRun(String(std::u16string_view(code)));
        paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(doc.Get(), FieldType::FieldHyperlink));
        paragraph->AppendChildForLoad(MakeRef<FieldEnd>(doc.Get(), FieldType::FieldHyperlink, true));
        field = MakeRef<FieldHyperlink>(FieldBundle::GetFieldBundle(*start));
    }
};

TEST(FieldHyperlinkTest, PropertiesReadTheCode) {
    HyperlinkDocument d(u" HYPERLINK \"C:\\\\a.doc\" \\L Top \\o \"a tip\" \\n \\x \\t frame \\s 2 \\h \\m");
    FieldHyperlink& f = *d.field;
    EXPECT_EQ(f.Address(), String(u"C:\\a.doc"));
    EXPECT_EQ(f.SubAddress(), String(u"Top"));
    EXPECT_EQ(f.ScreenTip(), String(u"a tip"));
    EXPECT_EQ(f.Target(), String(u"frame"));
    EXPECT_EQ(f.DocLocation(), String(u"2"));
    EXPECT_TRUE(f.OpenInNewWindow());
    EXPECT_TRUE(f.NoHistory());
    EXPECT_TRUE(f.IsImageMap());
    EXPECT_EQ(f.GetHyperlinkText(), String(u"C:\\a.doc - Top"));
    EXPECT_EQ(f.HRef()->Address(), String(u"C:\\a.doc"));

    const FieldCodeHyperlink record = FieldCodeHyperlink::Parse(d.field->Bundle());
    EXPECT_EQ(record.Address(), String(u"C:\\a.doc"));
    EXPECT_EQ(record.Target(), String(u"frame"));
    EXPECT_TRUE(record.NoHistory());
}

TEST(FieldHyperlinkTest, ResultTextAndSchemePrefix) {
    struct Case {
        const char16_t* code;
        const char16_t* text;  // null: none
    };
    const Case cases[] = {
        {u" HYPERLINK \\l Top", u"Top"},
        {u" HYPERLINK \"url:http://x/\"", u"http://x/"},
        {u" HYPERLINK \"URL:http://x/\"", u"URL:http://x/"},
        {u" HYPERLINK ", nullptr},
    };
    for (const Case& c : cases) {
        HyperlinkDocument d(c.code);
        SCOPED_TRACE(d.field->GetFieldCode().ToUtf8());
        const String text = d.field->GetHyperlinkText();
        EXPECT_EQ(text, c.text ? String(std::u16string_view(c.text)) : String());
    }
}

TEST(FieldHyperlinkTest, SettersRewriteTheCode) {
    HyperlinkDocument d(u" HYPERLINK \"x\" \\n \\t old \\n ");
    FieldHyperlink& f = *d.field;
    f.SetTarget(String());
    EXPECT_EQ(f.Target(), String());
    f.SetOpenInNewWindow(false);
    EXPECT_FALSE(f.OpenInNewWindow());
    f.SetSubAddress(u"bm 1");
    f.SetScreenTip(u"say \"hi\"");
    f.SetAddress(u"C:\\b.doc");
    EXPECT_EQ(f.GetFieldCode(), String(u" HYPERLINK C:\\\\b.doc     \\l \"bm 1\" \\o \"say \\\"hi\\\"\""));
    EXPECT_EQ(f.SubAddress(), String(u"bm 1"));
    EXPECT_EQ(f.ScreenTip(), String(u"say \"hi\""));
    EXPECT_EQ(f.Address(), String(u"C:\\b.doc"));
}

TEST(FieldHyperlinkTest, BuiltCodeNamesTheParts) {
    FieldCodeHyperlink record(u"C:\\a.doc", u"Top", u"", u"", u"", true);
    EXPECT_EQ(record.ToFieldCodeString(), String(u" HYPERLINK \"C:\\\\a.doc\" \\l \"Top\"  \\h "));
    EXPECT_EQ(FieldCodeHyperlink(u"", u"", u"", u"", u"", false).ToFieldCodeString(), String(u" HYPERLINK "));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
