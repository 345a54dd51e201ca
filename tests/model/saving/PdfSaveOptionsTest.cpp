#include "model/saving/PdfSaveOptions.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

TEST(PdfSaveOptionsTest, ComplianceMapsToVersionAndLevels) {
    struct Row {
        PdfCompliance compliance;
        PdfComplianceInfo info;
        bool structure;
    };
    const Row rows[] = {
        {PdfCompliance::Pdf17, {0, 0, 0}, false},   {PdfCompliance::Pdf20, {1, 0, 0}, false},
        {PdfCompliance::PdfA1a, {0, 2, 0}, true},   {PdfCompliance::PdfA1b, {0, 1, 0}, false},
        {PdfCompliance::PdfA2a, {0, 4, 0}, true},   {PdfCompliance::PdfA2u, {0, 3, 0}, false},
        {PdfCompliance::PdfA3a, {0, 6, 0}, true},   {PdfCompliance::PdfA3u, {0, 5, 0}, false},
        {PdfCompliance::PdfA4, {1, 7, 0}, false},   {PdfCompliance::PdfA4f, {1, 8, 0}, false},
        {PdfCompliance::PdfA4Ua2, {1, 7, 2}, true}, {PdfCompliance::PdfUa1, {0, 0, 1}, true},
        {PdfCompliance::PdfUa2, {1, 0, 2}, true},
    };
    static_assert(std::size(rows) == 13);
    auto options = MakeRef<PdfSaveOptions>();
    EXPECT_EQ(options->Compliance(), PdfCompliance::Pdf17);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.compliance));
        options->SetCompliance(row.compliance);
        EXPECT_EQ(options->ComplianceInfo(), row.info);
        EXPECT_EQ(options->ExportDocumentStructureActual(), row.structure);
    }
    options->SetCompliance(static_cast<PdfCompliance>(13));
    try {
        (void)options->ComplianceInfo();
        ADD_FAILURE() << "13 accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"compliance");
    }
}

TEST(PdfSaveOptionsTest, StructureOptionStandsWhenComplianceAsksNothing) {
    auto options = MakeRef<PdfSaveOptions>();
    options->SetExportDocumentStructure(true);
    EXPECT_TRUE(options->ExportDocumentStructureActual());
    EXPECT_TRUE(options->IsShapingSupported());
    EXPECT_EQ(options->SaveFormat(), SaveFormat::Pdf);
}

TEST(PdfSaveOptionsTest, DownsampleOptionsAreNeverNull) {
    auto options = MakeRef<PdfSaveOptions>();
    DownsampleOptions* defaults = options->DownsampleOptions();
    EXPECT_TRUE(defaults->DownsampleImages());
    EXPECT_EQ(defaults->Resolution(), 220);
    EXPECT_EQ(defaults->ResolutionThreshold(), 0);
    EXPECT_THROW(defaults->SetResolution(0), ArgumentOutOfRangeException);
    EXPECT_THROW(defaults->SetResolutionThreshold(-1), ArgumentOutOfRangeException);
    options->SetDownsampleOptions(nullptr);
    ASSERT_NE(options->DownsampleOptions(), nullptr);
    EXPECT_EQ(options->DownsampleOptions()->Resolution(), 220);
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
