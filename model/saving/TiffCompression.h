// The compression of TIFF page images.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_TIFF_COMPRESSION(X) X(None, 0) X(Rle, 1) X(Lzw, 2) X(Ccitt3, 3) X(Ccitt4, 4)
QUIREN_ENUM(TiffCompression, QUIREN_TIFF_COMPRESSION)

}  // namespace Quiren::Tarnel::Saving
