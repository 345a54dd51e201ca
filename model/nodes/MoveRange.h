// An internal view of one range of a tracked move (its start and end, whether both exist and
// whether anything inside still carries the move), and the searches that find move-range markers
// by id, by name (case-sensitive) or around a node.
#pragma once

#include "base/core/Object.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/MoveRangeEnd.h"
#include "model/nodes/MoveRangeStart.h"

namespace Quiren::Tarnel {

class MoveRange : public Object {
public:
    // The end is found by the start's id in its document; both null without a start.
    explicit MoveRange(MoveRangeStart* start);
    // The start of the range of that kind around the node.
    MoveRange(Node* node, bool isMoveTo);

    [[nodiscard]] MoveRangeStart* Start() const noexcept { return start_.Get(); }
    [[nodiscard]] MoveRangeEnd* End() const noexcept { return end_.Get(); }
    // Start and end both exist and neither is removed.
    [[nodiscard]] bool IsDefined() const noexcept;
    // Defined, and no node strictly between the markers carries a move of the range's kind.
    [[nodiscard]] bool IsEmpty() const;
    [[nodiscard]] bool IsMoveTo() const noexcept;
    // Removes the markers that exist (an undefined range loses what it has).
    void Remove();

private:
    void FindEnd();

    Ref<MoveRangeStart> start_;
    Ref<MoveRangeEnd> end_;
};

class MoveRangeFinder : public DocumentVisitor {
public:
    [[nodiscard]] static Ref<MoveRange> FindMoveRange(Node* node, bool isMoveTo);
    // The last start of the kind inside a composite node when its range ends outside the node;
    // else the nearest start of the kind before the node, or null.
    [[nodiscard]] static MoveRangeStart* FindMoveRangeStart(Node* node, bool isMoveTo);
    // A start of either kind with the id.
    [[nodiscard]] static MoveRangeStart* FindMoveRangeStart(Node* root, int32_t id);
    [[nodiscard]] static MoveRangeStart* FindMoveRangeStartByName(Node* root, const String& name,
                                                                  bool isMoveTo);
    // ArgumentNullException ("node") for a null root.
    [[nodiscard]] static MoveRangeEnd* FindMoveRangeEnd(Node* root, int32_t id);

    // DocumentVisitor:
    VisitorAction VisitMoveFromRangeStart(MoveFromRangeStart* node) override;
    VisitorAction VisitMoveFromRangeEnd(MoveFromRangeEnd* node) override;
    VisitorAction VisitMoveToRangeStart(MoveToRangeStart* node) override;
    VisitorAction VisitMoveToRangeEnd(MoveToRangeEnd* node) override;

private:
    MoveRangeFinder() = default;
    VisitorAction OnStart(MoveRangeStart* node, bool isMoveTo);
    VisitorAction OnEnd(MoveRangeEnd* node);

    int32_t id_ = -1;
    String name_;
    bool seekStart_ = true;
    bool byName_ = false;
    bool wantMoveTo_ = false;
    MoveRangeStart* start_ = nullptr;  // not owned: nodes of the walked tree
    MoveRangeEnd* end_ = nullptr;
};

}  // namespace Quiren::Tarnel
