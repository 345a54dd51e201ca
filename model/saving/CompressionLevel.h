// How hard a package writer compresses; the writer turns it into a deflate level (5, 9, 3, 1).
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_COMPRESSION_LEVEL(X) X(Normal, 0) X(Maximum, 1) X(Fast, 2) X(SuperFast, 3)
QUIREN_ENUM(CompressionLevel, QUIREN_COMPRESSION_LEVEL)

}  // namespace Quiren::Tarnel::Saving
