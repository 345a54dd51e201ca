// A remover that keeps bookmarks from losing one of their two markers: markers inside removed
// containers are moved out first, and a marker whose partner stays outside the range is kept
// unless that partner stands right next to the range among other markers (then both go).
#pragma once

#include <unordered_set>

#include "base/core/String.h"
#include "model/nodes/NodeRemover.h"

namespace Quiren::Tarnel {

class BookmarkSafeNodeRemover : public NodeRemover {
public:
    BookmarkSafeNodeRemover(NodeRange range, int32_t joinMode, bool keepStartBlock)
        : NodeRemover(std::move(range), joinMode, keepStartBlock) {}

protected:
    // NodeRemover:
    void AddNodeToRemove(Node* node) override;
    void RemoveNodes() override;

private:
    struct NameHash {
        size_t operator()(const String& s) const noexcept {
            return static_cast<size_t>(static_cast<uint32_t>(s.GetHashCode()));
        }
    };
    [[nodiscard]] Node* FindPartnerOutside(const Node* marker) const;

    // The bookmarks exactly one of whose markers is being removed (ordinal names).
    std::unordered_set<String, NameHash> names_;
};

}  // namespace Quiren::Tarnel
