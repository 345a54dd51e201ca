#include "base/packaging/OpcPackageBase.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"

using namespace Quiren;
using namespace Quiren::OpcPackaging;

namespace {

class TestPackage : public OpcPackageBase {
public:
    void Save(Stream&) override {}
};

constexpr char16_t kImageType[] = u"http://schemas/image";

void SetText(OpcPackagePart& part, const std::string& text) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    stream->Write(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    part.SetStream(stream);
}

}  // namespace

TEST(OpcPackageBaseTest, RelativeAndAbsoluteNames) {
    struct Case {
        String source, target, relative;
    };
    const Case cases[] = {
        {u"/word/document.xml", u"/word/media/image1.png", u"media/image1.png"},
        {u"/word/document.xml", u"/customXml/item1.xml", u"../customXml/item1.xml"},
        {u"/", u"/word/document.xml", u"word/document.xml"},
        {u"/a/b.xml", u"/ab.xml", u"../ab.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target.ToUtf8());
        EXPECT_EQ(c.relative, OpcPackageBase::MakeRelative(c.source, c.target));
        EXPECT_EQ(c.target, OpcPackageBase::MakeAbsolute(c.source, c.relative));
    }
    EXPECT_EQ(String(u"rel/x"), OpcPackageBase::MakeRelative(u"/a", u"rel/x"));
    EXPECT_EQ(String(u""), OpcPackageBase::MakeAbsolute(u"/word/document.xml", u"NuLL"));
    EXPECT_EQ(String(u"/x.xml"), OpcPackageBase::MakeAbsolute(u"/word/document.xml", u"/x.xml"));
    EXPECT_EQ(String(u"/word/b.png"), OpcPackageBase::MakeAbsolute(u"/word/document.xml", u"a/../b.png"));
    EXPECT_EQ(String(u"/b.png"), OpcPackageBase::MakeAbsolute(u"/word/document.xml", u"../../../b.png"));
}

TEST(OpcPackageBaseTest, RelationshipIdsAndSharing) {
    OpcRelationshipCollection rels(u"/word/document.xml");
    String first = rels.Add(kImageType, u"/word/media/image1.png", false);
    EXPECT_EQ(first, rels.Add(kImageType, u"/word/media/image1.png", false));
    EXPECT_EQ(1, rels.Count());
    EXPECT_EQ(String(u"media/image1.png"), rels.GetById(first)->Target());
    EXPECT_EQ(String(u"rId2"), rels.Add(u"link", u"http://x/", true));
    EXPECT_EQ(String(u"rId3"), rels.Add(u"link", u"http://x/", true));
    EXPECT_EQ(String(u"file:///C:/my%20docs/a.doc"),
              rels.GetById(rels.Add(u"link", u"C:/my docs/a.doc", true))->Target());

    OpcRelationshipCollection fresh(u"/");
    EXPECT_EQ(String(u"rId1"), fresh.Add(u"link", u"http://x/", true));
    EXPECT_EQ(String(u"rId2"), fresh.Add(u"link", u"http://x/", true));

    // Read ids count too, and a taken id is never reused.
    OpcRelationshipCollection read(u"/");
    for (String id : {String(u"rId1"), String(u"rId2"), String(u"rId5")})
        read.Add(id, u"t", String(u"p/") + id, false);
    EXPECT_EQ(String(u"rId4"), read.Add(u"t", u"/new.xml", false));
    EXPECT_EQ(String(u"rId6"), read.Add(u"t", u"/other.xml", false));
    std::string order;
    for (const auto& [id, relationship] : read)
        order += id.ToUtf8() + " ";
    EXPECT_EQ("rId1 rId2 rId4 rId5 rId6 ", order);
    read.Remove(u"rId4");
    EXPECT_THROW(read.Remove(u"rId4"), KeyNotFoundException);
    EXPECT_NE(String(u"rId4"), read.Add(u"t", u"/new.xml", false));
    EXPECT_THROW(read.Add(u"", u"t", u"x", false), ArgumentException);
}

TEST(OpcPackageBaseTest, PartsAndRelationshipsLoad) {
    TestPackage package;
    String documentId;
    OpcPackagePart* document =
        package.CreateChildPart(nullptr, u"/word/document.xml", u"doc", u"officeDocument");
    OpcPackagePart* image =
        package.CreateChildPart(document, u"media/a.png", u"image/png", kImageType, &documentId);
    EXPECT_EQ(String(u"/word/media/a.png"), image->Name());
    EXPECT_EQ(String(u"png"), image->Extension());
    EXPECT_EQ(image, package.GetPartByName(u"/WORD/MEDIA/A.PNG"));
    EXPECT_EQ(document, package.FetchPartByRelationshipType(nullptr, u"officeDocument"));
    EXPECT_EQ(image, package.GetPartByRelationshipType(document, kImageType));
    EXPECT_EQ(String(u"/word/media/a.png"), document->GetRelationshipTarget(documentId));
    EXPECT_EQ(String(u""), document->GetRelationshipTarget(u"rId99"));
    try {
        static_cast<void>(package.FetchPartByName(u"/[Content_Types].xml"));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Cannot find part '/[Content_Types].xml'."), e.Message());
    }
    EXPECT_THROW(package.Parts().Add(OpcPackagePart::Create(u"/Word/Document.XML", u"x")), ArgumentException);

    TestPackage loaded;
    for (String name : {String(u"/_rels/.rels"), String(u"/foo.rels"), String(u"/word/document.xml"),
                        String(u"/word/_rels/document.xml.rels")}) {
        loaded.Parts().Add(OpcPackagePart::Create(name, u""));
    }
    SetText(*loaded.GetPartByName(u"/_rels/.rels"),
            "<Relationships xmlns='urn:r'><Relationship Id='rId1' Type='officeDocument' "
            "Target='word/document.xml'/>"
            "<Other><Relationship Id='x' Type='y' Target='z'/></Other></Relationships>");
    SetText(*loaded.GetPartByName(u"/foo.rels"),
            "<Relationships><Relationship Id='f' Type='t' Target='f'/></Relationships>");
    SetText(*loaded.GetPartByName(u"/word/_rels/document.xml.rels"),
            "<Relationships><Relationship Id='rId3' Type='hyperlink' Target='file:///C:/a%20b.doc' "
            "TargetMode='External'/>"
            "<Relationship Id='rId4' Type='dropped'/><Relationship Id='rId5' Type='bookmark' Target='#top'/>"
            "</Relationships>");
    loaded.LoadRelationships();
    EXPECT_EQ(1, loaded.Rels().Count());
    OpcPackagePart* loadedDocument = loaded.FetchPartByRelationshipType(nullptr, u"officeDocument");
    EXPECT_EQ(2, loadedDocument->Rels().Count());
    EXPECT_EQ(String(u"C:/a b.doc"), loadedDocument->GetRelationshipTarget(u"rId3"));
    EXPECT_EQ(String(u"#top"), loadedDocument->GetRelationshipTarget(u"rId5"));
    EXPECT_THROW(
        static_cast<void>(loadedDocument->GetRelatedPartName(*loadedDocument->Rels().GetById(u"rId3"))),
        InvalidOperationException);
}

TEST(OpcPackageBaseTest, CloneCopiesBytesAndRelationships) {
    Ref<OpcPackagePart> part = OpcPackagePart::Create(u"/a.xml", u"t");
    SetText(*part, "<a/>");
    part->Rels().Add(u"t", u"/b.xml", false);
    Ref<OpcPackagePart> copy = part->Clone();
    EXPECT_EQ(1, copy->Rels().Count());
    EXPECT_EQ(4, copy->GetAsMemoryStream()->Length());
    EXPECT_NE(part->GetStream().Get(), copy->GetStream().Get());
}
