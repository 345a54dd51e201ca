// The binary hyperlink record that the Word binary and RTF formats embed (in a hyperlink field's
// data and in object descriptions): an address written as a URL moniker, a location inside the
// target and the name of the frame to open it in.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel {

class Hyperlink {
public:
    // Flags of the record.
    static constexpr uint32_t kHasMoniker = 0x01;
    static constexpr uint32_t kIsAbsolute = 0x02;
    static constexpr uint32_t kHasLocation = 0x08;
    static constexpr uint32_t kHasFrameName = 0x80;
    // The longest text a 32-bit count can describe: a URL's count is in bytes, two per character
    // plus the terminator's two.
    static constexpr int32_t kMaxTextLength = (INT32_MAX - 2) / 2;

    // Null texts read as empty; empty parts are left out of the record.
    Hyperlink(const String& address, const String& subAddress, const String& target);

    // Writes the record at the stream's position. A text longer than kMaxTextLength raises
    // ArgumentOutOfRangeException naming it, before anything is written.
    void Write(Stream& stream) const;

private:
    String address_;
    String subAddress_;
    String target_;
};

}  // namespace Quiren::Tarnel
