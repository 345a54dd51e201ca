#include "formats/docx/reader/DocxReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "JudgeProcess.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "base/platform/PlatformUtilPal.h"
#include "base/platform/ProcessExecutionResult.h"
#include "model/document/Document.h"
#include "model/document/FileFormatInfo.h"
#include "model/saving/FileFormatUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

ByteArray Bytes(const std::string& text) {
    ByteArray bytes(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
        bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(text[i]);
    return bytes;
}

std::string Types(const std::string& entries) {
    return "<?xml version=\"1.0\"?><Types "
           "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">" +
           entries + "</Types>";
}

std::string Override(const std::string& contentType) {
    return "<Override PartName=\"/word/document.xml\" ContentType=\"" + contentType + "\"/>";
}

std::string Relationships(const std::string& type) {
    return "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Other/>"
           "<Relationship Id=\"r1\" Type=\"" +
           type + "\" Target=\"x\"/></Relationships>";
}

TEST(DocxReaderTest, TheFirstMainContentTypeDecides) {
    const std::string docm = "application/vnd.ms-word.document.macroEnabled.main+xml";
    const std::string dotm = "application/vnd.ms-word.template.macroEnabledTemplate.main+xml";
    const std::string docx =
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    struct Row {
        std::string xml;
        LoadFormat expected;
    };
    const Row rows[] = {
        {Types("<Default Extension=\"xml\" ContentType=\"application/xml\"/>" + Override(docx)),
         LoadFormat::Docx},
        {Types(Override(dotm) + Override(docx)), LoadFormat::Dotm},
        {Types("<Unknown><Override ContentType=\"" + docm + "\"/></Unknown>" + Override(docm)),
         LoadFormat::Docm},
        {Types(Override(docx + " ")), LoadFormat::Unknown},
        {Types(""), LoadFormat::Unknown},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.xml);
        EXPECT_EQ(DocxReader::DetectLoadFormat(*MemoryStream::Create(Bytes(row.xml))), row.expected);
    }
}

TEST(DocxReaderTest, RelationshipProbes) {
    const std::string origin =
        "http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/origin";
    const std::string vba = "http://schemas.microsoft.com/office/2006/relationships/vbaProject";
    EXPECT_TRUE(DocxReader::IsDigitalSignaturePresent(*MemoryStream::Create(Bytes(Relationships(origin)))));
    EXPECT_FALSE(DocxReader::IsDigitalSignaturePresent(*MemoryStream::Create(Bytes(Relationships(vba)))));
    EXPECT_TRUE(DocxReader::IsVbaProjectPresent(*MemoryStream::Create(Bytes(Relationships(vba)))));
    EXPECT_FALSE(DocxReader::IsVbaProjectPresent(*MemoryStream::Create(Bytes("<Relationships/>"))));
}

TEST(DocxReaderTest, DetectionReadsTheProbedEntriesOfAPackage) {
    auto package = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(package.Get());
        writer.AddStoredEntry(
            u"[Content_Types].xml",
            Bytes(Types(Override("application/vnd.ms-word.document.macroEnabled.main+xml"))));
        writer.AddStoredEntry(
            u"word/_rels/document.xml.rels",
            Bytes(Relationships("http://schemas.microsoft.com/office/2006/relationships/vbaProject")));
        writer.AddStoredEntry(u"_rels/.rels", Bytes(Relationships("other")));
        writer.Finish();
    }
    Ref<FileFormatInfo> info = FileFormatUtil::DetectFileFormat(package.Get());
    EXPECT_EQ(info->LoadFormat(), LoadFormat::Docm);
    EXPECT_TRUE(info->HasMacros());
    EXPECT_FALSE(info->HasDigitalSignature());
    // Detected, but without its main part the package is no document.
    EXPECT_THROW((void)MakeRef<Document>(package.Get()), FileCorruptedException);
}

// A package written by an independent word processor is recognised as what it is and loads.
TEST(DocxReaderTest, APackageWrittenByAWordProcessorIsDetectedAndLoads) {
    Quiren::Testing::ScratchFolder folder;
    std::string text = folder.File("letter.txt");
    Quiren::Testing::WriteFile(text, Bytes("Dear reader,\nthis text travels.\n"));
    Array<String> arguments{
        u"--headless",         String::FromUtf8("-env:UserInstallation=file://" + folder.Path() + "/profile"),
        u"--convert-to",       u"docx",
        u"--outdir",           String::FromUtf8(folder.Path()),
        String::FromUtf8(text)};
    Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(u"soffice", arguments, 120000);
    std::string docx = folder.File("letter.docx");
    if (!result->Successful() || !std::filesystem::is_regular_file(docx))
        GTEST_SKIP() << "soffice could not make the fixture";
    auto bytes = MemoryStream::Create(Quiren::Testing::ReadFile(docx), false);
    Ref<FileFormatInfo> info = FileFormatUtil::DetectFileFormat(bytes.Get());
    EXPECT_EQ(info->LoadFormat(), LoadFormat::Docx);
    EXPECT_FALSE(info->HasMacros());
    EXPECT_FALSE(info->HasDigitalSignature());
    auto document = MakeRef<Document>(String::FromUtf8(docx));
    EXPECT_EQ(document->OriginalLoadFormat(), LoadFormat::Docx);
    EXPECT_EQ(document->GetText(), u"Dear reader,\rthis text travels.\f");

    // Unzipped and zipped again by an archiver that stores folder entries, it loads alike.
    std::string command =
        "cd '" + folder.Path() + "' && mkdir x && cd x && unzip -q ../letter.docx && zip -qr ../again.docx .";
    Ref<ProcessExecutionResult> rezipped =
        PlatformUtilPal::RunProcess(u"sh", Array<String>{u"-c", String::FromUtf8(command)}, 60000);
    if (!rezipped->Successful())
        GTEST_SKIP() << "zip could not re-pack the fixture";
    EXPECT_EQ(MakeRef<Document>(String::FromUtf8(folder.File("again.docx")))->GetText(), document->GetText());
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
