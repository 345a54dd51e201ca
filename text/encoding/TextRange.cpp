#include "text/encoding/TextRange.h"

#include <algorithm>

#include <limits>

namespace Quiren {

namespace {
constexpr uint8_t FoldCase(uint8_t c) noexcept {
    return c >= 'A' && c <= 'Z' ? static_cast<uint8_t>(c + 32) : c;
}

constexpr int32_t kNoLimit = std::numeric_limits<int32_t>::max();
constexpr const char* kTags[] = {"title", "body",   "table", "tr", "td", "th",
                                 "font",  "center", "b",     "i",  "div"};
}  // namespace

std::vector<TextRange> TextRange::CreateIgnorableRanges() {
    std::vector<TextRange> ranges;
    ranges.emplace_back("\"data:image", "\"", std::vector<std::string>{"base64"});
    ranges.emplace_back("<script", "script>", std::vector<std::string>{"type=", "\"text/javascript\""});
    ranges.emplace_back("<style", "style>", std::vector<std::string>{"type=", "\"text/css\""});
    for (const char* tag : kTags) {
        ranges.emplace_back(std::string("<") + tag, ">");
        ranges.emplace_back(std::string("</") + tag, ">");
    }
    return ranges;
}

int32_t TextRange::IndexOf(std::span<const uint8_t> buffer, std::string_view pattern, int32_t from,
                           int32_t limit) noexcept {
    int64_t size = static_cast<int64_t>(buffer.size());
    int64_t last = std::min<int64_t>(size, limit) - static_cast<int64_t>(pattern.size());
    if (pattern.empty() || from < 0)
        return -1;
    uint8_t first = FoldCase(static_cast<uint8_t>(pattern[0]));
    for (int64_t s = from; s <= last; ++s) {
        if (FoldCase(buffer[static_cast<size_t>(s)]) != first)
            continue;
        size_t j = 1;
        while (j < pattern.size() &&
               FoldCase(buffer[static_cast<size_t>(s) + j]) == FoldCase(static_cast<uint8_t>(pattern[j])))
            ++j;
        if (j == pattern.size())
            return static_cast<int32_t>(s);
    }
    return -1;
}

bool TextRange::Find(std::span<const uint8_t> block, int32_t from, uint64_t blockId) {
    endIndex_ = -1;
    // The first occurrence from an earlier `from` is still the first from here when it lies at or
    // after here, and "none" stays "none".
    bool memoUsable = memoBlock_ == blockId && memoFrom_ >= 0 && memoFrom_ <= from &&
                      (memoStart_ < 0 || memoStart_ >= from);
    if (!memoUsable) {
        memoBlock_ = blockId;
        memoFrom_ = from;
        memoStart_ = IndexOf(block, start_, from, kNoLimit);
    }
    startIndex_ = memoStart_;
    if (startIndex_ < 0)
        return false;
    return Evaluate(block, startIndex_);
}

bool TextRange::Evaluate(std::span<const uint8_t> block, int32_t start) {
    int32_t afterStart = start + static_cast<int32_t>(start_.size());
    for (const std::string& marker : required_) {
        int32_t position = IndexOf(block, marker, afterStart, kNoLimit);
        if (position < 0)
            return false;
        // The end marker must not begin before the required marker.
        if (IndexOf(block, end_, afterStart, position - 1 + static_cast<int32_t>(end_.size())) >= 0)
            return false;
    }
    endIndex_ = IndexOf(block, end_, afterStart, kNoLimit);
    return true;
}

bool TextRange::FindEnd(std::span<const uint8_t> block, int32_t from) {
    endIndex_ = IndexOf(block, end_, from, kNoLimit);
    return endIndex_ >= 0;
}

bool TextRange::IsBefore(const TextRange* other) const noexcept {
    if (!other || other->startIndex_ < 0)
        return startIndex_ >= 0;
    return startIndex_ < other->startIndex_;
}

}  // namespace Quiren
