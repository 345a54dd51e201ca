#include "model/nodes/NodeTextCollector.h"

#include "model/formatting/Font.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel {

namespace {

bool IsFieldChar(const Node* node) noexcept {
    switch (node->NodeType()) {
        case NodeType::FieldStart:
        case NodeType::FieldSeparator:
        case NodeType::FieldEnd:
            return true;
        default:
            return false;
    }
}

}  // namespace

String NodeTextCollector::GetText(const NodeRange& range, bool isFieldResultMode) {
    NodeTextCollectorOptions options;
    options.SetIsFieldResultMode(isFieldResultMode);
    return GetText(range, options);
}

String NodeTextCollector::GetText(const NodeRange& range, const NodeTextCollectorOptions& options) {
    NodeTextCollector collector(range, options);
    return collector.Collect();
}

String NodeTextCollector::GetText(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
                                  bool isFieldResultMode) {
    return GetText(NodeRange(startNode, includeStart, endNode, includeEnd), isFieldResultMode);
}

String NodeTextCollector::GetText(Node* startNode, bool includeStart, Node* endNode, bool includeEnd,
                                  const NodeTextCollectorOptions& options) {
    return GetText(NodeRange(startNode, includeStart, endNode, includeEnd), options);
}

String NodeTextCollector::Collect() {
    Reset();
    text_.Clear();
    fieldCodeDepth_ = 0;
    bool enter = true;
    while (MoveToNextNode(enter, true)) {
        Node* node = CurrentNode();
        ProcessFieldChar(node);
        const bool skippedStory = IsSkippedStory(node);
        enter = !skippedStory;
        if (skippedStory || IsLocked(node))
            continue;
        if (node->IsComposite()) {
            if (!static_cast<CompositeNode*>(node)->HasChildNodes())
                AppendEndText(node);
            continue;
        }
        if (PassesInlineFilter(node))
            node->GetTextToBuilder(text_);
    }
    return text_.ToString();
}

void NodeTextCollector::OnMoved(PositionMoveKind kind) {
    if (kind == PositionMoveKind::Above && CurrentNode()->IsComposite())
        AppendEndText(CurrentNode());
}

void NodeTextCollector::AppendEndText(const Node* node) {
    if (!IsSkippedStoryEnd(node))
        text_.Append(static_cast<const CompositeNode*>(node)->GetEndText());
}

void NodeTextCollector::ProcessFieldChar(const Node* node) {
    if (!IsFieldChar(node) || (!options_.IsFieldResultMode() && !IsDeadFieldChar(node)))
        return;
    switch (node->NodeType()) {
        case NodeType::FieldStart:
            ++fieldCodeDepth_;
            return;
        case NodeType::FieldSeparator:
            if (!IsFieldResultInvisible(node))
                EndFieldCode();
            return;
        default:
            if (!FieldEndHasSeparator(node) || IsFieldResultInvisible(node))
                EndFieldCode();
            return;
    }
}

// At depth 0 the range began inside a field code: what was collected so far is code.
void NodeTextCollector::EndFieldCode() {
    if (fieldCodeDepth_ <= 0)
        text_.Clear();
    else
        --fieldCodeDepth_;
}

bool NodeTextCollector::IsLocked(const Node* node) const {
    if (fieldCodeDepth_ > 0)
        return true;
    return IsFieldChar(node) && (options_.IsFieldResultMode() || IsDeadFieldChar(node));
}

bool NodeTextCollector::IsSkippedStory(const Node* node) const noexcept {
    return (node->NodeType() == NodeType::Comment && options_.SkipCommentText()) ||
           (node->NodeType() == NodeType::Footnote && options_.SkipFootnoteText());
}

// The closing mark of a paragraph that ends its cell, text box, note, comment, section or header
// is not part of a range that ends at an annotation marker standing right after it.
bool NodeTextCollector::IsSkippedStoryEnd(const Node* node) const {
    if (node->NodeType() != NodeType::Paragraph)
        return false;
    const Node* endNode = Range().End().Node();
    if (!endNode || !NodeUtil::IsCrossStructureAnnotation(endNode) ||
        endNode->PreviousNonMarkupCompositeLimited() != node)
        return false;
    const auto* paragraph = static_cast<const Paragraph*>(node);
    return paragraph->IsEndOfCell() || paragraph->IsEndOfTextbox() || paragraph->IsEndOfNoteSeparator() ||
           paragraph->IsEndOfFootnote() || paragraph->IsEndOfComment() || paragraph->IsEndOfSection() ||
           paragraph->IsEndOfHeaderFooter();
}

bool NodeTextCollector::PassesInlineFilter(Node* node) const {
    auto* inlineNode = dynamic_cast<Inline*>(node);
    if (!inlineNode)
        return true;
    if (!options_.AllowDeletedText() && inlineNode->IsDeleteRevision())
        return false;
    if (!options_.AllowInsertedText() && inlineNode->IsInsertRevision())
        return false;
    return options_.AllowHiddenText() || !inlineNode->Font()->Hidden();
}

}  // namespace Quiren::Tarnel
