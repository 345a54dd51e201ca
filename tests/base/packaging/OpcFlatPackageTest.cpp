#include "base/packaging/OpcFlatPackage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcRelsWriter.h"

using namespace Quiren;
using namespace Quiren::OpcPackaging;

namespace {

Ref<MemoryStream> StreamOf(const std::string& text) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    stream->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    stream->SetPosition(0);
    return stream;
}

std::string TextOf(Stream& stream) {
    stream.SetPosition(0);
    std::string text;
    uint8_t buffer[4096];
    for (int32_t got; (got = stream.Read(buffer)) > 0;)
        text.append(reinterpret_cast<const char*>(buffer), got);
    return text;
}

std::string FlatDocument(const std::string& parts) {
    return "<?xml version='1.0'?><?mso-application progid=\"Word.Document\"?>"
           "<pkg:package xmlns:pkg='http://schemas.microsoft.com/office/2006/xmlPackage'>" +
           parts + "</pkg:package>";
}

}  // namespace

TEST(OpcFlatPackageTest, ReadsXmlAndRepairedBase64Parts) {
    OpcFlatPackage package(StreamOf(FlatDocument(
        "<pkg:part pkg:name='/_rels/.rels' "
        "pkg:contentType='application/vnd.openxmlformats-package.relationships+xml'>"
        "<pkg:xmlData><Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Type='doc' "
        "Target='word/document.xml'/></Relationships></pkg:xmlData></pkg:part>"
        "<pkg:part pkg:name='/word/document.xml' pkg:contentType='main+xml'><pkg:xmlData>\n"
        "<w:document xmlns:w='urn:w' w:b='2' "
        "w:a='1'><!--gone--><w:body/></w:document></pkg:xmlData></pkg:part>"
        "<pkg:part pkg:name='/padded.bin' pkg:contentType='x' pkg:compression='store'>"
        "<pkg:binaryData>QUJD RA</pkg:binaryData></pkg:part>"
        "<pkg:part pkg:name='/dangling.bin' "
        "pkg:contentType='x'><pkg:binaryData>QUJDR</pkg:binaryData></pkg:part>"
        "<pkg:part pkg:name='/text.xml' pkg:contentType='application/xml'><pkg:xmlData>only "
        "text</pkg:xmlData></pkg:part>"
        "<other/>")));
    EXPECT_EQ(5, package.Parts().Count());
    OpcPackagePart* document = package.FetchPartByRelationshipType(nullptr, u"doc");
    EXPECT_EQ("<w:document w:a=\"1\" w:b=\"2\" xmlns:w=\"urn:w\"><w:body /></w:document>",
              TextOf(*document->GetStream()));
    EXPECT_EQ("ABCD", TextOf(*package.FetchPartByName(u"/padded.bin")->GetStream()));
    EXPECT_EQ("ABC", TextOf(*package.FetchPartByName(u"/dangling.bin")->GetStream()));
    EXPECT_EQ("", TextOf(*package.FetchPartByName(u"/text.xml")->GetStream()));

    EXPECT_THROW(
        OpcFlatPackage(StreamOf(FlatDocument(
            "<pkg:part pkg:name='/b' pkg:contentType='x'><pkg:binaryData>Q!!!</pkg:binaryData></pkg:part>"))),
        FormatException);
    EXPECT_THROW(OpcFlatPackage(StreamOf(FlatDocument("<pkg:part pkg:contentType='x'/>"))),
                 ArgumentException);
}

TEST(OpcFlatPackageTest, XmlStringDropsOnlyALeadingDeclaration) {
    Ref<MemoryStream> declared = StreamOf("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<root/>");
    EXPECT_EQ(String(u"\r\n<root/>"), OpcFlatPackage::GetXmlString(*declared));
    Ref<MemoryStream> later = StreamOf("<root><![CDATA[<?xml x?>]]></root>");
    EXPECT_EQ(String(u"<root><![CDATA[<?xml x?>]]></root>"), OpcFlatPackage::GetXmlString(*later));
}

TEST(OpcFlatPackageTest, SavesAndReloadsEveryPart) {
    OpcFlatPackage package;
    OpcPackagePart* document = package.CreateChildPart(nullptr, u"/word/document.xml", u"main+xml", u"doc");
    document->SetStream(
        StreamOf("<?xml version=\"1.0\" encoding=\"utf-8\"?><w:document xmlns:w=\"urn:w\" />"));
    OpcPackagePart* image = package.CreateChildPart(document, u"media/a.png", u"image/png", u"image");
    std::string pixels(100, '\x89');
    image->SetStream(StreamOf(pixels));
    document->Rels().Add(u"link", u"http://x/?a&b", true);
    OpcRelsWriter::Write(package, false);  // relationship parts travel as XML parts of their own
    Ref<MemoryStream> saved = MemoryStream::Create();
    package.Save(*saved);
    std::string written = TextOf(*saved);
    EXPECT_EQ(0u, written.find("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\r\n"
                               "<?mso-application progid=\"Word.Document\"?>\r\n<pkg:package "));
    EXPECT_NE(std::string::npos, written.find("<pkg:xmlData><w:document xmlns:w=\"urn:w\" /></pkg:xmlData>"));
    EXPECT_NE(std::string::npos, written.find("pkg:compression=\"store\">\r\n\t\t<pkg:binaryData>"));
    if (std::system("command -v xmllint >/dev/null 2>&1") == 0) {
        std::string path = testing::TempDir() + "flat.xml";
        FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(written.data(), 1, written.size(), file);
        std::fclose(file);
        EXPECT_EQ(0, std::system(("xmllint --noout --nonet '" + path + "'").c_str()));
        std::remove(path.c_str());
    }

    OpcFlatPackage reloaded(saved);
    EXPECT_EQ(pixels, TextOf(*reloaded.FetchPartByName(u"/word/media/a.png")->GetStream()));
    OpcPackagePart* reloadedDocument = reloaded.FetchPartByRelationshipType(nullptr, u"doc");
    EXPECT_EQ(String(u"http://x/?a&b"), reloadedDocument->GetRelationshipTarget(u"rId2"));
    EXPECT_EQ(String(u"/word/media/a.png"), reloadedDocument->GetRelationshipTarget(u"rId1"));
    EXPECT_EQ(String(u"image/png"), reloaded.FetchPartByName(u"/word/media/a.png")->ContentType());

    OpcFlatPackage noType;
    noType.Parts().Add(OpcPackagePart::Create(u"/a", String()));
    Ref<MemoryStream> sink = MemoryStream::Create();
    EXPECT_THROW(noType.Save(*sink), InvalidOperationException);
}
