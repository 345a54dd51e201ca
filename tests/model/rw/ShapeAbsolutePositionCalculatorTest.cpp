#include "model/rw/ShapeAbsolutePositionCalculator.h"

#include <gtest/gtest.h>

#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"
#include "model/formatting/pagesetup/PageSetup.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {
namespace {

using namespace Drawing;

TEST(ShapeAbsolutePositionCalculatorTest, AlignmentOrOffsetWithinTheTextArea) {
    auto doc = MakeRef<Document>();
    PageSetup* pageSetup = doc->FirstSection()->PageSetup();
    pageSetup->SetPageWidth(600);
    pageSetup->SetLeftMargin(100);
    pageSetup->SetRightMargin(100);
    pageSetup->SetPageHeight(800);
    pageSetup->SetTopMargin(50);
    pageSetup->SetBottomMargin(150);
    auto shape = MakeRef<Shape>(doc.Get());
    doc->FirstSection()->Body()->FirstParagraph()->AppendChild(shape);
    shape->SetWidth(100);
    shape->SetHeight(200);
    shape->SetLeft(130);
    shape->SetTop(40);

    const struct {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        double left, top;
    } cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
        {HorizontalAlignment::Inside, VerticalAlignment::Inside, 0, 0},
        {HorizontalAlignment::Center, VerticalAlignment::Center, 150, 200},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 300, 400},
        {HorizontalAlignment::Outside, VerticalAlignment::Outside, 300, 400},
        {HorizontalAlignment::None, VerticalAlignment::None, 130, 40},
    };
    for (const auto& c : cases) {
        shape->SetHorizontalAlignment(c.horizontal);
        shape->SetVerticalAlignment(c.vertical);
        EXPECT_EQ(ShapeAbsolutePositionCalculator::GetAbsoluteLeft(*shape), c.left);
        EXPECT_EQ(ShapeAbsolutePositionCalculator::GetAbsoluteTop(*shape), c.top);
    }
    // Relative to the page: the margin comes off, never below 0.
    shape->SetRelativeHorizontalPosition(RelativeHorizontalPosition::Page);
    shape->SetRelativeVerticalPosition(RelativeVerticalPosition::Page);
    EXPECT_EQ(ShapeAbsolutePositionCalculator::GetAbsoluteLeft(*shape), 30);
    EXPECT_EQ(ShapeAbsolutePositionCalculator::GetAbsoluteTop(*shape), 0);
}

}  // namespace
}  // namespace Quiren::Tarnel
