// `TextRange`: a stretch of markup that charset detection leaves out of its sample (an inline
// base64 image, a script, a style sheet, a common HTML tag), found by a start marker, an end marker
// and markers required between them. Markers are ASCII and match ignoring ASCII letter case, as
// prefixes ("<b" also starts "<br" and "<body").
//
// A range is matched inside one block of bytes at a time: `StartIndex`/`EndIndex` are positions
// in the block last searched, -1 when not found. `Find` remembers its last answer for the block,
// so that scanning a block range by range stays linear.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Quiren {

class TextRange {
public:
    TextRange(std::string_view start, std::string_view end, std::vector<std::string> required = {})
        : start_(start), end_(end), required_(std::move(required)) {}

    // The ranges of the detector, in tie-breaking order.
    static std::vector<TextRange> CreateIgnorableRanges();

    // Looks for the start marker at or after `from`. The range fails when there is none, or when a
    // required marker is missing after it or comes only after the end marker. On success
    // `EndIndex` is the end marker's position after the start marker, or -1 when the block has
    // none (the range runs on into later blocks). `blockId` identifies the block for the memo.
    bool Find(std::span<const uint8_t> block, int32_t from, uint64_t blockId);
    // Looks only for the end marker, at or after `from`.
    bool FindEnd(std::span<const uint8_t> block, int32_t from);
    // True when this range starts before `other` (or `other` has no start and this one has).
    [[nodiscard]] bool IsBefore(const TextRange* other) const noexcept;
    [[nodiscard]] int32_t StartIndex() const noexcept { return startIndex_; }
    [[nodiscard]] int32_t EndIndex() const noexcept { return endIndex_; }
    // Just after the end marker; 0 when it was not found.
    [[nodiscard]] int32_t NextIndex() const noexcept {
        return endIndex_ < 0 ? 0 : endIndex_ + static_cast<int32_t>(end_.size());
    }

    // First position p with from <= p <= min(limit, size) - pattern size where the pattern
    // matches ignoring ASCII case, or -1. Public for the tests.
    static int32_t IndexOf(std::span<const uint8_t> buffer, std::string_view pattern, int32_t from,
                           int32_t limit) noexcept;

private:
    bool Evaluate(std::span<const uint8_t> block, int32_t start);

    std::string start_;
    std::string end_;
    std::vector<std::string> required_;
    int32_t startIndex_ = -1;
    int32_t endIndex_ = -1;
    // Memo of the last search of the start marker in block memoBlock_: from memoFrom_ the first
    // occurrence was memoStart_ (-1: none).
    uint64_t memoBlock_ = 0;
    int32_t memoFrom_ = -1;
    int32_t memoStart_ = -1;
};

}  // namespace Quiren
