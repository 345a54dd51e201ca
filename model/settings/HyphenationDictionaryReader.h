// Reads a hyphenation dictionary file into its entry lines and the encoding they were read with.
//
// The first line (raw bytes up to the first CR or LF, leading CR and LF skipped, decoded as UTF-8,
// at most 250 characters) may name the encoding of the rest; when it names none the platform
// knows, the whole file is read as UTF-8 and that line is an entry like the others. A byte-order
// mark decides the decoding over anything else. Lines end with CR, LF or CR LF and are kept
// unchanged otherwise; undecodable bytes become U+FFFD.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {
class Encoding;
class Stream;
}  // namespace Quiren

namespace Quiren::Tarnel {

class HyphenationDictionaryReader {
public:
    // Dictionaries are pattern lists of a few megabytes at most; a larger input is refused rather
    // than read into memory.
    static constexpr int64_t kMaxDictionaryBytes = 64 * 1024 * 1024;
    // The longest first line that can still name an encoding.
    static constexpr int32_t kMaxEncodingNameLength = 250;

    HyphenationDictionaryReader();
    ~HyphenationDictionaryReader();

    // Reads the stream from its start (when it can seek) to its end. A stream longer than
    // kMaxDictionaryBytes raises the argument error "The hyphenation dictionary is too large.".
    void ReadPatterns(Stream& stream);
    // The same from bytes in memory.
    void ReadPatterns(std::span<const uint8_t> bytes);

    [[nodiscard]] const std::vector<String>& Patterns() const noexcept { return patterns_; }
    // The encoding the entries were read with; null before a read.
    [[nodiscard]] const Quiren::Encoding* Encoding() const noexcept { return encoding_.Get(); }

private:
    std::vector<String> patterns_;
    Ref<Quiren::Encoding> encoding_;
};

}  // namespace Quiren::Tarnel
