#include "base/util/ConvertUtilCore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/drawing/Point.h"
#include "base/drawing/PointF.h"
#include "base/drawing/Rectangle.h"
#include "base/drawing/RectangleF.h"
#include "base/drawing/Size.h"
#include "base/drawing/SizeF.h"

namespace Quiren {
namespace {

using C = ConvertUtilCore;
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
TEST(ConvertUtilCoreTest, IntegerConversionsRoundAsStated) {
    struct Case {
        const char* label;
        int32_t actual;
        int32_t expected;
    } cases[] = {
        {"PointToTwip 0.025 ties to even", C::PointToTwip(0.025), 0},
        {"PointToTwip 0.075 ties to even", C::PointToTwip(0.075), 2},
        {"PointToTwip overflow", C::PointToTwip(107374182.375), kMin},
        {"PointToHalfPoint 10.25 away", C::PointToHalfPoint(10.25), 21},
        {"PointToHalfPoint -10.25 away", C::PointToHalfPoint(-10.25), -21},
        {"PointToPixelInt 0.75", C::PointToPixelInt(0.75), 1},
        {"PointToPixelInt NaN", C::PointToPixelInt(std::numeric_limits<double>::quiet_NaN()), kMin},
        {"PointToPixelIntCeiling 0", C::PointToPixelIntCeiling(0.0), 1},
        {"PointToPixelIntCeiling -5", C::PointToPixelIntCeiling(-5.0), 1},
        {"PointToPixelIntCeiling 7.6", C::PointToPixelIntCeiling(7.6), 11},
        {"PointToPixelIntTruncate", C::PointToPixelIntTruncate(-7.6, 96), -10},
        {"PointToEmu 1.0", C::PointToEmu(1.0), 12700},
        {"TwipToEmu 1", C::TwipToEmu(1), 635},
        {"EmuToTwip 317", C::EmuToTwip(317), 0},
        {"EmuToTwip 318", C::EmuToTwip(318), 1},
        {"MmToEmu 1", C::MmToEmu(1.0), 36000},
        {"CmToEmu 1 goes through twips", C::CmToEmu(1), 360045},
        {"LisToTwipRoundingUp 70", C::LisToTwipRoundingUp(70), 2},
        {"LisToTwipRoundingUp 100", C::LisToTwipRoundingUp(100), 2},
        {"LisToTwipRoundingUp -70", C::LisToTwipRoundingUp(-70), 0},
        {"LiToTwip -70", C::LiToTwip(-70), -1},
        {"DoubleToFixed 1.5", C::DoubleToFixed(1.5), 98304},
        {"DoubleToFixed 40000", C::DoubleToFixed(40000), 2147483647},
        {"DoubleToFixed -32768", C::DoubleToFixed(-32768), kMin},
        {"DoubleToFixed -40000", C::DoubleToFixed(-40000), kMin},
        {"DoubleToFixed NaN", C::DoubleToFixed(std::numeric_limits<double>::quiet_NaN()), kMin},
        {"PixelToTwip 1", C::PixelToTwip(1.0), 15},
        {"EightsPointToTwip 1", C::EightsPointToTwip(1), 2},
        {"LiToLiRoundedByPixels", C::LiToLiRoundedByPixels(1000, 96), 750},
        {"PointToLi int wraps", C::PointToLi(3000000), -1294967296},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(ConvertUtilCoreTest, DoubleConversionsUseTheStatedConstants) {
    EXPECT_EQ(C::EmuToMillimeter(36000), 0.9999999999999998);
    EXPECT_EQ(C::EmuToMillimeter(36000.0f), 1.0f);
    EXPECT_EQ(C::CeilingTwipsToEmus(1), 635);
    EXPECT_EQ(C::CeilingTwipsToEmus(635), 635);
    EXPECT_EQ(C::CeilingTwipsToEmus(636), 1270);
    EXPECT_EQ(C::FixedToDouble(98304), 1.5);
    EXPECT_DOUBLE_EQ(C::DmlAnglesToDegrees(C::DegreesToDmlAngles(45)), 45);
    EXPECT_EQ(C::PixelToEmu(96), 914400);
    EXPECT_FLOAT_EQ(C::LiToLine(12000), 1.0f);
}

using namespace Quiren::Drawing;

// The components of a geometry value, so that results of every shape fit one table.
std::vector<double> Parts(const Size& s) {
    return {double(s.Width), double(s.Height)};
}
std::vector<double> Parts(const SizeF& s) {
    return {s.Width, s.Height};
}
std::vector<double> Parts(const Point& p) {
    return {double(p.X), double(p.Y)};
}
std::vector<double> Parts(const PointF& p) {
    return {p.X, p.Y};
}
std::vector<double> Parts(const Rectangle& r) {
    return {double(r.X), double(r.Y), double(r.Width), double(r.Height)};
}
std::vector<double> Parts(const RectangleF& r) {
    return {r.X, r.Y, r.Width, r.Height};
}

TEST(ConvertUtilCoreTest, GeometryFormsConvertEachComponentByTheScalarRule) {
    struct Case {
        const char* label;
        std::vector<double> actual;
        std::vector<double> expected;
    } cases[] = {
        {"PointToPixelIntCeiling size: dpiX, dpiY, at least 1",
         Parts(C::PointToPixelIntCeiling(SizeF{7.5f, -3.0f}, 2.0f, 96, 192)),
         {20, 1}},
        {"PointToPixelIntCeiling rectangle: edges at least 0, built from edges",
         Parts(C::PointToPixelIntCeiling(RectangleF{-3, 1.6f, 9, 3}, 2.0f, 96, 48)),
         {0, 3, 16, 4}},
        {"PointToPixelInt size: ties to even, at least 1",
         Parts(C::PointToPixelInt(SizeF{1.125f, 0.1f}, 1.0f, 96, 96)),
         {2, 1}},
        {"PointToPixelInt size: dpiY", Parts(C::PointToPixelInt(SizeF{1.125f, 3.75f}, 1.0f, 96, 48)), {2, 2}},
        {"InchToTwip size", Parts(C::InchToTwip(1.5, -0.25)), {2160, -360}},
        {"MmToTwip size", Parts(C::MmToTwip(10, 25.4)), {567, 1440}},
        {"PointToEmu rectangle",
         Parts(C::PointToEmu(RectangleF{1, 2, 0.5f, 0.25f})),
         {12700, 25400, 6350, 3175}},
        {"PointToEmu size", Parts(C::PointToEmu(SizeF{0.5f, 2})), {6350, 25400}},
        {"EmuToPoint rectangle",
         Parts(C::EmuToPoint(RectangleF{12700, 6350, 25400, 1})),
         {1, 0.5, 2, static_cast<float>(1.0 / 12700)}},
        {"MmToEmu rectangle", Parts(C::MmToEmu(RectangleF{1, 2, 1, 0.5f})), {36000, 72000, 36000, 18000}},
        {"PointToLi rectangle: ties to even",
         Parts(C::PointToLi(RectangleF{1.5f, 0.0625f, 2, -0.0078125f})),
         {1500, 62, 2000, -8}},
        {"PointToLi point", Parts(C::PointToLi(PointF{0.1875f, 3})), {188, 3000}},
        {"LiToPoint rectangle",
         Parts(C::LiToPoint(Rectangle{1500, -250, 1, 0})),
         {1.5, -0.25, 1.0f / 1000.0f, 0}},
        {"LiToPoint point", Parts(C::LiToPoint(Point{500, 12000})), {0.5, 12}},
        {"LiToPointFromSize", Parts(C::LiToPointFromSize(Size{2500, -750})), {2.5, -0.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.actual, c.expected);
    }
}

TEST(ConvertUtilCoreTest, ScaledPixelsCheckScaleBeforeDpi) {
    try {
        C::PointToPixelIntCeiling(1.0f, 0.0f, -1.0);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"scale");
    }
    try {
        C::PointToPixelIntCeiling(1.0f, 1.0f, 0.0);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"dpi");
    }
    EXPECT_THROW(C::PointToPixelInt(SizeF{1, 1}, 1.0f, 96, 0), ArgumentOutOfRangeException);
    try {
        C::PointToPixelIntCeiling(RectangleF{1, 1, 1, 1}, -1.0f, 0, 0);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"scale");
    }
    EXPECT_EQ(C::PointToPixelIntCeiling(-3.0f, 2.0f, 96.0, 0), 0);
    EXPECT_EQ(C::PointToPixelIntCeiling(7.5f, 2.0f, 96.0), 20);
}

}  // namespace
}  // namespace Quiren
