#include "text/unicode/BidiCharacterMirrorResolver.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Quiren {

namespace {

// (a, b, false) pairs a with b; (a, b, true) pairs a with a + 1, a + 2 with a + 3, ... up to b.
struct MirrorSpan {
    char16_t first;
    char16_t second;
    bool inPairs;
};

constexpr MirrorSpan kMirrorSpans[] = {
    {0x0028, 0x0029, false}, {0x003C, 0x003E, false}, {0x005B, 0x005D, false}, {0x007B, 0x007D, false},
    {0x00AB, 0x00BB, false}, {0x0F3A, 0x0F3D, true},  {0x169B, 0x169C, false}, {0x2039, 0x203A, false},
    {0x2045, 0x2046, false}, {0x207D, 0x207E, false}, {0x208D, 0x208E, false}, {0x2208, 0x220B, false},
    {0x2209, 0x220C, false}, {0x220A, 0x220D, false}, {0x2215, 0x29F5, false}, {0x223C, 0x223D, false},
    {0x2243, 0x22CD, false}, {0x2252, 0x2255, true},  {0x2264, 0x226B, true},  {0x226E, 0x228B, true},
    {0x228F, 0x2292, true},  {0x2298, 0x29B8, false}, {0x22A2, 0x22A3, false}, {0x22A6, 0x2ADE, false},
    {0x22A8, 0x2AE4, false}, {0x22A9, 0x2AE3, false}, {0x22AB, 0x2AE5, false}, {0x22B0, 0x22B7, true},
    {0x22C9, 0x22CC, true},  {0x22D0, 0x22D1, false}, {0x22D6, 0x22ED, true},  {0x22F0, 0x22F1, false},
    {0x22F2, 0x22FA, false}, {0x22F3, 0x22FB, false}, {0x22F4, 0x22FC, false}, {0x22F6, 0x22FD, false},
    {0x22F7, 0x22FE, false}, {0x2308, 0x230B, true},  {0x2329, 0x232A, false}, {0x2768, 0x2775, true},
    {0x27C3, 0x27C6, true},  {0x27C8, 0x27C9, false}, {0x27D5, 0x27D6, false}, {0x27DD, 0x27DE, false},
    {0x27E2, 0x27EF, true},  {0x2983, 0x298C, true},  {0x298D, 0x2990, false}, {0x298E, 0x298F, false},
    {0x2991, 0x2998, true},  {0x29C0, 0x29C1, false}, {0x29C4, 0x29C5, false}, {0x29CF, 0x29D2, true},
    {0x29D4, 0x29D5, false}, {0x29D8, 0x29DB, true},  {0x29F8, 0x29F9, false}, {0x29FC, 0x29FD, false},
    {0x2A2B, 0x2A2E, true},  {0x2A34, 0x2A35, false}, {0x2A3C, 0x2A3D, false}, {0x2A64, 0x2A65, false},
    {0x2A79, 0x2A7A, false}, {0x2A7D, 0x2A84, true},  {0x2A8B, 0x2A8C, false}, {0x2A91, 0x2A9C, true},
    {0x2AA1, 0x2AA2, false}, {0x2AA6, 0x2AAD, true},  {0x2AAF, 0x2AB0, false}, {0x2AB3, 0x2AB4, false},
    {0x2ABB, 0x2AC6, true},  {0x2ACD, 0x2AD6, true},  {0x2AEC, 0x2AED, false}, {0x2AF9, 0x2AFA, false},
    {0x2E02, 0x2E05, true},  {0x2E09, 0x2E0A, false}, {0x2E0C, 0x2E0D, false}, {0x2E1C, 0x2E1D, false},
    {0x2E20, 0x2E29, true},  {0x3008, 0x3011, true},  {0x3014, 0x301B, true},  {0xFE59, 0xFE5E, true},
    {0xFE64, 0xFE65, false}, {0xFF08, 0xFF09, false}, {0xFF1C, 0xFF1E, false}, {0xFF3B, 0xFF3D, false},
    {0xFF5B, 0xFF5D, false}, {0xFF5F, 0xFF60, false}, {0xFF62, 0xFF63, false},
};

// Both directions of every pair, sorted by the first unit.
const std::vector<std::pair<char16_t, char16_t>>& MirrorTable() {
    static const auto* table = [] {
        auto* pairs = new std::vector<std::pair<char16_t, char16_t>>();
        auto add = [pairs](char16_t a, char16_t b) {
            pairs->emplace_back(a, b);
            pairs->emplace_back(b, a);
        };
        for (const MirrorSpan& span : kMirrorSpans) {
            if (!span.inPairs) {
                add(span.first, span.second);
                continue;
            }
            for (int32_t ch = span.first; ch < span.second; ch += 2)
                add(static_cast<char16_t>(ch), static_cast<char16_t>(ch + 1));
        }
        std::sort(pairs->begin(), pairs->end());
        return pairs;
    }();
    return *table;
}

}  // namespace

char16_t BidiCharacterMirrorResolver::GetBidiCharacterMirror(char16_t ch) noexcept {
    const auto& table = MirrorTable();
    auto it =
        std::lower_bound(table.begin(), table.end(), ch,
                         [](const std::pair<char16_t, char16_t>& p, char16_t c) { return p.first < c; });
    return it != table.end() && it->first == ch ? it->second : ch;
}

}  // namespace Quiren
