// Recording tracked changes on nodes. Without an edit session a revision takes an empty author and
// the local time now.
#pragma once

#include "model/revisions/EditRevision.h"
#include "model/revisions/EditSession.h"
#include "model/revisions/ITrackableNode.h"

namespace Quiren::Tarnel::Revisions {

class RevisionTrackingUtil {
public:
    RevisionTrackingUtil() = delete;

    // Marks the node inserted (deleted) by a new revision of the session.
    static void AddInsertRevision(ITrackableNode& node, const EditSession* session) {
        node.SetInsertRevision(Create(EditRevision::kInsert, session));
    }
    static void AddDeleteRevision(ITrackableNode& node, const EditSession* session) {
        node.SetDeleteRevision(Create(EditRevision::kDelete, session));
    }

private:
    static Ref<EditRevision> Create(int32_t type, const EditSession* session) {
        if (session)
            return MakeRef<EditRevision>(type, session->Author(), session->DateTime());
        return MakeRef<EditRevision>(type, String::Empty(), DateTime::Now());
    }
};

}  // namespace Quiren::Tarnel::Revisions
