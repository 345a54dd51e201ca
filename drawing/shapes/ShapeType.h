// The preset kind of a shape: the VML preset shape types, the DrawingML-only presets from 203 on,
// and the system's own kinds (OleObject, Group, NonPrimitive, CustomShape, OleControl, TextBox).
// Values outside the named set are storable.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

// clang-format off
#define QUIREN_SHAPE_TYPE(X)                                                                              \
    X(OleObject, -2) X(Group, -1) X(NonPrimitive, 0) X(Rectangle, 1) X(RoundRectangle, 2) X(Ellipse, 3)   \
    X(Diamond, 4) X(Triangle, 5) X(RightTriangle, 6) X(Parallelogram, 7) X(Trapezoid, 8) X(Hexagon, 9)    \
    X(Octagon, 10) X(Plus, 11) X(Star, 12) X(Arrow, 13) X(ThickArrow, 14) X(HomePlate, 15) X(Cube, 16)    \
    X(Balloon, 17) X(Seal, 18) X(Arc, 19) X(Line, 20) X(Plaque, 21) X(Can, 22) X(Donut, 23)              \
    X(TextSimple, 24) X(TextOctagon, 25) X(TextHexagon, 26) X(TextCurve, 27) X(TextWave, 28)            \
    X(TextRing, 29) X(TextOnCurve, 30) X(TextOnRing, 31) X(StraightConnector1, 32) X(BentConnector2, 33) \
    X(BentConnector3, 34) X(BentConnector4, 35) X(BentConnector5, 36) X(CurvedConnector2, 37)           \
    X(CurvedConnector3, 38) X(CurvedConnector4, 39) X(CurvedConnector5, 40) X(Callout1, 41)             \
    X(Callout2, 42) X(Callout3, 43) X(AccentCallout1, 44) X(AccentCallout2, 45) X(AccentCallout3, 46)   \
    X(BorderCallout1, 47) X(BorderCallout2, 48) X(BorderCallout3, 49) X(AccentBorderCallout1, 50)       \
    X(AccentBorderCallout2, 51) X(AccentBorderCallout3, 52) X(Ribbon, 53) X(Ribbon2, 54) X(Chevron, 55)  \
    X(Pentagon, 56) X(NoSmoking, 57) X(Seal8, 58) X(Seal16, 59) X(Seal32, 60) X(WedgeRectCallout, 61)    \
    X(WedgeRRectCallout, 62) X(WedgeEllipseCallout, 63) X(Wave, 64) X(FoldedCorner, 65)                 \
    X(LeftArrow, 66) X(DownArrow, 67) X(UpArrow, 68) X(LeftRightArrow, 69) X(UpDownArrow, 70)           \
    X(IrregularSeal1, 71) X(IrregularSeal2, 72) X(LightningBolt, 73) X(Heart, 74) X(Image, 75)          \
    X(QuadArrow, 76) X(LeftArrowCallout, 77) X(RightArrowCallout, 78) X(UpArrowCallout, 79)             \
    X(DownArrowCallout, 80) X(LeftRightArrowCallout, 81) X(UpDownArrowCallout, 82)                      \
    X(QuadArrowCallout, 83) X(Bevel, 84) X(LeftBracket, 85) X(RightBracket, 86) X(LeftBrace, 87)        \
    X(RightBrace, 88) X(LeftUpArrow, 89) X(BentUpArrow, 90) X(BentArrow, 91) X(Seal24, 92)              \
    X(StripedRightArrow, 93) X(NotchedRightArrow, 94) X(BlockArc, 95) X(SmileyFace, 96)                 \
    X(VerticalScroll, 97) X(HorizontalScroll, 98) X(CircularArrow, 99) X(CustomShape, 100)              \
    X(UturnArrow, 101) X(CurvedRightArrow, 102) X(CurvedLeftArrow, 103) X(CurvedUpArrow, 104)           \
    X(CurvedDownArrow, 105) X(CloudCallout, 106) X(EllipseRibbon, 107) X(EllipseRibbon2, 108)           \
    X(FlowChartProcess, 109) X(FlowChartDecision, 110) X(FlowChartInputOutput, 111)                     \
    X(FlowChartPredefinedProcess, 112) X(FlowChartInternalStorage, 113) X(FlowChartDocument, 114)       \
    X(FlowChartMultidocument, 115) X(FlowChartTerminator, 116) X(FlowChartPreparation, 117)             \
    X(FlowChartManualInput, 118) X(FlowChartManualOperation, 119) X(FlowChartConnector, 120)            \
    X(FlowChartPunchedCard, 121) X(FlowChartPunchedTape, 122) X(FlowChartSummingJunction, 123)          \
    X(FlowChartOr, 124) X(FlowChartCollate, 125) X(FlowChartSort, 126) X(FlowChartExtract, 127)         \
    X(FlowChartMerge, 128) X(FlowChartOfflineStorage, 129) X(FlowChartOnlineStorage, 130)               \
    X(FlowChartMagneticTape, 131) X(FlowChartMagneticDisk, 132) X(FlowChartMagneticDrum, 133)           \
    X(FlowChartDisplay, 134) X(FlowChartDelay, 135) X(TextPlainText, 136) X(TextStop, 137)              \
    X(TextTriangle, 138) X(TextTriangleInverted, 139) X(TextChevron, 140) X(TextChevronInverted, 141)   \
    X(TextRingInside, 142) X(TextRingOutside, 143) X(TextArchUpCurve, 144) X(TextArchDownCurve, 145)    \
    X(TextCircleCurve, 146) X(TextButtonCurve, 147) X(TextArchUpPour, 148) X(TextArchDownPour, 149)     \
    X(TextCirclePour, 150) X(TextButtonPour, 151) X(TextCurveUp, 152) X(TextCurveDown, 153)             \
    X(TextCascadeUp, 154) X(TextCascadeDown, 155) X(TextWave1, 156) X(TextWave2, 157) X(TextWave3, 158) \
    X(TextWave4, 159) X(TextInflate, 160) X(TextDeflate, 161) X(TextInflateBottom, 162)                 \
    X(TextDeflateBottom, 163) X(TextInflateTop, 164) X(TextDeflateTop, 165) X(TextDeflateInflate, 166)  \
    X(TextDeflateInflateDeflate, 167) X(TextFadeRight, 168) X(TextFadeLeft, 169) X(TextFadeUp, 170)     \
    X(TextFadeDown, 171) X(TextSlantUp, 172) X(TextSlantDown, 173) X(TextCanUp, 174) X(TextCanDown, 175) \
    X(FlowChartAlternateProcess, 176) X(FlowChartOffpageConnector, 177) X(Callout90, 178)               \
    X(AccentCallout90, 179) X(BorderCallout90, 180) X(AccentBorderCallout90, 181)                       \
    X(LeftRightUpArrow, 182) X(Sun, 183) X(Moon, 184) X(BracketPair, 185) X(BracePair, 186) X(Seal4, 187) \
    X(DoubleWave, 188) X(ActionButtonBlank, 189) X(ActionButtonHome, 190) X(ActionButtonHelp, 191)      \
    X(ActionButtonInformation, 192) X(ActionButtonForwardNext, 193) X(ActionButtonBackPrevious, 194)    \
    X(ActionButtonEnd, 195) X(ActionButtonBeginning, 196) X(ActionButtonReturn, 197)                    \
    X(ActionButtonDocument, 198) X(ActionButtonSound, 199) X(ActionButtonMovie, 200) X(OleControl, 201) \
    X(TextBox, 202) X(SingleCornerSnipped, 203) X(TopCornersSnipped, 204) X(DiagonalCornersSnipped, 205) \
    X(TopCornersOneRoundedOneSnipped, 206) X(SingleCornerRounded, 207) X(TopCornersRounded, 208)        \
    X(DiagonalCornersRounded, 209) X(Heptagon, 210) X(Cloud, 211) X(Seal6, 212) X(Seal7, 213)           \
    X(Seal10, 214) X(Seal12, 215) X(SwooshArrow, 216) X(Teardrop, 217) X(SquareTabs, 218)               \
    X(PlaqueTabs, 219) X(Pie, 220) X(WedgePie, 221) X(InverseLine, 222) X(MathPlus, 223)                \
    X(MathMinus, 224) X(MathMultiply, 225) X(MathDivide, 226) X(MathEqual, 227) X(MathNotEqual, 228)    \
    X(NonIsoscelesTrapezoid, 229) X(LeftRightCircularArrow, 230) X(LeftRightRibbon, 231)                \
    X(LeftCircularArrow, 232) X(Frame, 233) X(HalfFrame, 234) X(Funnel, 235) X(Gear6, 236) X(Gear9, 237) \
    X(Decagon, 238) X(Dodecagon, 239) X(DiagonalStripe, 240) X(Corner, 241) X(CornerTabs, 242)          \
    X(Chord, 243) X(ChartPlus, 244) X(ChartStar, 245) X(ChartX, 246)
// clang-format on
QUIREN_ENUM(ShapeType, QUIREN_SHAPE_TYPE)

}  // namespace Quiren::Tarnel::Drawing
