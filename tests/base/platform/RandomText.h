// Seeded random text for the hostile-input tests: reproducible, no library generator needed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quiren::Testing {

// Up to maxLength - 1 units drawn from the alphabet; advances the seed.
inline std::u16string RandomText(uint32_t& seed, std::u16string_view alphabet, int maxLength) {
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    std::u16string text;
    int length = static_cast<int>(next() % static_cast<uint32_t>(maxLength));
    for (int i = 0; i < length; ++i)
        text.push_back(alphabet[next() % alphabet.size()]);
    return text;
}

}  // namespace Quiren::Testing
