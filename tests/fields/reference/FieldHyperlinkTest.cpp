#include "fields/reference/FieldHyperlink.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "JudgeProcess.h"
#include "base/core/MemoryStream.h"
#include "fields/core/FieldUpdateAction.h"
#include "fields/reference/FieldCodeHyperlink.h"
#include "model/builder/DocumentBuilder.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/styles/StyleIdentifier.h"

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

TEST(FieldHyperlinkTest, UpdateKeepsAResultThatIsNoErrorAndElseAsksForTheLinkText) {
    struct Case {
        const char16_t* code;
        const char16_t* result;  // null: none
        FieldUpdateAction::Kind kind;
        const char16_t* text;
    };
    const Case cases[] = {
        {u" HYPERLINK \"C:\\\\a.doc\" \\l Top", nullptr, FieldUpdateAction::Kind::ApplyResult,
         u"C:\\a.doc - Top"},
        {u" HYPERLINK \\l Top", nullptr, FieldUpdateAction::Kind::ApplyResult, u"Top"},
        {u" HYPERLINK ", nullptr, FieldUpdateAction::Kind::InsertErrorMessage,
         u"Error! Hyperlink reference not valid."},
        {u" HYPERLINK x", u"other text", FieldUpdateAction::Kind::DoNothing, u""},
        {u" HYPERLINK x", u"Error! Bookmark not defined.", FieldUpdateAction::Kind::ApplyResult, u"x"},
        {u" HYPERLINK x", u"error! lower case", FieldUpdateAction::Kind::DoNothing, u""},
    };
    for (const Case& c : cases) {
        HyperlinkDocument d(c.code);
        if (c.result)
            d.paragraph->InsertBefore(
                MakeRef<Tarnel::Run>(d.doc.Get(), String(std::u16string_view(c.result))),
                d.paragraph->LastChild());
        SCOPED_TRACE(d.field->GetFieldCode().ToUtf8());
        Ref<FieldUpdateAction> action = d.field->UpdateCore();
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->ActionKind(), c.kind);
        if (c.kind != FieldUpdateAction::Kind::DoNothing) {
            EXPECT_EQ(action->Text(), String(std::u16string_view(c.text)));
        }
    }
}

TEST(FieldHyperlinkTest, UnlinkingDropsOnlyTheHyperlinkStyle) {
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    auto* start = static_cast<FieldStart*>(
        builder.InsertNode(MakeRef<FieldStart>(doc.Get(), FieldType::FieldHyperlink).Get()));
    builder.Write(u" HYPERLINK x ");
    builder.InsertNode(MakeRef<FieldSeparator>(doc.Get(), FieldType::FieldHyperlink).Get());
    Tarnel::Run* linked = builder.InsertRun(u"a");
    Tarnel::Run* followed = builder.InsertRun(u"b");
    builder.InsertNode(MakeRef<FieldEnd>(doc.Get(), FieldType::FieldHyperlink, true).Get());
    linked->Font()->SetStyleIdentifier(static_cast<int32_t>(StyleIdentifier::Hyperlink));
    linked->Font()->SetBold(true);
    followed->Font()->SetStyleIdentifier(static_cast<int32_t>(StyleIdentifier::FollowedHyperlink));
    auto field = MakeRef<FieldHyperlink>(FieldBundle::GetFieldBundle(*start));
    field->BeforeUnlink();
    EXPECT_FALSE(linked->RunPr()->ContainsKey(RunPr::kIstd));
    EXPECT_TRUE(linked->Font()->Bold());
    EXPECT_EQ(followed->Font()->StyleIdentifier(), static_cast<int32_t>(StyleIdentifier::FollowedHyperlink));
}

// An independent word processor follows the address written into the code.
TEST(FieldHyperlinkTest, LibreOfficeLinksToTheAddressGiven) {
    if (!Quiren::Testing::HasProgram("/usr/bin/soffice"))
        GTEST_SKIP() << "no soffice";
    auto doc = MakeRef<Document>();
    DocumentBuilder builder(doc.Get());
    auto* start = static_cast<FieldStart*>(
        builder.InsertNode(MakeRef<FieldStart>(doc.Get(), FieldType::FieldHyperlink).Get()));
    builder.Write(u" HYPERLINK ");
    builder.InsertNode(MakeRef<FieldSeparator>(doc.Get(), FieldType::FieldHyperlink).Get());
    builder.Write(u"the link");
    builder.InsertNode(MakeRef<FieldEnd>(doc.Get(), FieldType::FieldHyperlink, true).Get());
    auto field = MakeRef<FieldHyperlink>(FieldBundle::GetFieldBundle(*start));
    field->SetAddress(u"http://example.com/a b");
    EXPECT_EQ(field->Address(), String(u"http://example.com/a b"));

    auto stream = MemoryStream::Create();
    doc->Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    Quiren::Testing::ScratchFolder folder;
    Quiren::Testing::WriteFile(folder.File("link.docx"), stream->ToArray());
    ASSERT_TRUE(Quiren::Testing::RunJudge(
        {"/usr/bin/soffice", "--headless", "-env:UserInstallation=file://" + folder.File("profile"),
         "--convert-to", "html", "--outdir", folder.Path(), folder.File("link.docx")}));
    std::ifstream in(folder.File("link.html"));
    std::stringstream html;
    html << in.rdbuf();
    const bool linked = html.str().find("href=\"http://example.com/a%20b\"") != std::string::npos ||
                        html.str().find("href=\"http://example.com/a b\"") != std::string::npos;
    EXPECT_TRUE(linked) << html.str();
    EXPECT_NE(html.str().find("the link"), std::string::npos);
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
