// The tracked insertions, deletions and moves of a row or cell, kept in its property set.
#pragma once

#include "model/formatting/WordAttrCollection.h"
#include "model/revisions/ITrackableNode.h"

namespace Quiren::Tarnel::Tables {

class TrackedByAttrs : public Revisions::ITrackableNode, public Revisions::IMoveTrackableNode {
public:
    // ITrackableNode, IMoveTrackableNode:
    [[nodiscard]] Object* InsertRevision() const override { return TrackingAttrs().InsertRevision(); }
    void SetInsertRevision(Ref<Object> value) override {
        TrackingAttrs().SetInsertRevision(std::move(value));
    }
    [[nodiscard]] Object* DeleteRevision() const override { return TrackingAttrs().DeleteRevision(); }
    void SetDeleteRevision(Ref<Object> value) override {
        TrackingAttrs().SetDeleteRevision(std::move(value));
    }
    [[nodiscard]] Object* MoveFromRevision() const override { return TrackingAttrs().MoveFromRevision(); }
    void SetMoveFromRevision(Ref<Object> value) override {
        TrackingAttrs().SetMoveFromRevision(std::move(value));
    }
    [[nodiscard]] Object* MoveToRevision() const override { return TrackingAttrs().MoveToRevision(); }
    void SetMoveToRevision(Ref<Object> value) override {
        TrackingAttrs().SetMoveToRevision(std::move(value));
    }
    void RemoveMoveRevisions() override {
        TrackingAttrs().Remove(WordAttrCollection::kMoveFromRevisionKey);
        TrackingAttrs().Remove(WordAttrCollection::kMoveToRevisionKey);
    }

protected:
    // The row's TablePr or the cell's CellPr.
    [[nodiscard]] virtual WordAttrCollection& TrackingAttrs() const = 0;
};

}  // namespace Quiren::Tarnel::Tables
