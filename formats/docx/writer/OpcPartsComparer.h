// The order of the entries of a saved package: the content types, the package relationships and the
// main document first, so that a reader streaming the archive meets them before anything else; the
// other parts after them by ordinal comparison of their names.
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::Docx {

class OpcPartsComparer {
public:
    OpcPartsComparer() = delete;

    // Negative, zero or positive as `x` goes before, with or after `y`. A null name goes first.
    [[nodiscard]] static int32_t Compare(const String& x, const String& y) noexcept;
    // The "less" form the package's part collection takes.
    [[nodiscard]] static bool Less(const String& x, const String& y) noexcept { return Compare(x, y) < 0; }
};

}  // namespace Quiren::Tarnel::Docx
