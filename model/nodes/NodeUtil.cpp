#include "model/nodes/NodeUtil.h"

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/ISdtMarkerNode.h"
#include "model/nodes/Node.h"
#include "model/nodes/NodeMatcher.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"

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

namespace Quiren::Tarnel {

bool NodeUtil::IsOfficeMath(const Node* node) noexcept {
    return node && node->NodeType() == NodeType::OfficeMath;
}

int32_t NodeUtil::GetLength(const Node* node) noexcept {
    if (node->NodeType() == NodeType::Run)
        return static_cast<const Run*>(node)->Text().Length();
    return IsZln(node) ? 0 : 1;
}

bool NodeUtil::IsNonWhitespace(const Node* node) noexcept {
    if (node->NodeType() != NodeType::Run)
        return !IsZln(node);
    const String& text = static_cast<const Run*>(node)->Text();
    for (int32_t i = 0; i < text.Length(); ++i)
        if (!Quiren::IsWhiteSpace(text[i]))
            return true;
    return false;
}

bool NodeUtil::IsAncestorOrSelf(const Node* node, const Node* candidate) noexcept {
    for (const Node* n = node; n; n = n->ParentNode())
        if (n == candidate)
            return true;
    return false;
}

Node* NodeUtil::GetAncestorOrSelf(const Node* node, NodeType nodeType) noexcept {
    if (Node* ancestor = node->GetAncestor(nodeType))
        return ancestor;
    return const_cast<Node*>(node);
}

bool NodeUtil::HasAncestor(const Node* node, NodeType nodeType) noexcept {
    return node->GetAncestor(nodeType) != nullptr;
}

int32_t NodeUtil::GetNestingLevel(const Node* node) noexcept {
    int32_t level = 0;
    for (const Node* n = node; n; n = n->ParentNode()) {
        switch (n->NodeType()) {
            case NodeType::Table:
                ++level;
                break;
            case NodeType::GroupShape:
            case NodeType::Shape:
            case NodeType::Comment:
            case NodeType::Footnote:
                if (n != node)
                    return level;
                break;
            default:
                break;
        }
    }
    return level;
}

int32_t NodeUtil::GetDepth(const Node* node) noexcept {
    int32_t depth = 0;
    for (const Node* n = node; n; n = n->ParentNode())
        ++depth;
    return depth;
}

Node* NodeUtil::GetNthParent(const Node* node, int32_t n) noexcept {
    const Node* current = node;
    for (int32_t i = 0; i < n && current; ++i)
        current = current->ParentNode();
    return const_cast<Node*>(current);
}

int32_t NodeUtil::GetNodeIndex(const Node* node) noexcept {
    int32_t index = 0;
    for (const Node* s = node->PreviousSibling(); s; s = s->PreviousSibling())
        ++index;
    return index;
}

bool NodeUtil::AreNodesInSameStory(const Node* a, const Node* b) noexcept {
    return a->GetStoryAncestor(NodeType::Any) == b->GetStoryAncestor(NodeType::Any);
}

namespace {

Node* NonMarkupInTraverse(const Node* node, bool compositeOnly, bool forward) noexcept {
    for (const Node* n = node; n; n = forward ? n->NextSibling() : n->PreviousSibling()) {
        Node* found = nullptr;
        if (NodeUtil::IsMarkupNode(n))
            found = static_cast<const CompositeNode*>(n)->FindNonMarkupDescendant(forward, compositeOnly);
        else if (!compositeOnly || n->IsComposite())
            found = const_cast<Node*>(n);
        if (found)
            return found;
    }
    return nullptr;
}

bool IsBlockRowOrCellLevel(const Node* node) noexcept {
    return NodeUtil::IsBlockLevelNode(node) || NodeUtil::IsCellLevelNode(node) ||
           NodeUtil::IsRowLevelNode(node);
}

Paragraph* FindParagraph(const Node* node, bool forward) noexcept {
    const Node* current = node;
    while (current) {
        for (Node* n = forward ? current->NextNonMarkupCompositeLimited()
                               : current->PreviousNonMarkupCompositeLimited();
             n; n = forward ? n->NextNonMarkupCompositeLimited() : n->PreviousNonMarkupCompositeLimited()) {
            if (n->NodeType() == NodeType::Paragraph)
                return static_cast<Paragraph*>(n);
            auto* inner =
                static_cast<CompositeNode*>(n)->GetChild(NodeType::Paragraph, forward ? 0 : -1, true);
            if (inner)
                return static_cast<Paragraph*>(inner);
        }
        current = current->FirstNonMarkupParentNode();
        if (!NodeUtil::TryFindNextParagraph(nullptr, current))
            return nullptr;
    }
    return nullptr;
}

}  // namespace

Node* NodeUtil::GetFirstNonMarkupNodeInDepthFirstTraverse(const Node* node, bool compositeOnly) noexcept {
    return NonMarkupInTraverse(node, compositeOnly, true);
}

Node* NodeUtil::GetLastNonMarkupNodeInDepthFirstTraverse(const Node* node, bool compositeOnly) noexcept {
    return NonMarkupInTraverse(node, compositeOnly, false);
}

Node* NodeUtil::FindChildOrSelf(const Node* node, const NodeMatcher& matcher) {
    for (const Node* n = node; n; n = n->NextPreOrder(node))
        if (matcher.IsMatch(n))
            return const_cast<Node*>(n);
    return nullptr;
}

Paragraph* NodeUtil::FindNextParagraph(const Node* node) noexcept {
    return FindParagraph(node, true);
}

Paragraph* NodeUtil::FindPreviousParagraph(const Node* node) noexcept {
    return FindParagraph(node, false);
}

bool NodeUtil::TryFindNextParagraph(const Paragraph* found, const Node* node) noexcept {
    return !found && node && IsBlockRowOrCellLevel(node);
}

float NodeUtil::GetTextRotation(const Node* node) {
    // FIXME: a shape ancestor's text box rotation and the enclosing cell's orientation, once
    // text boxes and cells carry them; until then only frames count.
    if (node->GetAncestor(NodeType::Shape))
        return 0;
    auto* paragraph = static_cast<const Paragraph*>(
        node->NodeType() == NodeType::Paragraph ? node : node->GetAncestor(NodeType::Paragraph));
    if (!paragraph || !paragraph->ParaPr()->IsFloating())
        return 0;
    switch (paragraph->ParaPr()->FrameTextOrientation()) {
        case TextOrientation::Downward:
            return 90;
        case TextOrientation::Upward:
            return 270;
        default:
            return 0;
    }
}

bool NodeUtil::HasSdtNodeIgnoringAnnotations(const Node* node, bool isForward) noexcept {
    for (const Node* n = node; n; n = isForward ? n->NextSibling() : n->PreviousSibling()) {
        if (IsStructuredDocumentTagNode(n))
            return true;
        if (!IsCrossStructureAnnotation(n))
            return false;
    }
    return false;
}

void NodeUtil::ResetAnnotationDisplacement(Node* node, int32_t displacedBy, bool isForward) noexcept {
    for (Node* n = node; n && IsCrossStructureAnnotation(n);
         n = isForward ? n->NextSibling() : n->PreviousSibling()) {
        auto* marker = dynamic_cast<IDisplaceableByCustomXml*>(n);
        if (marker && static_cast<int32_t>(marker->DisplacedByCustomXml()) == displacedBy)
            marker->SetDisplacedByCustomXml(DisplacedByType::None);
    }
}

void NodeUtil::ResetDisplacedAnnotationReferences(Node* node, int32_t flags) noexcept {
    constexpr int32_t kByNext = static_cast<int32_t>(DisplacedByType::Next);
    constexpr int32_t kByPrevious = static_cast<int32_t>(DisplacedByType::Previous);
    auto* composite = node->IsComposite() ? static_cast<CompositeNode*>(node) : nullptr;
    CompositeNode* content = (flags & 1) ? composite : nullptr;
    Node* after = content ? content->FirstChild() : node->NextSibling();
    if (!HasSdtNodeIgnoringAnnotations(after, true))
        ResetAnnotationDisplacement(node->PreviousSibling(), kByNext, false);
    Node* before = content ? content->LastChild() : node->PreviousSibling();
    if (!HasSdtNodeIgnoringAnnotations(before, false))
        ResetAnnotationDisplacement(node->NextSibling(), kByPrevious, true);
    if (!composite)
        return;
    bool parentIsSdt =
        node->ParentNode() && node->ParentNode()->NodeType() == NodeType::StructuredDocumentTag;
    if (!HasSdtNodeIgnoringAnnotations(node->PreviousSibling(), false) &&
        (node->PreviousNonAnnotationSibling() || !parentIsSdt))
        ResetAnnotationDisplacement(composite->FirstChild(), kByPrevious, true);
    if (!HasSdtNodeIgnoringAnnotations(node->NextSibling(), true) &&
        (node->NextNonAnnotationSibling() || !parentIsSdt))
        ResetAnnotationDisplacement(composite->LastChild(), kByNext, false);
}

Node* NodeUtil::InsertShapeAtCompatibleTreeLevel(Node* shape, Node* node) {
    Node* n = node;
    while (n->ParentNode() && !n->ParentNode()->CanInsert(shape))
        n = n->ParentNode();
    if (!n->ParentNode())
        throw InvalidOperationException(u"Parent cannot be null.");
    n->ParentNode()->InsertAfter(shape, n);
    return shape;
}

}  // namespace Quiren::Tarnel
