#include "model/nodes/NodeUtil.h"

#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/ISdtMarkerNode.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

namespace {

using Markup::MarkupLevel;

MarkupLevel LevelOf(const Node* node) noexcept {
    auto* markup = dynamic_cast<const IMarkupNode*>(node);
    return markup ? markup->Level() : MarkupLevel::Unknown;
}

bool IsSdtMarker(const Node* node) noexcept {
    return dynamic_cast<const ISdtMarkerNode*>(node) != nullptr;
}

bool IsCommentRange(NodeType t) noexcept {
    return t == NodeType::CommentRangeStart || t == NodeType::CommentRangeEnd;
}

// Range markers and comment range bounds fit every level.
bool IsAnyLevelMarker(NodeType t) noexcept {
    return NodeUtil::IsRangeMarker(t) || IsCommentRange(t);
}

}  // namespace

bool NodeUtil::IsRangeMarker(NodeType t) noexcept {
    return t >= NodeType::BookmarkStart && t <= NodeType::MoveToRangeEnd;
}

bool NodeUtil::IsZln(const Node* node) noexcept {
    NodeType t = node->NodeType();
    return IsRangeMarker(t) || t == NodeType::SmartTag || t == NodeType::StructuredDocumentTag ||
           IsCommentRange(t);
}

bool NodeUtil::IsCrossStructureAnnotation(NodeType t) noexcept {
    return IsRangeMarker(t) || t == NodeType::StructuredDocumentTagRangeStart ||
           t == NodeType::StructuredDocumentTagRangeEnd || IsCommentRange(t);
}

bool NodeUtil::IsCrossStructureAnnotation(const Node* node) noexcept {
    return IsCrossStructureAnnotation(node->NodeType());
}

bool NodeUtil::IsBookmarkNode(const Node* node) noexcept {
    NodeType t = node->NodeType();
    return t == NodeType::BookmarkStart || t == NodeType::BookmarkEnd;
}

bool NodeUtil::IsStoryNodeType(const Node* node) noexcept {
    switch (node->NodeType()) {
        case NodeType::Document:
        case NodeType::HeaderFooter:
        case NodeType::GroupShape:
        case NodeType::Shape:
        case NodeType::Comment:
        case NodeType::Footnote:
        case NodeType::GlossaryDocument:
            return true;
        case NodeType::System:
            return dynamic_cast<const Notes::FootnoteSeparator*>(node) != nullptr;
        default:
            return false;
    }
}

bool NodeUtil::IsBlockLevelNode(const Node* node) noexcept {
    NodeType t = node->NodeType();
    if (t == NodeType::Table || t == NodeType::Paragraph || IsAnyLevelMarker(t))
        return true;
    if (t == NodeType::StructuredDocumentTag)
        return LevelOf(node) == MarkupLevel::Block;
    return t == NodeType::System && IsSdtMarker(node);
}

bool NodeUtil::IsRowLevelNode(const Node* node) noexcept {
    NodeType t = node->NodeType();
    if (t == NodeType::Row || IsAnyLevelMarker(t))
        return true;
    return t == NodeType::StructuredDocumentTag && LevelOf(node) == MarkupLevel::Row;
}

bool NodeUtil::IsCellLevelNode(const Node* node) noexcept {
    NodeType t = node->NodeType();
    if (t == NodeType::Cell || IsAnyLevelMarker(t))
        return true;
    return t == NodeType::StructuredDocumentTag && LevelOf(node) == MarkupLevel::Cell;
}

bool NodeUtil::IsInlineLevelNode(const Node* node) noexcept {
    NodeType t = node->NodeType();
    if ((t >= NodeType::BookmarkStart && t <= NodeType::SmartTag) ||
        (t >= NodeType::CommentRangeStart && t <= NodeType::SubDocument))
        return true;
    if (t == NodeType::StructuredDocumentTag)
        return LevelOf(node) == MarkupLevel::Inline;
    return t == NodeType::System && IsSdtMarker(node);
}

bool NodeUtil::IsDrawingObject(const Node* node) noexcept {
    NodeType t = node->NodeType();
    return t == NodeType::GroupShape || t == NodeType::Shape;
}

bool NodeUtil::IsMarkupNode(NodeType t) noexcept {
    return t == NodeType::SmartTag || t == NodeType::StructuredDocumentTag;
}

bool NodeUtil::IsMarkupNode(const Node* node) noexcept {
    return node && IsMarkupNode(node->NodeType());
}

bool NodeUtil::IsStructuredDocumentTagNode(const Node* node) noexcept {
    if (!node)
        return false;
    NodeType t = node->NodeType();
    return t == NodeType::StructuredDocumentTag || t == NodeType::StructuredDocumentTagRangeStart ||
           t == NodeType::StructuredDocumentTagRangeEnd;
}

bool NodeUtil::IsSkipMarkupNodesInFlatEnumeration(NodeType t) noexcept {
    return t != NodeType::Any && !IsMarkupNode(t);
}

bool NodeUtil::CanInsertIntoMarkupNode(const Node* markupNode, const Node* node) noexcept {
    NodeType t = node->NodeType();
    if (t == NodeType::StructuredDocumentTagRangeStart || t == NodeType::StructuredDocumentTagRangeEnd)
        return false;
    MarkupLevel level = LevelOf(markupNode);
    if (IsMarkupNode(node))
        return LevelOf(node) == level;
    switch (level) {
        case MarkupLevel::Inline:
            return IsInlineLevelNode(node);
        case MarkupLevel::Block:
            return IsBlockLevelNode(node);
        case MarkupLevel::Row:
            return IsRowLevelNode(node);
        case MarkupLevel::Cell:
            return IsCellLevelNode(node);
        default:
            return false;
    }
}

}  // namespace Quiren::Tarnel
