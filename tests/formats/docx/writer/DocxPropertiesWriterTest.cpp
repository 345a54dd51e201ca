// The extended and custom properties parts as a save writes them, and what a load gives back.
#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/writer/DocxCustomPropertiesWriter.h"
#include "formats/docx/writer/DocxExtentedPropertiesWriter.h"
#include "model/document/Document.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/properties/PropertyValueBox.h"
#include "model/saving/OoxmlSaveOptions.h"

namespace Quiren::Tarnel::Docx {
namespace {

Ref<MemoryStream> PropsSaveDocx(Document& doc) {
    auto stream = MemoryStream::Create();
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    doc.Save(stream.Get(), options.Get());
    stream->SetPosition(0);
    return stream;
}

// The entry's text, or "(none)".
std::string PropsPartText(MemoryStream& docx, const char16_t* name) {
    docx.SetPosition(0);
    OpcPackaging::OpcPackage package(docx);
    OpcPackaging::OpcPackagePart* part = package.GetPartByName(String(std::u16string_view(name)));
    if (!part)
        return "(none)";
    ByteArray bytes = part->GetAsMemoryStream()->ToArray();
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

bool PropsHold(const std::string& text, const std::string& piece) {
    return text.find(piece) != std::string::npos;
}

TEST(DocxExtentedPropertiesWriterTest, WritesVersionsAndTheFixedValues) {
    EXPECT_EQ(DocxExtentedPropertiesWriter::VersionToXml(16 << 16), u"16.0000");
    EXPECT_EQ(DocxExtentedPropertiesWriter::VersionToXml((12 << 16) + 5), u"12.0000");
    EXPECT_EQ(DocxExtentedPropertiesWriter::VersionToXml((14 << 16) + 5), u"14.0005");
    EXPECT_EQ(DocxExtentedPropertiesWriter::VersionToXml(-1), u"12.0000");

    auto doc = MakeRef<Document>();
    Properties::BuiltInDocumentProperties& p = *doc->BuiltInDocumentProperties();
    p.SetNameOfApplication(u"Other");
    p.SetProperty(u"ScaleCrop", true);
    p.SetPages(4);
    p.SetVersion(16 << 16);
    Array<Ref<Object>> pairs(2);
    pairs[0] = MakeRef<Properties::PropertyValueBox>(String(u"Title"));
    pairs[1] = MakeRef<Properties::PropertyValueBox>(1);
    p.SetHeadingPairs(pairs);
    Array<String> titles(1);
    titles[0] = u"Doc";
    p.SetTitlesOfParts(titles);
    Ref<MemoryStream> docx = PropsSaveDocx(*doc);
    const std::string app = PropsPartText(*docx, u"/docProps/app.xml");
    EXPECT_TRUE(PropsHold(app, "<Application>Microsoft Office Word</Application>")) << app;
    EXPECT_TRUE(PropsHold(app, "<ScaleCrop>false</ScaleCrop>")) << app;
    EXPECT_TRUE(PropsHold(app, "<Pages>4</Pages>")) << app;
    EXPECT_TRUE(PropsHold(app, "<AppVersion>16.0000</AppVersion>")) << app;
    EXPECT_TRUE(PropsHold(app, "<Company />")) << app;
    EXPECT_TRUE(
        PropsHold(app,
                  "<HeadingPairs><vt:vector size=\"2\" baseType=\"variant\"><vt:variant><vt:lpstr>Title"
                  "</vt:lpstr></vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector>"
                  "</HeadingPairs><TitlesOfParts><vt:vector size=\"1\" baseType=\"lpstr\"><vt:lpstr>Doc"
                  "</vt:lpstr></vt:vector></TitlesOfParts>"))
        << app;
    EXPECT_FALSE(PropsHold(app, "<Template>")) << app;

    // What a load reads comes back, the version in its written form.
    Ref<Document> loaded = MakeRef<Document>(docx.Get());
    EXPECT_EQ(loaded->BuiltInDocumentProperties()->Version(), 1048576);
    EXPECT_TRUE(PropsHold(PropsPartText(*PropsSaveDocx(*loaded), u"/docProps/app.xml"),
                          "<AppVersion>16.0000</AppVersion>"));
    EXPECT_EQ(loaded->BuiltInDocumentProperties()->HeadingPairs().Length(), 2);
}

TEST(DocxExtentedPropertiesWriterTest, RefusesHeadingPairsThatAreNeitherTextNorNumber) {
    auto doc = MakeRef<Document>();
    Array<Ref<Object>> pairs(1);
    pairs[0] = MakeRef<Properties::PropertyValueBox>(true);
    doc->BuiltInDocumentProperties()->SetHeadingPairs(pairs);
    try {
        (void)PropsSaveDocx(*doc);
        FAIL() << "saved";
    } catch (const InvalidOperationException& error) {
        EXPECT_EQ(error.Message(), u"Unexpected value type in heading pairs.");
    }
}

TEST(DocxCustomPropertiesWriterTest, WritesTheWritablePropertiesInNameOrder) {
    auto doc = MakeRef<Document>();
    Properties::CustomDocumentProperties& c = *doc->CustomDocumentProperties();
    c.Add(u"Zeta", String(u"one\rtwo\r\nthree\nfour"));
    c.Add(u"Alpha", true);
    c.Add(u"Count", 42)->SetLinkTarget(u"mark");
    c.Add(u"Ratio", -0.0);
    c.Add(u"When", DateTime(2020, 1, 2, 3, 4, 5));
    c.Add(u"_PID_HLINKS", String(u"x"));
    c.Add(u"Bytes", Array<uint8_t>(2));
    Ref<MemoryStream> docx = PropsSaveDocx(*doc);
    const std::string custom = PropsPartText(*docx, u"/docProps/custom.xml");
    constexpr char kId[] = "fmtid=\"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}\" ";
    EXPECT_TRUE(PropsHold(custom, std::string("<property ") + kId +
                                      "pid=\"2\" name=\"Alpha\"><vt:bool>true</vt:bool></property>"))
        << custom;
    EXPECT_TRUE(
        PropsHold(custom, std::string("<property ") + kId +
                              "pid=\"3\" name=\"Count\" linkTarget=\"mark\"><vt:i4>42</vt:i4></property>"))
        << custom;
    EXPECT_TRUE(PropsHold(custom, "name=\"Ratio\"><vt:r8>0</vt:r8>")) << custom;
    EXPECT_TRUE(PropsHold(custom, "name=\"When\"><vt:filetime>2020-01-02T03:04:05Z</vt:filetime>")) << custom;
    EXPECT_TRUE(PropsHold(custom, "pid=\"6\" name=\"Zeta\"><vt:lpwstr>one_x000D_two")) << custom;
    EXPECT_FALSE(PropsHold(custom, "_PID_")) << custom;
    EXPECT_FALSE(PropsHold(custom, "Bytes")) << custom;

    // The lone carriage return comes back as itself.
    Ref<Document> loaded = MakeRef<Document>(docx.Get());
    const String zeta = loaded->CustomDocumentProperties()->Item(String(u"Zeta"))->ToString();
    EXPECT_EQ(zeta.Substring(0, 8), u"one\rtwo\n");
}

TEST(DocxCustomPropertiesWriterTest, NoPartWithoutWritableProperties) {
    auto doc = MakeRef<Document>();
    doc->CustomDocumentProperties()->Add(u"_PID_LINKBASE", String(u"x"));
    doc->CustomDocumentProperties()->Add(u"Names", Array<String>(1));
    Ref<MemoryStream> docx = PropsSaveDocx(*doc);
    EXPECT_EQ(PropsPartText(*docx, u"/docProps/custom.xml"), "(none)");
    EXPECT_NE(PropsPartText(*docx, u"/docProps/app.xml"), "(none)");
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
