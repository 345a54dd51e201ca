#include "drawing/shapes/ShapePr.h"

#include "base/core/String.h"
#include "drawing/ole/OleLinkType.h"
#include "drawing/placement/RelativeHorizontalSize.h"
#include "drawing/placement/RelativeVerticalSize.h"
#include "drawing/shapes/ConnectorType.h"
#include "drawing/shapes/FlipOrientation.h"
#include "drawing/shapes/HandleRecords.h"
#include "drawing/shapes/LayoutFlow.h"
#include "drawing/shapes/ShapeType.h"
#include "drawing/shapes/TextBoxAnchor.h"
#include "drawing/shapes/TextBoxWrapMode.h"
#include "model/formatting/Border.h"

namespace Quiren::Tarnel::Drawing {

namespace {

// One entry per known key. A null value is a default of none: the key is known and fetches as no
// value. Colours are ARGB words (0 the empty colour). Enumerations whose type the library does not
// have yet are stored as their integer value.
// FIXME: 137 FontRotation, 194 TextPathAlignment, 344 ConnectionSiteType, 384 FillTypeCore, 405 and
// 458 FillDimensionType, 452 LineFillType, 461 ShapeLineStyle, 462 DashStyle, 464-469 arrow kinds,
// 470 JoinStyle, 471 EndCap, 512 ShadowTypeCore, 576 PerspectiveType, 646 PlaneType, 713
// ThreeDRenderMode, 772-774 BWMode, 777-778 diagram kinds, 832-835 callout kinds, 916
// HorizontalRuleAlignment, 4121-4122 PresetTextureCore: become typed with their enums.
void FillDefaults(ShapePr& d) {
    d.SetAttr(4, AttrValue::FromInt32(0));
    for (int32_t key = 119; key <= 127; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(128, AttrValue::FromInt32(0));
    d.SetAttr(129, AttrValue::FromInt32(91440));
    d.SetAttr(130, AttrValue::FromInt32(45720));
    d.SetAttr(131, AttrValue::FromInt32(91440));
    d.SetAttr(132, AttrValue::FromInt32(45720));
    d.SetAttr(133, AttrValue::FromEnum(TextBoxWrapMode::Square));
    d.SetAttr(134, AttrValue::FromInt32(0));
    d.SetAttr(135, AttrValue::FromEnum(TextBoxAnchor::Top));
    d.SetAttr(136, AttrValue::FromEnum(LayoutFlow::Horizontal));
    d.SetAttr(137, AttrValue::FromInt32(0));
    d.SetAttr(138, AttrValue::FromInt32(0));
    d.SetAttr(187, AttrValue::FromBool(true));
    for (int32_t key = 188; key <= 191; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    for (int32_t key = 192; key <= 193; ++key)
        d.SetAttr(key, AttrValue::FromString(String(u"")));
    d.SetAttr(194, AttrValue::FromInt32(1));
    d.SetAttr(195, AttrValue::FromInt32(2359296));
    d.SetAttr(196, AttrValue::FromInt32(65536));
    d.SetAttr(197, AttrValue::FromString(String(u"Arial")));
    for (int32_t key = 240; key <= 255; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    for (int32_t key = 256; key <= 259; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 260; key <= 261; ++key)
        d.SetAttr(key, AttrValue::FromDouble(0.0));
    d.SetAttr(263, AttrValue::FromColor(0x00000000u));
    d.SetAttr(264, AttrValue::FromInt32(65536));
    d.SetAttr(265, AttrValue::FromInt32(0));
    d.SetAttr(266, AttrValue::FromInt32(0));
    for (int32_t key = 316; key <= 319; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    for (int32_t key = 325; key <= 326; ++key)
        d.SetAttr(key, AttrValue());
    for (int32_t key = 327; key <= 336; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 337; key <= 338; ++key)
        d.SetAttr(key, AttrValue());
    for (int32_t key = 339; key <= 340; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 341; key <= 343; ++key)
        d.SetAttr(key, AttrValue());
    d.SetAttr(344, AttrValue::FromInt32(0));
    for (int32_t key = 378; key <= 380; ++key)
        d.SetAttr(key, AttrValue::FromBool(true));
    for (int32_t key = 381; key <= 382; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(383, AttrValue::FromBool(true));
    d.SetAttr(384, AttrValue::FromInt32(0));
    d.SetAttr(385, AttrValue::FromColor(0xFFFFFFFFu));
    d.SetAttr(386, AttrValue::FromInt32(65536));
    d.SetAttr(387, AttrValue::FromColor(0xFFFFFFFFu));
    d.SetAttr(388, AttrValue::FromInt32(65536));
    d.SetAttr(391, AttrValue::FromString(String(u"")));
    d.SetAttr(395, AttrValue::FromInt32(0));
    for (int32_t key = 396; key <= 404; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(405, AttrValue::FromInt32(0));
    d.SetAttr(406, AttrValue::FromInt32(0));
    d.SetAttr(407, AttrValue());
    for (int32_t key = 408; key <= 411; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 441; key <= 442; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    for (int32_t key = 443; key <= 445; ++key)
        d.SetAttr(key, AttrValue::FromBool(true));
    for (int32_t key = 446; key <= 447; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(448, AttrValue::FromColor(0xFF000000u));
    d.SetAttr(449, AttrValue::FromInt32(65536));
    d.SetAttr(450, AttrValue::FromColor(0xFFFFFFFFu));
    d.SetAttr(452, AttrValue::FromInt32(0));
    d.SetAttr(458, AttrValue::FromInt32(0));
    d.SetAttr(459, AttrValue::FromInt32(9525));
    d.SetAttr(461, AttrValue::FromInt32(0));
    d.SetAttr(462, AttrValue::FromInt32(0));
    d.SetAttr(463, AttrValue());
    for (int32_t key = 464; key <= 465; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 466; key <= 469; ++key)
        d.SetAttr(key, AttrValue::FromInt32(1));
    d.SetAttr(470, AttrValue::FromInt32(2));
    d.SetAttr(471, AttrValue::FromInt32(2));
    d.SetAttr(505, AttrValue::FromBool(false));
    d.SetAttr(507, AttrValue::FromBool(false));
    for (int32_t key = 508; key <= 510; ++key)
        d.SetAttr(key, AttrValue::FromBool(true));
    d.SetAttr(511, AttrValue::FromBool(false));
    d.SetAttr(512, AttrValue::FromInt32(0));
    d.SetAttr(513, AttrValue::FromColor(0xFF808080u));
    d.SetAttr(514, AttrValue::FromColor(0xFFCBCBCBu));
    d.SetAttr(516, AttrValue::FromInt32(65536));
    for (int32_t key = 517; key <= 518; ++key)
        d.SetAttr(key, AttrValue::FromInt32(25400));
    for (int32_t key = 519; key <= 520; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(521, AttrValue::FromInt32(65536));
    for (int32_t key = 522; key <= 523; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(524, AttrValue::FromInt32(65536));
    for (int32_t key = 525; key <= 526; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(527, AttrValue::FromInt32(256));
    for (int32_t key = 528; key <= 529; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 574; key <= 575; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(576, AttrValue::FromInt32(1));
    for (int32_t key = 577; key <= 578; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(579, AttrValue::FromInt32(65536));
    for (int32_t key = 580; key <= 581; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(582, AttrValue::FromInt32(65536));
    for (int32_t key = 583; key <= 584; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(585, AttrValue::FromInt32(256));
    for (int32_t key = 586; key <= 587; ++key)
        d.SetAttr(key, AttrValue::FromInt32(32768));
    d.SetAttr(639, AttrValue::FromBool(false));
    d.SetAttr(640, AttrValue::FromInt32(0));
    d.SetAttr(641, AttrValue::FromInt32(65536));
    d.SetAttr(642, AttrValue::FromInt32(5));
    d.SetAttr(643, AttrValue::FromInt32(12700));
    d.SetAttr(644, AttrValue::FromInt32(0));
    d.SetAttr(645, AttrValue::FromInt32(457200));
    d.SetAttr(646, AttrValue::FromInt32(0));
    for (int32_t key = 647; key <= 648; ++key)
        d.SetAttr(key, AttrValue::FromColor(0x00000000u));
    for (int32_t key = 700; key <= 702; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(703, AttrValue::FromBool(true));
    for (int32_t key = 704; key <= 705; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(706, AttrValue::FromInt32(100));
    for (int32_t key = 707; key <= 712; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(713, AttrValue::FromInt32(0));
    d.SetAttr(714, AttrValue::FromInt32(30000));
    d.SetAttr(715, AttrValue::FromInt32(1250000));
    d.SetAttr(716, AttrValue::FromInt32(-1250000));
    d.SetAttr(717, AttrValue::FromInt32(9000000));
    d.SetAttr(718, AttrValue::FromInt32(32768));
    d.SetAttr(719, AttrValue::FromInt32(-32768));
    d.SetAttr(720, AttrValue::FromInt32(-8847360));
    d.SetAttr(721, AttrValue::FromInt32(50));
    d.SetAttr(722, AttrValue::FromInt32(20000));
    d.SetAttr(723, AttrValue::FromInt32(50000));
    d.SetAttr(724, AttrValue::FromInt32(0));
    d.SetAttr(725, AttrValue::FromInt32(10000));
    d.SetAttr(726, AttrValue::FromInt32(38000));
    d.SetAttr(727, AttrValue::FromInt32(-50000));
    d.SetAttr(728, AttrValue::FromInt32(0));
    d.SetAttr(729, AttrValue::FromInt32(10000));
    d.SetAttr(730, AttrValue::FromInt32(38000));
    d.SetAttr(763, AttrValue::FromBool(true));
    d.SetAttr(764, AttrValue::FromBool(false));
    for (int32_t key = 765; key <= 766; ++key)
        d.SetAttr(key, AttrValue::FromBool(true));
    d.SetAttr(767, AttrValue::FromBool(false));
    d.SetAttr(771, AttrValue::FromEnum(ConnectorType::None));
    for (int32_t key = 772; key <= 774; ++key)
        d.SetAttr(key, AttrValue::FromInt32(1));
    for (int32_t key = 777; key <= 778; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 826; key <= 828; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(830, AttrValue::FromBool(false));
    d.SetAttr(832, AttrValue::FromInt32(3));
    d.SetAttr(833, AttrValue::FromInt32(76200));
    d.SetAttr(834, AttrValue::FromInt32(0));
    d.SetAttr(835, AttrValue::FromInt32(3));
    d.SetAttr(836, AttrValue::FromInt32(114300));
    d.SetAttr(837, AttrValue::FromInt32(0));
    for (int32_t key = 889; key <= 890; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(891, AttrValue::FromBool(true));
    for (int32_t key = 892; key <= 895; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    for (int32_t key = 896; key <= 898; ++key)
        d.SetAttr(key, AttrValue::FromString(String(u"")));
    d.SetAttr(899, AttrValue());
    d.SetAttr(900, AttrValue::FromInt32(114300));
    d.SetAttr(901, AttrValue::FromInt32(0));
    d.SetAttr(902, AttrValue::FromInt32(114300));
    d.SetAttr(903, AttrValue::FromInt32(0));
    for (int32_t key = 909; key <= 910; ++key)
        d.SetAttr(key, AttrValue::FromString(String(u"")));
    d.SetAttr(911, AttrValue::FromEnum(HorizontalAlignment::None));
    d.SetAttr(912, AttrValue::FromEnum(RelativeHorizontalPosition::Column));
    d.SetAttr(913, AttrValue::FromEnum(VerticalAlignment::None));
    d.SetAttr(914, AttrValue::FromEnum(RelativeVerticalPosition::Paragraph));
    d.SetAttr(915, AttrValue::FromInt32(1000));
    d.SetAttr(916, AttrValue::FromInt32(0));
    d.SetAttr(919, AttrValue::FromString(String(u"")));
    d.SetAttr(944, AttrValue::FromBool(true));
    for (int32_t key = 945; key <= 948; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(950, AttrValue::FromBool(true));
    for (int32_t key = 951; key <= 958; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(959, AttrValue::FromBool(true));
    d.SetAttr(1280, AttrValue::FromEnum(EditAs::Group));
    d.SetAttr(1281, AttrValue::FromInt32(0));
    d.SetAttr(1284, AttrValue());
    for (int32_t key = 1285; key <= 1286; ++key)
        d.SetAttr(key, AttrValue::FromInt32(65536));
    d.SetAttr(1287, AttrValue::FromInt32(12));
    d.SetAttr(1288, AttrValue());
    d.SetAttr(1289, AttrValue::FromInt32(65536));
    for (int32_t key = 1340; key <= 1343; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(1855, AttrValue::FromBool(false));
    for (int32_t key = 1921; key <= 1928; ++key)
        d.SetAttr(key, AttrValue());
    d.SetAttr(1980, AttrValue::FromBool(true));
    for (int32_t key = 1981; key <= 1983; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    for (int32_t key = 1984; key <= 1987; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(1988, AttrValue::FromEnum(RelativeHorizontalSize::Page));
    d.SetAttr(1989, AttrValue::FromEnum(RelativeVerticalSize::Page));
    d.SetAttr(4096, AttrValue::FromEnum(FlipOrientation::None));
    d.SetAttr(4097, AttrValue::FromEnum(WrapType::None));
    d.SetAttr(4098, AttrValue::FromEnum(WrapSide::Both));
    d.SetAttr(4099, AttrValue::FromBool(false));
    d.SetAttr(4102, AttrValue());
    for (int32_t key = 4103; key <= 4104; ++key)
        d.SetAttr(key, AttrValue::FromString(String(u"")));
    for (int32_t key = 4106; key <= 4109; ++key)
        d.SetAttr(key, AttrValue::FromObject(MakeRef<Border>()));
    for (int32_t key = 4110; key <= 4112; ++key)
        d.SetAttr(key, AttrValue());
    for (int32_t key = 4113; key <= 4115; ++key)
        d.SetAttr(key, AttrValue::FromString(String(u"")));
    for (int32_t key = 4116; key <= 4117; ++key)
        d.SetAttr(key, AttrValue::FromBool(false));
    d.SetAttr(4118, AttrValue::FromEnum(OleLinkType::Picture));
    d.SetAttr(4119, AttrValue::FromInt32(0));
    d.SetAttr(4120, AttrValue::FromString(String(u"")));
    for (int32_t key = 4121; key <= 4122; ++key)
        d.SetAttr(key, AttrValue::FromInt32(255));
    for (int32_t key = 4124; key <= 4126; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    for (int32_t key = 4127; key <= 4128; ++key)
        d.SetAttr(key, AttrValue::FromInt32(21600));
    for (int32_t key = 4129; key <= 4132; ++key)
        d.SetAttr(key, AttrValue::FromDouble(0.0));
    for (int32_t key = 4143; key <= 4146; ++key)
        d.SetAttr(key, AttrValue::FromInt32(0));
    d.SetAttr(4154, AttrValue::FromInt32(0));
    d.SetAttr(4155, AttrValue::FromEnum(ShapeType::NonPrimitive));
    d.SetAttr(4157, AttrValue::FromString(String(u"")));
    for (int32_t key = 4160; key <= 4161; ++key)
        d.SetAttr(key, AttrValue::FromDouble(0.0));
}

}  // namespace

const ShapePr& ShapePr::Defaults() {
    static ShapePr* defaults = [] {
        auto* d = new ShapePr();
        FillDefaults(*d);
        d->MakeImmortalDefaults();
        return d;
    }();
    return *defaults;
}

}  // namespace Quiren::Tarnel::Drawing
