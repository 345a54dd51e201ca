#include "fuzz/FuzzTarget.h"

#include "base/platform/CultureServicesPal.h"

namespace Quiren::Fuzz {

void Initialize() {
    Common::CultureServicesPal::RegisterCultureServices();
}

}  // namespace Quiren::Fuzz
