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
// FIXME: shapes and custom XML bindings are carried over as they are, and bookmarks of building
// blocks imported whole are renamed like any other; the formatting difference of
// KeepSourceFormatting (destination styles plus direct formatting) comes with the document
// inserter.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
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
class StructuredDocumentTagRangeStart;
}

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
    void ImportAndAppendChildren(CompositeNode* srcContainer, CompositeNode* dstContainer);

    [[nodiscard]] Tarnel::ImportFormatMode ImportFormatMode() const noexcept { return importFormatMode_; }
    [[nodiscard]] ImportContext& Context() noexcept { return *context_; }

private:
    Ref<Node> ImportNodeCore(Node* srcNode, bool isImportChildren, INodeCloningListener* cloningListener);
    // The per-node fix-ups, over the source subtree and its copy side by side.
    void FixUpSubtree(Node* srcRoot, Node* copyRoot, bool isImportChildren);
    void FixUpNode(Node* srcNode, Node* copy);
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
    [[nodiscard]] Tarnel::ImportFormatMode StyleMode(Node* topmostNode) const;
    [[nodiscard]] bool CanPreserveSourceStyles(Node* srcNode) const;
    // Bookmarks: a copied name the destination uses becomes "{name}_{n}"; a clashing "_GoBack"
    // goes instead.
    void RenameBookmarkStart(Node& copy);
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
    // The mode of the current call's style imports.
    Tarnel::ImportFormatMode styleMode_ = Tarnel::ImportFormatMode::UseDestinationStyles;
};

}  // namespace Quiren::Tarnel
