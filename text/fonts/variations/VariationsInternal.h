// Bounds checks shared by the variation table readers.
#pragma once

#include <cstdint>

#include "base/core/Exceptions.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/StreamUtil.h"

namespace Quiren::Fonts::Detail {

// Counts and strides come from the file: the bytes they promise must be there before anything
// sized by them is allocated.
inline void EnsureVariationData(IO::BigEndianBinaryReader& reader, int64_t bytes) {
    if (bytes < 0 || !IO::StreamUtil::HasEnoughBytesToRead(reader.BaseStream(), bytes))
        throw EndOfStreamException();
}

}  // namespace Quiren::Fonts::Detail
