#include "formats/docx/reader/DocxSdtReader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "JudgeProcess.h"
#include "TestBytes.h"
#include "tests/formats/docx/DocxTestPackage.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SmartTag.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/RowCollection.h"
#include "model/tables/Table.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Markup::SdtType;
using Markup::StructuredDocumentTag;

struct SdtLoaded {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    Tarnel::Body& MainBody() const { return *document->FirstSection()->Body(); }
    StructuredDocumentTag* FirstSdt() const { return document->GetSdt(0, true); }
    int32_t CountOf(const std::u16string& text, WarningType type) const {
        int32_t count = 0;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            if (warnings->Item(i)->Description() == text && warnings->Item(i)->WarningType() == type)
                ++count;
        return count;
    }
};

// A single-file package whose body holds `body`; the root declares the 2010 and 2012 prefixes.
SdtLoaded LoadSdtBody(const std::string& body) {
    SdtLoaded loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadFormat(LoadFormat::FlatOpc);
    options->SetWarningCallback(loaded.warnings);
    const Ref<MemoryStream> package = Quiren::Tarnel::Testing::MakeFlatDocxTestPackage(
        body,
        " xmlns:w14='http://schemas.microsoft.com/office/word/2010/wordml'"
        " xmlns:w15='http://schemas.microsoft.com/office/word/2012/wordml'");
    loaded.document = MakeRef<Document>(package.Get(), options.Get());
    return loaded;
}

// A node's text without its closing paragraph, cell and section marks.
std::u16string SdtTextOf(const Node* node) {
    std::u16string text(node->GetText().View());
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\a' || text.back() == u'\f'))
        text.pop_back();
    return text;
}

std::string SdtP(const std::string& text) {
    return "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

// A block-level control with `sdtPr` around one paragraph of "x".
std::string BlockSdt(const std::string& sdtPr) {
    return "<w:sdt><w:sdtPr>" + sdtPr + "</w:sdtPr><w:sdtContent>" + SdtP("x") + "</w:sdtContent></w:sdt>";
}

TEST(DocxSdtReaderTest, IdAndAliasAloneGiveARichTextControlAroundItsParagraph) {
    const SdtLoaded loaded =
        LoadSdtBody(BlockSdt("<w:id w:val='7'/><w:alias w:val='Name'/>") + SdtP("after"));
    StructuredDocumentTag* sdt = loaded.FirstSdt();
    ASSERT_NE(sdt, nullptr);
    EXPECT_EQ(sdt->GetSdtType(), SdtType::RichText);
    EXPECT_EQ(static_cast<int32_t>(sdt->GetSdtType()), 11);
    EXPECT_EQ(sdt->Id(), 7);
    EXPECT_EQ(sdt->Title(), u"Name");
    EXPECT_EQ(sdt->Tag(), u"");
    EXPECT_EQ(sdt->Level(), Markup::MarkupLevel::Block);
    EXPECT_EQ(sdt->ParentNode(), &loaded.MainBody());
    ASSERT_NE(sdt->FirstChild(), nullptr);
    EXPECT_EQ(sdt->FirstChild()->NodeType(), NodeType::Paragraph);
    EXPECT_EQ(SdtTextOf(sdt), u"x");
    EXPECT_EQ(SdtTextOf(sdt->NextSibling()), u"after");
}

TEST(DocxSdtReaderTest, ACheckBoxCountsOnlyInTheWord2010Namespace) {
    const SdtLoaded plain = LoadSdtBody(BlockSdt("<w:checkbox/>"));
    EXPECT_EQ(plain.FirstSdt()->GetSdtType(), SdtType::RichText);
    EXPECT_EQ(plain.CountOf(u"Import of element 'checkbox' is not supported in Docx format by Quiren.Tarnel.",
                            WarningType::MinorFormattingLoss),
              1);

    const SdtLoaded w14 =
        LoadSdtBody(BlockSdt("<w14:checkbox><w14:checked w14:val='1'/><w14:checkedState/>"
                             "<w14:uncheckedState w14:val='2717' w14:font='Wingdings'/></w14:checkbox>"));
    StructuredDocumentTag* sdt = w14.FirstSdt();
    ASSERT_EQ(sdt->GetSdtType(), SdtType::Checkbox);
    const auto& box = static_cast<const Markup::SdtCheckBox&>(*sdt->ControlProperties());
    EXPECT_TRUE(box.Checked());
    EXPECT_EQ(box.CheckedStateInfo()->CharacterCode(), 0x2612);
    EXPECT_EQ(box.CheckedStateInfo()->FontName(), u"MS Gothic");
    EXPECT_EQ(box.UncheckedStateInfo()->CharacterCode(), 0x2717);
    EXPECT_EQ(box.UncheckedStateInfo()->FontName(), u"Wingdings");
    EXPECT_EQ(w14.warnings->Count(), 0);
    EXPECT_TRUE(w14.document->ComplianceInfo()->IsDocxExtensions());
}

TEST(DocxSdtReaderTest, TheLastValueSelectsTheFirstItemOfThatValue) {
    const std::string items =
        "<w:listItem w:displayText='Alpha' w:value='A'/><w:listItem w:displayText='Beta' w:value='B'/>"
        "<w:listItem w:displayText='Only'/>";
    const SdtLoaded selected =
        LoadSdtBody(BlockSdt("<w:dropDownList w:lastValue='B'>" + items + "</w:dropDownList>"));
    Markup::SdtListItemCollection* list = selected.FirstSdt()->ListItems();
    ASSERT_EQ(list->Count(), 3);
    ASSERT_NE(list->SelectedValue(), nullptr);
    EXPECT_EQ(list->SelectedValue(), list->Item(1));
    EXPECT_EQ(list->Item(2)->DisplayText(), u"Only");
    EXPECT_FALSE(list->Item(2)->HasValue());

    const SdtLoaded none = LoadSdtBody(BlockSdt("<w:comboBox w:lastValue='C'>" + items + "</w:comboBox>"));
    EXPECT_EQ(none.FirstSdt()->GetSdtType(), SdtType::ComboBox);
    EXPECT_EQ(none.FirstSdt()->ListItems()->SelectedValue(), nullptr);
    EXPECT_EQ(none.FirstSdt()->ListItems()->LastItemValue(), u"C");
}

TEST(DocxSdtReaderTest, ARepeatingSectionLosesTheIndexerOfItsLastStep) {
    const std::u16string warning =
        u"An indexer of last node selector in RepeatingSection SDT XPath is removed.";
    struct Case {
        const char* xpath;
        const char16_t* expected;
        int32_t warnings;
    };
    for (const Case& c : {Case{"/root/item[1]", u"/root/item", 1}, Case{"/root[1]/item", u"/root[1]/item", 0},
                          Case{"/root/item[1", u"/root/item[1", 0}}) {
        SCOPED_TRACE(c.xpath);
        const SdtLoaded loaded = LoadSdtBody(
            BlockSdt(std::string("<w15:repeatingSection/><w15:dataBinding w:xpath='") + c.xpath +
                     "' w:storeItemID='{X}' w16sdtdh:storeItemChecksum='abc' "
                     "xmlns:w16sdtdh='http://schemas.microsoft.com/office/word/2020/wordml/sdtdatahash'/>"));
        StructuredDocumentTag* sdt = loaded.FirstSdt();
        EXPECT_EQ(sdt->GetSdtType(), SdtType::RepeatingSection);
        EXPECT_EQ(sdt->XmlMapping()->XPath(), c.expected);
        EXPECT_EQ(sdt->XmlMapping()->StoreItemId(), u"{X}");
        // Only rich-text controls keep the checksum.
        EXPECT_EQ(sdt->XmlMapping()->StoreItemChecksum(), u"");
        EXPECT_EQ(loaded.CountOf(warning, WarningType::DataLoss), c.warnings);
    }
    const SdtLoaded rich = LoadSdtBody(BlockSdt("<w:dataBinding w:xpath='/a' w:storeItemChecksum='abc'/>"));
    EXPECT_EQ(rich.FirstSdt()->XmlMapping()->StoreItemChecksum(), u"abc");
}

TEST(DocxSdtReaderTest, PropertiesMapToTheModel) {
    const SdtLoaded loaded = LoadSdtBody(BlockSdt(
        "<w:tag w:val='t'/><w:lock w:val='sdtContentLocked'/><w:showingPlcHdr/><w:temporary w:val='0'/>"
        "<w:label w:val='4'/><w:tabIndex w:val='3'/><w15:appearance w15:val='hidden'/>"
        "<w15:color w:val='FF0000'/><w15:webExtensionLinked w:val='0'/>"
        "<w:placeholder><w:docPart w:val='DefaultPlaceholder'/></w:placeholder>"
        "<w:date w:fullDate='2020-01-02T00:00:00Z'><w:lid w:val=''/><w:calendar w:val='nonsense'/>"
        "<w:dateFormat w:val='d.M.yyyy'/></w:date>"));
    StructuredDocumentTag* sdt = loaded.FirstSdt();
    EXPECT_EQ(sdt->Tag(), u"t");
    EXPECT_TRUE(sdt->LockContentControl());
    EXPECT_TRUE(sdt->LockContents());
    EXPECT_TRUE(sdt->IsShowingPlaceholderText());
    EXPECT_FALSE(sdt->IsTemporary());
    EXPECT_EQ(sdt->Label(), 4);
    EXPECT_TRUE(sdt->IsLabelDefined());
    EXPECT_EQ(sdt->TabIndex(), 3);
    EXPECT_EQ(sdt->Appearance(), Markup::SdtAppearance::Hidden);
    ASSERT_TRUE(sdt->BaseColor().has_value());
    EXPECT_EQ(sdt->Color().ToArgb(), static_cast<int32_t>(0xFFFF0000u));
    EXPECT_EQ(sdt->WebExtensionRelationship(), Markup::SdtWebExtensionRelationship::None);
    EXPECT_EQ(sdt->PlaceholderName(), u"DefaultPlaceholder");
    ASSERT_EQ(sdt->GetSdtType(), SdtType::Date);
    const auto& date = static_cast<const Markup::SdtDate&>(*sdt->ControlProperties());
    EXPECT_EQ(date.Lid(), -1);
    EXPECT_EQ(date.CalendarType(), Markup::SdtCalendarType::None);
    EXPECT_EQ(date.DateFormat(), u"d.M.yyyy");
    EXPECT_TRUE(date.HasFullDate());

    const SdtLoaded unknownLock = LoadSdtBody(BlockSdt("<w:lock w:val='bogus'/>"));
    EXPECT_FALSE(unknownLock.FirstSdt()->LockContentControl());
    EXPECT_FALSE(unknownLock.FirstSdt()->LockContents());
}

TEST(DocxSdtReaderTest, InlineRowAndCellControlsHoldWhatTheirLevelTakes) {
    const std::string cell = "<w:tc>" + SdtP("c") + "</w:tc>";
    const SdtLoaded loaded = LoadSdtBody(
        "<w:p><w:r><w:t>a</w:t></w:r><w:sdt><w:sdtPr><w:tag w:val='in'/></w:sdtPr><w:sdtContent>"
        "<w:r><w:t>b</w:t></w:r></w:sdtContent></w:sdt></w:p>"
        "<w:tbl><w:sdt><w:sdtPr><w:tag w:val='row'/></w:sdtPr><w:sdtContent><w:tr>" +
        cell + "<w:sdt><w:sdtPr><w:tag w:val='cell'/></w:sdtPr><w:sdtContent>" + cell +
        "</w:sdtContent></w:sdt></w:tr></w:sdtContent></w:sdt></w:tbl>" + SdtP("end"));
    auto* paragraph = static_cast<Paragraph*>(loaded.MainBody().FirstChild());
    auto* inlineSdt = paragraph->GetSdt(0, false);
    ASSERT_NE(inlineSdt, nullptr);
    EXPECT_EQ(inlineSdt->Tag(), u"in");
    EXPECT_EQ(inlineSdt->Level(), Markup::MarkupLevel::Inline);
    EXPECT_EQ(SdtTextOf(inlineSdt), u"b");
    EXPECT_EQ(SdtTextOf(paragraph), u"ab");

    auto* table = loaded.MainBody().GetTable(0, false);
    ASSERT_NE(table, nullptr);
    auto* rowSdt = table->GetSdt(0, false);
    ASSERT_NE(rowSdt, nullptr);
    EXPECT_EQ(rowSdt->Tag(), u"row");
    EXPECT_EQ(rowSdt->Level(), Markup::MarkupLevel::Row);
    ASSERT_NE(rowSdt->FirstChild(), nullptr);
    EXPECT_EQ(rowSdt->FirstChild()->NodeType(), NodeType::Row);
    auto* row = static_cast<Tables::Row*>(rowSdt->FirstChild());
    auto* cellSdt = row->GetSdt(0, false);
    ASSERT_NE(cellSdt, nullptr);
    EXPECT_EQ(cellSdt->Tag(), u"cell");
    EXPECT_EQ(cellSdt->Level(), Markup::MarkupLevel::Cell);
    EXPECT_EQ(cellSdt->FirstChild()->NodeType(), NodeType::Cell);
}

TEST(DocxSdtReaderTest, AControlInACustomXmlInsertionTakesTheRevision) {
    const SdtLoaded loaded =
        LoadSdtBody("<w:customXmlInsRangeStart w:id='1' w:author='Ann' w:date='2021-01-01T00:00:00Z'/>" +
                    BlockSdt("") + "<w:customXmlInsRangeEnd w:id='1'/>" + SdtP("after"));
    StructuredDocumentTag* sdt = loaded.FirstSdt();
    ASSERT_NE(sdt->InsertRevision(), nullptr);
    EXPECT_EQ(sdt->InsertRevision()->Author(), u"Ann");
    EXPECT_EQ(sdt->DeleteRevision(), nullptr);
}

TEST(DocxSdtReaderTest, CustomXmlMarkupIsDroppedAroundItsContentWithOneWarningEach) {
    const std::u16string warning =
        u"Custom XML markup is not supported; the markup was removed and its content kept.";
    const SdtLoaded inlineMarkup = LoadSdtBody(
        "<w:p><w:customXml w:element='a'><w:customXmlPr><w:attr w:name='n' w:val='v'/></w:customXmlPr>"
        "<w:r><w:t>one</w:t></w:r><w:customXml w:element='b'><w:r><w:t>two</w:t></w:r></w:customXml>"
        "</w:customXml></w:p>");
    auto* paragraph = static_cast<Paragraph*>(inlineMarkup.MainBody().FirstChild());
    ASSERT_EQ(paragraph->GetChildNodes(NodeType::Run, false)->Count(), 2);
    EXPECT_EQ(SdtTextOf(paragraph), u"onetwo");
    EXPECT_EQ(inlineMarkup.CountOf(warning, WarningType::DataLoss), 2);
    EXPECT_EQ(inlineMarkup.warnings->Count(), 2);

    const SdtLoaded blocks = LoadSdtBody("<w:customXml w:element='x'>" + SdtP("p1") + SdtP("p2") +
                                         "</w:customXml><w:tbl><w:customXml><w:tr><w:tc>" + SdtP("c") +
                                         "</w:tc></w:tr></w:customXml></w:tbl>" + SdtP("end"));
    Tarnel::Body& body = blocks.MainBody();
    EXPECT_EQ(SdtTextOf(body.FirstChild()), u"p1");
    EXPECT_EQ(SdtTextOf(body.FirstChild()->NextSibling()), u"p2");
    auto* table = body.GetTable(0, false);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->Rows()->Count(), 1);
    EXPECT_EQ(blocks.CountOf(warning, WarningType::DataLoss), 2);
}

TEST(DocxSdtReaderTest, SmartTagsKeepTheirNamesPropertiesAndNesting) {
    const SdtLoaded loaded = LoadSdtBody(
        "<w:p><w:smartTag w:uri='urn:u' w:element='place'><w:smartTagPr>"
        "<w:attr w:name='b' w:val='1'/><w:attr w:name='a' w:uri='urn:a' w:val='2'/>"
        "<w:attr w:name='b' w:val='3'/><w:attr w:val='dropped'/></w:smartTagPr>"
        "<w:r><w:t>x</w:t></w:r><w:smartTag w:element='inner'><w:r><w:t>y</w:t></w:r></w:smartTag>"
        "</w:smartTag></w:p>");
    auto* paragraph = static_cast<Paragraph*>(loaded.MainBody().FirstChild());
    auto* tag = paragraph->GetSmartTag(0, false);
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Element(), u"place");
    EXPECT_EQ(tag->Uri(), u"urn:u");
    const Markup::CustomXmlPropertyCollection& properties = *tag->Properties();
    ASSERT_EQ(properties.Count(), 2);
    EXPECT_EQ(properties.Item(0)->Name(), u"a");
    EXPECT_EQ(properties.Item(0)->Uri(), u"urn:a");
    EXPECT_EQ(properties.Item(1)->Value(), u"3");
    auto* inner = tag->GetSmartTag(0, false);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Element(), u"inner");
    EXPECT_EQ(SdtTextOf(inner), u"y");
    EXPECT_EQ(SdtTextOf(paragraph), u"xy");
}

// What the reader takes in comes back out, and an independent parser accepts the part in each
// compliance.
TEST(DocxSdtReaderTest, ControlsSurviveARoundTripAndTheWrittenMainPartIsWellFormed) {
    const std::string body =
        "<w:sdt><w:sdtPr><w:alias w:val='Title'/><w:tag w:val='Tag'/><w:id w:val='9'/>"
        "<w:lock w:val='contentLocked'/><w14:checkbox><w14:checked w14:val='1'/></w14:checkbox>"
        "</w:sdtPr><w:sdtContent><w:p><w:r><w:t>box</w:t></w:r></w:p></w:sdtContent></w:sdt>"
        "<w:p><w:sdt><w:sdtPr><w:dropDownList w:lastValue='B'><w:listItem w:displayText='a' w:value='A'/>"
        "<w:listItem w:displayText='b' w:value='B'/></w:dropDownList></w:sdtPr><w:sdtContent>"
        "<w:r><w:t>b</w:t></w:r></w:sdtContent></w:sdt>"
        "<w:smartTag w:element='e'><w:smartTagPr><w:attr w:name='n' w:val='v'/></w:smartTagPr>"
        "<w:r><w:t>s</w:t></w:r></w:smartTag></w:p>"
        "<w:sdt><w:sdtPr><w:date w:fullDate='2020-01-02T00:00:00Z'><w:dateFormat w:val='d.M.yyyy'/>"
        "<w:lid w:val='de-DE'/><w:calendar w:val='hebrew'/></w:date></w:sdtPr>"
        "<w:sdtContent><w:p><w:r><w:t>d</w:t></w:r></w:p></w:sdtContent></w:sdt><w:p/>";
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadFormat(LoadFormat::FlatOpc);
    auto loaded =
        MakeRef<Document>(Quiren::Tarnel::Testing::MakeFlatDocxTestPackage(
                              body, " xmlns:w14='http://schemas.microsoft.com/office/word/2010/wordml'")
                              .Get(),
                          options.Get());
    for (Saving::OoxmlCompliance compliance :
         {Saving::OoxmlCompliance::Ecma376_2006, Saving::OoxmlCompliance::Iso29500_2008_Transitional,
          Saving::OoxmlCompliance::Iso29500_2008_Strict}) {
        SCOPED_TRACE(static_cast<int32_t>(compliance));
        auto stream = MemoryStream::Create();
        auto saveOptions = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        saveOptions->SetCompliance(compliance);
        loaded->Save(stream.Get(), saveOptions.Get());
        stream->SetPosition(0);
        OpcPackaging::OpcPackage package(*stream);
        ByteArray bytes = package.GetPartByName(u"/word/document.xml")->GetAsMemoryStream()->ToArray();
        const std::string main(reinterpret_cast<const char*>(bytes.Data()),
                               static_cast<size_t>(bytes.Length()));
        if (::Quiren::Testing::HasProgram("/usr/bin/xmllint")) {
            ::Quiren::Testing::ScratchFolder folder;
            std::ofstream(folder.File("document.xml"), std::ios::binary) << main;
            EXPECT_TRUE(
                ::Quiren::Testing::RunJudge({"/usr/bin/xmllint", "--noout", folder.File("document.xml")}))
                << main;
        }

        stream->SetPosition(0);
        auto again = MakeRef<Document>(stream.Get());
        StructuredDocumentTag* box = again->GetSdt(0, true);
        ASSERT_NE(box, nullptr) << main;
        EXPECT_EQ(box->Title(), u"Title");
        EXPECT_EQ(box->Tag(), u"Tag");
        EXPECT_EQ(box->Id(), 9);
        EXPECT_TRUE(box->LockContents());
        EXPECT_FALSE(box->LockContentControl());
        ASSERT_EQ(box->GetSdtType(), Markup::SdtType::Checkbox);
        EXPECT_TRUE(static_cast<const Markup::SdtCheckBox&>(*box->ControlProperties()).Checked());
        StructuredDocumentTag* list = again->GetSdt(1, true);
        ASSERT_EQ(list->GetSdtType(), Markup::SdtType::DropDownList);
        ASSERT_NE(list->ListItems()->SelectedValue(), nullptr);
        EXPECT_EQ(list->ListItems()->SelectedValue()->Value(), u"B");
        Markup::SmartTag* tag = again->GetSmartTag(0, true);
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->Properties()->Item(u"n")->Value(), u"v");
        StructuredDocumentTag* date = again->GetSdt(2, true);
        ASSERT_EQ(date->GetSdtType(), Markup::SdtType::Date);
        const auto& properties = static_cast<const Markup::SdtDate&>(*date->ControlProperties());
        EXPECT_EQ(properties.DateFormat(), u"d.M.yyyy");
        EXPECT_EQ(properties.CalendarType(), Markup::SdtCalendarType::Hebrew);
        EXPECT_EQ(properties.Lid(), 1031);
        EXPECT_TRUE(properties.HasFullDate());
    }
}

// Hostile input: markup nested far beyond any real document fails the load instead of exhausting
// the stack.
TEST(DocxSdtReaderTest, DeeplyNestedMarkupFailsAsCorrupted) {
    struct Case {
        const char* name;
        std::string open;
        std::string close;
        std::string inner;
    };
    const Case cases[] = {
        {"sdt", "<w:sdt><w:sdtContent>", "</w:sdtContent></w:sdt>", SdtP("x")},
        {"smartTag", "<w:smartTag>", "</w:smartTag>", "<w:r><w:t>x</w:t></w:r>"},
        {"customXml", "<w:customXml>", "</w:customXml>", SdtP("x")},
    };
    constexpr int32_t kDepth = 100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string body;
        body.reserve((c.open.size() + c.close.size()) * kDepth + 64);
        const bool inParagraph = std::string(c.name) == "smartTag";
        if (inParagraph)
            body += "<w:p>";
        for (int32_t i = 0; i < kDepth; ++i)
            body += c.open;
        body += c.inner;
        for (int32_t i = 0; i < kDepth; ++i)
            body += c.close;
        if (inParagraph)
            body += "</w:p>";
        EXPECT_THROW((void)LoadSdtBody(body), FileCorruptedException);
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
