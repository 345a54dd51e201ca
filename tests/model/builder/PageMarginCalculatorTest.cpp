#include "model/builder/PageMarginCalculator.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/SectPr.h"
#include "model/settings/DocPr.h"

namespace Quiren::Tarnel {
namespace {

using Side = PageMarginCalculator::PageSide;

TEST(PageMarginCalculatorTest, GutterAndMirroringByPageMode) {
    struct Row {
        const char* label;
        MultiplePagesType mode;
        Orientation orientation;
        bool oddPage;
        int32_t left, right, top, bottom;  // margins with gutter
    };
    // Margins: left 100, right 200, top 300, bottom 400; gutter 10.
    const Row rows[] = {
        {"normal", MultiplePagesType::Normal, Orientation::Portrait, false, 110, 200, 300, 400},
        {"mirrored odd", MultiplePagesType::MirrorMargins, Orientation::Portrait, true, 110, 200, 300, 400},
        {"mirrored even", MultiplePagesType::MirrorMargins, Orientation::Portrait, false, 200, 110, 300, 400},
        {"two per sheet portrait odd", MultiplePagesType::TwoPagesPerSheet, Orientation::Portrait, true, 100,
         200, 410, 300},
        {"two per sheet portrait even", MultiplePagesType::TwoPagesPerSheet, Orientation::Portrait, false,
         100, 200, 300, 410},
        {"book fold landscape odd", MultiplePagesType::BookFoldPrinting, Orientation::Landscape, true, 210,
         100, 310, 400},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        auto section = SectPr::Create();
        section->SetLeftMargin(100);
        section->SetRightMargin(200);
        section->SetTopMargin(-300);
        section->SetBottomMargin(400);
        section->SetGutter(10);
        section->SetOrientation(row.orientation);
        Settings::DocPr settings(nullptr);
        settings.SetMultiplePages(row.mode);
        // The book fold row is turned against the first section.
        const Orientation first =
            row.mode == MultiplePagesType::BookFoldPrinting ? Orientation::Portrait : row.orientation;
        PageMarginCalculator calculator(*section, settings, first);
        EXPECT_EQ(calculator.GetMarginWithGutter(Side::Left, row.oddPage), row.left);
        EXPECT_EQ(calculator.GetMarginWithGutter(Side::Right, row.oddPage), row.right);
        EXPECT_EQ(calculator.GetMarginWithGutter(Side::Top, row.oddPage), row.top);
        EXPECT_EQ(calculator.GetMarginWithGutter(Side::Bottom, row.oddPage), row.bottom);
    }
}

TEST(PageMarginCalculatorTest, UnknownSideFails) {
    auto section = SectPr::Create();
    Settings::DocPr settings(nullptr);
    PageMarginCalculator calculator(*section, settings, Orientation::Portrait);
    try {
        (void)calculator.GetMarginWithGutter(static_cast<Side>(4), true);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unexpected page side value.");
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
