// Brings nodes of one document into another: each imported node is a new node that belongs to the
// destination, inserted nowhere, whose style and list references name the destination's styles
// and lists (imported through the destination's style sheet and list table as the format mode
// says). Mappings are kept for the importer's life, so a style or list is brought over once
// however many nodes name it.
//
// KeepSourceFormatting keeps the source look: when every style the imported nodes use looks the
// same in the destination, the destination's styles are used; otherwise the styles are copied
// (renamed where the destination has a namesake), as with ForceCopyStyles.
//
// Rows and cells keep their plain colours under KeepSourceFormatting and follow the destination's
// theme otherwise.
//
// The walk copies node by node from an explicit stack, so deep nesting cannot exhaust the call
// stack; each copy is fixed up after its children, so a container sees them fixed.
//
// FIXME: DrawingML fallbacks, chart theme overrides and theme colours of imported DrawingML shapes
// are carried over as they are, and custom XML bindings are not redirected to a destination part
// their XPath finds (see HandleCustomXmlParts).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
#include "model/builder/FormattingDifferenceCalculator.h"
#include "model/editing/ImportContext.h"
#include "model/editing/ImportFormatMode.h"
#include "model/editing/ImportFormatOptions.h"

namespace Quiren::Tarnel {

class AttrCollection;
class CompositeNode;
class DocumentBase;
class INodeCloningListener;
class INodeWithAnnotationId;
class Node;
class Paragraph;
class ParaPr;
class Style;
namespace Tables {
class Row;
}
namespace Markup {
class StructuredDocumentTag;
class StructuredDocumentTagRangeStart;
}  // namespace Markup
namespace BuildingBlocks {
class BuildingBlock;
class GlossaryDocument;
}  // namespace BuildingBlocks
namespace Drawing {
class Shape;
class ShapeBase;
}  // namespace Drawing

class NodeImporter : public Object {
public:
    // ArgumentNullException ("srcDoc", "dstDoc") for a null document; null options are the defaults.
    NodeImporter(DocumentBase* srcDoc, DocumentBase* dstDoc, ImportFormatMode importFormatMode,
                 ImportFormatOptions* importFormatOptions);
    NodeImporter(DocumentBase* srcDoc, DocumentBase* dstDoc, ImportFormatMode importFormatMode)
        : NodeImporter(srcDoc, dstDoc, importFormatMode, nullptr) {}
    ~NodeImporter() override;

    // A copy of `srcNode` (with its subtree when `isImportChildren`) that belongs to the
    // destination; the source is unchanged. ArgumentNullException ("srcNode") for null;
    // ArgumentException when the node is not of the source document. `cloningListener` (may be
    // null) hears of every copied node.
    [[nodiscard]] Ref<Node> ImportNode(Node* srcNode, bool isImportChildren,
                                       INodeCloningListener* cloningListener = nullptr);
    // Imports every child of `srcContainer` and appends the copies, in order, to `dstContainer`.
    // ArgumentNullException ("srcContainer", "dstContainer"); ArgumentException "srcContainer
    // should belong to the source document." or "dstContainer should belong to the destination
    // document.".
    void ImportAndAppendChildren(CompositeNode* srcContainer, CompositeNode* dstContainer,
                                 INodeCloningListener* cloningListener = nullptr);

    [[nodiscard]] Tarnel::ImportFormatMode ImportFormatMode() const noexcept { return importFormatMode_; }
    [[nodiscard]] ImportContext& Context() noexcept { return *context_; }
    [[nodiscard]] ImportFormatOptions& Options() noexcept { return *importFormatOptions_; }

    // Whether the destination's styles can stand for the source styles that `srcNode` and its
    // descendants use without changing their look: every used style either has a destination
    // counterpart that resolves to the same formatting (theme fonts resolved in each document's
    // theme) or will be copied unchanged.
    [[nodiscard]] bool CanPreserveSourceStyles(Node* srcNode) const;
    // While the source look is written as direct formatting: whether it is written for this source
    // paragraph (not in headers and footers of a whole section when they are ignored, nor directly
    // in notes and comments, nor in text boxes when they are ignored).
    [[nodiscard]] bool CanApplyFormattingDifference(const Paragraph* srcParagraph) const;
    // Whether the current call writes the source look as direct formatting.
    [[nodiscard]] bool IsFormattingDifference() const noexcept { return isFormattingDifference_; }

    // FIXME: the source's bibliography sources join the destination's once the custom XML parts
    // carry them; until then nothing is imported.
    void ImportCitationSources() {}

private:
    Ref<Node> ImportNodeCore(Node* srcNode, bool isImportChildren, INodeCloningListener* cloningListener);
    // The per-node fix-up of one copy (its children are already imported).
    void ImportNodeWithoutChildren(Node* srcNode, Node* copy);
    void ImportInline(Node& srcNode, Node& copy);
    void ImportStructuredDocumentTag(Markup::StructuredDocumentTag& src, Markup::StructuredDocumentTag& copy);
    void ImportPlaceholderIfNeeded(const Markup::StructuredDocumentTag& src,
                                   Markup::StructuredDocumentTag& copy);
    [[nodiscard]] bool IsImportPlaceholder(const BuildingBlocks::GlossaryDocument& glossary,
                                           const BuildingBlocks::BuildingBlock& placeholder) const;
    void HandleCustomXmlParts(Markup::StructuredDocumentTag& copy);
    // Shapes: ids are renumbered at the end of each call, z-orders stacked above the destination's.
    void ImportShapeBase(Drawing::ShapeBase& src, Drawing::ShapeBase& copy);
    void CollectTextBoxes(Drawing::ShapeBase& copy);
    void UpdateShapes();
    void UpdateShapeIds();
    void UpdateDmlTextboxIds();
    void UpdateTxBxNextShapeId(Drawing::ShapeBase& head, std::vector<Ref<Drawing::ShapeBase>>& chain);
    void ProcessBrokenTxbxChain(std::vector<Ref<Drawing::ShapeBase>>& chain);
    [[nodiscard]] int32_t MaxDstZOrder();
    // Ends a call: shapes renumbered, clashing "_GoBack" bookmarks dropped.
    void FinishCall();
    void ImportParagraph(const Paragraph& srcParagraph, Paragraph& copy);
    void ImportRow(const Tables::Row& srcRow, Tables::Row& copy);
    void CreateMissingBuiltInParagraphStyles(const ParaPr& srcPr);
    void CreateMissedBuiltInStyle(const Style* srcStyle);
    void ImportAnnotationIds(const INodeWithAnnotationId& src, INodeWithAnnotationId& copy);
    void ImportSdtRangeStart(const Markup::StructuredDocumentTagRangeStart& src,
                             Markup::StructuredDocumentTagRangeStart& copy);
    int32_t MappedAnnotationId(int32_t srcId);
    // Maps the style reference at `key` of `src` into `dst` (see the source file).
    void ImportStyleReference(const AttrCollection& src, AttrCollection& dst, int32_t key);
    void ImportList(const ParaPr& src, ParaPr& dst);
    [[nodiscard]] std::optional<int32_t> NonReusableListDefId(const Paragraph& srcParagraph) const;
    // The mode style references are imported in for the node being imported.
    void SetFormattingDifferenceFlag();
    [[nodiscard]] bool AreListsEqual(const Style& srcStyle, const Style& dstStyle) const;
    // Bookmarks: a copied name the destination uses becomes "{name}_{n}"; a clashing "_GoBack"
    // goes instead.
    void RenameBookmarkStart(Node& copy);
    [[nodiscard]] bool IsWithinImportingBuildingBlock(const Node& srcStart) const;
    void RenameBookmarkEnd(Node& copy);
    [[nodiscard]] std::unordered_set<std::u16string>& BookmarkNames();
    void RemoveGoBackBookmarks();

    Ref<DocumentBase> srcDoc_;
    Ref<DocumentBase> dstDoc_;
    Tarnel::ImportFormatMode importFormatMode_;
    Ref<ImportFormatOptions> importFormatOptions_;
    std::unique_ptr<ImportContext> context_;
    // Upper-cased names of the destination's bookmarks, made at first need and kept.
    std::optional<std::unordered_set<std::u16string>> bookmarkNames_;
    // Renamed starts waiting for their end: old name to new name.
    std::unordered_map<std::u16string, String> renamedBookmarks_;
    std::unordered_map<std::u16string, int32_t> bookmarkCounters_;
    std::vector<Ref<Node>> goBackStarts_;
    std::vector<Ref<Node>> goBackEnds_;
    std::unique_ptr<FormattingDifferenceCalculator> calculator_;
    // The call is ImportNode (not ImportAndAppendChildren); the source look goes into direct
    // formatting.
    bool isNodeImport_ = false;
    bool isFormattingDifference_ = false;
    // Placeholders of copied controls come along (not for the importer that brings a placeholder).
    bool importPlaceholders_ = true;
    // Shapes of the current call: copied VML shapes by their source id (in the order met),
    // DrawingML chain heads by text-box id, and the chains' continuations by the head's id.
    std::vector<std::pair<int32_t, Ref<Drawing::Shape>>> vmlShapes_;
    std::unordered_map<int32_t, size_t> vmlShapeIndex_;
    std::vector<std::pair<int32_t, Ref<Drawing::ShapeBase>>> textBoxHeads_;
    std::unordered_map<int32_t, std::vector<Ref<Drawing::ShapeBase>>> linkedTextBoxes_;
    // The destination's highest z-order, found at first need and kept.
    std::optional<int32_t> maxDstZOrder_;
};

}  // namespace Quiren::Tarnel
