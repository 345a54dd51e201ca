// The name and version of this library, as files written by it and callers read them.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {

class BuildVersionInfo {
public:
    BuildVersionInfo() = delete;

    [[nodiscard]] static String Product() { return u"Quiren.Tarnel"; }
    [[nodiscard]] static String Version() { return u"26.6.0"; }
    // What a writer names as the generator or producer of its output: product and version.
    [[nodiscard]] static String ProducerText() { return Product() + String(u" ") + Version(); }
};

}  // namespace Quiren::Tarnel
