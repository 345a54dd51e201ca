#include "fuzz/FuzzTarget.h"

#include "base/platform/CultureServicesPal.h"
#include "formats/BuiltInFormats.h"

namespace Quiren::Fuzz {

void Initialize() {
    Common::CultureServicesPal::RegisterCultureServices();
    Tarnel::RegisterBuiltInFormats();
}

}  // namespace Quiren::Fuzz
