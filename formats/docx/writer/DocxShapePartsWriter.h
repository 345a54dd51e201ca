// The package side of the shapes a DOCX part shows: media parts for pictures (one per distinct
// picture over the whole save), links to pictures outside the package, the parts of embedded
// objects and ActiveX controls with their relationships, the alternate-content frame around a
// shape written with a fallback, and the colours that VML markup spells.
//
// One writer per writing context; the relationships it adds come from the context's current part.
// The shape markup writers call it while they write a shape.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <unordered_map>

#include "base/core/String.h"
#include "base/packaging/FileFormat.h"
#include "drawing/DrColor.h"
#include "drawing/dml/DmlNodeType.h"
#include "drawing/ole/OleLinkType.h"
#include "drawing/shapes/ShapeMarkupLanguage.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Ss {
class MemoryStorage;
}
namespace Quiren::OpcPackaging {
class OpcPackagePart;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxShapePartsWriter {
public:
    explicit DocxShapePartsWriter(DocxDocumentWriter& context) noexcept : context_(context) {}
    DocxShapePartsWriter(const DocxShapePartsWriter&) = delete;
    DocxShapePartsWriter& operator=(const DocxShapePartsWriter&) = delete;

    // Pictures.
    //
    // The id of an image relationship from the current part to the media part of these bytes,
    // made on first use as "/word/media/image{n}.{extension}" by the bytes' type. A bitmap without
    // its file header gets one and is stored as a BMP; bytes of no known type are stored as they
    // are ("bin", "image/unknown"). A part that shows the same picture twice has one relationship.
    String WriteImageBinData(std::span<const uint8_t> bytes);
    // The id of a new external image relationship from the current part to the escaped address.
    String WriteImageLink(const String& address);
    // The extension and content type of a media part by image type; a format that is no picture
    // raises InvalidOperationException "Unrecognized image type encountered during DOCX export.".
    struct MediaType {
        String Extension;
        String ContentType;
    };
    [[nodiscard]] static MediaType GetMediaType(FileFormat imageType);

    // Embedded objects.
    //
    // What "o:OLEObject" says of an OLE shape's object. FIXME: read from the shape's OLE format
    // once shapes carry one.
    struct OleObjectInfo {
        bool NeedEmbeddedPart = false;
        String ProgId;
        String ShapeId;  // the VML id of the shape
        bool IsIcon = false;
        // An embedded object: its Word id (null for none) and its data, a compound file or else a
        // package with its content type; both null writes no part. Both borrowed for the call.
        String ObjectId;
        Ss::MemoryStorage* OleData = nullptr;
        Stream* OoxmlStream = nullptr;
        String OoxmlContentType;
        // A linked object.
        String SourceFullName;
        String SourceItem;
        bool AutoUpdate = false;
        Drawing::OleLinkType LinkType = Drawing::OleLinkType::Picture;
        bool IsLocked = false;
        int32_t FormatUpdateType = 0;
    };
    // "o:OLEObject" in the current part, with the embedded part or the link it names.
    void WriteOleObject(const OleObjectInfo& object);
    //
    // The OLE object's compound file in "/word/embeddings/oleObject{n}{extension}" below the
    // current part, typed by its ProgID; returns the relationship's id.
    String WriteOleObjectPart(Ss::MemoryStorage& root, const String& progId);
    // An embedded package copied from the start of its stream into
    // "/word/embeddings/ooxmlPackage{n}{extension}", typed by its own content type when it has one,
    // else by the ProgID; returns the relationship's id.
    String WriteOoxmlPackagePart(Stream& stream, const String& contentType, const String& progId);
    // The id of a new external OLE relationship to a linked object's source: the file name, with
    // "!" and the item when the item has characters.
    String WriteOleLinkRelationship(const String& sourceFullName, const String& sourceItem);

    // ActiveX controls: "w:control" in the current part with its "r:id", "w:name" and "w:shapeid",
    // and the control part "/word/activeX/activeX{n}.xml" it names.
    //
    // A binary control: its entry holds one "ax:ocx" element naming the root storage's class, and
    // its relationship "rId1" reaches "activeX{n}.bin", the compound file of the control.
    void WriteBinaryControl(Ss::MemoryStorage& root, const String& shapeName, const String& controlName,
                            int32_t shapeId, bool isInline);
    // A control kept as markup: its entry holds the markup stream, copied from its start.
    void WriteOoxmlControl(Stream& markup, const String& controlName, int32_t shapeId, bool isInline);
    // The shape's name when it has characters, else the control's, else "OleControl {shape id}".
    [[nodiscard]] static String GetControlName(const String& shapeName, const String& controlName,
                                               int32_t shapeId);

    // Alternate content.
    //
    // The namespace prefix the choice of a shape needs: "v" for VML; for DrawingML "wps", "wpg",
    // "wpc", "wpi" or "cx1" for a word-processing shape, group, canvas, content part or extended
    // chart. Any other node type raises ArgumentException "Unexpected DrawingML type.".
    [[nodiscard]] static String GetChoiceRequires(Drawing::ShapeMarkupLanguage markupLanguage,
                                                  Drawing::Core::Dml::DmlNodeType nodeType);
    // Opens "mc:AlternateContent" and its "mc:Choice" with the prefix required.
    void StartAlternateContent(const String& requiredPrefix);
    // Closes the choice, writes the fallback (`writeFallback` may be empty) inside "mc:Fallback"
    // and closes the frame.
    void EndAlternateContent(const std::function<void()>& writeFallback);
    // Whether a fallback is being written: its shapes take no run of their own.
    [[nodiscard]] bool IsInsideFallback() const noexcept { return fallbackDepth_ > 0; }

    // Colours of VML markup: the VML text, or null after a MajorFormattingLoss warning for a colour
    // that VML cannot spell.
    String ColorToVml(Quiren::Drawing::DrColor color);
    // The name of the document's shape, a diagram member named "_s...", whose name hashes to `hash`
    // (the diagram hash of VML id references); null for none. Of two names with one hash the later
    // in document order wins. The document's shapes are gathered once, at the first call.
    [[nodiscard]] String GetDiagramMemberName(int32_t hash);

private:
    [[nodiscard]] OpcPackaging::OpcPackagePart& CurrentPart() const;
    // "/word/embeddings/{prefix}{n}{extension}" below the current entry; returns the new entry.
    OpcPackaging::OpcPackagePart* CreateEmbeddedPart(const String& prefix, const String& relationshipType,
                                                     const String& contentType, String& relationshipId);
    // Opens the control part and returns it with its relationship id.
    OpcPackaging::OpcPackagePart* CreateControlPart(int32_t number, String& relationshipId);
    void WriteControlElement(const String& relationshipId, const String& name, int32_t shapeId,
                             bool isInline);

    DocxDocumentWriter& context_;
    int32_t fallbackDepth_ = 0;                                          // "mc:Fallback" elements open
    std::optional<std::unordered_map<int32_t, String>> diagramMembers_;  // names by hash
};

}  // namespace Quiren::Tarnel::Docx
