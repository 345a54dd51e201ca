#include "base/util/ConvertUtilCore.h"

#include <algorithm>
#include <cmath>

#include "base/core/Exceptions.h"
#include "base/drawing/Point.h"
#include "base/drawing/PointF.h"
#include "base/drawing/Rectangle.h"
#include "base/drawing/RectangleF.h"
#include "base/drawing/Size.h"
#include "base/drawing/SizeF.h"
#include "base/util/DoublePal.h"
#include "base/util/MathUtil.h"

namespace Quiren {
namespace {

int32_t Nearest(double x) {
    return MathUtil::DoubleToInt(x);
}
int32_t Ceiling(double x) {
    return MathUtil::DoubleToInt(std::ceil(x));
}

float AsFloat(int32_t value) {
    return static_cast<float>(value);
}

// Pixels of a value times a scale, the product taken in single precision. A scale or resolution
// <= 0 raises the argument-out-of-range error naming "scale" (checked first) or "dpi"; NaN passes
// both checks, as the comparisons are false for it.
double ScaledPixels(float v, float scale, double dpi) {
    if (scale <= 0)
        throw ArgumentOutOfRangeException(u"scale");
    if (dpi <= 0)
        throw ArgumentOutOfRangeException(u"dpi");
    float scaled = v * scale;
    return static_cast<double>(scaled) / 72 * dpi;
}

}  // namespace

int32_t ConvertUtilCore::PointToPixelInt(double pt) {
    return Nearest(PointToPixel(pt));
}
int32_t ConvertUtilCore::PointToPixelInt(double pt, double dpi) {
    return Nearest(PointToPixel(pt, dpi));
}
int32_t ConvertUtilCore::PointToPixelIntTruncate(double pt, double dpi) {
    return MathUtil::Truncate(PointToPixel(pt, dpi));
}
int32_t ConvertUtilCore::PointToPixelIntCeiling(double pt, double dpi) {
    return std::max(Ceiling(PointToPixel(pt, dpi)), 1);
}
int32_t ConvertUtilCore::PointToPixelIntCeiling(double pt) {
    return PointToPixelIntCeiling(pt, kDefaultDpi);
}

int32_t ConvertUtilCore::PointToPixelIntCeiling(float v, float scale, double dpi, int32_t min) {
    return std::max(Ceiling(ScaledPixels(v, scale, dpi)), min);
}
int32_t ConvertUtilCore::PointToPixelIntCeiling(float v, float scale, double dpi) {
    return PointToPixelIntCeiling(v, scale, dpi, 1);
}
Drawing::Size ConvertUtilCore::PointToPixelIntCeiling(const Drawing::SizeF& size, float scale, double dpiX,
                                                      double dpiY) {
    int32_t width = PointToPixelIntCeiling(size.Width, scale, dpiX);
    return {width, PointToPixelIntCeiling(size.Height, scale, dpiY)};
}
Drawing::Rectangle ConvertUtilCore::PointToPixelIntCeiling(const Drawing::RectangleF& rect, float scale,
                                                           double dpiX, double dpiY) {
    // Named in order, so the first invalid argument is the one reported.
    int32_t left = PointToPixelIntCeiling(rect.X, scale, dpiX, 0);
    int32_t top = PointToPixelIntCeiling(rect.Y, scale, dpiY, 0);
    int32_t right = PointToPixelIntCeiling(rect.Right(), scale, dpiX, 0);
    int32_t bottom = PointToPixelIntCeiling(rect.Bottom(), scale, dpiY, 0);
    return Drawing::Rectangle::FromLTRB(left, top, right, bottom);
}
Drawing::Size ConvertUtilCore::PointToPixelInt(const Drawing::SizeF& size, float scale, double dpiX,
                                               double dpiY) {
    int32_t width = std::max(Nearest(ScaledPixels(size.Width, scale, dpiX)), 1);
    return {width, std::max(Nearest(ScaledPixels(size.Height, scale, dpiY)), 1)};
}

int32_t ConvertUtilCore::PixelToTwip(double px, double dpi) {
    return Nearest(px / dpi * 1440);
}
int32_t ConvertUtilCore::PixelToTwip(double px) {
    return PixelToTwip(px, kDefaultDpi);
}
int32_t ConvertUtilCore::PixelToLi(double px, double dpi) {
    return Nearest(px / dpi * 72000);
}
int32_t ConvertUtilCore::PixelToNewDpi(double px, double fromDpi, double toDpi) {
    return Nearest(px * toDpi / fromDpi);
}
double ConvertUtilCore::PixelToEmu(int32_t px) {
    return PointToEmu(PixelToPoint(px));
}
int32_t ConvertUtilCore::TwipToPixel(int32_t twip) {
    return PointToPixelInt(TwipToPoint(twip));
}
int32_t ConvertUtilCore::MmToPixelInt(double mm) {
    return Nearest(MmToPixel(mm));
}
float ConvertUtilCore::EmuToPixel(int32_t emu) {
    return static_cast<float>(PointToPixel(emu / 12700.0));
}
int32_t ConvertUtilCore::LiToPixel(double li, double dpi) {
    double points = static_cast<float>(li / 1000);
    return Nearest(points / 72 * dpi);
}
int32_t ConvertUtilCore::LiToLiRoundedByPixels(int32_t li, float dpi) {
    return PixelToLi(LiToPixel(li, dpi), dpi);
}

int32_t ConvertUtilCore::PointToTwip(double pt) {
    return Nearest(pt * 20);
}
int32_t ConvertUtilCore::InchToTwip(double inch) {
    return Nearest(inch * 1440);
}
Drawing::Size ConvertUtilCore::InchToTwip(double width, double height) {
    return {InchToTwip(width), InchToTwip(height)};
}
int32_t ConvertUtilCore::MmToTwip(double mm) {
    return Nearest(mm * kTwipsPerMm);
}
Drawing::Size ConvertUtilCore::MmToTwip(double width, double height) {
    return {MmToTwip(width), MmToTwip(height)};
}
int32_t ConvertUtilCore::CmToTwip(double cm) {
    return Nearest(cm * kTwipsPerCm);
}
int32_t ConvertUtilCore::PointToMicronInt(double pt) {
    return Nearest(PointToMicron(pt));
}
int32_t ConvertUtilCore::PointToHimetricInt(double pt) {
    return Nearest(PointToHimetric(pt));
}
int32_t ConvertUtilCore::PointToHalfPoint(double pt) {
    return DoublePal::RoundToIntUp(pt * 2);
}
int32_t ConvertUtilCore::PointToEightsPoint(double pt) {
    return Nearest(pt * 8);
}
int32_t ConvertUtilCore::EightsPointToTwip(int32_t eighths) {
    return Nearest(eighths * 2.5);
}

int32_t ConvertUtilCore::PointToEmu(int32_t pt) {
    return Nearest(pt * 12700.0);
}
int32_t ConvertUtilCore::PointToEmu(double pt) {
    return Nearest(pt * 12700);
}
Drawing::RectangleF ConvertUtilCore::PointToEmu(const Drawing::RectangleF& rect) {
    return Drawing::RectangleF::FromLTRB(
        AsFloat(PointToEmu(double{rect.X})), AsFloat(PointToEmu(double{rect.Y})),
        AsFloat(PointToEmu(double{rect.Right()})), AsFloat(PointToEmu(double{rect.Bottom()})));
}
Drawing::SizeF ConvertUtilCore::PointToEmu(const Drawing::SizeF& size) {
    return {AsFloat(PointToEmu(double{size.Width})), AsFloat(PointToEmu(double{size.Height}))};
}
Drawing::RectangleF ConvertUtilCore::EmuToPoint(const Drawing::RectangleF& rect) {
    return {static_cast<float>(EmuToPoint(double{rect.X})), static_cast<float>(EmuToPoint(double{rect.Y})),
            static_cast<float>(EmuToPoint(double{rect.Width})),
            static_cast<float>(EmuToPoint(double{rect.Height}))};
}
int32_t ConvertUtilCore::TwipToEmu(int32_t twip) {
    return Nearest(twip * 635.0);
}
int32_t ConvertUtilCore::EmuToTwip(int32_t emu) {
    return Nearest(emu / 635.0);
}
double ConvertUtilCore::CeilingTwipsToEmus(double emu) {
    return std::ceil(emu / 635) * 635;
}
int32_t ConvertUtilCore::CmToEmu(double cm) {
    return TwipToEmu(CmToTwip(cm));
}
int32_t ConvertUtilCore::MmToEmu(double mm) {
    return Nearest(mm * kEmusPerMm);
}
Drawing::RectangleF ConvertUtilCore::MmToEmu(const Drawing::RectangleF& rect) {
    return Drawing::RectangleF::FromLTRB(AsFloat(MmToEmu(double{rect.X})), AsFloat(MmToEmu(double{rect.Y})),
                                         AsFloat(MmToEmu(double{rect.Right()})),
                                         AsFloat(MmToEmu(double{rect.Bottom()})));
}

int32_t ConvertUtilCore::PointToLi(double pt) {
    return Nearest(pt * 1000);
}
Drawing::Rectangle ConvertUtilCore::PointToLi(const Drawing::RectangleF& rect) {
    return {PointToLi(double{rect.X}), PointToLi(double{rect.Y}), PointToLi(double{rect.Width}),
            PointToLi(double{rect.Height})};
}
Drawing::Point ConvertUtilCore::PointToLi(const Drawing::PointF& point) {
    return {PointToLi(double{point.X}), PointToLi(double{point.Y})};
}
Drawing::RectangleF ConvertUtilCore::LiToPoint(const Drawing::Rectangle& rect) {
    return {LiToPoint(rect.X), LiToPoint(rect.Y), LiToPoint(rect.Width), LiToPoint(rect.Height)};
}
Drawing::PointF ConvertUtilCore::LiToPoint(const Drawing::Point& point) {
    return {LiToPoint(point.X), LiToPoint(point.Y)};
}
Drawing::SizeF ConvertUtilCore::LiToPointFromSize(const Drawing::Size& size) {
    return {LiToPoint(size.Width), LiToPoint(size.Height)};
}
int32_t ConvertUtilCore::HalfPointToLi(double halfPoints) {
    return Nearest(halfPoints * 500);
}

int32_t ConvertUtilCore::DoubleToFixed(double x) {
    constexpr double kMax = 32767.99998474121;
    constexpr double kMin = -32768.99998474121;
    if (x > kMax)
        x = kMax;
    else if (x < kMin)
        x = kMin;
    return Nearest(x * 65536);
}

}  // namespace Quiren
