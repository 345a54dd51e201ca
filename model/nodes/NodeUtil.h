// Classification of node types (zero-length, cross-structure annotation, story, and the block,
// row, cell and inline levels) that the content model and the tree's searches rely on.
// The predicates take a non-null node unless a comment says otherwise.
#pragma once

#include "model/nodes/NodeType.h"

namespace Quiren::Tarnel {

class Node;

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
    // Whether `node` may be a child of the markup node `markupNode`.
    static bool CanInsertIntoMarkupNode(const Node* markupNode, const Node* node) noexcept;
};

}  // namespace Quiren::Tarnel
