#include "drawing/DrColorMatrix.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "drawing/DrPixels.h"

namespace Quiren::Drawing {
namespace {

TEST(DrColorMatrixTest, GreyscaleKeepsEveryGrey) {
    auto grey = DrEffectColorMatrices::GetGrayscaleMatrix();
    EXPECT_EQ(grey.Get(), DrEffectColorMatrices::GetGrayscaleMatrix().Get());
    for (int32_t g = 0; g <= 255; ++g)
        ASSERT_EQ(DrColorMatrix::TransformColor(DrColor(g, g, g), *grey), DrColor(g, g, g)) << g;
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(255, 0, 0), *grey), DrColor(54, 54, 54));
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(1, 2, 3, 4), *DrColorMatrix::Create()),
              DrColor(1, 2, 3, 4));
}

TEST(DrColorMatrixTest, OffsetsTransparencyAndProducts) {
    auto m = DrColorMatrix::Create();
    m->SetItem(4, 0, 1);
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(0, 0, 0), *m).R(), 255);
    m->SetItem(4, 0, -1);
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(200, 0, 0), *m).R(), 0);
    auto half = DrEffectColorMatrices::GetTransparencyMatrix(128);
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(255, 9, 9, 9), *half).A(), 128);
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(100, 9, 9, 9), *half).A(), 50);
    auto reset = DrEffectColorMatrices::GetResetTransparencyMatrix();
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(1, 9, 9, 9), *reset).A(), 255);
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(0, 9, 9, 9), *reset).A(), 0);
    auto recolor = DrEffectColorMatrices::GetRecolorMatrix(DrColor(128, 10, 20, 30));
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor(255, 200, 100, 0), *recolor), DrColor(128, 10, 20, 30));
    auto cb = DrEffectColorMatrices::GetContrastBrightnessMatrix(0.25f, 0.5f);
    EXPECT_EQ(cb->Item(0, 0), 0.5f);
    EXPECT_EQ(cb->Item(4, 0), 0.25f);
    auto strong = DrEffectColorMatrices::GetContrastBrightnessMatrix(1, 0.5f);
    EXPECT_EQ(strong->Item(1, 1), 500);
    EXPECT_EQ(strong->Item(4, 1), -249.5f);
    EXPECT_TRUE(DrEffectColorMatrices::GetContrastBrightnessMatrix(0.5f, 0.5f)->IsIdentityMatrix());
    auto duo = DrColorMatrix::Multiply(
        DrEffectColorMatrices::GetGrayscaleMatrix().Get(),
        DrEffectColorMatrices::GetDuotoneMatrix(DrColor(0, 0, 128), DrColor(255, 255, 255)).Get());
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor::Black(), *duo), DrColor(0, 0, 128));
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor::White(), *duo), DrColor::White());
}

TEST(DrColorMatrixTest, RefusesBadArguments) {
    auto m = DrColorMatrix::Create();
    try {
        m->SetItem(5, 0, 1);
        ADD_FAILURE();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"DrColorMatrix has size 5x5.");
    }
    EXPECT_THROW((void)m->Item(-1, 0), IndexOutOfRangeException);
    try {
        (void)DrColorMatrix::Multiply(nullptr, m.Get());
        ADD_FAILURE();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"leftMatrix");
    }
    EXPECT_TRUE(m->IsIdentityMatrix());
}

TEST(DrImageAttributesTest, AppendsMatricesAndMaps) {
    auto attributes = DrImageAttributes::Create();
    EXPECT_EQ(attributes->Threshold(), -1);
    EXPECT_TRUE(attributes->ColorMatrix()->IsIdentityMatrix());
    // A first, then B: the colour passes through A first.
    auto a = DrEffectColorMatrices::GetRecolorMatrix(DrColor(10, 20, 30));
    auto b = DrEffectColorMatrices::GetTransparencyMatrix(128);
    attributes->AppendColorMatrix(a.Get());
    attributes->AppendColorMatrix(b.Get());
    EXPECT_EQ(DrColorMatrix::TransformColor(DrColor::White(), *attributes->ColorMatrix()),
              DrColor(128, 10, 20, 30));
    EXPECT_THROW(attributes->AppendColorMatrix(nullptr), ArgumentNullException);
    Array<DrColorMap> first{DrColorMap{DrColor::Red(), DrColor::Blue()}};
    attributes->AppendColorMaps(first);
    EXPECT_TRUE(attributes->ColorMaps() == first);
    attributes->AppendColorMaps(Array<DrColorMap>(0));
    EXPECT_TRUE(attributes->ColorMaps() == first);
    attributes->AppendColorMaps(Array<DrColorMap>{DrColorMap{DrColor::Blue(), DrColor::Lime()}});
    ASSERT_EQ(attributes->ColorMaps().Length(), 2);
    EXPECT_EQ(attributes->ColorMaps()[1].NewColor, DrColor::Lime());
    EXPECT_THROW(attributes->AppendColorMaps(Array<DrColorMap>()), ArgumentNullException);
}

TEST(DrPixelsTest, ConvertsToCmyk) {
    auto rgb = DrPixels::Create(Array<uint8_t>{255, 0, 0, 0, 0, 0, 7}, Array<uint8_t>(), false,
                                ColorModel::Rgb, 8, Array<DrColor>());
    auto cmyk = rgb->ConvertToCmykColorMode();
    EXPECT_EQ(cmyk->GetColorModel(), ColorModel::Cmyk);
    ASSERT_EQ(cmyk->ColorValues().Length(), 8);
    EXPECT_EQ(cmyk->ColorValues()[1], 255);
    EXPECT_EQ(cmyk->ColorValues()[7], 255);
    auto indexed =
        DrPixels::Create(Array<uint8_t>{0x10, 0x01, 0x11}, Array<uint8_t>(), false, ColorModel::Indexed, 4,
                         Array<DrColor>{DrColor::White(), DrColor::Black()});
    EXPECT_EQ(indexed->ConvertToCmykColorMode()->ColorValues().Length(), 24);
    auto badIndex = DrPixels::Create(Array<uint8_t>{0x20}, Array<uint8_t>(), false, ColorModel::Indexed, 4,
                                     Array<DrColor>{DrColor::White()});
    EXPECT_THROW((void)badIndex->ConvertToCmykColorMode(), IndexOutOfRangeException);
    auto gray =
        DrPixels::Create(Array<uint8_t>{1}, Array<uint8_t>(), false, ColorModel::Gray, 8, Array<DrColor>());
    EXPECT_FALSE(gray->SupportsConversionToCmyk());
    EXPECT_EQ(gray->ConvertToCmykColorMode().Get(), gray.Get());
    EXPECT_THROW((void)DrPixels::Create(Array<uint8_t>(), Array<uint8_t>(), false, ColorModel::Indexed, 2,
                                        Array<DrColor>()),
                 ArgumentException);
}

TEST(ChromaKeyRegionTest, BoxAroundTheCentre) {
    auto exact = ChromaKeyRegion::Create(DrColor(10, 20, 30), 0);
    EXPECT_TRUE(exact->IsInsideRegion(DrColor(0, 10, 20, 30)));
    EXPECT_FALSE(exact->IsInsideRegion(11, 20, 30));
    auto all = ChromaKeyRegion::Create(DrColor(10, 20, 30), 300);
    EXPECT_EQ(all->LowColor(), DrColor::Black());
    EXPECT_EQ(all->HighColor(), DrColor::White());
    auto huge = ChromaKeyRegion::Create(DrColor(10, 20, 30), -2147483647);
    EXPECT_FALSE(huge->IsInsideRegion(10, 20, 30));
    EXPECT_TRUE(exact->Equals(ChromaKeyRegion::Create(DrColor(10, 20, 30), 0).Get()));
    EXPECT_EQ(exact->GetHashCode(), ChromaKeyRegion::Create(DrColor(10, 20, 30), 0)->GetHashCode());
    EXPECT_THROW((void)ChromaKeyRegion::Create(DrColor::Empty(), 5), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Drawing
