#include "formats/docx/writer/DocxSdtWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "model/document/Document.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/SmartTag.h"
#include "model/revisions/records/EditRevision.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Markup::StructuredDocumentTag;

// A document with one section whose body holds one paragraph.
struct SdtDocument {
    Ref<Document> document = MakeRef<Document>(false);
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Tarnel::Body* body = nullptr;

    SdtDocument() {
        auto section = MakeRef<Section>(document.Get());
        document->AppendChild(section);
        auto newBody = MakeRef<Tarnel::Body>(document.Get());
        section->AppendChild(newBody);
        body = newBody.Get();
        document->SetWarningCallback(warnings);
    }

    // A block-level control holding a paragraph of `text`, appended to the body.
    StructuredDocumentTag& AddBlockSdt(const std::u16string& text) {
        auto sdt = MakeRef<StructuredDocumentTag>(document.Get(), Markup::MarkupLevel::Block);
        body->AppendChild(sdt);
        auto paragraph = MakeRef<Paragraph>(document.Get());
        sdt->AppendChild(paragraph);
        paragraph->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(std::u16string_view(text))));
        body->AppendChild(MakeRef<Paragraph>(document.Get()));
        return *sdt;
    }

    // The main part as saved with `compliance`.
    std::string SaveMain(
        Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Iso29500_2008_Transitional) {
        auto stream = MemoryStream::Create();
        auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        options->SetCompliance(compliance);
        document->Save(stream.Get(), options.Get());
        stream->SetPosition(0);
        OpcPackaging::OpcPackage package(*stream);
        ByteArray bytes = package.GetPartByName(u"/word/document.xml")->GetAsMemoryStream()->ToArray();
        return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    }

    int32_t Warnings(const std::u16string& text) const {
        int32_t count = 0;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            if (warnings->Item(i)->Description() == text &&
                warnings->Item(i)->WarningType() == WarningType::DataLoss)
                ++count;
        return count;
    }
};

size_t CountOf(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(DocxSdtWriterTest, AControlWithOnlyAnIdWritesTheIdThenItsType) {
    SdtDocument doc;
    StructuredDocumentTag& sdt = doc.AddBlockSdt(u"x");
    sdt.SetIdExplicitly(5);
    sdt.SetControlProperties(MakeRef<Markup::SdtText>(true));
    const std::string main = doc.SaveMain();
    EXPECT_NE(main.find("<w:sdt><w:sdtPr><w:id w:val=\"5\" /><w:richText /></w:sdtPr><w:sdtContent><w:p"),
              std::string::npos)
        << main;
    EXPECT_NE(main.find("</w:p></w:sdtContent></w:sdt>"), std::string::npos) << main;
}

TEST(DocxSdtWriterTest, TheFirstEditionKeepsTheCheckBoxAndDropsTheLaterTypes) {
    SdtDocument doc;
    StructuredDocumentTag& box = doc.AddBlockSdt(u"b");
    box.SetControlProperties(MakeRef<Markup::SdtCheckBox>());
    box.SetTabIndex(3);
    StructuredDocumentTag& section = doc.AddBlockSdt(u"s");
    section.SetControlProperties(MakeRef<Markup::SdtRepeatingSection>());
    section.SetAppearance(Markup::SdtAppearance::Tags);
    StructuredDocumentTag& list = doc.AddBlockSdt(u"l");
    list.SetControlProperties(MakeRef<Markup::SdtDropDownList>());
    list.ListItems()->Add(MakeRef<Markup::SdtListItem>(String(u""), String(u"v")));

    const std::string ecma = doc.SaveMain(Saving::OoxmlCompliance::Ecma376_2006);
    EXPECT_NE(ecma.find("<w14:checkbox xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\">"),
              std::string::npos)
        << ecma;
    EXPECT_NE(
        ecma.find("<w14:checked w14:val=\"0\" /><w14:checkedState w14:val=\"2612\" w14:font=\"MS Gothic\" />"
                  "<w14:uncheckedState w14:val=\"2610\" w14:font=\"MS Gothic\" /></w14:checkbox>"
                  "<w:tabIndex w:val=\"3\" />"),
        std::string::npos)
        << ecma;
    EXPECT_EQ(ecma.find("repeatingSection"), std::string::npos) << ecma;
    EXPECT_EQ(ecma.find("w15:"), std::string::npos) << ecma;
    // No selection and no last value: no "w:lastValue"; the value is written, the empty display
    // text is not.
    EXPECT_NE(ecma.find("<w:dropDownList><w:listItem w:value=\"v\" /></w:dropDownList>"), std::string::npos)
        << ecma;

    const std::string iso = doc.SaveMain();
    EXPECT_NE(iso.find("<w15:repeatingSection />"), std::string::npos) << iso;
    EXPECT_NE(iso.find("<w15:appearance w15:val=\"tags\" />"), std::string::npos) << iso;
}

TEST(DocxSdtWriterTest, ABoundRichTextControlLosesItsBindingInTheFirstEdition) {
    const std::u16string warning = u"The defined XML mapping is not supported by the ECMA-376 OOXML format.";
    SdtDocument doc;
    StructuredDocumentTag& rich = doc.AddBlockSdt(u"r");
    rich.SetControlProperties(MakeRef<Markup::SdtText>(true));
    rich.XmlMapping()->SetMapping(u"{11111111-2222-3333-4444-555555555555}", u"/root/a", u"");
    StructuredDocumentTag& plain = doc.AddBlockSdt(u"p");
    plain.SetControlProperties(MakeRef<Markup::SdtText>(false));
    plain.XmlMapping()->SetMapping(u"{11111111-2222-3333-4444-555555555555}", u"/root/b", u"");

    const std::string ecma = doc.SaveMain(Saving::OoxmlCompliance::Ecma376_2006);
    EXPECT_EQ(doc.Warnings(warning), 1);
    EXPECT_EQ(ecma.find("/root/a"), std::string::npos) << ecma;
    EXPECT_NE(ecma.find("<w:dataBinding w:xpath=\"/root/b\" "
                        "w:storeItemID=\"{11111111-2222-3333-4444-555555555555}\" />"),
              std::string::npos)
        << ecma;

    const std::string iso = doc.SaveMain();
    EXPECT_NE(iso.find("<w15:dataBinding w:xpath=\"/root/a\""), std::string::npos) << iso;
    EXPECT_EQ(doc.Warnings(warning), 1);
}

TEST(DocxSdtWriterTest, AControlInATrackedInsertionIsWrappedInTwoRevisionRanges) {
    SdtDocument doc;
    StructuredDocumentTag& sdt = doc.AddBlockSdt(u"x");
    sdt.ContentsRunPr()->SetInsertRevision(MakeRef<Revisions::EditRevision>(
        Revisions::EditRevision::kInsert, String(u"Ann"), DateTime::MinValue()));
    const std::string main = doc.SaveMain();
    EXPECT_EQ(CountOf(main, "<w:customXmlInsRangeStart "), 2u) << main;
    EXPECT_EQ(CountOf(main, "<w:customXmlInsRangeEnd "), 2u) << main;
    // The first range ends as the first child of the content; the second opens before the closing
    // tags and ends after them.
    const size_t first = main.find("<w:customXmlInsRangeStart w:id=\"");
    const size_t sdtStart = main.find("<w:sdt>");
    const size_t firstEnd = main.find("<w:sdtContent><w:customXmlInsRangeEnd w:id=\"");
    const size_t second = main.find("<w:customXmlInsRangeStart w:id=\"", first + 1);
    const size_t secondEnd = main.find("</w:sdtContent></w:sdt><w:customXmlInsRangeEnd w:id=\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(first, sdtStart);
    EXPECT_NE(firstEnd, std::string::npos) << main;
    EXPECT_NE(secondEnd, std::string::npos) << main;
    EXPECT_LT(second, secondEnd);
    EXPECT_NE(main.find("w:author=\"Ann\"", first), std::string::npos);
    const auto idAt = [&main](size_t at) {
        const size_t open = main.find("w:id=\"", at) + 6;
        return main.substr(open, main.find('"', open) - open);
    };
    EXPECT_NE(idAt(first), idAt(second));
    EXPECT_EQ(idAt(first), idAt(firstEnd));
    EXPECT_EQ(idAt(second), idAt(secondEnd + std::string("</w:sdtContent></w:sdt>").size()));
    // Its own revision is written as ranges, not as formatting of the contents.
    EXPECT_EQ(main.find("<w:sdtPr><w:rPr>"), std::string::npos) << main;
}

TEST(DocxSdtWriterTest, SmartTagPropertiesAreWrittenInNameOrder) {
    SdtDocument doc;
    auto paragraph = MakeRef<Paragraph>(doc.document.Get());
    doc.body->AppendChild(paragraph);
    auto tag = MakeRef<Markup::SmartTag>(doc.document.Get());
    paragraph->AppendChild(tag);
    tag->SetElement(u"place");
    tag->Properties()->Add(MakeRef<Markup::CustomXmlProperty>(String(u"b"), String(u""), String(u"2")));
    tag->Properties()->Add(MakeRef<Markup::CustomXmlProperty>(String(u"a"), String(u"urn:a"), String(u"")));
    tag->AppendChild(MakeRef<Tarnel::Run>(doc.document.Get(), String(u"x")));
    auto bare = MakeRef<Markup::SmartTag>(doc.document.Get());
    paragraph->AppendChild(bare);
    const std::string main = doc.SaveMain();
    EXPECT_NE(main.find("<w:smartTag w:element=\"place\"><w:smartTagPr>"
                        "<w:attr w:uri=\"urn:a\" w:name=\"a\" /><w:attr w:name=\"b\" w:val=\"2\" />"
                        "</w:smartTagPr><w:r>"),
              std::string::npos)
        << main;
    EXPECT_NE(main.find("<w:smartTag />"), std::string::npos) << main;
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
