// The state of one save as the writer sees it: the document, the output stream, the output file
// name (empty for a save to a stream), the save options and their format, what kind of format that
// is, and what the passes before the writer gathered for it.
//
// The document, stream and options are the caller's and outlive the save; SaveInfo borrows them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/nodes/StoryType.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/saving/SaveFormat.h"

namespace Quiren {
class Stream;
}
namespace Quiren::Ss {
class MemoryStorage;
}
namespace Quiren::Tarnel::Saving {
class SaveOptions;
}
namespace Quiren::Tarnel::Drawing {
class ShapeBase;
}
namespace Quiren::Tarnel::Markup {
class StructuredDocumentTag;
}

namespace Quiren::Tarnel {

class Comment;
class Document;
class OfficeMath;

class SaveInfo {
public:
    // `stream` may be null (the layout saves nothing); a null file name reads as empty.
    SaveInfo(Tarnel::Document& document, Quiren::Stream* stream, const String& fileName,
             Saving::SaveOptions& saveOptions) noexcept;
    ~SaveInfo();
    SaveInfo(const SaveInfo&) = delete;
    SaveInfo& operator=(const SaveInfo&) = delete;

    [[nodiscard]] Tarnel::Document& Document() const noexcept { return *document_; }
    [[nodiscard]] Quiren::Stream* Stream() const noexcept { return stream_; }
    [[nodiscard]] const String& FileName() const noexcept { return fileName_; }
    [[nodiscard]] Saving::SaveOptions& SaveOptions() const noexcept { return *saveOptions_; }
    [[nodiscard]] Tarnel::SaveFormat SaveFormat() const noexcept;

    [[nodiscard]] bool IsFlowFormat() const noexcept;
    // Doc, Dot, Rtf and WordprocessingML 2003.
    [[nodiscard]] bool IsLegacyFormat() const noexcept { return IsLegacyFormat(SaveFormat()); }
    [[nodiscard]] static bool IsLegacyFormat(Tarnel::SaveFormat saveFormat) noexcept;
    // The package formats and their flat forms (20-27).
    [[nodiscard]] bool IsOoxmlFormat() const noexcept { return IsOoxmlFormat(SaveFormat()); }
    [[nodiscard]] static bool IsOoxmlFormat(Tarnel::SaveFormat saveFormat) noexcept;
    // The package formats only (20-23).
    [[nodiscard]] bool IsDocxFormat() const noexcept { return IsDocxFormat(SaveFormat()); }
    [[nodiscard]] static bool IsDocxFormat(Tarnel::SaveFormat saveFormat) noexcept;
    [[nodiscard]] bool IsDocFormat() const noexcept;
    // A package format saved in the first edition, or a legacy format.
    [[nodiscard]] bool IsPreIsoTransitionalWordFormat() const noexcept;
    // The compliance of a package save: the caller's choice, else the document's record.
    [[nodiscard]] Saving::OoxmlCompliance OoxmlCompliance() const noexcept;

    // The ids of the paragraphs written so far, per kind of story.
    [[nodiscard]] std::unordered_set<int32_t>& UsedParagraphIds(StoryType storyType);

    // What the pass before the writer gathers for it. The nodes are the document's, which
    // outlives the save.
    //
    // Shapes by id, in ascending id order (text-box chains are followed by id).
    [[nodiscard]] std::map<int32_t, Drawing::ShapeBase*>& ShapesById() noexcept { return shapesById_; }
    [[nodiscard]] std::set<int32_t>& LinkedTextBoxIds() noexcept { return linkedTextBoxIds_; }
    [[nodiscard]] bool HasDuplicateTextBoxNames() const noexcept { return hasDuplicateTextBoxNames_; }
    void SetHasDuplicateTextBoxNames(bool value) noexcept { hasDuplicateTextBoxNames_ = value; }
    // Connector shapes of the main text and of the other stories.
    [[nodiscard]] std::vector<Drawing::ShapeBase*>& MainStoryConnectors() noexcept { return mainConnectors_; }
    [[nodiscard]] std::vector<Drawing::ShapeBase*>& OtherStoryConnectors() noexcept {
        return otherConnectors_;
    }
    // Embedded objects' storages under "_" and the object's decimal id, sorted by that name. A
    // second storage for one id replaces the first.
    void AddToObjectPool(int32_t objectId, Ref<Ss::MemoryStorage> storage);
    [[nodiscard]] const std::map<String, Ref<Ss::MemoryStorage>>& ObjectPool() const noexcept {
        return objectPool_;
    }
    [[nodiscard]] bool HasEmbeddedOleObjects() const noexcept { return !objectPool_.empty(); }
    [[nodiscard]] bool HasActiveXControls() const noexcept { return hasActiveXControls_; }
    void SetHasActiveXControls(bool value) noexcept { hasActiveXControls_ = value; }
    // Custom markup namespaces by URI, numbered from 1 in the order they were first met; a
    // namespace met once as a smart tag's is marked so. Returns the namespace's number.
    int32_t AddXmlNamespace(const String& uri, bool isSmartTag);
    [[nodiscard]] const std::map<String, int32_t>& XmlNamespaces() const noexcept { return xmlNamespaces_; }
    // Whether the namespace of number `index` holds smart tags; false for an unknown number.
    [[nodiscard]] bool IsSmartTagNamespace(int32_t index) const noexcept;
    // Smart-tag types as URI and element name, sorted.
    [[nodiscard]] std::set<std::pair<String, String>>& SmartTagTypes() noexcept { return smartTagTypes_; }
    [[nodiscard]] std::set<String>& BookmarkNames() noexcept { return bookmarkNames_; }
    [[nodiscard]] std::set<int32_t>& RowParagraphIds() noexcept { return rowParagraphIds_; }
    [[nodiscard]] std::set<int32_t>& CommentDurableIds() noexcept { return commentDurableIds_; }
    // Content controls written as showing their placeholder.
    [[nodiscard]] std::set<const Markup::StructuredDocumentTag*>& ShowingPlaceholder() noexcept {
        return showingPlaceholder_;
    }
    [[nodiscard]] bool HasFootnotes() const noexcept { return hasFootnotes_; }
    void SetHasFootnotes(bool value) noexcept { hasFootnotes_ = value; }
    [[nodiscard]] bool HasEndnotes() const noexcept { return hasEndnotes_; }
    void SetHasEndnotes(bool value) noexcept { hasEndnotes_ = value; }
    // A table row referred to an HTML block.
    [[nodiscard]] bool HasHtmlBlockRows() const noexcept { return hasHtmlBlockRows_; }
    void SetHasHtmlBlockRows(bool value) noexcept { hasHtmlBlockRows_ = value; }
    [[nodiscard]] bool HasParagraphGraphicsExtension() const noexcept {
        return hasParagraphGraphicsExtension_;
    }
    void SetHasParagraphGraphicsExtension(bool value) noexcept { hasParagraphGraphicsExtension_ = value; }
    // Shapes that stand for an equation the writer cannot write, with the equation they replace.
    void SetShapeToConvertedOfficeMath(Drawing::ShapeBase* shape, OfficeMath* officeMath);
    // The equation a shape stands for, or null.
    [[nodiscard]] OfficeMath* GetOriginalOfficeMath(const Drawing::ShapeBase* shape) const;
    // Comments whose range is complete.
    void SetHasRange(const Comment* comment) { commentsWithRange_.insert(comment); }
    [[nodiscard]] bool HasRange(const Comment* comment) const {
        return commentsWithRange_.count(comment) != 0;
    }

    // Z-order. The pass before the writer lists the shapes of each story; a writer then asks for
    // its numbering and reads each shape's index. Shapes inside group shapes are not listed (their
    // group stands for them); inline shapes are listed but get no number.
    //
    // `storyTypeStack` holds the kinds of the stories around the shape, outermost first: a header
    // or footer anywhere in it puts the shape in that list, else in the main text's.
    void AddToZOrderList(Drawing::ShapeBase* shape, const std::vector<StoryType>& storyTypeStack);
    // Floating shapes of each list by z-order: position p gives p × 1024 + 0x0F000000, and
    // p × 1024 + 0xF1000000 for a legacy (VML) shape behind the text.
    void MakeZIndexDocxStyle();
    // Main text: shapes in front of the text 0, 1, 2 ..., behind it -n ... -1; headers and
    // footers together: in front from -65536 upward, behind from -65536 - n to -65537.
    void MakeZIndexHtmlStyle();
    // 0, 1, 2 ... over the floating shapes, main text and headers with footers apart.
    // FIXME: pseudo-inline shapes are numbered too once the shape model knows them.
    void MakeZIndexRtfStyle();
    // The index the last numbering gave the shape; 0 when it gave none.
    [[nodiscard]] int32_t GetShapeZIndex(const Drawing::ShapeBase* shape) const;

private:
    // The listed shapes of one list, sorted by z-order (document order among equals), without
    // inline shapes.
    [[nodiscard]] static std::vector<Drawing::ShapeBase*> FloatingByZOrder(
        const std::vector<Drawing::ShapeBase*>& shapes);
    // Numbers one list's shapes for HTML: in front from `frontStart` upward, behind in the n
    // values just below `behindEnd`.
    void NumberForHtml(const std::vector<Drawing::ShapeBase*>& shapes, int32_t frontStart, int32_t behindEnd);

    Tarnel::Document* document_;  // the caller's, outlives the save
    Quiren::Stream* stream_;      // the caller's or null
    String fileName_;
    Saving::SaveOptions* saveOptions_;  // the caller's, outlives the save
    std::array<std::unordered_set<int32_t>, 18> usedParagraphIds_;
    // Shapes of the document being saved, which outlives the save.
    std::vector<Drawing::ShapeBase*> mainTextShapes_;
    std::vector<Drawing::ShapeBase*> headerShapes_;
    std::vector<Drawing::ShapeBase*> footerShapes_;
    std::unordered_map<const Drawing::ShapeBase*, int32_t> zIndices_;
    std::map<int32_t, Drawing::ShapeBase*> shapesById_;
    std::set<int32_t> linkedTextBoxIds_;
    bool hasDuplicateTextBoxNames_ = false;
    std::vector<Drawing::ShapeBase*> mainConnectors_;
    std::vector<Drawing::ShapeBase*> otherConnectors_;
    std::map<String, Ref<Ss::MemoryStorage>> objectPool_;
    bool hasActiveXControls_ = false;
    std::map<String, int32_t> xmlNamespaces_;
    std::vector<bool> smartTagNamespaces_;  // by namespace number - 1
    std::set<std::pair<String, String>> smartTagTypes_;
    std::set<String> bookmarkNames_;
    std::set<int32_t> rowParagraphIds_;
    std::set<int32_t> commentDurableIds_;
    std::set<const Markup::StructuredDocumentTag*> showingPlaceholder_;
    bool hasFootnotes_ = false;
    bool hasEndnotes_ = false;
    bool hasHtmlBlockRows_ = false;
    bool hasParagraphGraphicsExtension_ = false;
    std::unordered_map<const Drawing::ShapeBase*, OfficeMath*> convertedOfficeMath_;
    std::unordered_set<const Comment*> commentsWithRange_;
};

}  // namespace Quiren::Tarnel
