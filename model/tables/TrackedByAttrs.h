// The tracked insertions, deletions and moves of a row or cell, kept in its property set.
#pragma once

#include "model/formatting/WordAttrCollection.h"
#include "model/revisions/records/ITrackableNode.h"

namespace Quiren::Tarnel::Tables {

class TrackedByAttrs : public Revisions::ITrackableNode {
public:
    // ITrackableNode, IMoveTrackableNode:
    [[nodiscard]] Revisions::EditRevision* InsertRevision() const override {
        return TrackingAttrs().InsertRevision();
    }
    void SetInsertRevision(Ref<Revisions::EditRevision> value) override {
        TrackingAttrs().SetInsertRevision(std::move(value));
    }
    [[nodiscard]] Revisions::EditRevision* DeleteRevision() const override {
        return TrackingAttrs().DeleteRevision();
    }
    void SetDeleteRevision(Ref<Revisions::EditRevision> value) override {
        TrackingAttrs().SetDeleteRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveFromRevision() const override {
        return TrackingAttrs().MoveFromRevision();
    }
    void SetMoveFromRevision(Ref<Revisions::MoveRevision> value) override {
        TrackingAttrs().SetMoveFromRevision(std::move(value));
    }
    [[nodiscard]] Revisions::MoveRevision* MoveToRevision() const override {
        return TrackingAttrs().MoveToRevision();
    }
    void SetMoveToRevision(Ref<Revisions::MoveRevision> value) override {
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
