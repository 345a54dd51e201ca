// The built-in theme. The names, colours, fonts and format scheme are this library's own data,
// written from the description of the theme the built-in style sets carry; the documents of the
// 2007 and 2013 sets share it.
#include "model/themes/BuiltInThemeData.h"

#include <cstdint>
#include <string_view>

#include "model/themes/Theme.h"

namespace Quiren::Tarnel::Themes::Detail {

namespace {

using namespace Drawing::Core::Dml;
using Quiren::Drawing::DrColor;

struct SchemeColor {
    ThemeColor slot;
    uint32_t rgb;
};

// Dark1 and Light1 are the system colours window text and window; their last colours are kept.
constexpr SchemeColor kColors[] = {
    {ThemeColor::Dark1, 0x000000},     {ThemeColor::Light1, 0xFFFFFF},
    {ThemeColor::Dark2, 0x1F497D},     {ThemeColor::Light2, 0xEEECE1},
    {ThemeColor::Accent1, 0x4F81BD},   {ThemeColor::Accent2, 0xC0504D},
    {ThemeColor::Accent3, 0x9BBB59},   {ThemeColor::Accent4, 0x8064A2},
    {ThemeColor::Accent5, 0x4BACC6},   {ThemeColor::Accent6, 0xF79646},
    {ThemeColor::Hyperlink, 0x0000FF}, {ThemeColor::FollowedHyperlink, 0x800080},
};

struct SupplementalFont {
    std::u16string_view script;
    std::u16string_view major;
    std::u16string_view minor;  // empty: the major typeface
};

constexpr SupplementalFont kSupplementalFonts[] = {
    {u"Jpan", u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF", u"\uFF2D\uFF33 \u660E\u671D"},
    {u"Hang", u"\uB9D1\uC740 \uACE0\uB515", u""},
    {u"Hans", u"\u5B8B\u4F53", u""},
    {u"Hant", u"\u65B0\u7D30\u660E\u9AD4", u""},
    {u"Arab", u"Times New Roman", u"Arial"},
    {u"Hebr", u"Times New Roman", u"Arial"},
    {u"Thai", u"Angsana New", u"Cordia New"},
    {u"Ethi", u"Nyala", u""},
    {u"Beng", u"Vrinda", u""},
    {u"Gujr", u"Shruti", u""},
    {u"Khmr", u"MoolBoran", u"DaunPenh"},
    {u"Knda", u"Tunga", u""},
    {u"Guru", u"Raavi", u""},
    {u"Cans", u"Euphemia", u""},
    {u"Cher", u"Plantagenet Cherokee", u""},
    {u"Yiii", u"Microsoft Yi Baiti", u""},
    {u"Tibt", u"Microsoft Himalaya", u""},
    {u"Thaa", u"MV Boli", u""},
    {u"Deva", u"Mangal", u""},
    {u"Telu", u"Gautami", u""},
    {u"Taml", u"Latha", u""},
    {u"Syrc", u"Estrangelo Edessa", u""},
    {u"Orya", u"Kalinga", u""},
    {u"Mlym", u"Kartika", u""},
    {u"Laoo", u"DokChampa", u""},
    {u"Sinh", u"Iskoola Pota", u""},
    {u"Mong", u"Mongolian Baiti", u""},
    {u"Viet", u"Times New Roman", u"Arial"},
    {u"Uigh", u"Microsoft Uighur", u""},
};

// Literals are immortal, so the shared theme's strings are safe to copy on any thread.
String Literal(std::u16string_view text) {
    return String::MakeImmortal(text);
}

Ref<ThemeFonts> MakeFonts(std::u16string_view latin, bool major) {
    auto fonts = MakeRef<ThemeFonts>();
    fonts->SetFontsForLoad(Literal(latin), Literal(u""), Literal(u""));
    for (const SupplementalFont& font : kSupplementalFonts) {
        std::u16string_view typeface = major || font.minor.empty() ? font.major : font.minor;
        fonts->AddSupplementalFont(MakeRef<ThemeSupplementalFont>(Literal(font.script), Literal(typeface)));
    }
    return fonts;
}

Ref<DmlGradientFill> Gradient(DmlGradientShade shade, int32_t angle) {
    auto fill = MakeRef<DmlGradientFill>();
    fill->SetShade(shade);
    fill->SetAngle(angle);
    // Stops in the placeholder colour; their tints and shades wait for the colour model.
    fill->AddStop(0, nullptr);
    fill->AddStop(35000, nullptr);
    fill->AddStop(100000, nullptr);
    return fill;
}

Ref<DmlOutline> Line(int32_t width) {
    auto line = MakeRef<DmlOutline>();
    line->SetWidth(width);
    line->SetCap(DmlLineCap::Flat);
    line->SetCompound(DmlCompoundLine::Single);
    line->SetAlignment(DmlPenAlignment::Center);
    line->SetFill(MakeRef<DmlSolidFill>());
    return line;
}

Ref<EffectStyle> Shadow(int64_t distance, bool threeD) {
    auto style = MakeRef<EffectStyle>();
    auto effects = MakeRef<DmlShapeEffectsCollection>();
    DmlOuterShadowEffect shadow;
    shadow.blurRadius = 40000;
    shadow.distance = distance;
    shadow.direction = 5400000;
    shadow.rotateWithShape = false;
    shadow.color = DmlColor::CreateFromDrColor(DrColor::FromArgb(0, 0, 0));
    effects->AddOuterShadow(std::move(shadow));
    style->SetEffects(std::move(effects));
    if (threeD) {
        auto scene = MakeRef<DmlScene3DProperties>();
        scene->cameraPreset = Literal(u"orthographicFront");
        scene->lightRig = Literal(u"threePt");
        scene->lightDirection = Literal(u"t");
        style->SetScene3DProperties(std::move(scene));
        auto shape = MakeRef<DmlShape3DProperties>();
        shape->bevelTopWidth = 63500;
        shape->bevelTopHeight = 25400;
        style->SetShape3DProperties(std::move(shape));
    }
    return style;
}

}  // namespace

Ref<Theme> BuildOfficeTheme() {
    auto theme = MakeRef<Theme>();
    theme->SetName(Literal(u"Office Theme"));
    ThemeColors* colors = theme->ColorScheme();
    colors->SetName(Literal(u"Office"));
    for (const SchemeColor& color : kColors) {
        auto rgb = static_cast<int32_t>(color.rgb);
        colors->AddColor(DmlColor::CreateFromDrColor(
                             DrColor::FromArgb(255, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF)),
                         static_cast<int32_t>(color.slot));
    }
    theme->SetFontSchemeName(Literal(u"Office"));
    theme->SetMajorFonts(MakeFonts(u"Cambria", true));
    theme->SetMinorFonts(MakeFonts(u"Calibri", false));

    FormatScheme* scheme = theme->FormatScheme();
    scheme->SetName(Literal(u"Office"));
    scheme->AddFillStyle(MakeRef<DmlSolidFill>());
    scheme->AddFillStyle(Gradient(DmlGradientShade::Linear, 5400000));
    scheme->AddFillStyle(Gradient(DmlGradientShade::Linear, 5400000));
    scheme->AddLineStyle(Line(9525));
    scheme->AddLineStyle(Line(25400));
    scheme->AddLineStyle(Line(38100));
    scheme->AddEffectStyle(Shadow(20000, false));
    scheme->AddEffectStyle(Shadow(23000, false));
    scheme->AddEffectStyle(Shadow(23000, true));
    scheme->AddBackgroundFillStyle(MakeRef<DmlSolidFill>());
    scheme->AddBackgroundFillStyle(Gradient(DmlGradientShade::Circle, 0));
    scheme->AddBackgroundFillStyle(Gradient(DmlGradientShade::Circle, 0));
    theme->SetObjectDefaults(MakeRef<ThemeObjectDefaults>());
    return theme;
}

}  // namespace Quiren::Tarnel::Themes::Detail
