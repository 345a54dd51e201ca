// The parsed hyperlinks document property of Word binary documents: hyperlink targets by key,
// grouped by sub-document.
//
// Hostile input: the element count is bounded by what the bytes can hold before any loop or
// allocation, each string's count is checked against the bytes left, and hyperlinks that would
// fall past the last sub-document kind are dropped. A property cut short inside a hyperlink raises
// the end-of-stream error.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "base/core/String.h"
#include "formats/wordml/SubDocType.h"

namespace Quiren::IO {
class BinaryReader;
}

namespace Quiren::Tarnel::WordML {

class Hlinks {
public:
    // Every typed value takes at least 8 bytes (type, padding and a 32-bit value or count).
    static constexpr int64_t kMinValueBytes = 8;
    static constexpr int32_t kValuesPerHyperlink = 6;

    explicit Hlinks(std::span<const uint8_t> property);

    // Null when the slot is empty or has no such key.
    [[nodiscard]] String GetLink(SubDocType subDocument, int32_t key) const;

    // One typed 32-bit value: type and padding ignored.
    static int32_t ReadVT_I4(IO::BinaryReader& reader);
    // One typed string: a count of code units with the terminator, the units, padding to 4 bytes.
    static String ReadVtString(IO::BinaryReader& reader);

private:
    std::array<std::unique_ptr<std::map<int32_t, String>>, kSubDocTypeCount> slots_;
};

}  // namespace Quiren::Tarnel::WordML
