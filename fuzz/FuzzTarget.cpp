#include "fuzz/FuzzTarget.h"

#include "base/platform/CultureServicesPal.h"
#include "formats/BuiltInFormats.h"
#include "model/document/BuiltInStyles.h"
#include "model/formatting/pagesetup/PageBorderArt.h"
#include "model/revisions/RevisionTracker.h"

namespace Quiren::Fuzz {

void Initialize() {
    Common::CultureServicesPal::RegisterCultureServices();
    Tarnel::RegisterBuiltInFormats();
    Tarnel::Revisions::RegisterRevisionTracking();
    // The embedded resources the module entry registers: loads reach the built-in styles.
    Tarnel::PageBorderArtRepository::RegisterResources();
    Tarnel::BuiltInStyles::RegisterResources();
}

}  // namespace Quiren::Fuzz
