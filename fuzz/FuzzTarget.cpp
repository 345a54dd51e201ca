#include "fuzz/FuzzTarget.h"

#include "base/platform/CultureServicesPal.h"
#include "fields/merge/MergeFieldTypes.h"
#include "fields/reference/ReferenceFieldTypes.h"
#include "fields/toc/TocFieldTypes.h"
#include "formats/BuiltInFormats.h"
#include "model/document/BuiltInStyles.h"
#include "model/formatting/pagesetup/PageBorderArt.h"
#include "model/revisions/RevisionTracker.h"

namespace Quiren::Fuzz {

void Initialize() {
    Common::CultureServicesPal::RegisterCultureServices();
    Tarnel::RegisterBuiltInFormats();
    Tarnel::Fields::RegisterReferenceFieldTypes();
    Tarnel::Fields::RegisterTocFieldTypes();
    Tarnel::Fields::RegisterMergeFieldTypes();
    Tarnel::Revisions::RegisterRevisionTracking();
    // The embedded resources the module entry registers: loads reach the built-in styles.
    Tarnel::PageBorderArtRepository::RegisterResources();
    Tarnel::BuiltInStyles::RegisterResources();
}

}  // namespace Quiren::Fuzz
