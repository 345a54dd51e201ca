#include "model/saving/FixedPageSaveOptions.h"

#include <gtest/gtest.h>

#include "base/core/Array.h"
#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/saving/XpsSaveOptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

TEST(FixedPageSaveOptionsTest, EqualsOnlyCompares) {
    auto options = MakeRef<PdfSaveOptions>();
    auto other = MakeRef<PdfSaveOptions>();
    auto stream = MemoryStream::Create();
    // Whatever it is handed, comparing leaves the layout export stream alone.
    EXPECT_FALSE(options->Equals(stream.Get()));
    EXPECT_FALSE(options->Equals(other.Get()));
    EXPECT_TRUE(options->Equals(options.Get()));
    EXPECT_EQ(options->LayoutExportStream(), nullptr);
    options->SetLayoutExportStreamInternal(stream);
    EXPECT_FALSE(options->Equals(nullptr));
    EXPECT_EQ(options->LayoutExportStream(), stream.Get());
}

TEST(FixedPageSaveOptionsTest, DefaultsAndChecks) {
    auto options = MakeRef<XpsSaveOptions>();
    EXPECT_TRUE(options->PageSet()->IsAll());
    EXPECT_EQ(options->JpegQuality(), 95);
    EXPECT_EQ(options->ColorMode(), ColorMode::Normal);
    EXPECT_TRUE(options->IsShapingSupported());
    EXPECT_FALSE(options->UseBookFoldPrintingSettings());
    EXPECT_THROW(options->SetJpegQuality(101), ArgumentOutOfRangeException);
    EXPECT_THROW(options->SetPageSet(nullptr), ArgumentNullException);
    EXPECT_EQ(options->JpegQuality(), 95);
}

TEST(FixedPageSaveOptionsTest, PageSetKeepsItsOrderAndDropsMissingPages) {
    EXPECT_EQ(PageSet::All()->GetPageIndices(3), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(PageSet(std::vector<int32_t>{2, 0, 7, 2}).GetPageIndices(3), (std::vector<int32_t>{2, 0, 2}));
    EXPECT_THROW(PageSet(std::vector<int32_t>{-1}), ArgumentOutOfRangeException);
    EXPECT_EQ(PageSet(Array<int32_t>{1, 0}).GetPageIndices(2), (std::vector<int32_t>{1, 0}));
    EXPECT_THROW(PageSet(Array<int32_t>()), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
