// Classification of node types (zero-length, cross-structure annotation, story, and the block,
// row, cell and inline levels) that the content model and the tree's searches rely on.
// The predicates take a non-null node unless a comment says otherwise.
#pragma once

#include <cstdint>
#include <utility>

#include "model/nodes/NodeType.h"

namespace Quiren::Tarnel {

class CompositeNode;
class Node;
class NodeMatcher;
class Paragraph;
namespace Tables {
class Table;
}

class NodeUtil {
public:
    NodeUtil() = delete;

    // Range markers (bookmark, editable-range, move-from and move-to starts and ends).
    static bool IsRangeMarker(NodeType nodeType) noexcept;
    // Range markers, smart tags, content controls, comment range starts and ends.
    static bool IsZln(const Node* node) noexcept;
    // Range markers, content-control range starts and ends, comment range starts and ends.
    static bool IsCrossStructureAnnotation(NodeType nodeType) noexcept;
    static bool IsCrossStructureAnnotation(const Node* node) noexcept;
    static bool IsBookmarkNode(const Node* node) noexcept;
    static bool IsStoryNodeType(const Node* node) noexcept;
    static bool IsBlockLevelNode(const Node* node) noexcept;
    static bool IsRowLevelNode(const Node* node) noexcept;
    static bool IsCellLevelNode(const Node* node) noexcept;
    static bool IsInlineLevelNode(const Node* node) noexcept;
    static bool IsDrawingObject(const Node* node) noexcept;
    static bool IsMarkupNode(NodeType nodeType) noexcept;
    // Null gives false.
    static bool IsMarkupNode(const Node* node) noexcept;
    static bool IsStructuredDocumentTagNode(const Node* node) noexcept;
    // A type other than Any that is not a markup type: searches for it look through markup nodes.
    static bool IsSkipMarkupNodesInFlatEnumeration(NodeType nodeType) noexcept;
    // Null gives false.
    static bool IsOfficeMath(const Node* node) noexcept;

    // A run's text length; 0 for other zero-length nodes; 1 for the rest.
    static int32_t GetLength(const Node* node) noexcept;
    // Whether a run has a character that is not Unicode white space; for other nodes, whether
    // the node is not zero-length.
    static bool IsNonWhitespace(const Node* node) noexcept;
    static bool IsWhitespace(const Node* node) noexcept { return !IsNonWhitespace(node); }

    // Ancestors and depth.
    static bool IsAncestorOrSelf(const Node* node, const Node* candidate) noexcept;
    // The nearest ancestor of the type, else the node itself.
    static Node* GetAncestorOrSelf(const Node* node, NodeType nodeType) noexcept;
    static bool HasAncestor(const Node* node, NodeType nodeType) noexcept;
    // The tables among the node and its ancestors, counted up to the first shape, group shape,
    // comment or footnote ancestor (a table in a text box inside a table is at level 1).
    static int32_t GetNestingLevel(const Node* node) noexcept;
    // The nodes from the node up to the top, the node included.
    static int32_t GetDepth(const Node* node) noexcept;
    // The ancestor `n` levels up; the node for n <= 0; null when the chain ends first.
    static Node* GetNthParent(const Node* node, int32_t n) noexcept;
    // The index among the parent's children; 0 without a parent.
    static int32_t GetNodeIndex(const Node* node) noexcept;
    // The node when it is a table, else its nearest table ancestor inside its story, or null.
    // Defined with the table class.
    static Tables::Table* GetTable(const Node* node) noexcept;
    // Both nodes have the same nearest story node ancestor.
    static bool AreNodesInSameStory(const Node* a, const Node* b) noexcept;

    // Scanning the node and its following (preceding) siblings: a markup node yields its first
    // (last) non-markup descendant, another node itself; with `compositeOnly`, composites only.
    // The first yield, or null.
    static Node* GetFirstNonMarkupNodeInDepthFirstTraverse(const Node* node, bool compositeOnly) noexcept;
    static Node* GetLastNonMarkupNodeInDepthFirstTraverse(const Node* node, bool compositeOnly) noexcept;

    // The first node of the node's subtree, in document order and the node first, that the
    // matcher accepts; null when none.
    static Node* FindChildOrSelf(const Node* node, const NodeMatcher& matcher);

    // The next (previous) paragraph after (before) the node, moving on through cells, rows and
    // tables but never out of the story; null when none.
    static Paragraph* FindNextParagraph(const Node* node) noexcept;
    static Paragraph* FindPreviousParagraph(const Node* node) noexcept;
    // Whether the search goes on from `node`: nothing found yet and the node is block, cell or
    // row level.
    static bool TryFindNextParagraph(const Paragraph* found, const Node* node) noexcept;

    // The text rotation at the node in degrees (90 downward, 270 upward, else 0): a frame
    // paragraph's text orientation.
    static float GetTextRotation(const Node* node);

    // Walking from the node over siblings (forward or back) while they are cross-structure
    // annotations: whether a content-control node comes first. False for null.
    static bool HasSdtNodeIgnoringAnnotations(const Node* node, bool isForward) noexcept;
    // Walking the same way: every displaceable marker displaced by `displacedBy` (0 next, 1
    // previous) becomes not displaced.
    static void ResetAnnotationDisplacement(Node* node, int32_t displacedBy, bool isForward) noexcept;
    // Called when a content-control node leaves its parent (flags 0) or a content control is
    // removed keeping its content (flags 1): the markers next to it (and, for a composite, at the
    // ends of its content) stop claiming displacement by it unless another content control takes
    // its place.
    static void ResetDisplacedAnnotationReferences(Node* node, int32_t flags) noexcept;

    // Inserts `shape` after the node or the first ancestor whose parent accepts it; returns the
    // shape. InvalidOperationException "Parent cannot be null." when no ancestor can hold it.
    static Node* InsertShapeAtCompatibleTreeLevel(Node* shape, Node* node);

    // The range end of a content-control range start; null for another node or while unknown.
    // Defined with the content-control range start.
    static Node* GetSdtRangeEnd(const Node* rangeStart) noexcept;
    // The first and last node between a content-control range start and its end; both null for
    // another node or when there is none. Defined with the content-control range start.
    static std::pair<Node*, Node*> GetSdtRangeContentBounds(const Node* rangeStart);
    // Whether `node` may be a child of the markup node `markupNode`.
    static bool CanInsertIntoMarkupNode(const Node* markupNode, const Node* node) noexcept;
};

}  // namespace Quiren::Tarnel
