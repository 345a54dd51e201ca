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
// FIXME: shapes, annotation, content-control and bookmark ids, custom XML bindings and theme
// colours of rows and cells are carried over as they are; the formatting difference of
// KeepSourceFormatting (destination styles plus direct formatting) comes with the document
// inserter.
#pragma once

#include <memory>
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
class Node;
class Paragraph;
class ParaPr;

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
    // Maps the style reference at `key` of `src` into `dst` (see the source file).
    void ImportStyleReference(const AttrCollection& src, AttrCollection& dst, int32_t key);
    void ImportList(const ParaPr& src, ParaPr& dst);
    // The mode style references are imported in for the node being imported.
    [[nodiscard]] Tarnel::ImportFormatMode StyleMode(Node* topmostNode) const;
    [[nodiscard]] bool CanPreserveSourceStyles(Node* srcNode) const;

    Ref<DocumentBase> srcDoc_;
    Ref<DocumentBase> dstDoc_;
    Tarnel::ImportFormatMode importFormatMode_;
    Ref<ImportFormatOptions> importFormatOptions_;
    std::unique_ptr<ImportContext> context_;
    // The mode of the current call's style imports.
    Tarnel::ImportFormatMode styleMode_ = Tarnel::ImportFormatMode::UseDestinationStyles;
};

}  // namespace Quiren::Tarnel
