// `BidiSourceRun` and `BidiLevelList`: one input run of the bidi algorithm with its text and the
// explicit embeddings that enclose it. Plain values.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "base/core/Enum.h"
#include "base/core/String.h"

namespace Quiren {

#define QUIREN_BIDI_LEVEL(X) X(EmbedLtr, 0) X(EmbedRtl, 1)
QUIREN_ENUM(BidiLevel, QUIREN_BIDI_LEVEL)

// The directions of the enclosing embeddings, outermost first. A value other than `EmbedLtr` or
// `EmbedRtl` is stored, and refused when the algorithm loads the run.
class BidiLevelList {
public:
    BidiLevelList() = default;
    explicit BidiLevelList(std::vector<BidiLevel> levels) : levels_(std::move(levels)) {}

    [[nodiscard]] int32_t Length() const noexcept { return static_cast<int32_t>(levels_.size()); }
    // An index outside the list raises the index-out-of-range error.
    [[nodiscard]] BidiLevel operator[](int32_t index) const;
    [[nodiscard]] bool Equals(const BidiLevelList& other) const noexcept { return levels_ == other.levels_; }
    friend bool operator==(const BidiLevelList& a, const BidiLevelList& b) noexcept { return a.Equals(b); }
    [[nodiscard]] int32_t GetHashCode() const noexcept;

private:
    std::vector<BidiLevel> levels_;
};

struct BidiSourceRun {
    explicit BidiSourceRun(const String& text, BidiLevelList levels = BidiLevelList(),
                           bool useHebrewNumberSeparators = true, bool ignoreBidiTypeET = false)
        : Text(text),
          Levels(std::move(levels)),
          UseHebrewNumberSeparators(useHebrewNumberSeparators),
          IgnoreBidiTypeET(ignoreBidiTypeET) {}
    BidiSourceRun(const String& text, bool useHebrewNumberSeparators, bool ignoreBidiTypeET)
        : BidiSourceRun(text, BidiLevelList(), useHebrewNumberSeparators, ignoreBidiTypeET) {}

    // In logical order, or in display order when the algorithm is told the input is visual.
    String Text;
    BidiLevelList Levels;
    // "+", "-" and "/" between two numbers may join them.
    bool UseHebrewNumberSeparators = true;
    // In a right-to-left paragraph the run's European terminators count as other neutrals.
    bool IgnoreBidiTypeET = false;
};

}  // namespace Quiren
