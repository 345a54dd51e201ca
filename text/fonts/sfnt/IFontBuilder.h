// The container writers a font's tables go through: plain sfnt and the other packagings.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/String.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Fonts {

class IFontBuilder {
public:
    virtual ~IFontBuilder() = default;
    virtual void SetSfntVersion(uint32_t version) = 0;
    // A tag already added raises the duplicate-key argument error and changes nothing.
    virtual void AddTable(const String& tag, const ByteArray& bytes) = 0;
    [[nodiscard]] virtual ByteArray WriteFileToByteArray() = 0;
    // Writes at the stream's position; the stream stays the caller's.
    virtual void WriteFileToStream(Stream* stream) = 0;
};

}  // namespace Quiren::Fonts
