// The library's product name and version, as output files name their producer.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {

class BuildVersionInfo {
public:
    [[nodiscard]] static String Product() { return u"Quiren Tarnel"; }
    [[nodiscard]] static String Version() { return u"26.6.0"; }
    // "Quiren Tarnel 26.6.0": what a writer puts as the generator or producer of its output.
    [[nodiscard]] static String ProducerText() { return u"Quiren Tarnel 26.6.0"; }
};

}  // namespace Quiren::Tarnel
