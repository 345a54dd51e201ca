#include "formats/BuiltInFormats.h"

namespace Quiren::Tarnel {

void RegisterBuiltInFormats() {
    // No format module is built yet: every reader, writer, fragment writer and probe slot stays
    // empty, so loads other than of empty streams fail as unsupported and saves as invalid
    // formats. Each module adds its registrations here as it lands.
}

}  // namespace Quiren::Tarnel
