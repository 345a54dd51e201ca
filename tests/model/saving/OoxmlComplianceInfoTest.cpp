#include "model/saving/OoxmlComplianceInfo.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

using C = OoxmlCompliance;

TEST(OoxmlComplianceInfoTest, GetComplianceTruthTable) {
    auto strictOptions = MakeRef<OoxmlSaveOptions>();
    strictOptions->SetCompliance(C::Iso29500_2008_Strict);
    auto defaultOptions = MakeRef<OoxmlSaveOptions>();
    auto strictRecord = MakeRef<OoxmlComplianceInfo>();
    strictRecord->MarkAsIsoStrict();
    auto extended = MakeRef<OoxmlComplianceInfo>();
    extended->SetIsDrawingExtensions(true);

    struct Row {
        const char* name;
        const OoxmlComplianceInfo* record;
        const OoxmlSaveOptions* options;
        C expected;
    };
    const Row rows[] = {
        {"nothing", nullptr, nullptr, C::Ecma376_2006},
        {"options only", nullptr, strictOptions.Get(), C::Iso29500_2008_Strict},
        {"default options, no record", nullptr, defaultOptions.Get(), C::Ecma376_2006},
        {"record wins over defaults", strictRecord.Get(), defaultOptions.Get(), C::Iso29500_2008_Strict},
        {"caller-set wins over record", extended.Get(), strictOptions.Get(), C::Iso29500_2008_Strict},
        {"record without options", strictRecord.Get(), nullptr, C::Iso29500_2008_Strict},
        {"extensions raise the first edition", extended.Get(), defaultOptions.Get(),
         C::Iso29500_2008_Transitional},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(OoxmlComplianceInfo::GetCompliance(row.record, row.options), row.expected);
    }
    // A caller-set first edition is raised too when the record notes extensions.
    auto ecma = MakeRef<OoxmlSaveOptions>();
    ecma->SetCompliance(C::Ecma376_2006);
    EXPECT_EQ(OoxmlComplianceInfo::GetCompliance(extended.Get(), ecma.Get()), C::Iso29500_2008_Transitional);
}

TEST(OoxmlComplianceInfoTest, ExtensionVersions) {
    OoxmlComplianceInfo record;
    EXPECT_FALSE(record.IsDocxExtensions());
    record.SetIsDocxExtensions(true);
    EXPECT_EQ(record.MsWordExtensionsVersion(), 14);
    EXPECT_EQ(record.Compliance(), C::Iso29500_2008_Transitional);
    record.SetIsDocxExtensions(false);
    EXPECT_EQ(record.MsWordExtensionsVersion(), 12);
    EXPECT_FALSE(record.IsDocxExtensions());

    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->ComplianceInfo(), nullptr);
    EXPECT_EQ(doc->Compliance(), C::Ecma376_2006);
    OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(*doc, 12);
    ASSERT_NE(doc->ComplianceInfo(), nullptr);
    EXPECT_EQ(doc->Compliance(), C::Ecma376_2006);
    OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(*doc, 15);
    OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(*doc, 14);
    EXPECT_EQ(doc->ComplianceInfo()->MsWordExtensionsVersion(), 15);
    EXPECT_EQ(doc->Compliance(), C::Iso29500_2008_Transitional);
    OoxmlComplianceInfo::MarkAsHasDrawingExtensions(*doc);
    EXPECT_TRUE(doc->ComplianceInfo()->IsDrawingExtensions());
    EXPECT_EQ(doc->Clone()->ComplianceInfo()->MsWordExtensionsVersion(), 15);

    for (int32_t version : {9, 10, 11, 12, 13, 14, 15, 16, 17})
        EXPECT_EQ(OoxmlComplianceInfo::MsWordVersionFromCompatibilityMode(version),
                  version == 11 || version == 12 || version == 14 || version == 15 ? version : 0);
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
