#include "model/nodes/UniqueIdManager.h"

#include <openssl/rand.h>

#include <cstring>
#include <limits>
#include <random>

namespace Quiren::Tarnel {

int32_t UniqueIdManager::GenerateInteger() {
    while (true) {
        uint32_t bits = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1) {
            static thread_local std::mt19937 fallback{std::random_device{}()};
            bits = fallback();
        }
        int32_t value = 0;
        std::memcpy(&value, &bits, sizeof value);
        // The smallest value has no positive counterpart: draw again.
        if (value == std::numeric_limits<int32_t>::min())
            continue;
        return value < 0 ? -value : value;
    }
}

int32_t UniqueIdManager::GetUniqueId() {
    return AddUniqueId(GenerateInteger());
}

int32_t UniqueIdManager::AddUniqueId(int32_t id) {
    while (!ids_.insert(id).second)
        id = GenerateInteger();
    return id;
}

}  // namespace Quiren::Tarnel
