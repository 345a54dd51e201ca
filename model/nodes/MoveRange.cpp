#include "model/nodes/MoveRange.h"

#include "base/core/Exceptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/MoveFromRangeEnd.h"
#include "model/nodes/MoveFromRangeStart.h"
#include "model/nodes/MoveToRangeEnd.h"
#include "model/nodes/MoveToRangeStart.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel {

namespace {

bool HasMoveRevision(const Node* node, bool isMoveTo) {
    const auto* trackable = dynamic_cast<const Revisions::IMoveTrackableNode*>(node);
    if (!trackable)
        return false;
    return (isMoveTo ? trackable->MoveToRevision() : trackable->MoveFromRevision()) != nullptr;
}

NodeType StartType(bool isMoveTo) noexcept {
    return isMoveTo ? NodeType::MoveToRangeStart : NodeType::MoveFromRangeStart;
}

}  // namespace

MoveRange::MoveRange(MoveRangeStart* start) : start_(start) {
    FindEnd();
}

MoveRange::MoveRange(Node* node, bool isMoveTo)
    : start_(MoveRangeFinder::FindMoveRangeStart(node, isMoveTo)) {
    FindEnd();
}

void MoveRange::FindEnd() {
    if (start_)
        end_ = MoveRangeFinder::FindMoveRangeEnd(start_->Document(), start_->Id());
}

bool MoveRange::IsDefined() const noexcept {
    return start_ && end_ && !start_->IsRemoved() && !end_->IsRemoved();
}

bool MoveRange::IsMoveTo() const noexcept {
    return start_ && start_->NodeType() == NodeType::MoveToRangeStart;
}

bool MoveRange::IsEmpty() const {
    if (!IsDefined())
        return false;
    const bool isMoveTo = IsMoveTo();
    for (const Node* node = start_->NextPreOrder(nullptr); node && node != end_.Get();
         node = node->NextPreOrder(nullptr))
        if (HasMoveRevision(node, isMoveTo))
            return false;
    return true;
}

void MoveRange::Remove() {
    if (start_ && start_->ParentNode())
        start_->Remove();
    if (end_ && end_->ParentNode())
        end_->Remove();
}

Ref<MoveRange> MoveRangeFinder::FindMoveRange(Node* node, bool isMoveTo) {
    return MakeRef<MoveRange>(node, isMoveTo);
}

MoveRangeStart* MoveRangeFinder::FindMoveRangeStart(Node* node, bool isMoveTo) {
    if (!node)
        return nullptr;
    if (node->IsComposite()) {
        if (Node* last = static_cast<CompositeNode*>(node)->GetChild(StartType(isMoveTo), -1, true)) {
            auto* start = static_cast<MoveRangeStart*>(last);
            MoveRangeEnd* end = FindMoveRangeEnd(node->Document(), start->Id());
            return end && !end->IsAncestorNode(node) ? start : nullptr;
        }
    }
    return static_cast<MoveRangeStart*>(node->PreviousPreOrderOfType(nullptr, StartType(isMoveTo)));
}

MoveRangeStart* MoveRangeFinder::FindMoveRangeStart(Node* root, int32_t id) {
    if (!root)
        return nullptr;
    MoveRangeFinder finder;
    finder.id_ = id;
    static_cast<void>(root->Accept(finder));
    return finder.start_;
}

MoveRangeStart* MoveRangeFinder::FindMoveRangeStartByName(Node* root, const String& name, bool isMoveTo) {
    if (!root)
        return nullptr;
    MoveRangeFinder finder;
    finder.byName_ = true;
    finder.name_ = name;
    finder.wantMoveTo_ = isMoveTo;
    static_cast<void>(root->Accept(finder));
    return finder.start_;
}

MoveRangeEnd* MoveRangeFinder::FindMoveRangeEnd(Node* root, int32_t id) {
    if (!root)
        throw ArgumentNullException(u"node");
    MoveRangeFinder finder;
    finder.id_ = id;
    finder.seekStart_ = false;
    static_cast<void>(root->Accept(finder));
    return finder.end_;
}

VisitorAction MoveRangeFinder::OnStart(MoveRangeStart* node, bool isMoveTo) {
    if (!seekStart_)
        return VisitorAction::Continue;
    const bool match = byName_ ? isMoveTo == wantMoveTo_ && node->Name() == name_ : node->Id() == id_;
    if (!match)
        return VisitorAction::Continue;
    start_ = node;
    return VisitorAction::Stop;
}

VisitorAction MoveRangeFinder::OnEnd(MoveRangeEnd* node) {
    if (seekStart_ || node->Id() != id_)
        return VisitorAction::Continue;
    end_ = node;
    return VisitorAction::Stop;
}

VisitorAction MoveRangeFinder::VisitMoveFromRangeStart(MoveFromRangeStart* node) {
    return OnStart(node, false);
}

VisitorAction MoveRangeFinder::VisitMoveFromRangeEnd(MoveFromRangeEnd* node) {
    return OnEnd(node);
}

VisitorAction MoveRangeFinder::VisitMoveToRangeStart(MoveToRangeStart* node) {
    return OnStart(node, true);
}

VisitorAction MoveRangeFinder::VisitMoveToRangeEnd(MoveToRangeEnd* node) {
    return OnEnd(node);
}

}  // namespace Quiren::Tarnel
