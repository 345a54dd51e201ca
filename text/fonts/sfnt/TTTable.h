// Base of the font tables that write themselves into an sfnt container.
#pragma once

#include "base/core/Array.h"
#include "base/core/MemoryStream.h"
#include "base/core/Object.h"

namespace Quiren::IO {
class BigEndianBinaryWriter;
}

namespace Quiren::Fonts {

// Each table class reads itself from a reader positioned at its first byte and writes back the
// same fields in the same order and widths; uninterpreted fields are held and written unchanged.
class TTTable : public Object {
public:
    virtual void Write(IO::BigEndianBinaryWriter& writer) const = 0;
    // A new stream holding what `Write` wrote, positioned at its end.
    [[nodiscard]] Ref<MemoryStream> ToMemoryStream() const;
    // The bytes `Write` writes: what `SfntBuilder::AddTable` takes.
    [[nodiscard]] ByteArray ToByteArray() const;
};

}  // namespace Quiren::Fonts
