// Gives copied comments and comment range markers fresh ids of their document: the same new id for
// the same old id, so that copies stay paired with each other and a reply copied with its parent
// follows the parent's new id. One map lives for one copy or import operation.
#pragma once

#include <cstdint>
#include <unordered_map>

namespace Quiren::Tarnel {

class Node;

// The renumbering rule shared by cloning and importing.
class CommentIdMap {
public:
    // Renumbers `copy` when it is a comment or a comment range marker; other nodes are left alone.
    // A copy without a document keeps its ids.
    void Renumber(Node* copy);

private:
    std::unordered_map<int32_t, int32_t> map_;
};

// Used by the field engine's import modifier for every node it copies.
class CommentIdsRegenerator {
public:
    void RegenerateCommentIds(Node* node) { map_.Renumber(node); }

private:
    CommentIdMap map_;
};

}  // namespace Quiren::Tarnel
