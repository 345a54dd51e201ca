#include "model/revisions/records/RevisionTrackingUtil.h"

namespace Quiren::Tarnel::Revisions {

namespace {

// Filled once at start-up, before any document exists, and only read afterwards.
RevisionTrackingUtil::TrackInsertionHook trackInsertionHook = nullptr;
RevisionTrackingUtil::TrackDeletionHook trackDeletionHook = nullptr;

}  // namespace

void RevisionTrackingUtil::SetHooks(TrackInsertionHook insertion, TrackDeletionHook deletion) noexcept {
    trackInsertionHook = insertion;
    trackDeletionHook = deletion;
}

void RevisionTrackingUtil::TrackInsertion(Node* node, CompositeNode* oldParent, Node* oldNextSibling) {
    if (trackInsertionHook)
        trackInsertionHook(node, oldParent, oldNextSibling);
}

bool RevisionTrackingUtil::TrackDeletion(Node* node) {
    return trackDeletionHook && trackDeletionHook(node);
}

}  // namespace Quiren::Tarnel::Revisions
