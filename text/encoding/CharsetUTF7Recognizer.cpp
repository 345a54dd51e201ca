#include "text/encoding/CharsetUTF7Recognizer.h"

#include <cmath>

namespace Quiren {

namespace {
bool IsBase64RunByte(uint8_t c) noexcept {
    return c <= 0x08 || c == 0x0B || c == 0x0C || (c >= 0x0E && c <= 0x1F) || c == 0x2B ||
           (c >= 0x30 && c <= 0x39) || (c >= 0x41 && c <= 0x5A) || c == 0x5C || (c >= 0x61 && c <= 0x7A) ||
           c == 0x7E || c == 0x7F;
}

bool IsDirect(uint8_t c) noexcept {
    return (c >= 0x27 && c <= 0x29) || (c >= 0x2C && c <= 0x3A) || c == 0x3F || (c >= 0x41 && c <= 0x5A) ||
           (c >= 0x61 && c <= 0x7A) || c == 0x09 || c == 0x0A || c == 0x0D || c == 0x20;
}

bool IsOptional(uint8_t c) noexcept {
    return (c >= 0x21 && c <= 0x26) || c == 0x2A || c == 0x3B || c == 0x3C || c == 0x3E || c == 0x40 ||
           c == 0x5B || (c >= 0x5D && c <= 0x5F) || (c >= 0x7B && c <= 0x7D);
}

struct Counts {
    int32_t prohibited = 0;
    int32_t base64Runs = 0;
    int32_t badPlus = 0;
    int32_t direct = 0;
    int32_t optional = 0;
    int32_t invalid = 0;
};

Counts Classify(std::span<const uint8_t> input) noexcept {
    Counts counts;
    size_t i = 0;
    while (i < input.size()) {
        uint8_t c = input[i++];
        if (c == 0x3D || c == 0x5C || c == 0x7E) {
            ++counts.prohibited;
        } else if (c == 0x2B) {
            // The run ends at the end of the input or at '-', CR or LF; any byte outside the set
            // before that makes the plus a stray one. The ending byte goes with the plus.
            bool run = true;
            while (i < input.size()) {
                uint8_t next = input[i++];
                if (next == 0x2D || next == 0x0D || next == 0x0A)
                    break;
                if (!IsBase64RunByte(next)) {
                    run = false;
                    break;
                }
            }
            ++(run ? counts.base64Runs : counts.badPlus);
        } else if (IsDirect(c)) {
            ++counts.direct;
        } else if (IsOptional(c)) {
            ++counts.optional;
        } else {
            ++counts.invalid;
        }
    }
    return counts;
}
}  // namespace

std::optional<CharsetMatch> CharsetUTF7Recognizer::Match(const CharsetDetector& detector) {
    std::span<const uint8_t> raw = detector.GetRawInput();
    bool signature = raw.size() >= 3 && raw[0] == '+' && raw[1] == '/' && raw[2] == 'v';
    std::span<const uint8_t> input = detector.GetInputBytes();
    Counts counts = Classify(input);
    int32_t good = counts.base64Runs + counts.direct;
    int32_t bad = counts.invalid + counts.badPlus;
    int32_t badPercent = 0;
    if (!input.empty()) {
        // In single precision, as the scores were tuned that way; the value lies in [0, 100].
        float ratio = static_cast<float>(bad) / static_cast<float>(input.size()) * 100.0f;
        badPercent = static_cast<int32_t>(std::lrint(std::trunc(ratio)));
    }
    int32_t confidence = 0;
    if (signature && bad == 0)
        confidence = 100;
    else if (signature && good > bad * 10)
        confidence = 80;
    else if (!signature && counts.base64Runs == 0)
        confidence = 0;
    else if (good > 3 && counts.base64Runs > 3 && bad == 0)
        confidence = 100;
    else if (badPercent > 30)
        confidence = 10;
    else if (counts.direct > 3 && counts.base64Runs > 3)
        confidence = 50 - badPercent;
    confidence -= 10 * (counts.prohibited + counts.optional);
    if (confidence <= 0)
        return std::nullopt;
    return CharsetMatch{GetName(), String(), confidence};
}

}  // namespace Quiren
