// The web settings part, and the mail merge's relationships and recipient part, as a save writes them.
#include "formats/docx/writer/DocxWebSettingsWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelationship.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxMailMergePrWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/settings/DocPr.h"
#include "model/settings/MailMergeSettings.h"

namespace Quiren::Tarnel::Docx {
namespace {

std::string WebPartText(OpcPackaging::OpcPackagePart& part) {
    ByteArray bytes = part.GetAsMemoryStream()->ToArray();
    std::string xml(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    for (size_t at = xml.find(" />"); at != std::string::npos; at = xml.find(" />", at))
        xml.erase(at, 1);
    return xml;
}

// The web settings part of a save with the compliance given, from its root on.
std::string WebSettingsOf(Document& doc, Saving::OoxmlCompliance compliance) {
    auto stream = MemoryStream::Create();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(compliance);
    doc.Save(stream.Get(), options.Get());
    stream->SetPosition(0);
    OpcPackaging::OpcPackage package(*stream);
    const std::string xml = WebPartText(*package.FetchPartByName(u"/word/webSettings.xml"));
    return xml.substr(xml.find("<w:webSettings"));
}

bool WebHolds(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

TEST(DocxWebSettingsWriterTest, DefaultSettingsWriteOnlyTheRoot) {
    auto doc = MakeRef<Document>();
    const std::string xml = WebSettingsOf(*doc, Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(xml.find('<', 1), std::string::npos) << xml;
    EXPECT_EQ(xml.substr(xml.size() - 2), "/>") << xml;
}

TEST(DocxWebSettingsWriterTest, WritesWhatDiffersFromTheDefaults) {
    auto doc = MakeRef<Document>();
    Settings::DocPr& docPr = *doc->DocPr();
    docPr.SetWebPageEncoding(u"utf-8");
    docPr.SetOptimizeForBrowser(true);
    docPr.SetWebTarget(2);
    docPr.SetAllowPng(true);
    docPr.SetDoNotUseLongFileNames(true);
    docPr.SetPixelsPerInch(120);
    docPr.SetTargetScreenSize(4);
    const std::string transitional = WebSettingsOf(*doc, Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_TRUE(WebHolds(transitional,
                         "<w:encoding w:val=\"utf-8\"/><w:optimizeForBrowser w:target=\"W3C HTML4+CSS1\"/>"
                         "<w:allowPNG/><w:doNotUseLongFileNames/><w:pixelsPerInch w:val=\"120\"/>"
                         "<w:targetScreenSz w:val=\"1024x768\"/></w:webSettings>"))
        << transitional;
    const std::string ecma = WebSettingsOf(*doc, Saving::OoxmlCompliance::Ecma376_2006);
    EXPECT_TRUE(WebHolds(ecma, "<w:optimizeForBrowser/>")) << ecma;
}

// A save whose package then gets a settings part into which the mail merge is written.
struct MailMergeSave {
    Ref<Document> document = MakeRef<Document>();
    Ref<Saving::OoxmlSaveOptions> options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    std::unique_ptr<SaveInfo> info;
    DocxWriter writer;
    OpcPackaging::OpcPackagePart* settings = nullptr;

    std::string Write(const Settings::MailMergeSettings& mailMerge) {
        info = std::make_unique<SaveInfo>(*document, nullptr, String(), *options);
        (void)writer.SaveToStream(*info);
        DocxDocumentWriter documentWriter(writer);
        std::unique_ptr<WordML::DocxBuilder> builder = writer.CreatePartAndBuilder(
            u"/word/mailMergeSettings.xml", u"application/xml", writer.RelTypes().Settings());
        settings = builder->Part();
        documentWriter.PushBuilder(*builder);
        builder->StartSettingsDocumentPart();
        DocxMailMergePrWriter().Write(mailMerge, documentWriter);
        builder->EndDocument();
        documentWriter.PopBuilder();
        return WebPartText(*settings);
    }
};

Ref<Settings::MailMergeSettings> WebFormLetters() {
    auto settings = MakeRef<Settings::MailMergeSettings>();
    settings->SetMainDocumentType(Settings::MailMergeMainDocumentType::FormLetters);
    settings->SetDataType(Settings::MailMergeDataType::Odbc);
    return settings;
}

TEST(DocxMailMergePrWriterTest, SourcesBecomeExternalRelationships) {
    Ref<Settings::MailMergeSettings> settings = WebFormLetters();
    settings->SetDataSource(u"C:\\data\\list.xlsx");
    settings->Odso()->SetDataSource(u"C:\\data\\list one.xlsx");
    settings->Odso()->SetDataSourceType(Settings::OdsoDataSourceType::Database);
    settings->Odso()->SetFirstRowContainsColumnNames(true);
    MailMergeSave save;
    const std::string xml = save.Write(*settings);
    EXPECT_TRUE(WebHolds(xml, "<w:dataSource r:id=\"rId1\"/>")) << xml;
    EXPECT_TRUE(WebHolds(xml, "<w:src r:id=\"rId2\"/><w:type w:val=\"database\"/><w:fHdr/>")) << xml;
    const OpcPackaging::OpcRelationship* source = save.settings->Rels().GetById(u"rId1");
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->IsExternal());
    EXPECT_EQ(source->Type(), save.writer.RelTypes().MailMergeDataSource());
    EXPECT_FALSE(WebHolds(xml, "w:recipientData")) << xml;
    EXPECT_EQ(save.writer.Package().GetPartByName(u"/word/recipientData.xml"), nullptr);

    Ref<Settings::MailMergeSettings> notMerge = WebFormLetters();
    notMerge->SetMainDocumentType(Settings::MailMergeMainDocumentType::NotAMergeDocument);
    EXPECT_FALSE(WebHolds(MailMergeSave().Write(*notMerge), "w:mailMerge"));
}

TEST(DocxMailMergePrWriterTest, ThreeRecipientsGoIntoOnePart) {
    Ref<Settings::MailMergeSettings> settings = WebFormLetters();
    for (int32_t column = 1; column <= 3; ++column) {
        auto recipient = MakeRef<Settings::OdsoRecipientData>();
        recipient->SetColumn(column);
        recipient->SetActive(column != 2);
        if (column == 1) {
            ByteArray tag(2);
            tag[0] = 1;
            tag[1] = 2;
            recipient->SetUniqueTag(tag);
        }
        settings->Odso()->RecipientDatas()->Add(recipient);
    }
    MailMergeSave save;
    const std::string xml = save.Write(*settings);
    EXPECT_TRUE(WebHolds(xml, "<w:recipientData r:id=\"rId1\"/></w:odso>")) << xml;
    OpcPackaging::OpcPackagePart* part = save.writer.Package().GetPartByName(u"/word/recipientData.xml");
    ASSERT_NE(part, nullptr);
    const std::string data = WebPartText(*part);
    EXPECT_TRUE(
        WebHolds(data,
                 "<w:recipientData><w:active/><w:column w:val=\"1\"/><w:uniqueTag w:val=\"AQI=&#xA;\"/>"
                 "</w:recipientData><w:recipientData><w:active w:val=\"0\"/><w:column w:val=\"2\"/>"
                 "</w:recipientData><w:recipientData><w:active/><w:column w:val=\"3\"/></w:recipientData>"
                 "</w:recipients>"))
        << data;
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
