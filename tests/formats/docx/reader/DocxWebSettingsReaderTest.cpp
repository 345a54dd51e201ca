// The web settings part and the mail-merge recipients as a load reads them.
#include "formats/docx/reader/DocxWebSettingsReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/packaging/OpcPackage.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/NrxMailMergePrReaderBase.h"
#include "model/document/Document.h"
#include "model/framesets/Frameset.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/settings/DocPr.h"
#include "model/settings/MailMergeSettings.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestPackage;

constexpr char kWebBody[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "<w:body><w:p/></w:body></w:document>";
constexpr char kWebWordNs[] =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";

struct WebLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Settings::DocPr& DocPr() const { return *document->DocPr(); }
};

WebLoad LoadWebSettings(const std::string& content) {
    DocxTestPackage package(kWebBody);
    package.AddPart("word/webSettings.xml",
                    "application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml",
                    DocxTestPackage::RelTypes().WebSettings().ToUtf8(),
                    "<w:webSettings" + std::string(kWebWordNs) + ">" + content + "</w:webSettings>");
    WebLoad load;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(load.warnings);
    load.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return load;
}

bool WebIsTransitional(const Document& doc) {
    return doc.ComplianceInfo()->Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Transitional;
}

TEST(DocxWebSettingsReaderTest, ReadsFlagsNumbersAndTheWebTarget) {
    WebLoad load = LoadWebSettings(
        "<w:encoding w:val=\"utf-8\"/><w:optimizeForBrowser w:target=\"W3C HTML4+CSS1\" "
        "w:val=\"1\"/><w:relyOnVML/>"
        "<w:allowPNG w:val=\"0\"/><w:doNotSaveAsSingleFile/><w:pixelsPerInch w:val=\"120\"/>"
        "<w:targetScreenSz w:val=\"1280x1024\"/><w:frameset><w:frame><w:name w:val=\"f\"/></w:frame>"
        "</w:frameset><w:unknown/>");
    Settings::DocPr& docPr = load.DocPr();
    EXPECT_EQ(docPr.WebPageEncoding(), u"utf-8");
    EXPECT_TRUE(docPr.OptimizeForBrowser());
    EXPECT_EQ(docPr.WebTarget(), 2);
    EXPECT_TRUE(WebIsTransitional(*load.document));
    EXPECT_TRUE(docPr.RelyOnVml());
    EXPECT_FALSE(docPr.AllowPng());
    EXPECT_TRUE(docPr.DoNotSaveWebPagesAsSingleFile());
    EXPECT_EQ(docPr.PixelsPerInch(), 120);
    EXPECT_EQ(docPr.TargetScreenSize(), 7);
    ASSERT_NE(docPr.Frameset(), nullptr);
    EXPECT_EQ(docPr.Frameset()->FramesetBorderType(), 2);
    ASSERT_EQ(load.warnings->Count(), 1);
    EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::MinorFormattingLoss);
}

TEST(DocxWebSettingsReaderTest, UnknownTokensTakeTheirDefaults) {
    WebLoad load = LoadWebSettings(
        "<w:optimizeForBrowser/><w:targetScreenSz w:val=\"999x999\"/><w:pixelsPerInch w:val=\"\"/>");
    EXPECT_TRUE(load.DocPr().OptimizeForBrowser());
    EXPECT_EQ(load.DocPr().WebTarget(), 0);
    EXPECT_FALSE(WebIsTransitional(*load.document));
    EXPECT_EQ(load.DocPr().TargetScreenSize(), 3);
    EXPECT_EQ(load.DocPr().PixelsPerInch(), 0);
}

TEST(DocxWebSettingsReaderTest, BadOnOffValueFailsTheLoad) {
    EXPECT_ANY_THROW(LoadWebSettings("<w:relyOnVML w:val=\"yes\"/>"));
}

// A package whose settings part holds `mailMerge` and whose recipient part (reached from the
// settings part as rId1) holds `recipients`; the mail merge is read as the settings reader does.
Ref<Settings::MailMergeSettings> ReadMailMerge(const std::string& mailMerge, const std::string& recipients) {
    DocxTestPackage package(kWebBody);
    package.AddPart("word/settings.xml",
                    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml",
                    DocxTestPackage::RelTypes().Settings().ToUtf8(),
                    "<w:settings" + std::string(kWebWordNs) + ">" + mailMerge + "</w:settings>");
    if (!recipients.empty()) {
        package.AddPart(
            "word/recipientData.xml",
            "application/vnd.openxmlformats-officedocument.wordprocessingml.mailMergeRecipientData+xml",
            DocxTestPackage::RelTypes().MailMergeRecipientData().ToUtf8(), recipients, "word/settings.xml");
    }
    Ref<MemoryStream> zip = package.Save();
    OpcPackaging::OpcPackage opened(*zip);
    auto doc = MakeRef<Document>();
    auto compliance = MakeRef<Saving::OoxmlComplianceInfo>();
    std::unique_ptr<DocxDocumentReader> reader =
        DocxReaderFactory::CreateDocumentReader(opened, *opened.FetchPartByName(u"/word/document.xml"), *doc,
                                                MakeRef<Loading::LoadOptions>(), compliance);
    EXPECT_NE(reader->SwitchToPartReaderByRelType(reader->RelTypes().Settings()), nullptr);
    DocxXmlReader& xml = reader->CurrentReader();
    auto result = MakeRef<Settings::MailMergeSettings>();
    while (xml.ReadChild(u"settings")) {
        if (xml.LocalName() == u"mailMerge")
            DocxReaderFactory::MailMergePrReader().Read(*reader, *result);
        else
            (void)xml.IgnoreElement();
    }
    (void)reader->RestorePartReader();
    return result;
}

std::string WebRecipient(int column) {
    return "<w:recipientData><w:active w:val=\"0\"/><w:column w:val=\"" + std::to_string(column) +
           "\"/><w:uniqueTag w:val=\"AQI=\"/></w:recipientData>";
}

TEST(DocxMailMergePrReaderTest, ReadsTheRecipientsOfTheirOwnPart) {
    const std::string mailMerge =
        "<w:mailMerge><w:mainDocumentType w:val=\"formLetters\"/><w:dataType w:val=\"odbc\"/>"
        "<w:odso><w:recipientData r:id=\"rId1\"/><w:fHdr/></w:odso></w:mailMerge><w:after/>";
    Ref<Settings::MailMergeSettings> settings =
        ReadMailMerge(mailMerge, "<w:recipients" + std::string(kWebWordNs) + ">" + WebRecipient(4) +
                                     "<w:other/>" + WebRecipient(5) + "</w:recipients>");
    Settings::OdsoRecipientDataCollection& recipients = *settings->Odso()->RecipientDatas();
    ASSERT_EQ(recipients.Count(), 2);
    EXPECT_EQ(recipients.Item(0)->Column(), 4);
    EXPECT_EQ(recipients.Item(1)->Column(), 5);
    EXPECT_FALSE(recipients.Item(0)->Active());
    EXPECT_EQ(recipients.Item(0)->UniqueTag().Length(), 2);
    EXPECT_TRUE(settings->Odso()->FirstRowContainsColumnNames());  // read on after the reference

    EXPECT_EQ(ReadMailMerge(mailMerge, "")->Odso()->RecipientDatas()->Count(), 0);
    EXPECT_EQ(
        ReadMailMerge(mailMerge, "<w:recipients xmlns:w=\"urn:other\">" + WebRecipient(1) + "</w:recipients>")
            ->Odso()
            ->RecipientDatas()
            ->Count(),
        0);
}

// The settings part reads and writes its mail merge: a load, a save and a load again keep the
// recipients of their own part.
TEST(DocxMailMergePrReaderTest, TheSettingsPartCarriesTheMailMergeThroughASave) {
    DocxTestPackage package(kWebBody);
    package.AddPart(
        "word/settings.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml",
        DocxTestPackage::RelTypes().Settings().ToUtf8(),
        "<w:settings" + std::string(kWebWordNs) +
            "><w:mailMerge><w:mainDocumentType w:val=\"formLetters\"/><w:dataType w:val=\"odbc\"/>"
            "<w:odso><w:recipientData r:id=\"rId1\"/></w:odso></w:mailMerge></w:settings>");
    package.AddPart(
        "word/recipientData.xml",
        "application/vnd.openxmlformats-officedocument.wordprocessingml.mailMergeRecipientData+xml",
        DocxTestPackage::RelTypes().MailMergeRecipientData().ToUtf8(),
        "<w:recipients" + std::string(kWebWordNs) + ">" + WebRecipient(4) + WebRecipient(5) +
            WebRecipient(6) + "</w:recipients>",
        "word/settings.xml");
    auto loaded = MakeRef<Document>(package.Save().Get());
    ASSERT_EQ(loaded->DocPr()->MailMergeSettings()->Odso()->RecipientDatas()->Count(), 3);
    auto saved = MemoryStream::Create();
    loaded->Save(saved.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    saved->SetPosition(0);
    auto reloaded = MakeRef<Document>(saved.Get());
    Settings::OdsoRecipientDataCollection& recipients =
        *reloaded->DocPr()->MailMergeSettings()->Odso()->RecipientDatas();
    ASSERT_EQ(recipients.Count(), 3);
    EXPECT_EQ(recipients.Item(2)->Column(), 6);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
