#include "formats/docx/writer/DocxCustomPartWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/CustomPartCollection.h"
#include "model/markup/CustomXmlPartCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Docx::CustomPartWriterTesting {
namespace {

using OpcPackaging::OpcPackagePart;

constexpr char16_t kUnknownType[] = u"urn:example:unknown";

ByteArray BytesOfText(std::string_view text) {
    ByteArray bytes(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
        bytes[static_cast<int32_t>(i)] = static_cast<uint8_t>(text[i]);
    return bytes;
}

std::string TextOf(const ByteArray& bytes) {
    return std::string(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
}

ByteArray SaveDocx(Document& doc,
                   Saving::OoxmlCompliance compliance = Saving::OoxmlCompliance::Ecma376_2006) {
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(compliance);
    auto stream = MemoryStream::Create();
    doc.Save(stream.Get(), options.Get());
    return stream->ToArray();
}

Ref<Document> LoadDocx(const ByteArray& bytes, Ref<WarningInfoCollection> warnings = nullptr) {
    auto options = MakeRef<Loading::LoadOptions>();
    if (warnings)
        options->SetWarningCallback(warnings);
    return MakeRef<Document>(MemoryStream::Create(bytes, false).Get(), options.Get());
}

Ref<Markup::CustomXmlPart> MakeItem(const String& id, std::string_view data, std::vector<String> schemas) {
    auto part = MakeRef<Markup::CustomXmlPart>();
    part->SetId(id);
    part->SetData(BytesOfText(data));
    for (const String& schema : schemas)
        part->Schemas()->Add(schema);
    return part;
}

std::string EntryText(OpcPackaging::OpcPackage& package, const String& name) {
    OpcPackagePart* part = package.GetPartByName(name);
    return part ? TextOf(part->GetAsMemoryStream()->ToArray()) : std::string("(none)");
}

std::vector<std::string> SchemasOf(const Markup::CustomXmlPart& part) {
    std::vector<std::string> schemas;
    for (int32_t i = 0; i < part.Schemas()->Count(); ++i)
        schemas.push_back(part.Schemas()->Item(i).ToUtf8());
    return schemas;
}

TEST(DocxCustomXmlPartWriterTest, TwoPartsRoundTripAsNumberedItemsWithTheirProperties) {
    auto doc = MakeRef<Document>();
    doc->CustomXmlParts()->Add(MakeItem(u"{B5A1}", "<r>\xEF\xBB\xBF\x01</r>", {u"urn:s", u"urn:s"}));
    doc->CustomXmlParts()->Add(MakeItem(u"plain", "<q/>", {}));
    const ByteArray saved = SaveDocx(*doc);

    auto stream = MemoryStream::Create(saved, false);
    OpcPackaging::OpcPackage package(*stream);
    EXPECT_EQ(EntryText(package, u"/customXml/item1.xml"), "<r>\xEF\xBB\xBF\x01</r>");
    EXPECT_EQ(EntryText(package, u"/customXml/item2.xml"), "<q/>");
    EXPECT_EQ(package.GetPartByName(u"/customXml/item1.xml")->ContentType(), u"application/xml");
    OpcPackagePart* properties = package.GetPartByName(u"/customXml/itemProps2.xml");
    ASSERT_NE(properties, nullptr);
    EXPECT_EQ(properties->ContentType(),
              u"application/vnd.openxmlformats-officedocument.customXmlProperties+xml");
    const std::string second = EntryText(package, u"/customXml/itemProps2.xml");
    EXPECT_NE(second.find("ds:itemID=\"plain\""), std::string::npos) << second;
    EXPECT_NE(second.find("<ds:schemaRefs />"), std::string::npos) << second;
    EXPECT_NE(package.GetPartByRelationshipType(package.GetPartByName(u"/customXml/item2.xml"),
                                                WordML::DocxRelationshipTypes(false).CustomXmlProperties()),
              nullptr);

    auto warnings = MakeRef<WarningInfoCollection>();
    Ref<Document> loaded = LoadDocx(saved, warnings);
    Markup::CustomXmlPartCollection& parts = *loaded->CustomXmlParts();
    ASSERT_EQ(parts.Count(), 2);
    EXPECT_EQ(parts.Item(0)->Id(), u"{B5A1}");
    EXPECT_EQ(SchemasOf(*parts.Item(0)), (std::vector<std::string>{"urn:s", "urn:s"}));
    EXPECT_EQ(TextOf(parts.Item(0)->Data()), "<r>\xEF\xBB\xBF\x01</r>");
    EXPECT_EQ(parts.Item(1)->Id(), u"plain");
    EXPECT_TRUE(SchemasOf(*parts.Item(1)).empty());
    EXPECT_EQ(warnings->Count(), 0);

    // The strict save declares the strict namespace; a document without parts writes none.
    const ByteArray strict = SaveDocx(*doc, Saving::OoxmlCompliance::Iso29500_2008_Strict);
    auto strictStream = MemoryStream::Create(strict, false);
    OpcPackaging::OpcPackage strictPackage(*strictStream);
    EXPECT_NE(EntryText(strictPackage, u"/customXml/itemProps1.xml")
                  .find("http://purl.oclc.org/ooxml/officeDocument/customXml"),
              std::string::npos);
    auto empty = MakeRef<Document>();
    auto emptyStream = MemoryStream::Create(SaveDocx(*empty), false);
    OpcPackaging::OpcPackage emptyPackage(*emptyStream);
    for (const auto& [name, part] : emptyPackage.Parts())
        EXPECT_FALSE(name.StartsWith(u"/customXml")) << name.ToUtf8();
}

TEST(DocxCustomPartWriterTest, DistinctNamesTakeTheOneBeforeTheLastSegmentsDot) {
    EXPECT_EQ(DocxCustomPartWriter::MakeDistinctName(u"/word/foo.xml"), u"/word/foo1.xml");
    EXPECT_EQ(DocxCustomPartWriter::MakeDistinctName(u"/a.b/c"), u"/a.b/c1");
    EXPECT_EQ(DocxCustomPartWriter::MakeDistinctName(u"/x"), u"/x1");
    EXPECT_EQ(DocxCustomPartWriter::MakeDistinctName(u"/x.tar.gz"), u"/x.tar1.gz");
}

TEST(DocxCustomPartWriterTest, ClashingNamesAreWrittenUnderAnotherNameForThisSaveOnly) {
    auto doc = MakeRef<Document>();
    auto add = [&doc](const String& name, const String& parent, std::string_view data) {
        auto part = MakeRef<Markup::CustomPart>();
        part->SetName(name);
        part->SetParentPartName(parent);
        part->SetRelationshipType(kUnknownType);
        part->SetContentType(u"application/xml");
        part->SetData(BytesOfText(data));
        doc->PackageCustomParts()->Add(part);
        return part;
    };
    // Its child names it as the model does, so it follows it to the new name.
    add(u"/word/child.xml", u"/word/styles.xml", "<child/>");
    Ref<Markup::CustomPart> first = add(u"/word/styles.xml", u"/", "<first/>");
    add(u"/word/styles.xml", u"/", "<second/>");
    add(u"/docProps/app", u"/", "<noDot/>");
    auto stream = MemoryStream::Create(SaveDocx(*doc), false);
    OpcPackaging::OpcPackage package(*stream);
    EXPECT_EQ(EntryText(package, u"/word/styles1.xml"), "<first/>");
    EXPECT_EQ(EntryText(package, u"/word/child.xml"), "<child/>");
    EXPECT_NE(package.GetPartByRelationshipType(package.GetPartByName(u"/word/styles1.xml"), kUnknownType),
              nullptr);
    EXPECT_NE(EntryText(package, u"/word/styles.xml"), "<first/>");
    EXPECT_EQ(first->Name(), u"/word/styles.xml");
    // "/docProps/app" itself is not taken (the properties part is app.xml), so it stays.
    EXPECT_EQ(EntryText(package, u"/docProps/app"), "<noDot/>");

    for (const char16_t* name : {u"/../outside.bin", u"/_rels/.rels"}) {
        auto bad = MakeRef<Document>();
        auto part = MakeRef<Markup::CustomPart>();
        part->SetName(String(std::u16string_view(name)));
        part->SetParentPartName(u"/");
        part->SetRelationshipType(kUnknownType);
        bad->PackageCustomParts()->Add(part);
        try {
            (void)SaveDocx(*bad);
            ADD_FAILURE() << "saved";
        } catch (const InvalidOperationException& error) {
            EXPECT_EQ(error.Message(),
                      Format(u"Invalid part name '{0}'.", String(std::u16string_view(name))));
        }
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx::CustomPartWriterTesting
