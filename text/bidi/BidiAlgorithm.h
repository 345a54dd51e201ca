// `BidiAlgorithm`: resolves the embedding levels of mixed-direction text given as source runs and
// cuts it into runs of equal level. The bidi algorithm with explicit embeddings and overrides but
// no isolates or bracket pairs, over UTF-16 code units, plus what a word processor needs: the
// embedding codes between source runs are generated here, Hebrew number separators join numbers
// only where the source run allows, European terminators may count as neutral in Arabic runs,
// optional visual-to-logical conversion, re-levelled number runs and display ordering.
//
// Nothing fails on text content: unbalanced or too deep embeddings are absorbed. Each call works
// on its own state, so any thread may call.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/String.h"
#include "text/bidi/BidiRun.h"
#include "text/bidi/BidiSourceRun.h"

namespace Quiren {

class BidiAlgorithm {
public:
    BidiAlgorithm() = delete;

    // The deepest levels explicit codes reach: a code that would go past them is ignored.
    static constexpr int32_t kMaxRtlEmbeddingStart = 60;  // RLE/RLO below this push, up to 61
    static constexpr int32_t kMaxLtrEmbeddingStart = 59;  // LRE/LRO below this push, up to 60

    // One source run of `text` with default members, logical input, logical output.
    static std::vector<BidiRun> Apply(const String& text, bool rightToLeft);
    // The runs in logical order, or in display order when `adjustNumbers` is set (number runs are
    // then also re-levelled to their surroundings). `visual`: the runs' texts are in display order
    // and are turned into logical order first. A `Levels` value other than 0 or 1 raises the
    // argument-out-of-range error naming "level".
    static std::vector<BidiRun> Apply(std::span<const BidiSourceRun> runs, bool rightToLeft, bool visual,
                                      bool adjustNumbers);

    // Whether a character of class R or AL comes before any of class L (false without either).
    static bool IsRtlParagraph(const String& text) noexcept;
    // Reorders the runs in place into left-to-right display order.
    static void ArrangeInVisualOrder(std::vector<BidiRun>& runs) { FlatternEmbeddingLevels(runs, 0); }
    // Reverses, from the highest level down, every stretch of runs at or above each level, then the
    // whole list when the lowest level and `baseLevel` differ in parity. Adjacent runs of the same
    // direction never swap.
    static void FlatternEmbeddingLevels(std::vector<BidiRun>& runs, int32_t baseLevel);
    // Cuts runs[start, start + count) into groups of adjacent runs of the same direction and puts
    // the groups in reverse order, each keeping its inner order.
    static void ReverseRuns(std::vector<BidiRun>& runs, int32_t start, int32_t count);
};

}  // namespace Quiren
