// The library's single source of randomness: new GUIDs and random bytes for keys, salts and
// initialisation vectors. Both come from the crypto library's generator, which is
// cryptographically secure, reseeds itself and is safe across threads and forks.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Guid.h"

namespace Quiren::Common {

class RandomUtil {
public:
    RandomUtil() = delete;

    // A new random GUID (version 4). The arguments make no difference.
    template <typename... Ignored>
    [[nodiscard]] static Guid NewGuid(const Ignored&...) {
        return Guid::NewGuid();
    }
    // A new array of `count` random bytes; a negative count raises the non-negative error naming
    // "count". Safe from any thread.
    [[nodiscard]] static Array<uint8_t> GetRandomBytesArray(int32_t count);
};

}  // namespace Quiren::Common
