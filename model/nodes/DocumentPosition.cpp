#include "model/nodes/DocumentPosition.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

namespace {

class TreeLinksAccessor final : public DocumentPosition::IDocumentTreeAccessor {
public:
    Node* ParentNode(Node* node) const override { return node->ParentNode(); }
    Node* NextSibling(Node* node) const override { return node->NextSibling(); }
    Node* PreviousSibling(Node* node) const override { return node->PreviousSibling(); }
    Node* FirstChild(Node* node) const override {
        return node->IsComposite() ? static_cast<CompositeNode*>(node)->FirstChild() : nullptr;
    }
    Node* LastChild(Node* node) const override {
        return node->IsComposite() ? static_cast<CompositeNode*>(node)->LastChild() : nullptr;
    }
};

}  // namespace

const DocumentPosition::IDocumentTreeAccessor& DocumentPosition::DefaultAccessor() noexcept {
    static const TreeLinksAccessor accessor;
    return accessor;
}

DocumentPosition::DocumentPosition(Tarnel::Node* node, int32_t offset) noexcept
    : node_(node), offset_(offset) {}

DocumentPosition::DocumentPosition(Tarnel::Node* node, int32_t offset,
                                   const IDocumentTreeAccessor* accessor) noexcept
    : node_(node), accessor_(accessor ? accessor : &DefaultAccessor()), offset_(offset) {}

DocumentPosition DocumentPosition::CreatePositionBefore(Tarnel::Node* node) noexcept {
    return DocumentPosition(node, 0);
}

DocumentPosition DocumentPosition::CreatePositionAfter(Tarnel::Node* node) noexcept {
    DocumentPosition position(node, 0);
    position.MoveNodeEnd();
    return position;
}

void DocumentPosition::SetNode(Tarnel::Node* node) noexcept {
    node_ = node;
    length_ = -1;
}

int32_t DocumentPosition::GetNodeLength(const Tarnel::Node* node) {
    if (!node)
        return 0;
    if (node->NodeType() == NodeType::Run) {
        const auto* run = static_cast<const Run*>(node);
        if (!run->IsPhoneticGuide())
            return run->GetTextLength();
    }
    return 1;
}

int32_t DocumentPosition::Length() const {
    if (length_ < 0)
        length_ = GetNodeLength(node_.Get());
    return length_;
}

void DocumentPosition::Place(Tarnel::Node* node, bool atStart) {
    SetNode(node);
    offset_ = atStart ? 0 : Length();
}

bool DocumentPosition::IsBlockedStory(const Tarnel::Node* node, const Tarnel::Node* root,
                                      bool crossStories) const {
    return !crossStories && node != root && NodeUtil::IsStoryNodeType(node);
}

bool DocumentPosition::TryStrategies(const Tarnel::Node* root, bool forward, bool descend, bool crossStories,
                                     bool stepInside, bool stopAtBoundaries, PositionMoveKind& kind) {
    Tarnel::Node* node = node_.Get();
    const int32_t length = Length();
    offset_ = std::clamp(offset_, 0, length);
    // Without boundaries a step may not land on the end, so the last character is left at once.
    const int32_t reserve = stopAtBoundaries ? 1 : 2;
    if (!node->IsComposite() && stepInside) {
        if (forward ? offset_ + reserve <= length : offset_ >= reserve) {
            offset_ += forward ? 1 : -1;
            kind = PositionMoveKind::Inside;
            return true;
        }
    }
    if (descend && node->IsComposite() && offset_ == (forward ? 0 : length) &&
        !IsBlockedStory(node, root, crossStories)) {
        if (Tarnel::Node* child = forward ? accessor_->FirstChild(node) : accessor_->LastChild(node)) {
            Place(child, forward);
            kind = PositionMoveKind::Below;
            return true;
        }
    }
    if (stopAtBoundaries && offset_ != (forward ? length : 0)) {
        offset_ = forward ? length : 0;
        kind = PositionMoveKind::StartEnd;
        return true;
    }
    if (node == root)
        return false;
    if (Tarnel::Node* sibling = forward ? accessor_->NextSibling(node) : accessor_->PreviousSibling(node)) {
        Place(sibling, forward);
        kind = PositionMoveKind::Sibling;
        return true;
    }
    Tarnel::Node* parent = accessor_->ParentNode(node);
    if (!parent || IsBlockedStory(parent, root, crossStories))
        return false;
    Place(parent, !forward);
    kind = PositionMoveKind::Above;
    return true;
}

bool DocumentPosition::Move(Tarnel::Node* root, bool forward, bool descend, bool crossStories,
                            bool stepInside, bool stopAtBoundaries, IDocumentPositionListener* listener) {
    if (!node_) {
        if (!root)
            throw ArgumentNullException(u"root");
        Place(root, forward);
        return true;
    }
    PositionMoveKind first = PositionMoveKind::Inside;
    if (!TryStrategies(root, forward, descend, crossStories, stepInside, stopAtBoundaries, first))
        return false;
    // A move above without boundaries goes on from the parent's edge; a loop rather than
    // recursion, since the climb may be as deep as the tree.
    PositionMoveKind kind = first;
    while (kind == PositionMoveKind::Above && !stopAtBoundaries) {
        if (!TryStrategies(root, forward, descend, crossStories, stepInside, stopAtBoundaries, kind))
            return false;
    }
    if (listener)
        listener->NotifyMoved(first);
    return true;
}

bool DocumentPosition::MoveNext(bool noStep) {
    if (!Move(nullptr, true, true, true, !noStep, true))
        return false;
    if (IsEndOfNonComposite())
        return true;
    return Move(nullptr, true, true, true, !noStep, true);
}

}  // namespace Quiren::Tarnel
