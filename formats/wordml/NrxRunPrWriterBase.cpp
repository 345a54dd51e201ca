#include "formats/wordml/NrxRunPrWriterBase.h"

#include <array>

#include "base/core/Exceptions.h"
#include "base/util/LocaleConverter.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxRunEnum.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"
#include "model/formatting/Border.h"
#include "model/formatting/CharacterCategory.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FarEastLayout.h"
#include "model/formatting/FitText.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/IRunAttrSource.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/nodes/MathLineBreak.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/WordUtil.h"
#include "model/revisions/records/EditRevision.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel::WordML {
namespace {

// The toggles in their element order, with the DOCX and WordprocessingML 2003 names.
struct ToggleElement {
    int32_t key;
    const char16_t* docx;
    const char16_t* wml;
};
constexpr std::array<ToggleElement, 16> kToggles = {{
    {RunPr::kBold, u"w:b", u"w:b"},
    {RunPr::kBoldBi, u"w:bCs", u"w:b-cs"},
    {RunPr::kItalic, u"w:i", u"w:i"},
    {RunPr::kItalicBi, u"w:iCs", u"w:i-cs"},
    {RunPr::kAllCaps, u"w:caps", u"w:caps"},
    {RunPr::kSmallCaps, u"w:smallCaps", u"w:smallCaps"},
    {RunPr::kStrikeThrough, u"w:strike", u"w:strike"},
    {RunPr::kDoubleStrikeThrough, u"w:dstrike", u"w:dstrike"},
    {RunPr::kOutline, u"w:outline", u"w:outline"},
    {RunPr::kShadow, u"w:shadow", u"w:shadow"},
    {RunPr::kEmboss, u"w:emboss", u"w:emboss"},
    {RunPr::kEngrave, u"w:imprint", u"w:imprint"},
    {RunPr::kNoProofing, u"w:noProof", u"w:noProof"},
    {RunPr::kSnapToGrid, u"w:snapToGrid", u"w:snapToGrid"},
    {RunPr::kHidden, u"w:vanish", u"w:vanish"},
    {RunPr::kWebHidden, u"w:webHidden", u"w:webHidden"},
}};

bool IsToggle(int32_t key) {
    if (key == RunPr::kSpecVanish || key == RunPr::kBidi || key == RunPr::kComplexScript)
        return true;
    for (const ToggleElement& t : kToggles)
        if (t.key == key)
            return true;
    return false;
}

// Keys that make "w:rPr" worth opening although this class writes no element for them.
bool IsCountedWithoutElement(int32_t key) {
    switch (key) {
        case 810:
        case 815:
        case 820:
        case 825:
        case 830:
        case 835:
        case 840:
        case 850:
        case 855:
        case 860:
        case 865:
        case 870:
        case WordAttrCollection::kFormatRevisionKey:
            return true;
        default:
            return false;
    }
}

// What the visit of the collection keeps for the elements.
struct Kept {
    String styleId;
    const ComplexFontName* fonts[4] = {};  // ASCII, far east, other, complex script
    std::optional<bool> toggles[kToggles.size()];
    std::optional<bool> specVanish, rtl, cs;
    bool isOMath = false;
    AttrValue color, themeColor, themeShade, themeTint;
    AttrValue uThemeColor, uThemeShade, uThemeTint;
    AttrValue spacing, scaling, kerning, position, size, sizeBi, highlight;
    AttrValue underline, underlineColor, textEffect, vertAlign, emphasis, hyphen, hint;
    const Border* border = nullptr;
    const Shading* shading = nullptr;
    const FitText* fitText = nullptr;
    const FarEastLayout* farEastLayout = nullptr;
    std::optional<String> lang[3];  // val, east asia, bidi
};

NrxXmlValue TextOrNull(const AttrValue& v) {
    return v.IsNull() ? NrxXmlValue() : NrxXmlValue(v.AsString());
}
NrxXmlValue TextOrNull(const String& v) {
    return v.IsNull() ? NrxXmlValue() : NrxXmlValue(v);
}
NrxXmlValue ColorOrNull(const AttrValue& v) {
    return v.IsNull() ? NrxXmlValue() : NrxXmlValue(NrxXmlUtil::ColorToXml(RunPr::ColorOf(v)));
}

void WriteToggle(NrxXmlBuilder& b, const char16_t* name, const std::optional<bool>& value) {
    if (value)
        b.WriteVal(String(std::u16string_view(name)), *value);
}

}  // namespace

String NrxRunPrWriterBase::GetLang(int32_t localeId, bool isDocx) {
    if (!isDocx)
        return LocaleConverter::LocaleToWmlTag(localeId);
    return localeId == 0 ? String(u"x-none") : LocaleConverter::LocaleToDocxTag(localeId);
}

String NrxRunPrWriterBase::GetFontNameOrNull(const ComplexFontName* value) {
    return value == nullptr || value->IsThemeFont() ? String() : value->Name();
}

String NrxRunPrWriterBase::GetThemeNameOrNull(const ComplexFontName* value) {
    return value == nullptr || !value->IsThemeFont() ? String()
                                                     : NrxRunEnum::ThemeFontToXml(value->ThemeFontCore());
}

std::optional<bool> NrxRunPrWriterBase::BoolExToBool(int32_t value, const Object* owner, int32_t key) {
    const auto* source = dynamic_cast<const IRunAttrSource*>(owner);
    return AttrBoolEx(value).ResolveFetchInheritedRunAttrWithNull(source, key);
}

const NrxRunPrWriterBase::IThemeProvider* NrxRunPrWriterBase::ThemeOf(INrxWriterContext& context) const {
    auto* document = dynamic_cast<Document*>(context.Document());
    return document == nullptr ? nullptr : document->Theme();
}

bool NrxRunPrWriterBase::WriteStart(const RunPr* runPr, const Object* owner, bool writeStyle, bool wrap,
                                    bool force, INrxWriterContext& context, bool oldAttributes) const {
    if (runPr == nullptr)
        return false;
    const bool isDocx = context.IsDocx();
    const bool strict = isDocx && context.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    const auto* paragraph = dynamic_cast<const Paragraph*>(owner);

    Kept k;
    bool hasContent = false;
    for (int32_t i = 0; i < runPr->Count(); ++i) {
        const int32_t key = runPr->GetKey(i);
        const AttrValue value = runPr->GetByIndex(i);
        if (IsToggle(key)) {
            std::optional<bool> b = BoolExToBool(value.AsBoolEx().Value(), owner, key);
            hasContent = true;
            if (key == RunPr::kSpecVanish)
                k.specVanish = b;
            else if (key == RunPr::kBidi)
                k.rtl = b;
            else if (key == RunPr::kComplexScript)
                k.cs = b;
            for (size_t t = 0; t < kToggles.size(); ++t)
                if (kToggles[t].key == key)
                    k.toggles[t] = b;
            continue;
        }
        if (IsCountedWithoutElement(key)) {
            hasContent = true;
            continue;
        }
        switch (key) {
            case RunPr::kIstd:
                if (writeStyle && WordUtil::IsValidIstd(value.AsInt32())) {
                    k.styleId = context.GetStyleId(value.AsInt32());
                    hasContent = true;
                }
                break;
            case RunPr::kNameAscii:
            case RunPr::kNameFarEast:
            case RunPr::kNameOther:
            case RunPr::kNameBi: {
                const auto* font = value.As<ComplexFontName>();
                const int slot = key == RunPr::kNameAscii     ? 0
                                 : key == RunPr::kNameFarEast ? 1
                                 : key == RunPr::kNameOther   ? 2
                                                              : 3;
                k.fonts[slot] = font;
                // WordprocessingML 2003 has no theme fonts: only a named font is worth an element.
                hasContent = hasContent || isDocx || (font != nullptr && !font->IsThemeFont());
                break;
            }
            case RunPr::kLocaleId:
            case RunPr::kLocaleIdFarEast:
            case RunPr::kLocaleIdBi: {
                String tag = GetLang(value.AsInt32(), isDocx);
                if (tag.IsEmpty() && value.AsInt32() != 127)
                    break;
                k.lang[key == RunPr::kLocaleId          ? 0
                       : key == RunPr::kLocaleIdFarEast ? 1
                                                        : 2] = tag.IsNull() ? String(u"") : tag;
                hasContent = true;
                break;
            }
            case RunPr::kBorder:
                k.border = value.As<Border>();
                hasContent = hasContent || (k.border != nullptr && !k.border->IsInherited());
                break;
            case RunPr::kShading:
                k.shading = value.As<Shading>();
                if (k.shading != nullptr && k.shading->IsInherited())
                    k.shading = nullptr;
                hasContent = hasContent || k.shading != nullptr;
                break;
            case WordAttrCollection::kDeleteRevisionKey:
            case WordAttrCollection::kInsertRevisionKey:
            case WordAttrCollection::kMoveFromRevisionKey:
            case WordAttrCollection::kMoveToRevisionKey:
                hasContent = hasContent || oldAttributes || paragraph != nullptr;
                break;
            case RunPr::kThemeColor:
            case RunPr::kThemeShade:
            case RunPr::kThemeTint:
            case RunPr::kUnderlineThemeColor:
            case RunPr::kUnderlineThemeShade:
            case RunPr::kUnderlineThemeTint:
                if (!isDocx)
                    break;
                (key == RunPr::kThemeColor            ? k.themeColor
                 : key == RunPr::kThemeShade          ? k.themeShade
                 : key == RunPr::kThemeTint           ? k.themeTint
                 : key == RunPr::kUnderlineThemeColor ? k.uThemeColor
                 : key == RunPr::kUnderlineThemeShade ? k.uThemeShade
                                                      : k.uThemeTint) = value;
                hasContent = true;
                break;
            case RunPr::kHyphenationRule:
                if (isDocx)
                    break;
                k.hyphen = value;
                hasContent = true;
                break;
            case RunPr::kIsOMath:
                k.isOMath = true;
                hasContent = true;
                break;
            case RunPr::kColor:
                k.color = value;
                hasContent = true;
                break;
            case RunPr::kSpacing:
                k.spacing = value;
                hasContent = true;
                break;
            case RunPr::kScaling:
                k.scaling = value;
                hasContent = true;
                break;
            case RunPr::kKerning:
                k.kerning = value;
                hasContent = true;
                break;
            case RunPr::kPosition:
                k.position = value;
                hasContent = true;
                break;
            case RunPr::kSize:
                k.size = value;
                hasContent = true;
                break;
            case RunPr::kSizeBi:
                k.sizeBi = value;
                hasContent = true;
                break;
            case RunPr::kHighlightColor:
                k.highlight = value;
                hasContent = true;
                break;
            case RunPr::kUnderline:
                k.underline = value;
                hasContent = true;
                break;
            case RunPr::kUnderlineColor:
                k.underlineColor = value;
                hasContent = true;
                break;
            case RunPr::kTextEffect:
                k.textEffect = value;
                hasContent = true;
                break;
            case RunPr::kVerticalAlignment:
                k.vertAlign = value;
                hasContent = true;
                break;
            case RunPr::kEmphasisMark:
                k.emphasis = value;
                hasContent = true;
                break;
            case RunPr::kCharacterCategoryHint:
                k.hint = value;
                hasContent = true;
                break;
            case RunPr::kFitText:
                k.fitText = value.As<FitText>();
                hasContent = true;
                break;
            case RunPr::kFarEastLayout:
                k.farEastLayout = value.As<FarEastLayout>();
                hasContent = true;
                break;
            default:
                break;
        }
    }
    if (!hasContent && !force)
        return false;

    NrxXmlBuilder& b = context.Builder();
    if (wrap)
        b.StartElement(u"w:pPr");
    b.StartElement(u"w:rPr");

    if (!oldAttributes && paragraph != nullptr) {
        if (const auto* ins = dynamic_cast<const Revisions::EditRevision*>(runPr->InsertRevision()))
            b.WriteRevision(*ins, context.GetNextAnnotationId());
        if (const auto* del = dynamic_cast<const Revisions::EditRevision*>(runPr->DeleteRevision()))
            b.WriteRevision(*del, context.GetNextAnnotationId());
        if (const auto* from = dynamic_cast<const Revisions::MoveRevision*>(runPr->MoveFromRevision()))
            b.WriteRevision(*from, context.GetNextAnnotationId());
        if (const auto* to = dynamic_cast<const Revisions::MoveRevision*>(runPr->MoveToRevision()))
            b.WriteRevision(*to, context.GetNextAnnotationId());
    }

    b.WriteVal(u"w:rStyle", k.styleId);
    if (isDocx && k.isOMath)
        b.WriteEmptyElement(u"w:oMath");
    const NrxXmlValue hint = k.hint.IsNull()
                                 ? NrxXmlValue()
                                 : TextOrNull(NrxRunEnum::HintToXml(
                                       static_cast<int32_t>(k.hint.AsEnum<CharacterCategory>()), isDocx));
    if (isDocx) {
        b.WriteElementWithAttributes(
            u"w:rFonts", {{String(u"w:ascii"), TextOrNull(GetFontNameOrNull(k.fonts[0]))},
                          {String(u"w:eastAsia"), TextOrNull(GetFontNameOrNull(k.fonts[1]))},
                          {String(u"w:hAnsi"), TextOrNull(GetFontNameOrNull(k.fonts[2]))},
                          {String(u"w:asciiTheme"), TextOrNull(GetThemeNameOrNull(k.fonts[0]))},
                          {String(u"w:eastAsiaTheme"), TextOrNull(GetThemeNameOrNull(k.fonts[1]))},
                          {String(u"w:hAnsiTheme"), TextOrNull(GetThemeNameOrNull(k.fonts[2]))},
                          {String(u"w:cs"), TextOrNull(GetFontNameOrNull(k.fonts[3]))},
                          {String(u"w:cstheme"), TextOrNull(GetThemeNameOrNull(k.fonts[3]))},
                          {String(u"w:hint"), hint}});
    } else {
        const IThemeProvider* theme = ThemeOf(context);
        auto resolve = [theme](const ComplexFontName* f) {
            return TextOrNull(ComplexFontName::Resolve(f, theme));
        };
        b.WriteElementWithAttributes(u"w:rFonts", {{String(u"w:ascii"), resolve(k.fonts[0])},
                                                   {String(u"w:fareast"), resolve(k.fonts[1])},
                                                   {String(u"w:h-ansi"), resolve(k.fonts[2])},
                                                   {String(u"w:cs"), resolve(k.fonts[3])},
                                                   {String(u"w:hint"), hint}});
    }
    for (size_t t = 0; t < kToggles.size(); ++t)
        WriteToggle(b, isDocx ? kToggles[t].docx : kToggles[t].wml, k.toggles[t]);

    if (isDocx)
        b.WriteElementWithAttributes(u"w:color", {{String(u"w:val"), ColorOrNull(k.color)},
                                                  {String(u"w:themeColor"), TextOrNull(k.themeColor)},
                                                  {String(u"w:themeShade"), TextOrNull(k.themeShade)},
                                                  {String(u"w:themeTint"), TextOrNull(k.themeTint)}});
    else if (!k.color.IsNull())
        b.WriteVal(u"w:color", RunPr::ColorOf(k.color));

    if (!k.spacing.IsNull())
        b.WriteVal(u"w:spacing", k.spacing.AsInt32());
    if (!k.scaling.IsNull()) {
        if (strict)
            b.WriteVal(u"w:w", NrxXmlBuilder::PercentToXml(k.scaling.AsInt32()));
        else
            b.WriteVal(u"w:w", k.scaling.AsInt32());
    }
    if (!k.kerning.IsNull())
        b.WriteVal(u"w:kern", k.kerning.AsInt32());
    if (!k.position.IsNull())
        b.WriteVal(u"w:position", k.position.AsInt32());
    if (!k.size.IsNull())
        b.WriteVal(u"w:sz", k.size.AsInt32());
    if (!k.sizeBi.IsNull())
        b.WriteVal(isDocx ? String(u"w:szCs") : String(u"w:sz-cs"), k.sizeBi.AsInt32());
    if (!k.highlight.IsNull())
        b.WriteVal(u"w:highlight", NrxRunEnum::HighlightToXml(RunPr::ColorOf(k.highlight), isDocx));

    b.WriteElementWithAttributes(
        u"w:u", {{String(u"w:val"), k.underline.IsNull() ? NrxXmlValue()
                                                         : TextOrNull(NrxRunEnum::UnderlineToXml(
                                                               k.underline.AsEnum<Underline>(), isDocx))},
                 {String(u"w:color"), ColorOrNull(k.underlineColor)},
                 {String(u"w:themeColor"), TextOrNull(k.uThemeColor)},
                 {String(u"w:themeShade"), TextOrNull(k.uThemeShade)},
                 {String(u"w:themeTint"), TextOrNull(k.uThemeTint)}});

    if (!k.textEffect.IsNull())
        b.WriteVal(u"w:effect", NrxRunEnum::TextEffectToXml(k.textEffect.AsEnum<TextEffect>(), isDocx));
    b.WriteBorder(u"w:bdr", k.border);
    if (k.shading != nullptr)
        b.WriteShd(*k.shading);
    if (k.fitText != nullptr)
        b.WriteElementWithAttributes(
            u"w:fitText", {{String(u"w:val"), k.fitText->Value()}, {String(u"w:id"), k.fitText->Id()}});
    if (!k.vertAlign.IsNull())
        b.WriteVal(u"w:vertAlign",
                   NrxRunEnum::RunVerticalAlignmentToXml(k.vertAlign.AsEnum<RunVerticalAlignment>()));
    WriteToggle(b, u"w:rtl", k.rtl);
    WriteToggle(b, u"w:cs", k.cs);
    if (!k.emphasis.IsNull())
        b.WriteVal(u"w:em", NrxRunEnum::EmphasisMarkToXml(k.emphasis.AsEnum<EmphasisMark>(), isDocx));
    if (!isDocx && !k.hyphen.IsNull())
        b.WriteElementWithAttributes(
            u"w:hyphen",
            {{String(u"w:rule"), TextOrNull(NrxRunEnum::HyphenRuleToXml(k.hyphen.AsEnum<HyphenRule>()))}});

    if (k.lang[0] || k.lang[1] || k.lang[2]) {
        b.StartElement(u"w:lang");
        if (k.lang[0])
            b.WriteAttributeString(u"w:val", *k.lang[0]);
        if (k.lang[1])
            b.WriteAttributeString(isDocx ? String(u"w:eastAsia") : String(u"w:fareast"), *k.lang[1]);
        if (k.lang[2])
            b.WriteAttributeString(u"w:bidi", *k.lang[2]);
        b.EndElement();
    }
    if (k.farEastLayout != nullptr)
        WriteFarEastLayout(b, *k.farEastLayout, isDocx);
    WriteToggle(b, u"w:specVanish", k.specVanish);
    context.WriteW14Attributes(*runPr);
    return true;
}

bool NrxRunPrWriterBase::WriteWithRevision(const RunPr& runPr, const Object* owner, bool writeStyle,
                                           bool wrap, INrxWriterContext& context, bool isStyle) const {
    const FormatRevision* revision = runPr.FormatRevision();
    if (revision == nullptr) {
        if (!WriteStart(&runPr, owner, writeStyle, wrap, false, context, false))
            return false;
        context.Builder().EndElement();
        return true;
    }
    Ref<RunPr> accepted = AttrCollection::Clone(runPr);
    accepted->AcceptFormatRevision();
    WriteStart(accepted.Get(), owner, writeStyle, wrap, true, context, false);
    NrxXmlBuilder& b = context.Builder();
    b.WriteRevisionStart(*revision, u"w:rPrChange", isStyle ? 0 : context.GetNextAnnotationId());
    if (WriteStart(&runPr, owner, writeStyle, false, false, context, true))
        b.EndElement();
    b.WriteRevisionEnd();
    b.EndElement();
    return true;
}

bool NrxRunPrWriterBase::WriteForNodes(const RunPr* runPr, const Object* owner, bool wrap,
                                       INrxWriterContext& context) const {
    if (runPr == nullptr)
        return false;
    if (runPr->IsMathRunPr() && IsWriteMathPr(context))
        WriteMathPr(context, *runPr);
    return WriteWithRevision(*runPr, owner, true, wrap, context, false);
}

bool NrxRunPrWriterBase::WriteForStyles(const RunPr* runPr, const Object* owner,
                                        INrxWriterContext& context) const {
    return runPr != nullptr && WriteWithRevision(*runPr, owner, false, false, context, true);
}

void NrxRunPrWriterBase::WriteMathPr(INrxWriterContext& context, const RunPr& runPr) const {
    if (runPr.Count() == 0)
        return;
    NrxXmlBuilder& b = context.Builder();
    b.StartElement(u"m:rPr");
    if (runPr.MathIsLiteral())
        b.WriteEmptyElement(u"m:lit");
    if (runPr.MathIsNormalText())
        b.WriteEmptyElement(u"m:nor");
    if (runPr.MathScript() != MathScript::Roman)
        b.WriteVal(u"m:scr", DocxEnum::MathScriptTypeToDocx(static_cast<int32_t>(runPr.MathScript())));
    if (runPr.MathStyle() != MathStyle::Italic)
        b.WriteVal(u"m:sty", DocxEnum::MathStyleTypeToDocx(static_cast<int32_t>(runPr.MathStyle())));
    if (const auto* lineBreak = dynamic_cast<const Math::MathLineBreak*>(runPr.MathLineBreak()))
        WriteMathLineBreak(*lineBreak, b);
    if (runPr.MathIsAlignmentPoint())
        b.WriteEmptyElement(u"m:aln");
    b.EndElement();
}

void NrxRunPrWriterBase::WriteFarEastLayout(NrxXmlBuilder& builder, const FarEastLayout& layout,
                                            bool isDocx) {
    builder.StartElement(isDocx ? String(u"w:eastAsianLayout") : String(u"w:asianLayout"));
    builder.WriteAttribute(String(u"w:id"), layout.FarEastLayoutId());
    builder.WriteAttribute(String(u"w:vert"), layout.Vertical());
    builder.WriteAttribute(isDocx ? String(u"w:vertCompress") : String(u"w:vert-compress"),
                           layout.VerticalCompress());
    builder.WriteAttribute(String(u"w:combine"), layout.Combine());
    // Brackets without a token (none) are left out rather than written empty.
    const String brackets = NrxRunEnum::CombineBracketsToXml(layout.CombineBrackets());
    if (!String::IsNullOrEmpty(brackets))
        builder.WriteAttribute(isDocx ? String(u"w:combineBrackets") : String(u"w:combine-brackets"),
                               brackets);
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
