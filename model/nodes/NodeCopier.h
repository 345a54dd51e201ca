// Copies the content of a node range to just before a reference node, in the same or another
// document: partly covered containers are recreated around the copied content, wholly covered ones
// are copied whole, partly covered runs are cut, and the destination is split (a paragraph, a
// section, or inside footnotes and shapes a page break) so that copied blocks fit. One-shot: made
// for one copy, run once, dropped.
//
// No error text of its own: failures of the tree operations and of the edit cursor pass through,
// and what was inserted before a failure stays. When no node at the copy's level can be found
// around the reference node, InvalidOperationException "There is no node to insert the copy
// before." is raised before that copy is inserted.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "model/formatting/ParaPr.h"
#include "model/nodes/EditCursor.h"
#include "model/nodes/NodeTraverser.h"

namespace Quiren::Tarnel {

class INodeCloningListener;
class INodeModifier;

class NodeCopier : public NodeTraverser {
public:
    // Copy options, a bit set.
    static constexpr int32_t kUseSourceStartAncestorPr = 1;
    static constexpr int32_t kSkipCrossStructureAnnotations = 2;
    static constexpr int32_t kCloneNode = 4;
    static constexpr int32_t kProcessBoundBlockAnnotationAsInline = 8;
    static constexpr int32_t kProlongRangeStartSectionHeadersFooters = 16;
    static constexpr int32_t kDefaultOptions = kSkipCrossStructureAnnotations | kCloneNode;

    // A void range copies nothing. ArgumentNullException ("referenceNode") for a null reference.
    static void Copy(const NodeRange& range, Node* referenceNode);
    static void Copy(const NodeRange& range, Node* referenceNode, int32_t options);
    static void Copy(const NodeRange& range, Node* referenceNode, int32_t options, INodeModifier* modifier,
                     INodeCloningListener* cloningListener);
    // Copies and then replaces the copied fields by their results; needs the field remover:
    // NotSupportedException until it exists.
    static NodeRange CopyWithoutFields(const NodeRange& range, Node* referenceNode, int32_t options);

protected:
    // NodeTraverser:
    void OnStartNodeAncestor() override;
    void OnMiddleNodeAncestor() override;
    void OnEndNodeAncestor() override;
    void OnNonCompositeNode() override;
    // NodeEnumerator:
    [[nodiscard]] bool NeedSkipRangeNodeExtract(Node* node) override;
    void OnMoved(PositionMoveKind kind) override;

private:
    NodeCopier(NodeRange range, Node* referenceNode, int32_t options, INodeModifier* modifier,
               INodeCloningListener* cloningListener);
    void Run();
    [[nodiscard]] bool Has(int32_t option) const noexcept { return (options_ & option) != 0; }
    [[nodiscard]] bool IsOwnCopy(const Node* node) const { return copies_.contains(node); }

    // Extraction and insertion.
    [[nodiscard]] Ref<Node> Extract(Node* node, bool whole);
    [[nodiscard]] Ref<Node> ExtractCopy(Node* node, bool whole);
    void Insert(Node* source, Node* copy);
    void CopyAndInsert(Node* node, bool whole);
    void CopyEdgeAncestor(Node* node);
    [[nodiscard]] Node* FindValidReference(Node* node);
    [[nodiscard]] Node* ClimbToLevel(Node* from, Node* node) const;
    [[nodiscard]] Node* DescendToLevel(Node* from, Node* node) const;

    // Start-node ancestors.
    void CopyStartNodeAncestors();
    [[nodiscard]] Node* FindTopStartNodeAncestor();

    // Splitting the destination.
    void PrepareAncestorInsertion(Node* node);
    void SplitParagraph(Node* node);
    void SplitSection();
    void SplitWithPageBreak(bool withParagraph);
    void SplitAt(Node* node);
    void ApplyStartParagraphFormatting(Paragraph* target);

    // Frame attributes.
    [[nodiscard]] static Ref<ParaPr> FetchFrameAttrs(const Paragraph* paragraph);
    static void MirrorFrameAttrs(const ParaPr& frame, ParaPr& target);
    [[nodiscard]] bool IsRangeWithinSingleFrame() const;
    void ApplyStartSectionFormatting(Section* section);

    Ref<Node> referenceNode_;
    int32_t options_ = kDefaultOptions;
    INodeModifier* modifier_ = nullptr;                // not owned; outlives the copy
    INodeCloningListener* cloningListener_ = nullptr;  // not owned; outlives the copy
    EditCursor cursor_;
    Ref<Node> currentReference_;
    Ref<CompositeNode> currentReferenceParent_;
    Node* topCopiedAncestor_ = nullptr;  // a source node of the range; the range keeps it
    bool insertBeforeMode_ = false;
    bool separated_ = false;
    bool pageBreakSeparated_ = false;
    bool blockAnnotationInline_ = false;
    // The destination's frame, mirrored onto copied paragraphs; null when framing is left alone.
    Ref<ParaPr> frameAttrs_;
    // Without kCloneNode the walk still copies (so that it never walks the destination); each copy
    // that stands for a whole source node is swapped for that node when the walk is done.
    std::vector<std::pair<Ref<Node>, Ref<Node>>> moves_;
    // Every copy inserted so far. A reference node inside the range puts copies ahead of the walk,
    // which then passes over them instead of copying them again (and again, without end).
    std::unordered_set<const Node*> copies_;
};

}  // namespace Quiren::Tarnel
