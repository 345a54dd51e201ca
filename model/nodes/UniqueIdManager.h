// Hands out random positive 32-bit ids that are unique within one document (the ids of content
// controls).
#pragma once

#include <cstdint>
#include <unordered_set>

namespace Quiren::Tarnel {

class UniqueIdManager {
public:
    // A new id not handed out or registered before; it is registered.
    int32_t GetUniqueId();
    // Registers and returns `id` when it is new, otherwise a new id as GetUniqueId does.
    int32_t AddUniqueId(int32_t id);
    // A random non-negative id (never the smallest 32-bit value).
    static int32_t GenerateInteger();

private:
    std::unordered_set<int32_t> ids_;
};

}  // namespace Quiren::Tarnel
