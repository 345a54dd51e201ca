#include "drawing/DrBrush.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "drawing/DrBrushComparer.h"
#include "drawing/DrPathOutlineBuilder.h"
#include "drawing/DrPen.h"
#include "drawing/DrRadialGradientBrushConverter.h"
#include "drawing/paths/DrPath.h"
#include "drawing/paths/DrPathMeasure.h"

namespace Quiren::Drawing {
namespace {

// Turns every colour blue and every image into one byte.
class BlueEffect final : public IDrColorEffect {
public:
    DrColor Apply(DrColor) override { return DrColor::Blue(); }
    Array<uint8_t> Apply(const Array<uint8_t>&) override { return Array<uint8_t>{9}; }
};

TEST(DrBrushTest, EmptinessAndCloning) {
    EXPECT_TRUE(DrBrush::CreateEmpty()->IsEmpty());
    EXPECT_TRUE(DrSolidBrush::Create(DrColor(0x00FF0000))->IsEmpty());
    EXPECT_FALSE(DrHatchBrush::Create(HatchStyle::Cross, DrColor(0), DrColor(0))->IsEmpty());
    EXPECT_EQ(HatchStyle::Max, HatchStyle::Cross);

    auto gradient = DrLinearGradientBrush::Create({0, 0, 10, 10}, DrColor::Red(), DrColor::Lime());
    gradient->SetInterpolationColors(InterpolationColors{DrInterpolationColor::Create(DrColor::Red(), 0)});
    auto clone = StaticCast<DrLinearGradientBrush>(gradient->Clone());
    BlueEffect blue;
    clone->ApplyColorEffect(blue);
    EXPECT_EQ((*clone->GetInterpolationColors())[0]->Color(), DrColor::Blue());
    EXPECT_EQ((*gradient->GetInterpolationColors())[0]->Color(), DrColor::Red());
    EXPECT_EQ(clone->StartColor(), DrColor::Blue());
    EXPECT_NE(clone->Transform().Get(), gradient->Transform().Get());

    auto texture = DrTextureBrush::Create(Array<uint8_t>{1, 2, 3});
    auto textureClone = StaticCast<DrTextureBrush>(texture->Clone());
    EXPECT_TRUE(textureClone->ImageBytes() == texture->ImageBytes());
    textureClone->ApplyColorEffect(blue);
    EXPECT_EQ(texture->ImageBytes().Length(), 3);
    EXPECT_EQ(textureClone->ImageBytes().Length(), 1);

    auto path = DrPathGradientBrush::Create(DrPath::FromRectangle({0, 0, 4, 4}), {2, 2});
    path->SetSurroundingColors(std::vector<DrColor>{DrColor::Red()});
    path->SetCenterColor(DrColor::Red());
    path->ApplyColorEffect(blue);
    EXPECT_EQ(path->SurroundingColors()->front(), DrColor::Blue());
    EXPECT_EQ(*path->CenterColor(), DrColor::Blue());
    EXPECT_TRUE(path->IsValidForGdi());
    EXPECT_FALSE(DrPathGradientBrush::Create(DrPath::FromLine({0, 0}, {5, 0}), {})->IsValidForGdi());
    EXPECT_NE(StaticCast<DrPathGradientBrush>(path->Clone())->Path().Get(), path->Path().Get());
}

TEST(DrBrushTest, RefusesFlatRectanglesAndBadBlends) {
    try {
        (void)DrLinearGradientBrush::Create({0, 0, 0, 5});
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(),
                  u"Rectangle '{X=0,Y=0,Width=0,Height=5}' cannot have a width or height equal to 0.");
    }
    const Color c[] = {Color::FromArgb(0xFFFF0000u), Color::FromArgb(0xFF0000FFu)};
    const float inner[] = {0.2f, 0.8f};
    ColorBlend blend(inner, c);
    EXPECT_EQ(blend.Positions(), (std::vector<float>{0, 0.2f, 0.8f, 1}));
    EXPECT_EQ(blend.Colors().front(), c[0]);
    EXPECT_EQ(blend.Colors().back(), c[1]);
    const float ends[] = {0, 1};
    EXPECT_EQ(ColorBlend(ends, c).Positions().size(), 2u);
    struct Bad {
        std::vector<float> positions;
        size_t colors;
        const char16_t* message;
    };
    const Bad bad[] = {
        {{0, 0.5f, 1}, 2, u"Colors and positions must have equal size"},
        {{0.5f}, 1, u"User must specify at least 2 colors"},
        {{0, 1.5f}, 2, u"Fraction values must be in the range 0 to 1: 1.5"},
    };
    for (const Bad& b : bad) {
        try {
            ColorBlend(b.positions, std::span(c).first(b.colors));
            ADD_FAILURE();
        } catch (const ArgumentException& e) {
            EXPECT_EQ(e.Message(), b.message);
        }
    }
    auto stop = DrInterpolationColor::Create(DrColor::Red(), 0.5f);
    EXPECT_TRUE(
        DrInterpolationColor::Equals(stop.Get(), DrInterpolationColor::Create(DrColor::Red(), 0.5f).Get()));
    EXPECT_FALSE(DrInterpolationColor::Equals(
        stop.Get(), DrInterpolationColor::Create(DrColor::Red(), std::nextafter(0.5f, 1.0f)).Get()));
}

TEST(DrBrushTest, RadialGradientResolvesBoxUnits) {
    auto brush = DrRadialGradientBrush::Create(DrCoordPoint::Create(0.5f, true, 0.5f, true),
                                               DrCoord::Create(0.5f, true));
    EXPECT_TRUE(DrCoord::AreEqual(brush->StartRadius().Get(), DrCoord::Create(0, true).Get()));
    EXPECT_EQ(brush->FocalPoint().Get(), brush->CenterPoint().Get());
    brush->SetIsAbsoluteCoords(false);
    auto resolved = brush->ToAbsoluteCoords({10, 20, 200, 100});
    EXPECT_EQ(resolved->CenterPoint()->ToPointF(), (PointF{110, 140}));
    EXPECT_EQ(resolved->EndRadius()->Value(), 100);
    EXPECT_EQ(resolved->StartRadius()->Value(), 0);
    EXPECT_TRUE(resolved->IsAbsoluteCoords());
    EXPECT_EQ(resolved->Transform()->M22(), 0.5f);
    EXPECT_EQ(resolved->Transform()->M11(), 1);
    EXPECT_EQ(resolved->Transform()->TransformPoint(110, 140), (PointF{110, 70}));
    EXPECT_FALSE(brush->IsAbsoluteCoords());

    auto absolute =
        DrRadialGradientBrush::Create(DrCoordPoint::Create(PointF{5, 5}), DrCoord::Create(3, false),
                                      DrCoordPoint::Create(PointF{5, 5}), DrCoord::Create(9, false));
    auto same = absolute->ToAbsoluteCoords({0, 0, 10, 10});
    EXPECT_NE(same.Get(), absolute.Get());
    EXPECT_EQ(same->StartRadius()->Value(), 9);
    auto fraction =
        DrRadialGradientBrush::Create(DrCoordPoint::Create(PointF{5, 5}), DrCoord::Create(3, false),
                                      DrCoordPoint::Create(PointF{5, 5}), DrCoord::Create(0.5f, true));
    EXPECT_EQ(fraction->ToAbsoluteCoords({0, 0, 10, 10})->StartRadius()->Value(), 3);
}

TEST(DrPenTest, DashStylesAndPatterns) {
    auto pen = DrPen::Create();
    EXPECT_FALSE(pen->Brush());
    EXPECT_EQ(pen->Width(), 1);
    EXPECT_EQ(pen->MiterLimit(), 10);
    EXPECT_EQ(pen->DashPattern().Length(), 0);
    EXPECT_EQ(pen->GetLineCapsStyle()->Width(), 0.75f);
    EXPECT_EQ(pen->GetLineCapsStyle()->StartCapStyle()->ToString(), u"Type:None Length:Small Width:Small");
    pen->SetDashStyle(DrDashStyle::DashDot);
    EXPECT_TRUE(pen->DashPattern() == DrPen::StandardDashPattern(DrDashStyle::DashDot));
    EXPECT_EQ(pen->DashPattern()[0], 3);
    pen->SetDashStyle(DrDashStyle::Custom);
    EXPECT_EQ(pen->DashPattern().Length(), 4);
    try {
        pen->SetDashStyle(static_cast<DrDashStyle>(6));
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Unknown dash style.");
    }
    EXPECT_EQ(static_cast<int32_t>(pen->DashStyle()), 6);
    EXPECT_EQ(pen->DashPattern().Length(), 4);
    pen->SetDashStyle(DrDashStyle::Dot);
    pen->SetDashPattern(Array<float>{2, 2});
    EXPECT_EQ(pen->DashStyle(), DrDashStyle::Custom);
    EXPECT_THROW(pen->SetDashPattern(Array<float>()), ArgumentNullException);
    EXPECT_THROW((void)DrPen::Create(Ref<DrBrush>(), 1), ArgumentNullException);
    EXPECT_FALSE(DrPen::IsDashPatternValid(Array<float>{1}));
    EXPECT_FALSE(DrPen::IsDashPatternValid(Array<float>{1, 0}));
    EXPECT_TRUE(DrPen::IsDashPatternValid(Array<float>{0.5f, 2}));
    pen->SetStartCap(LineCap::AnchorMask);
    EXPECT_EQ(pen->StartCap(), LineCap::AnchorMask);

    auto colored = DrPen::Create(DrColor::Red(), 2);
    auto clone = colored->Clone();
    EXPECT_NE(clone->Brush().Get(), colored->Brush().Get());
    EXPECT_EQ(clone->GetLineCapsStyle().Get(), colored->GetLineCapsStyle().Get());
    EXPECT_EQ(colored->ShallowClone()->Brush().Get(), colored->Brush().Get());
    auto end = DrLineEndStyle::Create();
    end->SetType(DrLineEndType::Arrow);
    end->SetLength(DrLineEndSize::Medium);
    EXPECT_EQ(end->ToString(), u"Type:Arrow Length:Medium Width:Small");
    end->SetType(static_cast<DrLineEndType>(42));
    EXPECT_EQ(end->ToString(), u"Type:42 Length:Medium Width:Small");
}

TEST(DrPathOutlineBuilderTest, OutlinesOfClosedAndOpenFigures) {
    auto rect = DrPath::FromRectangle({0, 0, 100, 50});
    EXPECT_EQ(DrPathOutlineBuilder::Build(rect, nullptr).Get(), rect.Get());
    auto pen = DrPen::Create(DrColor::Black(), 10);
    auto outline = DrPathOutlineBuilder::Build(rect, pen.Get());
    ASSERT_EQ(outline->Count(), 2);
    for (const auto& figure : outline->Figures())
        EXPECT_TRUE(figure->IsClosed());
    const auto& inner = *static_cast<DrPolyLineSegment&>(*outline->Figures()[0]->Segments()[0]).Points();
    const auto& outer = *static_cast<DrPolyLineSegment&>(*outline->Figures()[1]->Segments()[0]).Points();
    EXPECT_NEAR(inner[0].X, 5, 1e-3);
    EXPECT_NEAR(inner[2].Y, 45, 1e-3);
    EXPECT_NEAR(outer[0].X, -5, 1e-3);
    EXPECT_NEAR(outer[2].X, 105, 1e-3);

    auto line = DrPathOutlineBuilder::Build(DrPath::FromLine({0, 0}, {100, 0}), pen.Get());
    ASSERT_EQ(line->Count(), 1);
    ASSERT_EQ(line->Figures()[0]->Count(), 2);
    EXPECT_TRUE(line->Figures()[0]->IsClosed());
    EXPECT_NEAR(line->Figures()[0]->GetFirstPoint().Y, 5, 1e-3);
    EXPECT_NEAR(line->Figures()[0]->GetLastPoint().Y, -5, 1e-3);
    EXPECT_NEAR(line->Figures()[0]->GetLastPoint().X, 0, 1e-3);
}

}  // namespace
}  // namespace Quiren::Drawing

namespace Quiren::Drawing {
namespace {

TEST(DrBrushComparerTest, GradientsCompareByValue) {
    auto a = DrLinearGradientBrush::Create({0, 0, 10, 10}, DrColor::Red(), DrColor::Blue());
    auto b = DrLinearGradientBrush::Create({0, 0, 10, 10}, DrColor::Red(), DrColor::Blue());
    EXPECT_TRUE(DrBrushComparer::CompareBrushes(*a, *b, true));
    b->Transform()->Translate(1, 0);
    EXPECT_FALSE(DrBrushComparer::CompareBrushes(*a, *b, true));
    EXPECT_TRUE(DrBrushComparer::CompareBrushes(*a, *b, false));
    a->SetInterpolationColors(InterpolationColors{DrInterpolationColor::Create(DrColor(0xFF0000FF), 0.5f)});
    b->SetInterpolationColors(
        InterpolationColors{DrInterpolationColor::Create(DrColor(0xFF0000FF), std::nextafter(0.5f, 1.0f))});
    EXPECT_FALSE(DrBrushComparer::CompareBrushes(*a, *b, false));
    b->SetInterpolationColors(InterpolationColors{DrInterpolationColor::Create(DrColor(0xFF0000FF), 0.5f)});
    EXPECT_TRUE(DrBrushComparer::CompareBrushes(*a, *b, false));

    auto solid = DrSolidBrush::Create(DrColor::Red());
    EXPECT_FALSE(DrBrushComparer::CompareBrushes(*solid, *solid, true));

    auto square = [](float d) {
        return DrPathGradientBrush::Create(DrPath::FromRectangle({d, 0, 10, 10}), {5, 5});
    };
    auto p = square(0);
    EXPECT_TRUE(DrBrushComparer::CompareBrushes(*p, *square(0.0005f), false));
    EXPECT_FALSE(DrBrushComparer::CompareBrushes(*p, *square(0.002f), false));
    auto moved = square(0);
    moved->Transform()->Translate(1, 0);
    EXPECT_FALSE(DrBrushComparer::CompareBrushes(*p, *moved, false));

    TextureBytesCacheProvider cache;
    EXPECT_FALSE(cache.GetByKey(*a).has_value());
    cache.AddToCache(a, Array<uint8_t>{1});
    cache.AddToCache(a->Clone(), Array<uint8_t>{2});
    b->SetTransform(nullptr);
    auto found = cache.GetByKey(*b);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ((*found)[0], 2);
}

}  // namespace
}  // namespace Quiren::Drawing

namespace Quiren::Drawing {
namespace {

InterpolationColors TwoStops() {
    return {DrInterpolationColor::Create(DrColor::Black(), 0),
            DrInterpolationColor::Create(DrColor::White(), 1)};
}

TEST(DrRadialGradientBrushConverterTest, CyclesCountedFromTheBoundary) {
    // Scale 2.5, start radius 0, repeat: from the centre A 0, B 0.4, A 0.4, B 0.8, A 0.8 and the
    // colour half-way at 1; the result counts from the boundary.
    auto stops = DrRadialGradientBrushConverter::GetInterpolationColors(TwoStops(), 2.5f, 0, WrapMode::Tile);
    ASSERT_EQ(stops.size(), 6u);
    const float positions[] = {0, 0.2f, 0.2f, 0.6f, 0.6f, 1};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(stops[i]->Position(), positions[i], 1e-6) << i;
    EXPECT_EQ(stops[0]->Color(), DrColor(127, 127, 127));
    EXPECT_EQ(stops[5]->Color(), DrColor::Black());
    auto reflected =
        DrRadialGradientBrushConverter::GetInterpolationColors(TwoStops(), 2.5f, 0, WrapMode::TileFlipX);
    EXPECT_EQ(reflected[2]->Color(), DrColor::Black());
    EXPECT_EQ(reflected[3]->Color(), DrColor::White());
    // Inside the start circle three inward cycles for k = 0.75.
    auto inner = DrRadialGradientBrushConverter::GetInterpolationColors(TwoStops(), 1, 0.75f, WrapMode::Tile);
    EXPECT_EQ(inner.size(), 8u);
    EXPECT_EQ(DrRadialGradientBrushConverter::CompensateFocalShift({0, 0}, {5, 0}, 10, 0), (PointF{5, 0}));
}

TEST(DrRadialGradientBrushConverterTest, ConvertsAndRefusesDegenerateBrushes) {
    auto brush =
        DrRadialGradientBrush::Create(DrCoordPoint::Create(PointF{50, 50}), DrCoord::Create(50, false));
    brush->SetInterpolationColors(InterpolationColors{DrInterpolationColor::Create(DrColor::Red(), 0.25f),
                                                      DrInterpolationColor::Create(DrColor::Blue(), 0.75f)});
    auto path = DrRadialGradientBrushConverter::Convert(*brush, {40, 40, 20, 20});
    EXPECT_EQ(path->CenterPoint(), (PointF{50, 50}));
    const RectangleF box = DrPathBoundingBoxCalculator::Calculate(*path->Path());
    EXPECT_NEAR(box.Width, 100, 1e-2);
    const auto& stops = *path->GetInterpolationColors();
    ASSERT_EQ(stops.size(), 4u);
    EXPECT_EQ(stops[0]->Position(), 0);
    EXPECT_EQ(stops[1]->Color(), DrColor::Blue());
    EXPECT_EQ(stops[1]->Position(), 0.25f);
    EXPECT_EQ(stops[3]->Position(), 1);
    // A focal point outside the circle is pulled inside, 10·20/21 from the centre.
    auto outside =
        DrRadialGradientBrush::Create(DrCoordPoint::Create(PointF{0, 0}), DrCoord::Create(10, false),
                                      DrCoordPoint::Create(PointF{20, 0}), DrCoord::Create(0, false));
    outside->SetInterpolationColors(TwoStops());
    EXPECT_NEAR(DrRadialGradientBrushConverter::Convert(*outside, {-5, -5, 10, 10})->CenterPoint().X,
                200.0f / 21, 1e-3);

    auto noStops =
        DrRadialGradientBrush::Create(DrCoordPoint::Create(PointF{0, 0}), DrCoord::Create(10, false));
    EXPECT_THROW((void)DrRadialGradientBrushConverter::Convert(*noStops, {0, 0, 1, 1}), ArgumentException);
    auto equal =
        DrRadialGradientBrush::Create(DrCoordPoint::Create(PointF{0, 0}), DrCoord::Create(10, false),
                                      DrCoordPoint::Create(PointF{0, 0}), DrCoord::Create(10, false));
    equal->SetInterpolationColors(TwoStops());
    EXPECT_THROW((void)DrRadialGradientBrushConverter::Convert(*equal, {0, 0, 1, 1}), ArgumentException);
    // A start radius just below the end radius stays bounded.
    auto thin =
        DrRadialGradientBrush::Create(DrCoordPoint::Create(PointF{0, 0}), DrCoord::Create(10, false),
                                      DrCoordPoint::Create(PointF{0, 0}), DrCoord::Create(9.9999f, false));
    thin->SetInterpolationColors(TwoStops());
    EXPECT_LE(DrRadialGradientBrushConverter::Convert(*thin, {-100, -100, 200, 200})
                  ->GetInterpolationColors()
                  ->size(),
              4u * DrRadialGradientBrushConverter::kMaxColorCycles);
}

}  // namespace
}  // namespace Quiren::Drawing
