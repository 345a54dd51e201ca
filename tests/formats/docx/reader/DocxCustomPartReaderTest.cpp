#include "formats/docx/reader/DocxCustomPartReader.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "JudgeProcess.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/platform/PlatformUtilPal.h"
#include "base/platform/ProcessExecutionResult.h"
#include "formats/docx/reader/DocxCustomXmlPartReader.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/CustomPartCollection.h"
#include "model/markup/CustomXmlPartCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx::CustomPartReaderTesting {
namespace {

using Testing::DocxTestPackage;

constexpr char kMainXml[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
    "<w:p/></w:body></w:document>";
constexpr char kPropertiesType[] = "application/vnd.openxmlformats-officedocument.customXmlProperties+xml";
constexpr char16_t kUnknownType[] = u"urn:example:unknown";
constexpr char kUnknown[] = "urn:example:unknown";

std::string CustomXmlType() {
    return DocxTestPackage::RelTypes().CustomXml().ToUtf8();
}

struct LoadedPackage {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    [[nodiscard]] std::vector<std::u16string> Descriptions() const {
        std::vector<std::u16string> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            texts.emplace_back(warnings->Item(i)->Description().View());
        return texts;
    }
};

LoadedPackage LoadPackage(DocxTestPackage& package) {
    LoadedPackage loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    loaded.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return loaded;
}

std::string Text(const ByteArray& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

ByteArray SaveDocx(Document& doc) {
    auto stream = MemoryStream::Create();
    doc.Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    return stream->ToArray();
}

Ref<Document> LoadDocx(const ByteArray& bytes, Ref<WarningInfoCollection> warnings = nullptr) {
    auto options = MakeRef<Loading::LoadOptions>();
    if (warnings)
        options->SetWarningCallback(warnings);
    return MakeRef<Document>(MemoryStream::Create(bytes, false).Get(), options.Get());
}

// "customXml/item{number}.{extension}" with its properties entry (none when `propertiesXml` is empty).
void AddItem(DocxTestPackage& package, int number, std::string_view data, std::string_view propertiesXml,
             const std::string& contentType = "application/xml", const std::string& extension = "xml") {
    const std::string item = "customXml/item" + std::to_string(number) + "." + extension;
    package.AddPart(item, contentType, CustomXmlType(), data);
    if (!propertiesXml.empty())
        package.AddPart("customXml/itemProps" + std::to_string(number) + ".xml", kPropertiesType,
                        DocxTestPackage::RelTypes().CustomXmlProperties().ToUtf8(), propertiesXml, item);
}

std::string Properties(const std::string& id, const std::vector<std::string>& schemas) {
    std::string xml = "<ds:datastoreItem ds:itemID=\"" + id +
                      "\" xmlns:ds=\"http://schemas.openxmlformats.org/officeDocument/2006/customXml\">"
                      "<ds:schemaRefs>";
    for (const std::string& schema : schemas)
        xml += "<ds:schemaRef ds:uri=\"" + schema + "\"/>";
    return xml + "</ds:schemaRefs></ds:datastoreItem>";
}

std::vector<std::string> Schemas(const Markup::CustomXmlPart& part) {
    std::vector<std::string> schemas;
    for (int32_t i = 0; i < part.Schemas()->Count(); ++i)
        schemas.push_back(part.Schemas()->Item(i).ToUtf8());
    return schemas;
}

TEST(DocxCustomXmlPartReaderTest, ReadsItemsWithIdsSchemasAndBytesInRelationshipOrder) {
    DocxTestPackage package(kMainXml);
    AddItem(package, 1, "<a>\xC3\xA9</a>", Properties("{B-1}", {"urn:s", "urn:t", "urn:s"}));
    AddItem(package, 2, "<b/>", Properties("second", {}));
    // Ink and other content types are not custom XML, even under this relationship.
    AddItem(package, 3, "<ink/>", Properties("ink", {}), "application/inkml+xml");
    AddItem(package, 4, "raw", Properties("raw", {}), "application/octet-stream", "bin");
    LoadedPackage loaded = LoadPackage(package);
    Markup::CustomXmlPartCollection& parts = *loaded.document->CustomXmlParts();
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_EQ(parts.Item(0)->Id(), u"{B-1}");
    EXPECT_EQ(Schemas(*parts.Item(0)), (std::vector<std::string>{"urn:s", "urn:t", "urn:s"}));
    EXPECT_EQ(Text(parts.Item(0)->Data()), "<a>\xC3\xA9</a>");
    EXPECT_EQ(parts.Item(1)->Id(), u"second");
    EXPECT_TRUE(Schemas(*parts.Item(1)).empty());
    EXPECT_EQ(Text(parts.Item(1)->Data()), "<b/>");
    EXPECT_TRUE(loaded.Descriptions().empty());
}

TEST(DocxCustomXmlPartReaderTest, APartWithoutPropertiesGetsANewBracelessLowerCaseGuid) {
    DocxTestPackage package(kMainXml);
    AddItem(package, 1, "<a/>", "");
    AddItem(package, 2, "<b/>", "");
    LoadedPackage loaded = LoadPackage(package);
    Markup::CustomXmlPartCollection& parts = *loaded.document->CustomXmlParts();
    ASSERT_EQ(parts.Count(), 2);
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(parts.Item(0)->Id().ToUtf8(), guid)) << parts.Item(0)->Id().ToUtf8();
    EXPECT_TRUE(std::regex_match(parts.Item(1)->Id().ToUtf8(), guid)) << parts.Item(1)->Id().ToUtf8();
    EXPECT_NE(parts.Item(0)->Id(), parts.Item(1)->Id());
    EXPECT_EQ(Text(parts.Item(0)->Data()), "<a/>");
    EXPECT_EQ(
        loaded.Descriptions(),
        (std::vector<std::u16string>{u"Custom XML part properties are missed for /customXml/item1.xml.",
                                     u"Custom XML part properties are missed for /customXml/item2.xml."}));
    EXPECT_EQ(loaded.warnings->Item(0)->WarningType(), WarningType::DataLoss);
    EXPECT_EQ(loaded.warnings->Item(0)->Source(), WarningSource::Docx);
}

TEST(DocxCustomXmlPartReaderTest, AMissingItemFailsTheLoadAndATargetOutsideIsPassedOver) {
    DocxTestPackage missing(kMainXml);
    missing.Relate(Testing::kDocxTestMainPart, "rId9", CustomXmlType(), "../customXml/none.xml");
    try {
        (void)LoadPackage(missing);
        FAIL() << "loaded";
    } catch (const FileCorruptedException& error) {
        ASSERT_TRUE(error.InnerException());
        EXPECT_EQ(error.InnerException()->Message(), u"Cannot find part '/customXml/none.xml'.");
    }

    DocxTestPackage outside(kMainXml);
    outside.AddEntry("item.xml", "<x/>");
    outside.Relate(Testing::kDocxTestMainPart, "rId9", CustomXmlType(), "../../item.xml");
    LoadedPackage loaded = LoadPackage(outside);
    EXPECT_EQ(loaded.document->CustomXmlParts()->Count(), 0);
    EXPECT_EQ(loaded.Descriptions(),
              (std::vector<std::u16string>{
                  u"Relationship target '../../item.xml' is no valid part name and is ignored."}));
}

TEST(DocxCustomPartReaderTest, ResolvesTargetsOnlyInsideThePackage) {
    struct Row {
        const char16_t* holder;
        const char16_t* target;
        const char16_t* expected;  // null: refused
    };
    const Row rows[] = {
        {u"/word/document.xml", u"../customXml/item1.xml", u"/customXml/item1.xml"},
        {u"/word/document.xml", u"media/a.png", u"/word/media/a.png"},
        {u"/", u"extra/a.xml", u"/extra/a.xml"},
        {u"/a/b.xml", u"/abs/c.bin", u"/abs/c.bin"},
        {u"/a/b/c.xml", u"x/../../y.xml", u"/a/y.xml"},
        {u"/", u"../outside.bin", nullptr},
        {u"/", u"../../outside.bin", nullptr},
        {u"/word/document.xml", u"../../outside.bin", nullptr},
        {u"/word/document.xml", u"a/./b.xml", nullptr},
        {u"/", u"a\\b.xml", nullptr},
        {u"/", u"a//b.xml", nullptr},
        {u"/", u"", nullptr},
        {u"/", u"_rels/.rels", nullptr},
        {u"/word/document.xml", u"_rels/document.xml.RELS", nullptr},
        {u"/", u"[content_types].xml", nullptr},
    };
    for (const Row& row : rows) {
        const String target{std::u16string_view(row.target)};
        SCOPED_TRACE(target.ToUtf8());
        const String resolved =
            DocxCustomPartReader::ResolveTarget(String(std::u16string_view(row.holder)), target);
        if (row.expected)
            EXPECT_EQ(resolved, String(std::u16string_view(row.expected)));
        else
            EXPECT_TRUE(resolved.IsNull()) << resolved.ToUtf8();
    }
}

TEST(DocxCustomPartReaderTest, KeepsUnknownPackageRelationshipsWithNestedPartsFirst) {
    DocxTestPackage package(kMainXml);
    package.AddPart("extra/outer.xml", "application/x-outer+xml", kUnknown, "<outer/>", "");
    package.AddPart("extra/inner.bin", "application/x-inner", "urn:inner", "\x01\x02", "extra/outer.xml");
    package.Relate("", "rIdX", "urn:link", "https://example.com/x", true);
    // A relationship to a missing part is dropped; known package relationships are not kept.
    package.Relate("", "rIdM", kUnknown, "missing.xml");
    package.AddPackagePart(
        u"/docProps/core.xml", u"application/vnd.openxmlformats-package.core-properties+xml",
        DocxTestPackage::RelTypes().CoreProperties(),
        "<cp:coreProperties "
        "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\"/>");
    LoadedPackage loaded = LoadPackage(package);
    Markup::CustomPartCollection& parts = *loaded.document->PackageCustomParts();
    ASSERT_EQ(parts.Count(), 3);
    const Markup::CustomPart& first = *parts.Item(0);
    EXPECT_EQ(first.Name(), u"/extra/inner.bin");
    EXPECT_EQ(first.ParentPartName(), u"/extra/outer.xml");
    EXPECT_EQ(first.RelationshipType(), u"urn:inner");
    EXPECT_EQ(first.OriginalId(), u"rId1");
    EXPECT_EQ(first.ContentType(), u"application/x-inner");
    EXPECT_EQ(Text(first.Data()), "\x01\x02");
    const Markup::CustomPart& second = *parts.Item(1);
    EXPECT_EQ(second.Name(), u"/extra/outer.xml");
    EXPECT_EQ(second.ParentPartName(), u"/");
    EXPECT_EQ(second.RelationshipType(), kUnknownType);
    EXPECT_EQ(Text(second.Data()), "<outer/>");
    EXPECT_FALSE(second.IsExternal());
    const Markup::CustomPart& link = *parts.Item(2);
    EXPECT_TRUE(link.IsExternal());
    EXPECT_EQ(link.Name(), u"https://example.com/x");
    EXPECT_EQ(link.OriginalId(), u"rIdX");
    EXPECT_EQ(link.ParentPartName(), u"/");
    EXPECT_EQ(link.Data().Length(), 0);
    EXPECT_TRUE(loaded.Descriptions().empty());
}

TEST(DocxCustomPartReaderTest, HostileTargetsAndPartsRelatingBackLoadWithWarnings) {
    DocxTestPackage package(kMainXml);
    // A part the escaping target would reach if it were clamped at the root.
    package.AddEntry("outside.bin", "b", "application/x-b");
    package.Relate("", "rIdOut", kUnknown, "../../outside.bin");
    package.AddPart("self.xml", "", kUnknown, "<self/>", "");
    package.Relate("self.xml", "rIdSelf", kUnknown, "self.xml");
    package.AddPart("a.xml", "", kUnknown, "<a/>", "");
    package.AddPart("b.xml", "", kUnknown, "<b/>", "a.xml");
    package.Relate("b.xml", "rIdBack", kUnknown, "a.xml");
    LoadedPackage loaded = LoadPackage(package);
    std::vector<std::u16string> names;
    Markup::CustomPartCollection& parts = *loaded.document->PackageCustomParts();
    for (int32_t i = 0; i < parts.Count(); ++i)
        names.emplace_back(parts.Item(i)->Name().View());
    EXPECT_EQ(names, (std::vector<std::u16string>{u"/self.xml", u"/b.xml", u"/a.xml"}));
    EXPECT_EQ(loaded.Descriptions(),
              (std::vector<std::u16string>{
                  u"Custom parts relate back to parts already kept; those relationships are not kept.",
                  u"Relationship target '../../outside.bin' is no valid part name and is ignored."}));
}

TEST(DocxCustomXmlPartReaderTest, AGeneratedIdIsWrittenAndReadBack) {
    DocxTestPackage source(
        "<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body/></w:document>");
    source.AddPart("customXml/item1.xml", "", CustomXmlType(), "<a/>");
    Ref<Document> first = MakeRef<Document>(source.Save().Get());
    const String id = first->CustomXmlParts()->Item(0)->Id();
    auto warnings = MakeRef<WarningInfoCollection>();
    Ref<Document> second = LoadDocx(SaveDocx(*first), warnings);
    ASSERT_EQ(second->CustomXmlParts()->Count(), 1);
    EXPECT_EQ(second->CustomXmlParts()->Item(0)->Id(), id);
    EXPECT_EQ(warnings->Count(), 0);
}

// A package whose root relates (unknown type) to /extra/outer.xml, which relates to inner.bin.
Ref<MemoryStream> NestedPackage() {
    DocxTestPackage package(
        "<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body/></w:document>");
    package.AddPart("extra/outer.xml", "application/x-outer+xml", kUnknown, "<outer/>", "");
    package.AddEntry("extra/inner.bin", "\x01\x02\x03", "application/x-inner");
    package.Relate("extra/outer.xml", "rIdInner", "urn:inner", "inner.bin");
    package.Relate("", "rIdLink", "urn:link", "https://example.com/x", true);
    return package.Save();
}

TEST(DocxCustomPartReaderTest, UnknownPartsAreWrittenBackBelowTheirParentsWithTheirIds) {
    Ref<Document> doc = MakeRef<Document>(NestedPackage().Get());
    ASSERT_EQ(doc->PackageCustomParts()->Count(), 3);
    const ByteArray saved = SaveDocx(*doc);
    auto stream = MemoryStream::Create(saved, false);
    OpcPackaging::OpcPackage package(*stream);
    EXPECT_EQ(Testing::DocxTestEntryText(package, u"/extra/outer.xml"), "<outer/>");
    EXPECT_EQ(Testing::DocxTestEntryText(package, u"/extra/inner.bin"), "\x01\x02\x03");
    EXPECT_EQ(package.GetPartByName(u"/extra/inner.bin")->ContentType(), u"application/x-inner");
    const OpcPackaging::OpcRelationship* nested =
        package.GetPartByName(u"/extra/outer.xml")->Rels().GetById(u"rIdInner");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(nested->Type(), u"urn:inner");
    EXPECT_EQ(nested->Target(), u"inner.bin");
    EXPECT_EQ(package.GetPartByRelationshipType(nullptr, kUnknownType),
              package.GetPartByName(u"/extra/outer.xml"));
    const OpcPackaging::OpcRelationship* link = package.Rels().GetFirstByType(u"urn:link");
    ASSERT_NE(link, nullptr);
    EXPECT_TRUE(link->IsExternal());
    EXPECT_EQ(link->Target(), u"https://example.com/x");

    Ref<Document> again = LoadDocx(saved);
    Markup::CustomPartCollection& parts = *again->PackageCustomParts();
    ASSERT_EQ(parts.Count(), 3);
    EXPECT_EQ(parts.Item(0)->Name(), u"/extra/inner.bin");
    EXPECT_EQ(parts.Item(0)->ParentPartName(), u"/extra/outer.xml");
    EXPECT_EQ(parts.Item(1)->Name(), u"/extra/outer.xml");
    EXPECT_TRUE(parts.Item(2)->IsExternal());
}

TEST(DocxCustomPartReaderTest, EveryEntryOfAHostilePackageSavedIsAValidPartName) {
    DocxTestPackage source(
        "<w:document "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body/></w:document>");
    source.Relate("", "rIdOut", kUnknown, "../../outside.bin");
    source.AddPart("self.xml", "", kUnknown, "<self/>", "");
    source.Relate("self.xml", "rIdSelf", kUnknown, "self.xml");
    source.Relate("self.xml", "rIdUp", kUnknown, "../up.xml");
    source.AddPart("customXml/item1.xml", "", CustomXmlType(), "<a/>");
    auto warnings = MakeRef<WarningInfoCollection>();
    Ref<Document> doc = LoadDocx(source.Save()->ToArray(), warnings);
    EXPECT_EQ(warnings->Count(), 4);  // two escaping targets, one relating back, one missing properties part
    ASSERT_EQ(doc->PackageCustomParts()->Count(), 1);

    Quiren::Testing::ScratchFolder folder;
    const std::string path = folder.File("hostile.docx");
    Quiren::Testing::WriteFile(path, SaveDocx(*doc));
    if (!Quiren::Testing::HasProgram("/usr/bin/python3"))
        GTEST_SKIP() << "no python3 to list the entries";
    Array<String> arguments{u"-c",
                            u"import sys, zipfile\n"
                            u"names = zipfile.ZipFile(sys.argv[1]).namelist()\n"
                            u"bad = [n for n in names if not n or n.startswith('/') or '\\\\' in n or\n"
                            u"       any(s in ('', '.', '..') for s in n.split('/'))]\n"
                            u"print(len(names), ' '.join(bad))\n",
                            String::FromUtf8(path)};
    Ref<ProcessExecutionResult> listed = PlatformUtilPal::RunProcess(u"/usr/bin/python3", arguments);
    ASSERT_TRUE(listed->Successful());
    const std::string output = listed->Output().ToUtf8();
    EXPECT_EQ(output.substr(output.find(' ')), " \n") << output;
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx::CustomPartReaderTesting
