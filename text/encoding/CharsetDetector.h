// `CharsetDetector`: guesses the encoding of text that arrives without one, from the start of a
// stream.
//
// It samples the stream twice from position 0: the raw first 3,072 bytes, and a filtered sample
// (no longer than the first block read) without the markup that would mislead the statistics
// (`TextRange`). A fixed list of recognizers scores the sample: our UTF-7 recognizer and ICU's
// (Unicode, ISO-2022, East Asian multi-byte and single-byte n-gram recognizers; the UTF-16 and
// UTF-32 ones see the raw bytes for their byte-order marks). The best score wins, the later
// recognizer in the list on a tie; with no match at all the answer is UTF-8, so it is never null.
// The stream's position is restored, also when detection fails.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/Object.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "text/encoding/Encoding.h"

namespace Quiren {

// One recognizer's verdict.
struct CharsetMatch {
    String name;             // charset name, e.g. "Shift_JIS", "windows-1252"
    String language;         // may be null
    int32_t confidence = 0;  // 0-100
};

class CharsetDetector {
public:
    // Bytes read per block, and the size of the raw sample.
    static constexpr int32_t kBlockSize = 3072;
    // The most the filtered read takes from the stream while skipping ignorable ranges: a range
    // left open (a "<div" without its ">") must not make detection read a huge stream to its end.
    // 1 MiB is far beyond any real tag or inline image at the start of a document.
    static constexpr int64_t kMaxFilteredReadAhead = 1 << 20;

    // The stream must be seekable (else the not-supported error of the stream). A charset name
    // without an encoding raises the lookup's error.
    static Ref<Encoding> Detect(Stream& stream);
    // The encoding of a match's charset name.
    static Ref<Encoding> GetEncoding(const CharsetMatch& match);

    // Recognizer inputs.
    [[nodiscard]] std::span<const uint8_t> GetRawInput() const noexcept { return raw_; }
    [[nodiscard]] int32_t GetRawLength() const noexcept { return static_cast<int32_t>(raw_.size()); }
    [[nodiscard]] std::span<const uint8_t> GetInputBytes() const noexcept { return input_; }
    [[nodiscard]] int32_t GetInputLen() const noexcept { return static_cast<int32_t>(input_.size()); }
    // Any byte of the filtered input at 0x80 or above.
    [[nodiscard]] bool HasC1Bytes() const noexcept { return c1Bytes_; }

    // The best match for these inputs, if any; for the tests and for callers that hold the bytes.
    CharsetDetector(std::vector<uint8_t> raw, std::vector<uint8_t> input);
    [[nodiscard]] bool DetectBest(CharsetMatch& best) const;

    // The filtered sample of a stream read from its current position.
    static std::vector<uint8_t> ReadStreamFiltered(Stream& stream, int32_t blockSize);

private:
    std::vector<uint8_t> raw_;
    std::vector<uint8_t> input_;
    bool c1Bytes_ = false;
};

}  // namespace Quiren
