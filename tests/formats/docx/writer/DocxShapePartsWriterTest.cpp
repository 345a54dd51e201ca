// The package side of pictures, embedded objects and controls, driven through the writing context
// of a save: media parts shared across the parts that show them, links, object and control parts,
// the alternate-content frame and the colours of VML markup.
#include "formats/docx/writer/DocxShapePartsWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JudgeProcess.h"
#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelsWriter.h"
#include "base/storage/FileSystem.h"
#include "base/storage/MemoryStorage.h"
#include "drawing/shapes/Shape.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/vml/VmlUtil.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/warnings/WarningInfoCollection.h"
#include "render/images/ImageUtil.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Drawing::ShapeMarkupLanguage;
using Drawing::Core::Dml::DmlNodeType;
using Testing::DocxTestEntryText;

constexpr char16_t kHeaderContentType[] =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml";

// A save whose writing context has the main part as its current part; `InHeader` makes a header
// current for a while.
class ShapePartsSave {
public:
    ShapePartsSave() {
        document_->SetWarningCallback(warnings_);
        writer_.SetSaveInfo(info_);
        context_ = std::make_unique<DocxDocumentWriter>(writer_);
        main_ = writer_.CreatePartAndBuilder(u"/word/document.xml",
                                             DocxWriter::GetMainPartContentType(SaveFormat::Docx),
                                             writer_.RelTypes().OfficeDocument());
        main_->StartDocumentWithStandardNamespaces(u"w:document");
        context_->PushBuilder(*main_);
    }

    DocxShapePartsWriter& Parts() { return context_->ShapeParts(); }
    DocxWriter& Writer() { return writer_; }
    WordML::DocxBuilder& Main() { return *main_; }
    WarningInfoCollection& Warnings() { return *warnings_; }
    Document& Doc() { return *document_; }

    void InHeader(const std::function<void()>& write) {
        header_ = context_->CreateChildPartAndBuilder(u"header1.xml", kHeaderContentType,
                                                      writer_.RelTypes().Header(), main_->Part());
        header_->StartDocumentWithStandardNamespaces(u"w:hdr");
        context_->PushBuilder(*header_);
        write();
        context_->PopBuilder();
        header_->EndDocument();
        header_->Flush();
    }

    // The package zipped, positioned at its start.
    Ref<MemoryStream> Save() {
        main_->EndDocument();
        main_->Flush();
        OpcPackaging::OpcRelsWriter::Write(writer_.Package(), false);
        OpcPackaging::OpcContentTypesWriter::Write(writer_.Package(), false);
        auto zip = MemoryStream::Create();
        writer_.Package().Save(*zip);
        zip->SetPosition(0);
        return zip;
    }

    // The names of the package's media parts.
    std::vector<std::string> MediaParts() {
        std::vector<std::string> names;
        for (const auto& [name, part] : writer_.Package().Parts()) {
            if (name.StartsWith(u"/word/media/"))
                names.push_back(name.ToUtf8());
        }
        return names;
    }

    // The relationships of `type` from the entry, as "id type-tail target" lines.
    static std::vector<std::string> RelsOf(OpcPackaging::OpcPackagePart& part, const String& type) {
        std::vector<std::string> lines;
        for (const auto& [id, relationship] : part.Rels()) {
            if (relationship->Type() == type)
                lines.push_back(id.ToUtf8() + " " + relationship->Target().ToUtf8() +
                                (relationship->IsExternal() ? " external" : ""));
        }
        return lines;
    }

private:
    Ref<Document> document_ = MakeRef<Document>();
    Ref<WarningInfoCollection> warnings_ = MakeRef<WarningInfoCollection>();
    Ref<Saving::OoxmlSaveOptions> options_ = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info_{*document_, nullptr, String(), *options_};
    DocxWriter writer_;
    std::unique_ptr<DocxDocumentWriter> context_;
    std::unique_ptr<WordML::DocxBuilder> main_;
    std::unique_ptr<WordML::DocxBuilder> header_;
};

std::vector<uint8_t> PngBytes(uint8_t variant) {
    return {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R', variant};
}

// A 1x1 bitmap of 24 bits without file header.
std::vector<uint8_t> DibBytes() {
    std::vector<uint8_t> bytes(40 + 4);
    bytes[0] = 40;
    bytes[4] = 1;
    bytes[8] = 1;
    bytes[12] = 1;
    bytes[14] = 24;
    bytes[40] = 0xFF;
    return bytes;
}

std::vector<uint8_t> PartBytes(OpcPackaging::OpcPackagePart& part) {
    ByteArray bytes = part.GetAsMemoryStream()->ToArray();
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

Ref<Ss::MemoryStorage> ControlStorage() {
    auto root = MakeRef<Ss::MemoryStorage>(Guid::Parse(u"8bd21d40-ec42-11ce-9e0d-00aa006002f3"));
    ByteArray contents(3);
    contents[0] = 7;
    root->Add(u"contents", MemoryStream::Create(contents));
    return root;
}

TEST(DocxShapePartsWriterTest, SamePictureIsStoredOnceWithOneRelationshipPerPart) {
    ShapePartsSave save;
    const std::vector<uint8_t> png = PngBytes(1);
    EXPECT_EQ(save.Parts().WriteImageBinData(png).ToUtf8(), "rId1");
    EXPECT_EQ(save.Parts().WriteImageBinData(png).ToUtf8(), "rId1");
    String headerId;
    save.InHeader([&] { headerId = save.Parts().WriteImageBinData(png); });
    EXPECT_EQ(headerId.ToUtf8(), "rId1");
    // Other bytes make the next media part.
    EXPECT_EQ(save.Parts().WriteImageBinData(PngBytes(2)).ToUtf8(), "rId3");

    EXPECT_EQ(save.MediaParts(),
              (std::vector<std::string>{"/word/media/image1.png", "/word/media/image2.png"}));
    OpcPackaging::OpcPackagePart* media = save.Writer().Package().GetPartByName(u"/word/media/image1.png");
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->ContentType().ToUtf8(), "image/png");
    EXPECT_EQ(PartBytes(*media), png);
    const String image = save.Writer().RelTypes().Image();
    EXPECT_EQ(ShapePartsSave::RelsOf(*save.Main().Part(), image),
              (std::vector<std::string>{"rId1 media/image1.png", "rId3 media/image2.png"}));
    OpcPackaging::OpcPackagePart* header = save.Writer().Package().GetPartByName(u"/word/header1.xml");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(ShapePartsSave::RelsOf(*header, image), (std::vector<std::string>{"rId1 media/image1.png"}));
    // No relationship reaches the media part from the package itself.
    EXPECT_EQ(save.Writer().Package().Rels().Count(), 1);
}

TEST(DocxShapePartsWriterTest, BitmapWithoutFileHeaderIsStoredAsBmp) {
    ShapePartsSave save;
    const std::vector<uint8_t> dib = DibBytes();
    EXPECT_EQ(save.Parts().WriteImageBinData(dib).ToUtf8(), "rId1");
    // The digest is of the bytes as given, so the same bitmap finds its part again.
    EXPECT_EQ(save.Parts().WriteImageBinData(dib).ToUtf8(), "rId1");
    EXPECT_EQ(save.MediaParts(), std::vector<std::string>{"/word/media/image1.bmp"});
    OpcPackaging::OpcPackagePart* media = save.Writer().Package().GetPartByName(u"/word/media/image1.bmp");
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->ContentType().ToUtf8(), "image/bmp");
    const std::vector<uint8_t> stored = PartBytes(*media);
    EXPECT_EQ(stored, Rendering::ImageUtil::PrependBmpHeader(dib));
    EXPECT_EQ(stored[10], 14 + 40);  // the pixels follow the bitmap header
}

TEST(DocxShapePartsWriterTest, UnrecognisedBytesAreStoredAsTheyAre) {
    ShapePartsSave save;
    const std::vector<uint8_t> bytes = {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'};
    (void)save.Parts().WriteImageBinData(bytes);
    OpcPackaging::OpcPackagePart* media = save.Writer().Package().GetPartByName(u"/word/media/image1.bin");
    ASSERT_NE(media, nullptr);
    EXPECT_EQ(media->ContentType().ToUtf8(), "image/unknown");
    EXPECT_EQ(PartBytes(*media), bytes);
}

TEST(DocxShapePartsWriterTest, MediaTypesFollowTheImageType) {
    const struct {
        FileFormat type;
        const char* extension;
        const char* contentType;
    } cases[] = {
        {FileFormat::Unknown, "bin", "image/unknown"}, {FileFormat::Emf, "emf", "image/x-emf"},
        {FileFormat::Wmf, "wmf", "image/x-wmf"},       {FileFormat::Pict, "pcz", "image/x-pcz"},
        {FileFormat::Jpeg, "jpeg", "image/jpeg"},      {FileFormat::Png, "png", "image/png"},
        {FileFormat::Bmp, "bmp", "image/bmp"},         {FileFormat::Tiff, "tif", "image/tiff"},
        {FileFormat::Gif, "gif", "image/gif"},         {FileFormat::WebP, "webp", "image/webp"},
        {FileFormat::Pdf, "pdf", "application/pdf"},   {FileFormat::Svg, "svg", "image/svg+xml"},
        {FileFormat::Mov, "mov", "application/movie"}, {FileFormat::Ico, "ico", "image/x-icon"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.extension);
        const DocxShapePartsWriter::MediaType media = DocxShapePartsWriter::GetMediaType(row.type);
        EXPECT_EQ(media.Extension.ToUtf8(), row.extension);
        EXPECT_EQ(media.ContentType.ToUtf8(), row.contentType);
    }
    for (FileFormat other :
         {FileFormat::Docx, FileFormat::Eps, FileFormat::Xml, static_cast<FileFormat>(999)}) {
        try {
            (void)DocxShapePartsWriter::GetMediaType(other);
            ADD_FAILURE() << "no error for " << static_cast<int>(other);
        } catch (const InvalidOperationException& error) {
            EXPECT_EQ(error.Message().ToUtf8(), "Unrecognized image type encountered during DOCX export.");
        }
    }
}

TEST(DocxShapePartsWriterTest, ChoiceRequiresTheShapesNamespacePrefix) {
    const struct {
        ShapeMarkupLanguage markup;
        DmlNodeType type;
        const char* expected;
    } cases[] = {
        {ShapeMarkupLanguage::Dml, DmlNodeType::WordprocessingShape, "wps"},
        {ShapeMarkupLanguage::Dml, DmlNodeType::WordprocessingGroupShape, "wpg"},
        {ShapeMarkupLanguage::Dml, DmlNodeType::WordprocessingCanvas, "wpc"},
        {ShapeMarkupLanguage::Dml, DmlNodeType::ContentPart, "wpi"},
        {ShapeMarkupLanguage::Dml, DmlNodeType::ChartEx, "cx1"},
        {ShapeMarkupLanguage::Vml, DmlNodeType::Shape, "v"},
        {ShapeMarkupLanguage::Vml, DmlNodeType::Chart, "v"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(DocxShapePartsWriter::GetChoiceRequires(row.markup, row.type).ToUtf8(), row.expected);
    }
    for (DmlNodeType other : {DmlNodeType::Shape, DmlNodeType::Picture, DmlNodeType::Chart,
                              DmlNodeType::GraphicFrame, DmlNodeType::Diagram}) {
        try {
            (void)DocxShapePartsWriter::GetChoiceRequires(ShapeMarkupLanguage::Dml, other);
            ADD_FAILURE() << "no error for " << static_cast<int>(other);
        } catch (const ArgumentException& error) {
            EXPECT_EQ(error.Message().ToUtf8(), "Unexpected DrawingML type.");
        }
    }
}

TEST(DocxShapePartsWriterTest, AlternateContentFramesChoiceAndFallback) {
    ShapePartsSave save;
    DocxShapePartsWriter& parts = save.Parts();
    parts.StartAlternateContent(u"wps");
    save.Main().StartElement(u"w:drawing");
    save.Main().EndElement();
    EXPECT_FALSE(parts.IsInsideFallback());
    bool insideFallback = false;
    parts.EndAlternateContent([&] {
        insideFallback = parts.IsInsideFallback();
        save.Main().StartElement(u"w:pict");
        save.Main().EndElement();
    });
    EXPECT_TRUE(insideFallback);
    EXPECT_FALSE(parts.IsInsideFallback());
    parts.StartAlternateContent(u"v");
    parts.EndAlternateContent(nullptr);
    // A fallback that fails leaves the depth as it found it.
    parts.StartAlternateContent(u"wpg");
    EXPECT_THROW(parts.EndAlternateContent([] { throw InvalidOperationException(u"fallback"); }),
                 InvalidOperationException);
    EXPECT_FALSE(parts.IsInsideFallback());
    save.Main().EndElement();  // the fallback and the frame it left open
    save.Main().EndElement();
    const std::string xml = DocxTestEntryText(*save.Save(), u"/word/document.xml", true);
    EXPECT_NE(
        xml.find("<mc:AlternateContent><mc:Choice Requires=\"wps\"><w:drawing/></mc:Choice>"
                 "<mc:Fallback><w:pict/></mc:Fallback></mc:AlternateContent>"
                 "<mc:AlternateContent><mc:Choice Requires=\"v\"/><mc:Fallback/></mc:AlternateContent>"),
        std::string::npos)
        << xml;
}

TEST(DocxShapePartsWriterTest, BinaryControlWritesItsPartsUnderRId1) {
    ShapePartsSave save;
    Ref<Ss::MemoryStorage> storage = ControlStorage();
    save.Parts().WriteBinaryControl(*storage, String(), String(), 5, true);
    save.Parts().WriteBinaryControl(*storage, u"Button", u"CommandButton1", 6, false);
    const Ref<MemoryStream> zip = save.Save();

    const std::string xml = DocxTestEntryText(*zip, u"/word/document.xml", true);
    EXPECT_NE(xml.find("<w:control r:id=\"rId1\" w:name=\"OleControl 5\" w:shapeid=\"_x0000_i0005\"/>"
                       "<w:control r:id=\"rId2\" w:name=\"Button\" w:shapeid=\"_x0000_s0006\"/>"),
              std::string::npos)
        << xml;
    EXPECT_EQ(
        DocxTestEntryText(*zip, u"/word/activeX/activeX1.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>"
        "<ax:ocx ax:classid=\"{8BD21D40-EC42-11CE-9E0D-00AA006002F3}\" ax:persistence=\"persistStorage\" "
        "r:id=\"rId1\" xmlns:ax=\"http://schemas.microsoft.com/office/2006/activeX\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" />");
    const std::string rels = DocxTestEntryText(*zip, u"/word/activeX/_rels/activeX2.xml.rels");
    EXPECT_NE(rels.find("Id=\"rId1\" Type=\"http://schemas.microsoft.com/office/2006/relationships/"
                        "activeXControlBinary\" Target=\"activeX2.bin\""),
              std::string::npos)
        << rels;

    OpcPackaging::OpcPackagePart* control =
        save.Writer().Package().GetPartByName(u"/word/activeX/activeX1.xml");
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->ContentType().ToUtf8(), "application/vnd.ms-office.activeX+xml");
    EXPECT_EQ(ShapePartsSave::RelsOf(*save.Main().Part(), save.Writer().RelTypes().Control()),
              (std::vector<std::string>{"rId1 activeX/activeX1.xml", "rId2 activeX/activeX2.xml"}));
    OpcPackaging::OpcPackagePart* binary =
        save.Writer().Package().GetPartByName(u"/word/activeX/activeX1.bin");
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(binary->ContentType().ToUtf8(), "application/vnd.ms-office.activeX");
    Ss::FileSystem reread(binary->GetAsMemoryStream().Get());
    EXPECT_EQ(reread.Root()->GetClsid(), storage->GetClsid());
    EXPECT_EQ(reread.Root()->GetStreamZeroPositioned(u"contents")->Length(), 3);
}

TEST(DocxShapePartsWriterTest, ControlNameFallsBackToTheControlsThenTheShapeId) {
    EXPECT_EQ(DocxShapePartsWriter::GetControlName(u"Shape", u"Control", 3).ToUtf8(), "Shape");
    EXPECT_EQ(DocxShapePartsWriter::GetControlName(u"", u"Control", 3).ToUtf8(), "Control");
    EXPECT_EQ(DocxShapePartsWriter::GetControlName(String(), String(), 3).ToUtf8(), "OleControl 3");
}

TEST(DocxShapePartsWriterTest, ControlKeptAsMarkupIsCopiedWhole) {
    ShapePartsSave save;
    const std::string markup = "<ax:ocx xmlns:ax=\"http://schemas.microsoft.com/office/2006/activeX\"/>";
    ByteArray bytes(static_cast<int32_t>(markup.size()));
    std::copy(markup.begin(), markup.end(), bytes.begin());
    auto stream = MemoryStream::Create(bytes);
    stream->SetPosition(stream->Length());
    save.Parts().WriteOoxmlControl(*stream, u"CheckBox1", 2, true);
    const Ref<MemoryStream> zip = save.Save();
    EXPECT_EQ(DocxTestEntryText(*zip, u"/word/activeX/activeX1.xml", true), markup);
    EXPECT_EQ(save.Writer().Package().GetPartByName(u"/word/activeX/activeX1.bin"), nullptr);
    const std::string xml = DocxTestEntryText(*zip, u"/word/document.xml", true);
    EXPECT_NE(xml.find("<w:control r:id=\"rId1\" w:name=\"CheckBox1\" w:shapeid=\"_x0000_i0002\"/>"),
              std::string::npos)
        << xml;
}

TEST(DocxShapePartsWriterTest, EmbeddedObjectsGetNumberedPartsTypedByProgIdOrContentType) {
    ShapePartsSave save;
    Ref<Ss::MemoryStorage> storage = ControlStorage();
    EXPECT_EQ(save.Parts().WriteOleObjectPart(*storage, u"Excel.Sheet.8").ToUtf8(), "rId1");
    EXPECT_EQ(save.Parts().WriteOleObjectPart(*storage, u"Package").ToUtf8(), "rId2");
    auto workbook = MemoryStream::Create();
    workbook->Write(std::vector<uint8_t>{'P', 'K', 3, 4});
    EXPECT_EQ(save.Parts()
                  .WriteOoxmlPackagePart(*workbook,
                                         u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                                         u"Excel.Sheet.12")
                  .ToUtf8(),
              "rId3");
    const struct {
        const char16_t* name;
        const char* contentType;
    } expected[] = {
        {u"/word/embeddings/oleObject1.xls", "application/vnd.ms-excel"},
        {u"/word/embeddings/oleObject2.bin", "application/vnd.openxmlformats-officedocument.oleObject"},
        {u"/word/embeddings/ooxmlPackage1.xlsx",
         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    };
    for (const auto& row : expected) {
        SCOPED_TRACE(String(std::u16string_view(row.name)).ToUtf8());
        OpcPackaging::OpcPackagePart* part =
            save.Writer().Package().GetPartByName(String(std::u16string_view(row.name)));
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->ContentType().ToUtf8(), row.contentType);
    }
    OpcPackaging::OpcPackagePart* ole =
        save.Writer().Package().GetPartByName(u"/word/embeddings/oleObject1.xls");
    EXPECT_EQ(Ss::FileSystem(ole->GetAsMemoryStream().Get()).Root()->GetClsid(), storage->GetClsid());
    EXPECT_EQ(PartBytes(*save.Writer().Package().GetPartByName(u"/word/embeddings/ooxmlPackage1.xlsx")),
              (std::vector<uint8_t>{'P', 'K', 3, 4}));
    EXPECT_EQ(ShapePartsSave::RelsOf(*save.Main().Part(), save.Writer().RelTypes().Package()),
              std::vector<std::string>{"rId3 embeddings/ooxmlPackage1.xlsx"});
}

TEST(DocxShapePartsWriterTest, OleObjectNamesItsEmbeddedPartOrItsLink) {
    ShapePartsSave save;
    Ref<Ss::MemoryStorage> storage = ControlStorage();
    DocxShapePartsWriter::OleObjectInfo embedded;
    embedded.NeedEmbeddedPart = true;
    embedded.ProgId = u"Excel.Sheet.8";
    embedded.ShapeId = u"_x0000_i1025";
    embedded.ObjectId = u"_1042";
    embedded.OleData = storage.Get();
    save.Parts().WriteOleObject(embedded);

    auto workbook = MemoryStream::Create();
    workbook->Write(std::vector<uint8_t>{'P', 'K', 3, 4});
    DocxShapePartsWriter::OleObjectInfo package;
    package.NeedEmbeddedPart = true;
    package.ShapeId = u"Sheet";
    package.IsIcon = true;
    package.OoxmlStream = workbook.Get();
    package.OoxmlContentType = u"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
    save.Parts().WriteOleObject(package);

    DocxShapePartsWriter::OleObjectInfo linked;
    linked.ProgId = u"Excel.Sheet.12";
    linked.ShapeId = u"_x0000_s1026";
    linked.SourceFullName = u"book.xlsx";
    linked.SourceItem = u"Sheet1";
    linked.AutoUpdate = true;
    linked.LinkType = Drawing::OleLinkType::Bitmap;
    linked.IsLocked = true;
    linked.FormatUpdateType = 2;
    save.Parts().WriteOleObject(linked);
    DocxShapePartsWriter::OleObjectInfo plainLink;
    plainLink.ShapeId = u"_x0000_s1027";
    plainLink.SourceFullName = u"book.xlsx";
    save.Parts().WriteOleObject(plainLink);

    const std::string xml = DocxTestEntryText(*save.Save(), u"/word/document.xml", true);
    EXPECT_NE(
        xml.find("<o:OLEObject Type=\"Embed\" ProgID=\"Excel.Sheet.8\" ShapeID=\"_x0000_i1025\" "
                 "DrawAspect=\"Content\" ObjectID=\"_1042\" r:id=\"rId1\"/>"
                 "<o:OLEObject Type=\"Embed\" ShapeID=\"Sheet\" DrawAspect=\"Icon\" r:id=\"rId2\"/>"
                 "<o:OLEObject Type=\"Link\" ProgID=\"Excel.Sheet.12\" ShapeID=\"_x0000_s1026\" "
                 "DrawAspect=\"Content\" r:id=\"rId3\" UpdateMode=\"Always\"><o:LinkType>Bitmap</o:LinkType>"
                 "<o:LockedField/><o:FieldCodes>\\f 2</o:FieldCodes></o:OLEObject>"
                 "<o:OLEObject Type=\"Link\" ShapeID=\"_x0000_s1027\" DrawAspect=\"Content\" r:id=\"rId4\" "
                 "UpdateMode=\"OnCall\"><o:LinkType>Picture</o:LinkType><o:FieldCodes>\\f 0</o:FieldCodes>"
                 "</o:OLEObject>"),
        std::string::npos)
        << xml;
    EXPECT_NE(save.Writer().Package().GetPartByName(u"/word/embeddings/oleObject1.xls"), nullptr);
    EXPECT_NE(save.Writer().Package().GetPartByName(u"/word/embeddings/ooxmlPackage1.xlsx"), nullptr);
    EXPECT_EQ(ShapePartsSave::RelsOf(*save.Main().Part(), save.Writer().RelTypes().OleObject()),
              (std::vector<std::string>{"rId1 embeddings/oleObject1.xls", "rId3 book.xlsx!Sheet1 external",
                                        "rId4 book.xlsx external"}));
}

TEST(DocxShapePartsWriterTest, LinksAreExternalRelationships) {
    ShapePartsSave save;
    EXPECT_EQ(save.Parts().WriteImageLink(u"http://pictures.test/a b.png").ToUtf8(), "rId1");
    // A link is never shared, unlike a stored picture.
    EXPECT_EQ(save.Parts().WriteImageLink(u"http://pictures.test/a b.png").ToUtf8(), "rId2");
    EXPECT_EQ(ShapePartsSave::RelsOf(*save.Main().Part(), save.Writer().RelTypes().Image()),
              (std::vector<std::string>{"rId1 http://pictures.test/a%20b.png external",
                                        "rId2 http://pictures.test/a%20b.png external"}));
    (void)save.Parts().WriteOleLinkRelationship(u"book.xlsx", u"Sheet1!R1C1");
    (void)save.Parts().WriteOleLinkRelationship(u"book.xlsx", u"");
    EXPECT_EQ(ShapePartsSave::RelsOf(*save.Main().Part(), save.Writer().RelTypes().OleObject()),
              (std::vector<std::string>{"rId3 book.xlsx!Sheet1!R1C1 external", "rId4 book.xlsx external"}));
    EXPECT_TRUE(save.MediaParts().empty());
}

TEST(DocxShapePartsWriterTest, ColourWithoutVmlFormWarns) {
    ShapePartsSave save;
    EXPECT_EQ(save.Parts().ColorToVml(Quiren::Drawing::DrColor(255, 0, 0)).ToUtf8(), "red");
    EXPECT_EQ(save.Warnings().Count(), 0);
    EXPECT_TRUE(
        save.Parts().ColorToVml(Quiren::Drawing::DrColor(static_cast<int32_t>(0xEF123456u))).IsNull());
    ASSERT_EQ(save.Warnings().Count(), 1);
    const Ref<WarningInfo> warning = save.Warnings().Item(0);
    EXPECT_EQ(warning->WarningType(), WarningType::MajorFormattingLoss);
    EXPECT_EQ(warning->Source(), WarningSource::WordML);
    // The alpha byte is written inverted: 255 - 0xEF.
    EXPECT_EQ(warning->Description().ToUtf8(),
              "Unsupported color type encountered during DOCX export: 0x10123456.");
}

TEST(DocxShapePartsWriterTest, DiagramMembersAreFoundByTheHashOfTheirNames) {
    ShapePartsSave save;
    Paragraph* paragraph = save.Doc().FirstSection()->Body()->FirstParagraph();
    for (const char16_t* name : {u"_s1026", u"_s2050", u"Picture 1"}) {
        auto shape = MakeRef<Drawing::Shape>(&save.Doc(), Drawing::ShapeType::Rectangle);
        shape->SetName(String(std::u16string_view(name)));
        paragraph->AppendChild(shape);
    }
    EXPECT_EQ(save.Parts().GetDiagramMemberName(Vml::VmlUtil::CalculateDiagramHash(u"#_s1026")).ToUtf8(),
              "_s1026");
    EXPECT_EQ(save.Parts().GetDiagramMemberName(Vml::VmlUtil::CalculateDiagramHash(u"_s2050")).ToUtf8(),
              "_s2050");
    // Only names of diagram members count.
    EXPECT_TRUE(save.Parts().GetDiagramMemberName(Vml::VmlUtil::CalculateDiagramHash(u"Picture 1")).IsNull());
    EXPECT_TRUE(save.Parts().GetDiagramMemberName(12345).IsNull());
}

TEST(DocxShapePartsWriterTest, DocumentWriterLeavesShapesOutWithOneWarning) {
    auto document = MakeRef<Document>();
    auto warnings = MakeRef<WarningInfoCollection>();
    document->SetWarningCallback(warnings);
    Paragraph* paragraph = document->FirstSection()->Body()->FirstParagraph();
    paragraph->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"before")));
    paragraph->AppendChild(MakeRef<Drawing::Shape>(document.Get(), Drawing::ShapeType::Image));
    paragraph->AppendChild(MakeRef<Drawing::Shape>(document.Get(), Drawing::ShapeType::Rectangle));
    paragraph->AppendChild(MakeRef<Tarnel::Run>(document.Get(), String(u"after")));
    auto saved = MemoryStream::Create();
    document->Save(saved.Get(), SaveFormat::Docx);
    int32_t shapeWarnings = 0;
    for (int32_t i = 0; i < warnings->Count(); ++i) {
        if (warnings->Item(i)->Description() ==
            u"Shapes are not saved to DOCX yet: the document's shapes were left out.") {
            ++shapeWarnings;
            EXPECT_EQ(warnings->Item(i)->WarningType(), WarningType::DataLoss);
        }
    }
    EXPECT_EQ(shapeWarnings, 1);
    const std::string xml = DocxTestEntryText(*saved, u"/word/document.xml", true);
    EXPECT_NE(xml.find("before"), std::string::npos) << xml;
    EXPECT_NE(xml.find("after"), std::string::npos) << xml;
}

// Judged by unzip and by Python's zip reader: a package with every kind of part this writer
// makes is sound, its names are valid, and the content types name the media by extension.
TEST(DocxShapePartsWriterTest, JudgesAcceptTheWrittenPackage) {
    constexpr char kUnzip[] = "/usr/bin/unzip";
    constexpr char kPython[] = "/usr/bin/python3";
    if (!Quiren::Testing::HasProgram(kUnzip) || !Quiren::Testing::HasProgram(kPython))
        GTEST_SKIP() << "unzip or python3 is missing";
    ShapePartsSave save;
    (void)save.Parts().WriteImageBinData(PngBytes(1));
    (void)save.Parts().WriteImageBinData(DibBytes());
    (void)save.Parts().WriteImageBinData(std::vector<uint8_t>{1, 2, 3});
    save.InHeader([&] { (void)save.Parts().WriteImageBinData(PngBytes(1)); });
    save.Main().StartElement(u"w:body");
    Ref<Ss::MemoryStorage> storage = ControlStorage();
    save.Parts().WriteBinaryControl(*storage, u"Button", String(), 1, true);
    (void)save.Parts().WriteOleObjectPart(*storage, u"Word.Document.8");
    save.Main().EndElement();
    const Ref<MemoryStream> zip = save.Save();

    Quiren::Testing::ScratchFolder folder;
    const std::string path = folder.File("shapes.docx");
    Quiren::Testing::WriteFile(path, zip->ToArray());
    EXPECT_TRUE(Quiren::Testing::RunJudge({kUnzip, "-tq", path}));
    const std::string script =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "assert z.testzip() is None\n"
        "names = z.namelist()\n"
        "assert all(n and not n.startswith('/') and '\\\\' not in n for n in names), names\n"
        "media = sorted(n for n in names if n.startswith('word/media/'))\n"
        "assert media == ['word/media/image1.png', 'word/media/image2.bmp', 'word/media/image3.bin'], media\n"
        "for n in ['word/activeX/activeX1.xml', 'word/activeX/activeX1.bin', "
        "'word/embeddings/oleObject1.doc',\n"
        "          'word/header1.xml', 'word/_rels/header1.xml.rels', "
        "'word/activeX/_rels/activeX1.xml.rels']:\n"
        "    assert n in names, n\n"
        "types = z.read('[Content_Types].xml').decode()\n"
        "for d in ['Extension=\"png\" ContentType=\"image/png\"', 'Extension=\"bmp\" "
        "ContentType=\"image/bmp\"',\n"
        "          'PartName=\"/word/media/image3.bin\" ContentType=\"image/unknown\"',\n"
        "          'PartName=\"/word/activeX/activeX1.bin\" "
        "ContentType=\"application/vnd.ms-office.activeX\"']:\n"
        "    assert d in types, (d, types)\n";
    const std::string scriptPath = folder.File("judge.py");
    ByteArray scriptBytes(static_cast<int32_t>(script.size()));
    std::copy(script.begin(), script.end(), scriptBytes.begin());
    Quiren::Testing::WriteFile(scriptPath, scriptBytes);
    EXPECT_TRUE(Quiren::Testing::RunJudge({kPython, scriptPath, path}));
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
