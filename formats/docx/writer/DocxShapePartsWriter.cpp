#include "formats/docx/writer/DocxShapePartsWriter.h"

#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/FileFormatCore.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/storage/FileSystem.h"
#include "base/storage/MemoryStorage.h"
#include "base/util/UriUtil.h"
#include "drawing/ole/OleUtil.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/vml/VmlColor.h"
#include "formats/vml/VmlEnum.h"
#include "formats/vml/VmlUtil.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/NodeCollection.h"
#include "render/images/ImageUtil.h"

namespace Quiren::Tarnel::Docx {

namespace {

using Drawing::Core::Dml::DmlNodeType;

// The picture types a media part may hold; the rest of the file-format codes are no pictures.
constexpr FileFormat kMediaFormats[] = {FileFormat::Emf, FileFormat::Wmf,  FileFormat::Jpeg, FileFormat::Png,
                                        FileFormat::Bmp, FileFormat::Tiff, FileFormat::Gif,  FileFormat::WebP,
                                        FileFormat::Pdf, FileFormat::Svg,  FileFormat::Mov,  FileFormat::Ico};

bool IsMediaFormat(FileFormat format) noexcept {
    for (FileFormat candidate : kMediaFormats) {
        if (candidate == format)
            return true;
    }
    return false;
}

}  // namespace

DocxShapePartsWriter::MediaType DocxShapePartsWriter::GetMediaType(FileFormat imageType) {
    // Packed pictures and unknown bytes have media types of their own; the rest are the
    // file-format table's first extension and content type.
    if (imageType == FileFormat::Unknown)
        return {u"bin", u"image/unknown"};
    if (imageType == FileFormat::Pict)
        return {u"pcz", u"image/x-pcz"};
    if (!IsMediaFormat(imageType))
        throw InvalidOperationException(u"Unrecognized image type encountered during DOCX export.");
    return {Common::FileFormatCore::ToExt(imageType), Common::FileFormatCore::ToContentType(imageType)};
}

OpcPackaging::OpcPackagePart& DocxShapePartsWriter::CurrentPart() const {
    return *context_.CurrentBuilder().Part();
}

String DocxShapePartsWriter::WriteImageBinData(std::span<const uint8_t> bytes) {
    DocxWriter& writer = context_.Writer();
    String partName = writer.GetImagePartName(bytes);
    if (partName.IsNull()) {
        FileFormat type = Rendering::ImageUtil::GetImageType(bytes);
        std::vector<uint8_t> content;
        if (type == FileFormat::Unknown && Rendering::ImageUtil::IsDib(bytes)) {
            content = Rendering::ImageUtil::PrependBmpHeader(bytes);
            type = FileFormat::Bmp;
        } else {
            content.assign(bytes.begin(), bytes.end());
        }
        // FIXME: packed PICT pictures come with the VML layer; the sniffer never reports PICT.
        const MediaType media = GetMediaType(type);
        partName = Format(u"/word/media/image{0}.{1}",
                          writer.GetNextEmbeddedPartNumber(context_.RelTypes().Image()), media.Extension);
        Ref<OpcPackaging::OpcPackagePart> part =
            OpcPackaging::OpcPackagePart::Create(partName, media.ContentType);
        auto stream = MemoryStream::Create();
        stream->Write(content);
        stream->SetPosition(0);
        part->SetStream(stream);
        writer.Package().Parts().Add(part);
        writer.AddImageBytes(bytes, partName);
    }
    return CurrentPart().Rels().Add(context_.RelTypes().Image(), partName, false);
}

String DocxShapePartsWriter::WriteImageLink(const String& address) {
    // Local paths become escaped file URIs in the relationship collection itself.
    const bool isLocal = UriUtil::IsAbsoluteLocalFilePath(address) || UriUtil::IsUncPath(address) ||
                         UriUtil::HasFileScheme(address);
    return CurrentPart().Rels().Add(context_.RelTypes().Image(),
                                    isLocal ? address : UriUtil::EscapeHref(address), true);
}

OpcPackaging::OpcPackagePart* DocxShapePartsWriter::CreateEmbeddedPart(const String& prefix,
                                                                       const String& relationshipType,
                                                                       const String& contentType,
                                                                       String& relationshipId) {
    const String name = Format(u"/word/embeddings/{0}{1}{2}", prefix,
                               context_.Writer().GetNextEmbeddedPartNumber(relationshipType),
                               WordML::DocxEnum::ContentTypeToExtension(contentType));
    return context_.CreateChildPart(name, contentType, relationshipType, &CurrentPart(), &relationshipId);
}

String DocxShapePartsWriter::WriteOleObjectPart(Ss::MemoryStorage& root, const String& progId) {
    String relationshipId;
    OpcPackaging::OpcPackagePart* part =
        CreateEmbeddedPart(u"oleObject", context_.RelTypes().OleObject(),
                           Drawing::OleUtil::GetContentType(progId), relationshipId);
    Ss::FileSystem(Ref<Ss::MemoryStorage>(&root)).Save(part->GetStream().Get());
    part->GetStream()->SetPosition(0);
    return relationshipId;
}

String DocxShapePartsWriter::WriteOoxmlPackagePart(Stream& stream, const String& contentType,
                                                   const String& progId) {
    String relationshipId;
    OpcPackaging::OpcPackagePart* part = CreateEmbeddedPart(
        u"ooxmlPackage", context_.RelTypes().Package(),
        contentType.IsEmpty() ? Drawing::OleUtil::GetContentType(progId) : contentType, relationshipId);
    stream.SetPosition(0);
    IO::StreamUtil::CopyStream(&stream, part->GetStream().Get());
    part->GetStream()->SetPosition(0);
    return relationshipId;
}

String DocxShapePartsWriter::WriteOleLinkRelationship(const String& sourceFullName,
                                                      const String& sourceItem) {
    const String target =
        sourceItem.IsEmpty() ? sourceFullName : Format(u"{0}!{1}", sourceFullName, sourceItem);
    return CurrentPart().Rels().Add(context_.RelTypes().OleObject(), target, true);
}

void DocxShapePartsWriter::WriteOleObject(const OleObjectInfo& object) {
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    builder.StartElement(u"o:OLEObject");
    builder.WriteAttribute(u"Type", object.NeedEmbeddedPart ? u"Embed" : u"Link");
    builder.WriteAttribute(u"ProgID", object.ProgId);
    builder.WriteAttribute(u"ShapeID", object.ShapeId);
    builder.WriteAttribute(u"DrawAspect", object.IsIcon ? u"Icon" : u"Content");
    if (object.NeedEmbeddedPart) {
        builder.WriteAttribute(u"ObjectID", object.ObjectId);
        if (object.OleData)
            builder.WriteAttribute(u"r:id", WriteOleObjectPart(*object.OleData, object.ProgId));
        else if (object.OoxmlStream)
            builder.WriteAttribute(
                u"r:id", WriteOoxmlPackagePart(*object.OoxmlStream, object.OoxmlContentType, object.ProgId));
        builder.EndElement();
        return;
    }
    builder.WriteAttribute(u"r:id", WriteOleLinkRelationship(object.SourceFullName, object.SourceItem));
    builder.WriteAttribute(u"UpdateMode", object.AutoUpdate ? u"Always" : u"OnCall");
    builder.WriteElement(u"o:LinkType", Vml::VmlEnum::OleLinkTypeToVml(object.LinkType));
    if (object.IsLocked) {
        builder.StartElement(u"o:LockedField");
        builder.EndElement();
    }
    builder.WriteElement(u"o:FieldCodes", Format(u"\\f {0}", object.FormatUpdateType));
    builder.EndElement();
}

String DocxShapePartsWriter::GetControlName(const String& shapeName, const String& controlName,
                                            int32_t shapeId) {
    if (!shapeName.IsEmpty())
        return shapeName;
    if (!controlName.IsEmpty())
        return controlName;
    return Format(u"OleControl {0}", shapeId);
}

OpcPackaging::OpcPackagePart* DocxShapePartsWriter::CreateControlPart(int32_t number,
                                                                      String& relationshipId) {
    return context_.CreateChildPart(Format(u"/word/activeX/activeX{0}.xml", number),
                                    u"application/vnd.ms-office.activeX+xml", context_.RelTypes().Control(),
                                    &CurrentPart(), &relationshipId);
}

void DocxShapePartsWriter::WriteControlElement(const String& relationshipId, const String& name,
                                               int32_t shapeId, bool isInline) {
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    builder.WriteAttribute(u"r:id", relationshipId);
    builder.WriteAttribute(u"w:name", name);
    builder.WriteAttribute(u"w:shapeid", WordML::NrxXmlUtil::GetShapeId(shapeId, isInline));
    builder.EndElement();
}

void DocxShapePartsWriter::WriteBinaryControl(Ss::MemoryStorage& root, const String& shapeName,
                                              const String& controlName, int32_t shapeId, bool isInline) {
    context_.CurrentBuilder().StartElement(u"w:control");
    const int32_t number = context_.Writer().GetNextEmbeddedPartNumber(context_.RelTypes().Control());
    String relationshipId;
    OpcPackaging::OpcPackagePart* part = CreateControlPart(number, relationshipId);
    const String binaryName = Format(u"activeX{0}.bin", number);
    part->Rels().Add(u"rId1", context_.RelTypes().ControlBinary(), binaryName, false);

    // One line whatever the save's formatting, with the declaration's encoding in capitals; the
    // values are the library's own and need no escaping.
    const WordML::DocxNamespaces namespaces(context_.Compliance() ==
                                            Saving::OoxmlCompliance::Iso29500_2008_Strict);
    const String xml = Format(
        u"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><ax:ocx ax:classid=\"{0}\" "
        u"ax:persistence=\"persistStorage\" r:id=\"rId1\" xmlns:ax=\"{1}\" xmlns:r=\"{2}\" />",
        root.GetClsid().ToString(u'B', GuidCase::Upper), namespaces.ActiveX(), namespaces.Relationships());
    const std::string utf8 = xml.ToUtf8();
    part->GetStream()->Write(std::span(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size()));
    part->GetStream()->SetPosition(0);

    Ref<OpcPackaging::OpcPackagePart> binary = OpcPackaging::OpcPackagePart::Create(
        OpcPackaging::OpcPackageBase::MakeAbsolute(part->Name(), binaryName),
        u"application/vnd.ms-office.activeX");
    binary->SetStream(MemoryStream::Create());
    Ss::FileSystem(Ref<Ss::MemoryStorage>(&root)).Save(binary->GetStream().Get());
    binary->GetStream()->SetPosition(0);
    context_.Writer().Package().Parts().Add(binary);

    WriteControlElement(relationshipId, GetControlName(shapeName, controlName, shapeId), shapeId, isInline);
}

void DocxShapePartsWriter::WriteOoxmlControl(Stream& markup, const String& controlName, int32_t shapeId,
                                             bool isInline) {
    context_.CurrentBuilder().StartElement(u"w:control");
    const int32_t number = context_.Writer().GetNextEmbeddedPartNumber(context_.RelTypes().Control());
    String relationshipId;
    OpcPackaging::OpcPackagePart* part = CreateControlPart(number, relationshipId);
    markup.SetPosition(0);
    IO::StreamUtil::CopyStream(&markup, part->GetStream().Get());
    part->GetStream()->SetPosition(0);
    WriteControlElement(relationshipId, controlName, shapeId, isInline);
}

String DocxShapePartsWriter::GetChoiceRequires(Drawing::ShapeMarkupLanguage markupLanguage,
                                               DmlNodeType nodeType) {
    if (markupLanguage == Drawing::ShapeMarkupLanguage::Vml)
        return u"v";
    switch (nodeType) {
        case DmlNodeType::WordprocessingShape:
            return u"wps";
        case DmlNodeType::WordprocessingGroupShape:
            return u"wpg";
        case DmlNodeType::WordprocessingCanvas:
            return u"wpc";
        case DmlNodeType::ContentPart:
            return u"wpi";
        case DmlNodeType::ChartEx:
            return u"cx1";
        default:
            throw ArgumentException(u"Unexpected DrawingML type.");
    }
}

void DocxShapePartsWriter::StartAlternateContent(const String& requiredPrefix) {
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    builder.StartElement(u"mc:AlternateContent");
    builder.StartElement(u"mc:Choice");
    builder.WriteAttribute(u"Requires", requiredPrefix);
}

void DocxShapePartsWriter::EndAlternateContent(const std::function<void()>& writeFallback) {
    WordML::DocxBuilder& builder = context_.CurrentBuilder();
    builder.EndElement();
    builder.StartElement(u"mc:Fallback");
    {
        // Restored on every exit, so that a failed fallback leaves no run-less state behind.
        struct DepthGuard {
            int32_t& depth;
            explicit DepthGuard(int32_t& value) : depth(++value) {}
            ~DepthGuard() { --depth; }
        } guard(fallbackDepth_);
        if (writeFallback)
            writeFallback();
    }
    builder.EndElement();
    builder.EndElement();
}

String DocxShapePartsWriter::ColorToVml(Quiren::Drawing::DrColor color) {
    String text = Vml::VmlColor::ColorToVml(color);
    if (text.IsNull()) {
        const uint32_t argb = static_cast<uint32_t>(color.ToArgb());
        const uint32_t inverted = (argb & 0x00FFFFFFu) | static_cast<uint32_t>(255 - color.A()) << 24;
        context_.Warn(WarningType::MajorFormattingLoss,
                      Format(u"Unsupported color type encountered during {0} export: {1}.", u"DOCX",
                             Format(u"0x{0:X8}", static_cast<int64_t>(inverted))));
    }
    return text;
}

String DocxShapePartsWriter::GetDiagramMemberName(int32_t hash) {
    if (!diagramMembers_) {
        diagramMembers_.emplace();
        const Array<Ref<Node>> shapes = context_.Document()->GetChildNodes(NodeType::Shape, true)->ToArray();
        for (const Ref<Node>& node : shapes) {
            const String name = static_cast<Drawing::ShapeBase&>(*node).Name();
            if (name.StartsWith(u"_s"))
                (*diagramMembers_)[Vml::VmlUtil::CalculateDiagramHash(name)] = name;
        }
    }
    const auto found = diagramMembers_->find(hash);
    return found == diagramMembers_->end() ? String() : found->second;
}

}  // namespace Quiren::Tarnel::Docx
