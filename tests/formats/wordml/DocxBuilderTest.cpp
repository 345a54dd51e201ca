#include "formats/wordml/DocxBuilder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "base/core/MemoryStream.h"
#include "model/formatting/Border.h"
#include "model/formatting/Shading.h"
#include "model/revisions/records/EditRevision.h"
#include "model/revisions/records/FieldNumberRevision.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Revisions::EditRevision;
using Revisions::MoveRevision;
using Saving::OoxmlCompliance;

struct Output {
    Ref<OpcPackaging::OpcPackagePart> part;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    std::unique_ptr<DocxBuilder> builder;

    explicit Output(OoxmlCompliance compliance, int32_t level = 0,
                    const String& contentType = String(u"application/xml")) {
        part = OpcPackaging::OpcPackagePart::Create(String(u"/word/document.xml"), contentType);
        part->SetStream(MemoryStream::Create());
        builder = std::make_unique<DocxBuilder>(part, false, compliance, level, warnings);
    }
    std::string Text() {
        builder->Flush();
        ByteArray content = static_cast<MemoryStream&>(*part->GetStream()).ToArray();
        return std::string(reinterpret_cast<const char*>(content.Data()),
                           static_cast<size_t>(content.Length()));
    }
    // What a write adds inside an open root "r".
    std::string Inside(const std::function<void(DocxBuilder&)>& write) {
        builder->StartDocument(u"r");
        builder->WriteAttributeString(u"x", u"1");
        write(*builder);
        builder->EndDocument();
        std::string text = Text();
        const size_t start = text.find("x=\"1\"") + 5;
        const size_t end = text.rfind("</r>");
        if (end == std::string::npos)
            return "";
        return text.substr(start + 1, end - start - 1);
    }
};

TEST(DocxBuilderTest, BooleansAreOneAndZeroWithoutAByteOrderMark) {
    Output out(OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(out.Inside([](DocxBuilder& b) {
        b.WriteVal(u"w:b", false);
        b.WriteVal(u"w:i", true);
        b.WriteBoolValExplicit(u"w:caps", true);
        b.StartElement(u"e");
        b.WriteAttribute(u"a", false);
        b.WriteAttributeIfTrue(u"t", true);
        b.EndElement();
    }),
              "<w:b w:val=\"0\" /><w:i /><w:caps w:val=\"1\" /><e a=\"0\" t=\"1\" />");
    EXPECT_EQ(out.Text().rfind("<?xml", 0), 0u);
    EXPECT_EQ(DocxBuilder::GetColorString(Quiren::Drawing::DrColor(255, 255, 0, 16)), u"ff0010");
}

TEST(DocxBuilderTest, RevisionElements) {
    const EditRevision deletion(EditRevision::kDelete, String(u"Ann"), DateTime());
    const EditRevision insertion(EditRevision::kInsert, String(u""),
                                 DateTime(2024, 1, 2, DateTimeKind::Local));
    const MoveRevision third(2, String(u"Ann"), DateTime());
    const MoveRevision moveTo(1, String(u"Ann"), DateTime());
    Output out(OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(out.Inside([&](DocxBuilder& b) {
        b.WriteRevisionStart(deletion, 1);
        b.WriteRevisionEnd();
        b.WriteRevision(insertion, 2);
        b.WriteSdtRevisionEnd(insertion, 3);
        b.WriteRevision(third, 4);
        b.WriteSdtRevisionStart(third, 5);
        b.WriteSdtRevisionEnd(third, 6);
        b.WriteRevisionStart(third, 7);
        b.WriteRevisionEnd();
        b.WriteCellRevision(deletion, 8);
        b.WriteSdtRevisionStart(moveTo, 9);
    }),
              "<w:del w:id=\"1\" w:author=\"Ann\" /><w:ins w:id=\"2\" w:date=\"2024-01-02T00:00:00Z\" />"
              "<w:customXmlInsRangeEnd w:id=\"3\" /><w:moveFrom w:id=\"7\" w:author=\"Ann\" />"
              "<w:cellDel w:id=\"8\" w:author=\"Ann\" /><w:customXmlMoveToRangeStart w:id=\"9\" "
              "w:author=\"Ann\" />");
}

TEST(DocxBuilderTest, StrictDropsNumberingChangesWithAWarning) {
    Revisions::ParagraphNumberRevision change;
    change.SetAuthor(String(u"Ann"));
    change.SetWasNumbered(true);
    change.SetNumberFormat(String(u"\u0000."));
    Output strict(OoxmlCompliance::Iso29500_2008_Strict);
    EXPECT_EQ(strict.Inside([&](DocxBuilder& b) { b.WriteRevision(change, 1); }), "");
    ASSERT_EQ(strict.warnings->Count(), 1);
    EXPECT_EQ(strict.warnings->Item(0)->WarningType(), WarningType::MinorFormattingLoss);
    EXPECT_EQ(strict.warnings->Item(0)->Source(), WarningSource::Docx);
    EXPECT_EQ(
        strict.warnings->Item(0)->Description(),
        u"The element 'numberingChange' is not supported by Strict Open XML Document format, discarded.");

    Output transitional(OoxmlCompliance::Iso29500_2008_Transitional);
    const std::string written = transitional.Inside([&](DocxBuilder& b) { b.WriteRevision(change, 1); });
    EXPECT_EQ(written.rfind("<w:numberingChange w:id=\"1\" w:author=\"Ann\" w:original=", 0), 0u) << written;
    EXPECT_EQ(transitional.warnings->Count(), 0);
}

TEST(DocxBuilderTest, FieldNumberChanges) {
    const Revisions::FieldNumberRevision change(String(u"Ann"), DateTime(2024, 1, 2, 3, 4, 5), String(u"3."));
    Output strict(OoxmlCompliance::Iso29500_2008_Strict);
    EXPECT_EQ(strict.Inside([&](DocxBuilder& b) { b.WriteRevision(change, 1); }), "");
    ASSERT_EQ(strict.warnings->Count(), 1);
    EXPECT_EQ(
        strict.warnings->Item(0)->Description(),
        u"The element 'numberingChange' is not supported by Strict Open XML Document format, discarded.");

    Output transitional(OoxmlCompliance::Ecma376_2006);
    EXPECT_EQ(transitional.Inside([&](DocxBuilder& b) { b.WriteRevision(change, 7); }),
              "<w:numberingChange w:id=\"7\" w:author=\"Ann\" w:date=\"2024-01-02T03:04:05Z\" "
              "w:original=\"3.\" />");
    EXPECT_EQ(transitional.warnings->Count(), 0);
}

TEST(DocxBuilderTest, ShadingAttributes) {
    Ref<Shading> shading = MakeRef<Shading>();
    shading->SetTexture(TextureIndex::TextureSolid);
    shading->SetBackgroundPatternColorInternal(Quiren::Drawing::DrColor(255, 255, 0, 0));
    shading->SetThemeFill(String(u"accent1"));
    Output out(OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(out.Inside([&](DocxBuilder& b) { b.WriteShd(*shading); }),
              "<w:shd w:val=\"solid\" w:color=\"auto\" w:fill=\"FF0000\" w:themeFill=\"accent1\" />");
}

TEST(DocxBuilderTest, BorderAttributes) {
    Ref<Border> border = MakeRef<Border>(LineStyle::Double, 0, Quiren::Drawing::DrColor());
    Output out(OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(out.Inside([&](DocxBuilder& b) { b.WriteBorder(u"w:top", border.Get()); }),
              "<w:top w:val=\"double\" w:sz=\"0\" w:space=\"0\" w:color=\"auto\" />");
}

std::string Root(OoxmlCompliance compliance, int32_t level, void (DocxBuilder::*start)()) {
    Output out(compliance, level);
    (*out.builder.*start)();
    out.builder->EndDocument();
    return out.Text();
}

std::string DocumentRoot(OoxmlCompliance compliance, int32_t level) {
    Output out(compliance, level);
    out.builder->StartDocumentWithStandardNamespaces(u"w:document");
    out.builder->EndDocument();
    return out.Text();
}

TEST(DocxBuilderTest, RootNamespacesFollowComplianceAndExtensionLevel) {
    const std::string level16 = DocumentRoot(OoxmlCompliance::Iso29500_2008_Transitional, 16);
    EXPECT_NE(level16.find("mc:Ignorable=\"w14 w15 wp14 w16se w16cid\""), std::string::npos) << level16;
    EXPECT_EQ(level16.find("xmlns:ve="), std::string::npos);
    const std::string level17 = DocumentRoot(OoxmlCompliance::Iso29500_2008_Transitional, 17);
    EXPECT_NE(level17.find("w16se w16cid w16 w16cex w16sdtdh\""), std::string::npos);
    const std::string first = DocumentRoot(OoxmlCompliance::Ecma376_2006, 17);
    EXPECT_NE(first.find("xmlns:ve="), std::string::npos);
    EXPECT_EQ(first.find("mc:Ignorable"), std::string::npos);
    EXPECT_EQ(first.find("xmlns:w14"), std::string::npos);
    const std::string styles =
        Root(OoxmlCompliance::Iso29500_2008_Transitional, 0, &DocxBuilder::StartStylesDocumentPart);
    EXPECT_NE(styles.find("mc:Ignorable=\"w14 w15\""), std::string::npos) << styles;

    const std::string extended = Root(OoxmlCompliance::Iso29500_2008_Transitional, 0,
                                      &DocxBuilder::StartExtendedPropertiesDocumentPart);
    EXPECT_NE(
        extended.find("<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                      "extended-properties\" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/"
                      "2006/docPropsVTypes\" />"),
        std::string::npos)
        << extended;
    const std::string custom =
        Root(OoxmlCompliance::Iso29500_2008_Strict, 0, &DocxBuilder::StartCustomPropertiesDocumentPart);
    EXPECT_NE(custom.find("<Properties xmlns=\"http://purl.oclc.org/ooxml/officeDocument/customProperties\" "
                          "xmlns:vt=\"http://purl.oclc.org/ooxml/officeDocument/docPropsVTypes\" />"),
              std::string::npos)
        << custom;
}

TEST(DocxBuilderTest, EveryRootIsWellFormed) {
    for (OoxmlCompliance compliance :
         {OoxmlCompliance::Ecma376_2006, OoxmlCompliance::Iso29500_2008_Transitional,
          OoxmlCompliance::Iso29500_2008_Strict}) {
        for (const std::string& xml :
             {DocumentRoot(compliance, 17), Root(compliance, 17, &DocxBuilder::StartSettingsDocumentPart),
              Root(compliance, 16, &DocxBuilder::StartFontTableDocumentPart),
              Root(compliance, 0, &DocxBuilder::StartExtendedPropertiesDocumentPart),
              Root(compliance, 0, &DocxBuilder::StartCustomPropertiesDocumentPart)}) {
            const std::string path = ::testing::TempDir() + "docx_builder_root.xml";
            std::ofstream(path, std::ios::binary) << xml;
            EXPECT_EQ(std::system(("xmllint --noout " + path).c_str()), 0) << xml;
            std::remove(path.c_str());
        }
    }
}

TEST(DocxBuilderTest, StylesBuilderByContentType) {
    EXPECT_FALSE(Output(OoxmlCompliance::Iso29500_2008_Transitional).builder->IsStylesBuilder());
    EXPECT_TRUE(
        Output(OoxmlCompliance::Iso29500_2008_Transitional, 0, String(DocxBuilder::kStylesContentType))
            .builder->IsStylesBuilder());
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
