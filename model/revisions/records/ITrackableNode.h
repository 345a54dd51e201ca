// Nodes that carry tracked insertions and deletions (runs and the other inline nodes, paragraphs,
// rows, cells, Office Math, ...) and moves, each kept in the formatting its node kind names; the
// move-only form serves comments.
#pragma once

#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::Revisions {

class IMoveTrackableNode {
public:
    virtual ~IMoveTrackableNode() = default;
    [[nodiscard]] virtual MoveRevision* MoveFromRevision() const = 0;
    virtual void SetMoveFromRevision(Ref<MoveRevision> value) = 0;
    [[nodiscard]] virtual MoveRevision* MoveToRevision() const = 0;
    virtual void SetMoveToRevision(Ref<MoveRevision> value) = 0;
    // Drops both move records.
    virtual void RemoveMoveRevisions() = 0;
};

class ITrackableNode : public IMoveTrackableNode {
public:
    [[nodiscard]] virtual EditRevision* InsertRevision() const = 0;
    virtual void SetInsertRevision(Ref<EditRevision> value) = 0;
    [[nodiscard]] virtual EditRevision* DeleteRevision() const = 0;
    virtual void SetDeleteRevision(Ref<EditRevision> value) = 0;
};

}  // namespace Quiren::Tarnel::Revisions
