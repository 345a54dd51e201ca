// The main function of every GoogleTest executable. Start-up registrations that the module entry
// makes (formats, field types, ...) are made here too as the areas add them.
#include <gtest/gtest.h>

#include "base/platform/CultureServicesPal.h"
#include "fields/merge/MergeFieldTypes.h"
#include "fields/reference/ReferenceFieldTypes.h"
#include "fields/toc/TocFieldTypes.h"
#include "formats/BuiltInFormats.h"
#include "model/document/BuiltInStyles.h"
#include "model/formatting/pagesetup/PageBorderArt.h"
#include "model/revisions/RevisionTracker.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Quiren::Common::CultureServicesPal::RegisterCultureServices();
    Quiren::Tarnel::PageBorderArtRepository::RegisterResources();
    Quiren::Tarnel::BuiltInStyles::RegisterResources();
    Quiren::Tarnel::RegisterBuiltInFormats();
    Quiren::Tarnel::Fields::RegisterReferenceFieldTypes();
    Quiren::Tarnel::Fields::RegisterTocFieldTypes();
    Quiren::Tarnel::Fields::RegisterMergeFieldTypes();
    Quiren::Tarnel::Revisions::RegisterRevisionTracking();
    return RUN_ALL_TESTS();
}
