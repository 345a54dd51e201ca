// Nodes that carry tracked insertions and deletions (runs and the other inline nodes, paragraphs,
// Office Math, ...) and, for the move-trackable ones, tracked moves, kept in their formatting.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Revisions {

class ITrackableNode {
public:
    virtual ~ITrackableNode() = default;
    [[nodiscard]] virtual Object* InsertRevision() const = 0;
    virtual void SetInsertRevision(Ref<Object> value) = 0;
    [[nodiscard]] virtual Object* DeleteRevision() const = 0;
    virtual void SetDeleteRevision(Ref<Object> value) = 0;
};

class IMoveTrackableNode {
public:
    virtual ~IMoveTrackableNode() = default;
    [[nodiscard]] virtual Object* MoveFromRevision() const = 0;
    virtual void SetMoveFromRevision(Ref<Object> value) = 0;
    [[nodiscard]] virtual Object* MoveToRevision() const = 0;
    virtual void SetMoveToRevision(Ref<Object> value) = 0;
    virtual void RemoveMoveRevisions() = 0;
};

}  // namespace Quiren::Tarnel::Revisions
