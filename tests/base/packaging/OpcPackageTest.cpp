#include "base/packaging/OpcPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "TestBytes.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcCorePropertiesWriter.h"
#include "base/packaging/OpcFlatPackage.h"
#include "base/packaging/OpcRelsWriter.h"
#include "base/packaging/ZipWriterPal.h"
#include "base/platform/PlatformUtilPal.h"
#include "base/xml/AnyXmlBuilder.h"

using namespace Quiren;
using namespace Quiren::OpcPackaging;

namespace {

// A small DOCX made by Python's zipfile (an independent ZIP writer), with an upper-case PNG
// Default, an entry named with a backslash and, when asked, one entry whose local header is
// damaged.
constexpr char kMakeDocx[] = R"PY(
import sys, zipfile
path, damage = sys.argv[1], sys.argv[2] == "1"
ct = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
      '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
      '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
      '<Default Extension="xml" ContentType="application/xml"/>'
      '<Default Extension="PNG" ContentType="image/png"/>'
      '<Default Extension="emf" ContentType="image/x-emf"/>'
      '<Override PartName="/word/document.xml" '
      'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
      '</Types>')
rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
        '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>'
        '</Relationships>')
docrels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
           '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
           '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/a.png"/>'
           '<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink" Target="http://example.com/a%20b" TargetMode="External"/>'
           '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
           '</Relationships>')
doc = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
       '<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
       '<w:body><w:p><w:r><w:t>Hello</w:t></w:r></w:p></w:body></w:document>')
with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
    z.writestr("[Content_Types].xml", ct)
    z.writestr("_rels/.rels", rels)
    z.writestr("word/document.xml", doc)
    z.writestr("word/_rels/document.xml.rels", docrels)
    z.writestr("word\\styles.xml", "<w:styles xmlns:w='urn:w'/>")
    z.writestr("word/media/a.png", bytes(range(256)) * 3)
    z.writestr("word/media/big.emf", bytes(range(256)) * 4200)
    if damage:
        z.writestr("word/damaged.xml", "<x/>" * 100)
if damage:
    data = bytearray(open(path, "rb").read())
    at = data.rfind(b"PK\x03\x04", 0, data.find(b"word/damaged.xml"))
    data[at + 26:at + 30] = b"\xff\xff\xff\xff"
    open(path, "wb").write(bytes(data))
)PY";

// ctest runs each test in its own process, in parallel: every process gets its own folder.
std::string TempPath(const std::string& name) {
    static const std::string folder = [] {
        std::string path = testing::TempDir() + "opc-test-XXXXXX";
        return mkdtemp(path.data()) ? path + "/" : testing::TempDir();
    }();
    return folder + name;
}

Ref<MemoryStream> ReadFile(const std::string& path) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return stream;
    uint8_t buffer[65536];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        stream->Write(std::span(buffer, got));
    std::fclose(file);
    stream->SetPosition(0);
    return stream;
}

void WriteFile(const std::string& path, Stream& stream) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    stream.SetPosition(0);
    uint8_t buffer[65536];
    for (int32_t got; (got = stream.Read(buffer)) > 0;)
        std::fwrite(buffer, 1, static_cast<size_t>(got), file);
    std::fclose(file);
}

Ref<MemoryStream> MakeDocx(bool damaged) {
    std::string script = TempPath("make_docx.py");
    FILE* file = std::fopen(script.c_str(), "wb");
    std::fputs(kMakeDocx, file);
    std::fclose(file);
    std::string docx = TempPath(damaged ? "damaged.docx" : "made.docx");
    std::string command = "python3 '" + script + "' '" + docx + "' " + (damaged ? "1" : "0");
    if (std::system(command.c_str()) != 0)
        return nullptr;
    return ReadFile(docx);
}

std::string Bytes(OpcPackagePart& part) {
    ByteArray bytes = part.GetAsMemoryStream()->ToArray();
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

// Every part with its content type, size and relationships, in order. Flat OPC writes XML parts
// again (no declaration, attributes in order), so their sizes can be left out.
std::string Dump(OpcPackageBase& package, bool xmlSizes = true) {
    std::string dump;
    auto rels = [&dump](const OpcRelationshipCollection& collection) {
        for (const auto& [id, r] : collection) {
            dump += "  " + id.ToUtf8() + " " + r->Type().ToUtf8() + " " + r->Target().ToUtf8() +
                    (r->IsExternal() ? " external" : "") + "\n";
        }
    };
    rels(package.Rels());
    for (const auto& [name, part] : package.Parts()) {
        if (part->ContentType() == OpcPackage::kRelationshipsContentType ||
            name == OpcPackage::kContentTypesPartName) {
            continue;  // bookkeeping, regenerated on save
        }
        bool xml = part->ContentType().EndsWith(u"xml");
        dump += name.ToUtf8() + " [" + part->ContentType().ToUtf8() + "] " +
                (xml && !xmlSizes ? std::string("xml") : std::to_string(Bytes(*part).size())) + "\n";
        rels(part->Rels());
    }
    return dump;
}

class RecordingCallback : public Warnings::IWarningCallbackCore {
public:
    void Warn(int32_t kind, int32_t source, const String& description) override {
        warnings.push_back(std::to_string(kind) + "/" + std::to_string(source) + " " + description.ToUtf8());
    }
    void Warn(int32_t kind, int32_t source, const String& format, const FormatArg& argument) override {
        Warn(kind, source, FormatString(format.View(), {argument}));
    }
    std::vector<std::string> warnings;
};

}  // namespace

TEST(OpcPackageTest, LoadsSavesAndReloadsADocx) {
    Ref<MemoryStream> docx = MakeDocx(false);
    if (!docx)
        GTEST_SKIP() << "python3 could not make the fixture";
    OpcPackage package(*docx);
    EXPECT_EQ(docx->Length(), docx->Position());
    OpcPackagePart* document = package.FetchPartByRelationshipType(
        nullptr, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
    EXPECT_EQ(String(u"/word/document.xml"), document->Name());
    EXPECT_EQ(String(u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"),
              document->ContentType());
    EXPECT_EQ(String(u"image/png"), package.FetchPartByName(u"/word/media/a.png")->ContentType());
    EXPECT_EQ(String(u"application/xml"), package.FetchPartByName(u"/word/styles.xml")->ContentType());
    EXPECT_EQ(String(u"http://example.com/a%20b"), document->GetRelationshipTarget(u"rId2"));
    EXPECT_NE(std::string::npos, Bytes(*document).find("<w:t>Hello</w:t>"));
    // A large EMF stays a compressed record until it is read.
    OpcPackagePart* emf = package.FetchPartByName(u"/word/media/big.emf");
    EXPECT_NE(nullptr, dynamic_cast<MemoryStream*>(emf->GetStream().Get()));
    EXPECT_LT(emf->GetStream()->Length(), 256 * 4200);
    EXPECT_EQ(256u * 4200u, Bytes(*emf).size());
    std::string before = Dump(package);

    package.UpdateRelationshipsAndContentTypes();
    Ref<MemoryStream> saved = MemoryStream::Create();
    package.Save(*saved);
    std::string path = TempPath("saved.docx");
    WriteFile(path, *saved);
    EXPECT_EQ(0, std::system(("unzip -tq '" + path + "' >/dev/null").c_str()));

    OpcPackage reloaded(*saved);
    EXPECT_EQ(before, Dump(reloaded));
    int32_t relationshipParts = 0;
    for (const auto& [name, part] : reloaded.Parts()) {
        relationshipParts += part->ContentType() == OpcPackage::kRelationshipsContentType;
    }
    EXPECT_EQ(2, relationshipParts);
    std::remove(path.c_str());

    // The same package through Flat OPC: every part but the content types travels.
    OpcFlatPackage flat;
    for (const auto& [name, part] : reloaded.Parts()) {
        if (name != OpcPackage::kContentTypesPartName)
            flat.Parts().Add(part->Clone());
    }
    Ref<MemoryStream> flatBytes = MemoryStream::Create();
    flat.Save(*flatBytes);
    OpcFlatPackage flatReloaded(flatBytes);
    EXPECT_EQ(Dump(reloaded, false), Dump(flatReloaded, false));
    EXPECT_NE(std::string::npos,
              Bytes(*flatReloaded.FetchPartByName(u"/word/document.xml")).find("<w:t>Hello</w:t>"));
}

// A DOCX written by an independent word processor keeps every part and relationship through our
// load, save and reload, and through Flat OPC.
TEST(OpcPackageTest, RoundTripsADocxFromAnIndependentWordProcessor) {
    std::string folder = TempPath("opc-office-XXXXXX");
    ASSERT_NE(nullptr, mkdtemp(folder.data()));
    std::string text = folder + "/letter.txt";
    FILE* file = std::fopen(text.c_str(), "wb");
    ASSERT_NE(nullptr, file);
    std::fputs("Dear reader,\nthis text travels through a word processor.\n", file);
    std::fclose(file);
    Array<String> arguments{
        u"--headless",         String::FromUtf8("-env:UserInstallation=file://" + folder + "/profile"),
        u"--convert-to",       u"docx",
        u"--outdir",           String::FromUtf8(folder),
        String::FromUtf8(text)};
    Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(u"soffice", arguments, 120000);
    Ref<MemoryStream> docx = ReadFile(folder + "/letter.docx");
    if (!result->Successful() || docx->Length() == 0) {
        std::system(("rm -rf '" + folder + "'").c_str());
        GTEST_SKIP() << "soffice could not make the fixture";
    }

    OpcPackage package(*docx);
    OpcPackagePart* document = package.FetchPartByRelationshipType(
        nullptr, u"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument");
    ASSERT_NE(nullptr, document);
    EXPECT_NE(std::string::npos, Bytes(*document).find("this text travels"));
    std::string before = Dump(package);
    EXPECT_NE(std::string::npos, before.find("/word/styles.xml"));

    package.UpdateRelationshipsAndContentTypes();
    Ref<MemoryStream> saved = MemoryStream::Create();
    package.Save(*saved);
    std::string path = folder + "/saved.docx";
    WriteFile(path, *saved);
    EXPECT_EQ(0, std::system(("unzip -tq '" + path + "' >/dev/null").c_str()));
    OpcPackage reloaded(*saved);
    EXPECT_EQ(before, Dump(reloaded));

    OpcFlatPackage flat;
    for (const auto& [name, part] : reloaded.Parts()) {
        if (name != OpcPackage::kContentTypesPartName)
            flat.Parts().Add(part->Clone());
    }
    Ref<MemoryStream> flatBytes = MemoryStream::Create();
    flat.Save(*flatBytes);
    OpcFlatPackage flatReloaded(flatBytes);
    EXPECT_EQ(Dump(reloaded, false), Dump(flatReloaded, false));
    std::system(("rm -rf '" + folder + "'").c_str());
}

TEST(OpcPackageTest, DamagedEntryWarnsAndTheLoadGoesOn) {
    Ref<MemoryStream> docx = MakeDocx(true);
    if (!docx)
        GTEST_SKIP() << "python3 could not make the fixture";
    RecordingCallback callback;
    OpcPackage package(*docx, false, &callback);
    EXPECT_EQ((std::vector<std::string>{"0/0 Unable to extract /word/damaged.xml part."}), callback.warnings);
    EXPECT_EQ(0, package.FetchPartByName(u"/word/damaged.xml")->GetStream()->Length());
    EXPECT_EQ(3, package.FetchPartByName(u"/word/document.xml")->Rels().Count());

    Ref<MemoryStream> again = MakeDocx(false);
    OpcPackage textOnly(*again, true);
    EXPECT_EQ(0, textOnly.FetchPartByName(u"/word/media/a.png")->GetStream()->Length());
    EXPECT_LT(0, textOnly.FetchPartByName(u"/word/document.xml")->GetStream()->Length());
}

TEST(OpcPackageTest, PackageWithoutContentTypesIsRefused) {
    OpcPackage empty;
    empty.Parts().Add(OpcPackagePart::Create(u"/a.xml", u"application/xml"));
    Ref<MemoryStream> saved = MemoryStream::Create();
    empty.Save(*saved);
    try {
        OpcPackage loaded(*saved);
        FAIL() << "loaded";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Cannot find part '/[Content_Types].xml'."), e.Message());
    }
    Ref<MemoryStream> notZip = MemoryStream::Create();
    notZip->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>("not a zip"), 9));
    EXPECT_THROW(OpcPackage{*notZip}, ZipException);
}

TEST(OpcPackageTest, WritersMakeTheBookkeepingParts) {
    OpcPackage package;
    OpcPackagePart* document =
        package.CreateChildPart(nullptr, u"/word/document.xml", u"main+xml", u"officeDocument");
    package.CreateChildPart(document, u"media/a.PNG", u"image/png", u"image");
    package.CreateChildPart(document, u"media/b.png", u"image/png", u"image");
    package.CreateChildPart(document, u"unknown.bin", String(), u"other");
    document->Rels().Add(u"hyperlink", u"http://x/", true);
    OpcRelsWriter::Write(package, false);
    OpcContentTypesWriter::Write(package, false);
    EXPECT_EQ(String(u"/_rels/document.xml.rels"), OpcRelsWriter::GetRelsUri(u"document.xml"));

    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"PNG\" ContentType=\"image/png\" /><Default Extension=\"png\" "
        "ContentType=\"image/png\" />"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\" />"
        "<Default Extension=\"xml\" ContentType=\"application/xml\" />"
        "<Override PartName=\"/word/document.xml\" ContentType=\"main+xml\" />"
        "<Override PartName=\"/word/unknown.bin\" ContentType=\"\" /></Types>",
        Bytes(*package.FetchPartByName(OpcPackage::kContentTypesPartName)));
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><Relationships "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"image\" Target=\"media/a.PNG\" />"
        "<Relationship Id=\"rId2\" Type=\"image\" Target=\"media/b.png\" />"
        "<Relationship Id=\"rId3\" Type=\"other\" Target=\"unknown.bin\" />"
        "<Relationship Id=\"rId4\" Type=\"hyperlink\" Target=\"http://x/\" TargetMode=\"External\" "
        "/></Relationships>",
        Bytes(*package.FetchPartByName(u"/word/_rels/document.xml.rels")));
    EXPECT_THROW(OpcContentTypesWriter::Write(package, false), ArgumentException);

    package.UpdateRelationshipsAndContentTypes();
    // Four parts, /_rels/.rels, the document's relationship part and the content types, once each.
    EXPECT_EQ(7, package.Parts().Count());
    EXPECT_NE(nullptr, package.GetPartByName(u"/_rels/.rels"));

    EXPECT_EQ(String(u"/word/document.xml"), OpcPackage::ZipNameToPartName(u"word\\document.xml"));
    EXPECT_EQ(String(u"word/document.xml"), OpcPackage::PartNameToZipName(u"//word/document.xml"));
}

TEST(OpcPackageTest, CorePropertiesInOrder) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    {
        Xml::AnyXmlBuilder builder(*stream, false);
        OpcCorePropertiesWriter::Write(builder, u"T", String(), u"me", String(), u"a\r\nb\rc", String(),
                                       String(), DateTime(), DateTime(2024, 3, 5, 14, 7, 9), DateTime(),
                                       String(), String(), u"en-US", String());
    }
    ByteArray bytes = stream->ToArray();
    std::string text(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    EXPECT_NE(
        std::string::npos,
        text.find(
            "<dc:title>T</dc:title><dc:creator>me</dc:creator><dc:description>a\r\nb_x000D_c"
            "</dc:description><cp:revision /><dcterms:created xsi:type=\"dcterms:W3CDTF\">"
            "2024-03-05T14:07:09Z</dcterms:created><dc:language>en-US</dc:language></cp:coreProperties>"));
}

// Archivers that store folders write entries such as "word/"; hostile archives name entries that
// climb out of the package. Neither becomes a part, and the second kind is reported.
TEST(OpcPackageTest, FolderEntriesAndInvalidNamesAreNoParts) {
    Ref<MemoryStream> archive = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(archive.Get());
        const std::string types =
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>";
        writer.AddStoredEntry(u"[Content_Types].xml", Testing::BytesOf(types));
        for (std::u16string_view name : {u"word/", u"_rels/", u"../evil.xml", u"word\\..\\x.xml",
                                         u"word//a.xml", u"word/./b.xml", u"word/fine.xml"})
            writer.AddStoredEntry(String(name), Testing::BytesOf(""));
        writer.Finish();
    }
    archive->SetPosition(0);
    RecordingCallback callback;
    OpcPackage package(*archive, false, &callback);
    std::vector<std::string> names;
    for (const auto& [name, part] : package.Parts())
        names.push_back(name.ToUtf8());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"/[Content_Types].xml", "/word/fine.xml"}));
    EXPECT_EQ(callback.warnings.size(), 4u);
    EXPECT_EQ(callback.warnings.at(0), "0/0 Entry '../evil.xml' has no valid part name and is skipped.");
    for (std::u16string_view name : {u"/a", u"/[Content_Types].xml", u"/word/_rels/document.xml.rels"})
        EXPECT_TRUE(OpcPackage::IsValidPartName(String(name))) << String(name).ToUtf8();
    for (std::u16string_view name : {u"", u"/", u"a", u"/a/", u"/a/../b", u"/a\\b", u"/./a", u"/a\tb"})
        EXPECT_FALSE(OpcPackage::IsValidPartName(String(name))) << String(name).ToUtf8();
}

// A part, or all parts together, declaring more than the limits is refused before inflating.
TEST(OpcPackageTest, InflateLimits) {
    Ref<MemoryStream> archive = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(archive.Get());
        writer.AddStoredEntry(u"[Content_Types].xml",
                              Testing::BytesOf("<Types xmlns=\"urn:t\"/>"));  // 22 bytes
        Ref<MemoryStream> zeros = MemoryStream::Create(ByteArray(100000), false);
        writer.AddEntry(u"big.xml", zeros.Get());
        writer.Finish();
    }
    struct Case {
        int64_t part;
        int64_t package;
        const char* expected;  // null: loads
    };
    const Case cases[] = {
        {100000, 100022, nullptr},
        {99999, OpcPackage::kMaxPackageBytes, "Entry 'big.xml' inflates to more than a part may hold."},
        {100000, 100021, "The package inflates to more than a load may hold."},
    };
    for (const Case& c : cases) {
        OpcPackage::SetInflateLimitsForTesting(c.part, c.package);
        archive->SetPosition(0);
        try {
            OpcPackage package(*archive);
            EXPECT_EQ(c.expected, nullptr);
            EXPECT_EQ(package.FetchPartByName(u"/big.xml")->GetStream()->Length(), 100000);
        } catch (const ZipException& e) {
            EXPECT_EQ(e.Message().ToUtf8(), c.expected ? c.expected : "");
        }
    }
    OpcPackage::SetInflateLimitsForTesting(OpcPackage::kMaxPartBytes, OpcPackage::kMaxPackageBytes);
}
