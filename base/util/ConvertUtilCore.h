// Conversions of lengths and angles between the units of the model and of the file formats:
// points, twips (1/20 pt), EMUs (1/12700 pt), pixels at a resolution, inches, metric units,
// himetric, microns, lines and picas (12 pt), half and eighth points, layout units (1/1000 pt),
// 16.16 fixed-point numbers and DrawingML angles (1/60000 degree).
//
// The factors are the exact constants the formats agree on, some of them not the mathematical
// ratio. Integer results round to nearest with ties to even unless a comment says otherwise, and
// NaN, infinities or results outside 32 bits give -2147483648.
#pragma once

#include <cstdint>

namespace Quiren {

namespace Drawing {
struct Point;
struct PointF;
struct Rectangle;
struct RectangleF;
struct Size;
struct SizeF;
}  // namespace Drawing

class ConvertUtilCore {
public:
    ConvertUtilCore() = delete;

    static constexpr double kDefaultDpi = 96;
    static constexpr double kPointsPerMm = 2.834645669291339;
    static constexpr double kPointsPerCm = 28.34645669291339;
    static constexpr double kTwipsPerMm = 56.69291338582678;
    static constexpr double kTwipsPerCm = 566.9291338582677;
    static constexpr double kPointsPerHimetric = 0.028346456587314606;  // single-precision constant
    static constexpr double kPointsPerMicron = 0.0028346457984298468;   // single-precision constant
    static constexpr double kEmusPerMm = 36000.00000000001;

    // Points and pixels.
    static double PointToPixel(double pt) { return pt / 72 * kDefaultDpi; }
    static double PointToPixel(double pt, double dpi) { return pt / 72 * dpi; }
    static int32_t PointToPixelInt(double pt);
    static int32_t PointToPixelInt(double pt, double dpi);
    static int32_t PointToPixelIntTruncate(double pt, double dpi);
    // Rounded up, and at least 1 (or `min`).
    static int32_t PointToPixelIntCeiling(double pt, double dpi);
    static int32_t PointToPixelIntCeiling(double pt);
    // The value times the scale in single precision. A scale or resolution <= 0 raises the
    // argument-out-of-range error naming "scale" (checked first) or "dpi".
    static int32_t PointToPixelIntCeiling(float v, float scale, double dpi, int32_t min);
    static int32_t PointToPixelIntCeiling(float v, float scale, double dpi);
    // Width with dpiX, height with dpiY, each at least 1.
    static Drawing::Size PointToPixelIntCeiling(const Drawing::SizeF& size, float scale, double dpiX,
                                                double dpiY);
    // Left and right with dpiX, top and bottom with dpiY, each at least 0 (so negative edges
    // become 0); the result is built from the edges.
    static Drawing::Rectangle PointToPixelIntCeiling(const Drawing::RectangleF& rect, float scale,
                                                     double dpiX, double dpiY);
    // Each dimension times the scale in single precision, rounded to nearest, at least 1.
    static Drawing::Size PointToPixelInt(const Drawing::SizeF& size, float scale, double dpiX, double dpiY);
    static double PixelToPoint(double px) { return px / kDefaultDpi * 72; }
    static double PixelToPoint(double px, double dpi) { return px / dpi * 72; }
    static int32_t PixelToTwip(double px, double dpi);
    static int32_t PixelToTwip(double px);
    static int32_t PixelToLi(double px, double dpi);
    static int32_t PixelToNewDpi(double px, double fromDpi, double toDpi);
    static double PixelToEmu(int32_t px);
    static double PixelToMm(double px, double dpi) { return PixelToPoint(px, dpi) / kPointsPerMm; }
    static double PixelToMicroMeter(double px, double dpi) {
        return PixelToPoint(px, dpi) / kPointsPerMicron;
    }
    static int32_t TwipToPixel(int32_t twip);
    static double InchToPixel(double inch, double dpi) { return inch * dpi; }
    static double MmToPixel(double mm, double dpi) { return mm * dpi / 25.4; }
    static double MmToPixel(double mm) { return MmToPixel(mm, kDefaultDpi); }
    static int32_t MmToPixelInt(double mm);
    static float EmuToPixel(int32_t emu);
    static int32_t LiToPixel(double li, double dpi);
    // A layout length snapped to whole device pixels.
    static int32_t LiToLiRoundedByPixels(int32_t li, float dpi);

    // Points, twips, inches, metric units, lines.
    static int32_t PointToTwip(double pt);
    static double TwipToPoint(int32_t twip) { return twip / 20.0; }
    static double TwipToPoint(double twip) { return twip / 20; }
    static double TwipToInch(int32_t twip) { return twip / 1440.0; }
    static int32_t InchToTwip(double inch);
    static Drawing::Size InchToTwip(double width, double height);
    static double InchToPoint(double inch) { return inch * 72; }
    static double PointToInch(double pt) { return pt / 72; }
    static double InchToCm(double inch) { return inch * 2.54; }
    static double CmToInch(double cm) { return cm / 2.54; }
    static double MmToPoint(double mm) { return mm * kPointsPerMm; }
    static double PointToMm(double pt) { return pt / kPointsPerMm; }
    static int32_t MmToTwip(double mm);
    static Drawing::Size MmToTwip(double width, double height);
    static double TwipToMm(int32_t twip) { return twip / kTwipsPerMm; }
    static double CmToPoint(double cm) { return cm * kPointsPerCm; }
    static double PointToCm(double pt) { return pt * 2.54 / 72; }
    static int32_t CmToTwip(double cm);
    static double TwipToCm(int32_t twip) { return twip / kTwipsPerCm; }
    static double PointToMicron(double pt) { return pt / kPointsPerMicron; }
    static int32_t PointToMicronInt(double pt);
    static double PointToHimetric(double pt) { return pt / kPointsPerHimetric; }
    static int32_t PointToHimetricInt(double pt);
    static double HimetricToPoint(double himetric) { return himetric * kPointsPerHimetric; }
    static double LineToPoint(double line) { return line * 12; }
    static double PointToLine(double pt) { return pt / 12; }
    static double TwipToLine(int32_t twip) { return twip / 240.0; }
    static double TwipToPicas(double twip) { return twip / 240; }
    // Ties away from zero.
    static int32_t PointToHalfPoint(double pt);
    static double HalfPointToPoint(int32_t halfPoints) { return halfPoints * 0.5; }
    static int32_t PointToEightsPoint(double pt);
    static double EightsPointToPoint(int32_t eighths) { return eighths * 0.125; }
    static int32_t EightsPointToTwip(int32_t eighths);

    // EMUs.
    static int32_t PointToEmu(int32_t pt);
    static int32_t PointToEmu(double pt);
    // The edges converted, the whole EMUs stored as floats, rebuilt from the edges.
    static Drawing::RectangleF PointToEmu(const Drawing::RectangleF& rect);
    static Drawing::SizeF PointToEmu(const Drawing::SizeF& size);
    static double EmuToPoint(int32_t emu) { return emu / 12700.0; }
    static double EmuToPoint(double emu) { return emu / 12700; }
    static Drawing::RectangleF EmuToPoint(const Drawing::RectangleF& rect);
    static int32_t TwipToEmu(int32_t twip);
    static int32_t EmuToTwip(int32_t emu);
    // An EMU length rounded up to a whole number of twips.
    static double CeilingTwipsToEmus(double emu);
    // Rounded to twips first, so the result is a multiple of 635.
    static int32_t CmToEmu(double cm);
    static double EmuToInch(int32_t emu) { return emu / 914400.0; }
    static int32_t MmToEmu(double mm);
    // The edges converted, the whole EMUs stored as floats, rebuilt from the edges.
    static Drawing::RectangleF MmToEmu(const Drawing::RectangleF& rect);
    static double EmuToMillimeter(int32_t emu) { return emu / kEmusPerMm; }
    static float EmuToMillimeter(float emu) { return emu / 36000.0f; }

    // Layout units.
    static int32_t PointToLi(double pt);
    // 32-bit integer arithmetic that wraps on overflow.
    static int32_t PointToLi(int32_t pt) { return static_cast<int32_t>(static_cast<uint32_t>(pt) * 1000u); }
    static Drawing::Rectangle PointToLi(const Drawing::RectangleF& rect);
    static Drawing::Point PointToLi(const Drawing::PointF& point);
    static float LiToPoint(int32_t li) { return static_cast<float>(li) / 1000.0f; }
    static Drawing::RectangleF LiToPoint(const Drawing::Rectangle& rect);
    static Drawing::PointF LiToPoint(const Drawing::Point& point);
    static Drawing::SizeF LiToPointFromSize(const Drawing::Size& size);
    static float LiToLine(int32_t li) { return static_cast<float>(li) / 1000.0f / 12.0f; }
    static int32_t TwipToLi(int32_t twip) { return static_cast<int32_t>(static_cast<uint32_t>(twip) * 50u); }
    static int32_t LiToTwip(int32_t li) { return li / 50; }
    static int32_t LisToTwipRoundingUp(int32_t li) { return li / 50 + (li % 50 != 0 ? 1 : 0); }
    static int32_t HalfPointToLi(double halfPoints);

    // 16.16 fixed point and DrawingML angles.
    static double FixedToDouble(int32_t value) { return value * 1.52587890625e-05; }
    static int32_t DoubleToFixed(double x);
    static double DegreesToDmlAngles(double degrees) { return degrees * 60000; }
    static double DmlAnglesToDegrees(double angle) { return angle / 60000; }
    static double DmlAnglesToRadians(double angle) { return (angle / 60000) * 0.017453292519943295; }
    static double RadiansToDmlAngles(double radians) { return (radians * 57.29577951308232) * 60000; }
};

}  // namespace Quiren
