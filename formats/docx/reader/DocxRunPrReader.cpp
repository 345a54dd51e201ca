#include "formats/docx/reader/DocxRunPrReader.h"

#include "formats/docx/reader/DocxAnnotationReader.h"

#include <string_view>
#include <unordered_map>

#include "base/util/LocaleConverter.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFldCharReaderBase.h"
#include "formats/wordml/NrxRunEnum.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/Border.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FarEastLayout.h"
#include "model/formatting/FitText.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/styles/StyleCollection.h"

namespace Quiren::Tarnel::Docx {

using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

namespace {

// The on/off elements and the run attribute each sets.
const std::unordered_map<std::u16string_view, int32_t>& Toggles() {
    static const std::unordered_map<std::u16string_view, int32_t> toggles = {
        {u"bCs", RunPr::kBoldBi},
        {u"i", RunPr::kItalic},
        {u"iCs", RunPr::kItalicBi},
        {u"caps", RunPr::kAllCaps},
        {u"smallCaps", RunPr::kSmallCaps},
        {u"strike", RunPr::kStrikeThrough},
        {u"dstrike", RunPr::kDoubleStrikeThrough},
        {u"outline", RunPr::kOutline},
        {u"shadow", RunPr::kShadow},
        {u"emboss", RunPr::kEmboss},
        {u"imprint", RunPr::kEngrave},
        {u"vanish", RunPr::kHidden},
        {u"webHidden", RunPr::kWebHidden},
        {u"specVanish", RunPr::kSpecVanish},
        {u"noProof", RunPr::kNoProofing},
        {u"snapToGrid", RunPr::kSnapToGrid},
        {u"rtl", RunPr::kBidi},
        {u"cs", RunPr::kComplexScript},
    };
    return toggles;
}

// The on/off elements of math run properties, stored as plain booleans.
const std::unordered_map<std::u16string_view, int32_t>& MathToggles() {
    static const std::unordered_map<std::u16string_view, int32_t> toggles = {
        {u"oMath", RunPr::kIsOMath},
        {u"lit", RunPr::kMathIsLiteral},
        {u"nor", RunPr::kMathIsNormalText},
        {u"aln", RunPr::kMathIsAlignmentPoint},
    };
    return toggles;
}

AttrValue Toggle(bool on) {
    return AttrValue::FromBoolEx(AttrBoolEx::FromBool(on));
}

// The word-processing namespace of the 2010 extensions, whose "shadow" is a drawing effect.
constexpr std::u16string_view kW14Namespace = u"http://schemas.microsoft.com/office/word/2010/wordml";

void SetFontName(RunPr& runPr, int32_t key, const String& name) {
    if (!String::IsNullOrEmpty(name))
        runPr.SetAttr(key, AttrValue::FromObject(ComplexFontName::Create(name)));
}

void SetThemeFont(RunPr& runPr, int32_t key, const String& token) {
    if (String::IsNullOrEmpty(token))
        return;
    const Themes::ThemeFontCore font = WordML::NrxRunEnum::XmlToThemeFont(token);
    if (font != Themes::ThemeFontCore::None)
        runPr.SetAttr(key, AttrValue::FromObject(ComplexFontName::FromTheme(font)));
    else if (!runPr.ContainsKey(key))
        // An unknown theme token keeps the font the run would have had.
        runPr.SetAttrIfNotNull(key, runPr.FetchAttr(key));
}

}  // namespace

void DocxRunPrReader::Read(NrxDocumentReaderBase& reader, RunPr& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    const bool skipFormatting = reader.LoadOptions().SkipFormatting();
    while (xml.ReadChild(name)) {
        if (skipFormatting) {
            const String local = xml.LocalName();
            if (local == u"t" || local == u"r")
                ReadChild(reader, runPr, false);
            else
                xml.IgnoreElementNoWarn();
            continue;
        }
        if (xml.Prefix() == u"w14") {
            // FIXME: the 2010 extension effects are read with the drawing readers once they exist.
            if (Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo())
                compliance->SetIsDocxExtensions(true);
            xml.IgnoreElement();
            continue;
        }
        ReadChild(reader, runPr, false);
    }
}

void DocxRunPrReader::ReadChild(NrxDocumentReaderBase& reader, RunPr& runPr, bool isFromParaPr) {
    if (ReadTextLevelChild(reader, runPr))
        return;
    NrxXmlReader& xml = reader.XmlReader();
    Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
    const String local = xml.LocalName();
    const std::u16string_view name = local.View();

    if (const auto toggle = Toggles().find(name); toggle != Toggles().end()) {
        if (name == u"shadow" && xml.NamespaceURI() == kW14Namespace) {
            xml.IgnoreElement();
            return;
        }
        runPr.SetAttr(toggle->second, Toggle(xml.ReadBoolVal()));
    } else if (name == u"b") {
        ReadBold(reader, runPr);
    } else if (name == u"rStyle") {
        runPr.SetIstd(reader.ResolveStyleIdToIstd(xml.ReadVal(), StyleCollection::kDefaultParagraphFontIstd));
    } else if (name == u"rFonts") {
        ReadFonts(xml, runPr);
    } else if (name == u"font") {
        if (!runPr.ContainsKey(RunPr::kNameAscii))
            SetFontName(runPr, RunPr::kNameAscii, xml.ReadVal());
    } else if (name == u"color") {
        ReadColor(xml, runPr);
    } else if (name == u"u") {
        ReadUnderline(xml, runPr);
    } else if (name == u"sz" || name == u"szCs") {
        if (!isFromParaPr)
            runPr.SetAttr(name == u"sz" ? RunPr::kSize : RunPr::kSizeBi,
                          AttrValue::FromInt32(xml.ReadValAsHalfPoints(compliance)));
    } else if (name == u"kern") {
        runPr.SetKerning(xml.ReadValAsHalfPoints(compliance));
    } else if (name == u"position") {
        runPr.SetPosition(xml.ReadValAsHalfPoints(compliance));
    } else if (name == u"spacing") {
        runPr.SetSpacing(xml.ReadValAsTwips(compliance));
    } else if (name == u"w") {
        const String value = xml.ReadVal();
        if (!String::IsNullOrEmpty(value))
            runPr.SetAttr(RunPr::kScaling,
                          AttrValue::FromInt32(NrxXmlReader::XmlToPercent(value, compliance)));
    } else if (name == u"highlight") {
        runPr.SetHighlightColor(WordML::NrxRunEnum::XmlToHighlight(xml.ReadVal()));
    } else if (name == u"vertAlign") {
        runPr.SetVerticalAlignment(WordML::NrxRunEnum::XmlToRunVerticalAlignment(xml.ReadVal()));
    } else if (name == u"effect") {
        runPr.SetTextEffect(WordML::NrxRunEnum::XmlToTextEffect(xml.ReadVal()));
    } else if (name == u"bdr") {
        runPr.SetAttr(RunPr::kBorder, AttrValue::FromObject(xml.ReadBorder()));
    } else if (name == u"shd") {
        runPr.SetShading(xml.ReadShading());
    } else if (name == u"lang") {
        ReadLang(xml, runPr);
    } else if (name == u"em") {
        runPr.SetAttr(RunPr::kEmphasisMark,
                      AttrValue::FromEnum(WordML::NrxRunEnum::XmlToEmphasisMark(xml.ReadVal())));
    } else if (name == u"fitText") {
        runPr.SetAttr(RunPr::kFitText,
                      AttrValue::FromObject(MakeRef<FitText>(xml.ReadValAsTwips(compliance),
                                                             xml.ReadIntAttribute(String(u"id"), 0))));
    } else if (name == u"eastAsianLayout") {
        ReadFarEastLayout(xml, runPr);
    } else if (const auto math = MathToggles().find(name); math != MathToggles().end()) {
        runPr.SetAttr(math->second, AttrValue::FromBool(xml.ReadBoolVal()));
    } else if (name == u"scr") {
        // Stored as the enumerations the run properties read them as.
        runPr.SetAttr(RunPr::kMathScript, AttrValue::FromEnum(static_cast<MathScript>(
                                              WordML::DocxEnum::DocxToMathScriptType(xml.ReadVal()))));
    } else if (name == u"sty") {
        runPr.SetAttr(RunPr::kMathStyle, AttrValue::FromEnum(static_cast<MathStyle>(
                                             WordML::DocxEnum::DocxToMathStyleType(xml.ReadVal()))));
    } else if (name == u"AlternateContent") {
        ReadAlternateContent(reader, runPr);
        return;
    } else if (name == u"rPr") {
        Read(reader, runPr);
        return;
    } else if (name == u"pStyle" || name == u"textAlignment") {
        xml.IgnoreElementUnexpected(true);
        return;
    } else if (ReadRevisionMark(reader, runPr)) {
        return;
    } else {
        xml.IgnoreElement();
        return;
    }
    xml.IgnoreElementNoWarn();
}

bool DocxRunPrReader::ReadTextLevelChild(NrxDocumentReaderBase& reader, RunPr& runPr) {
    if (!runReader_)
        return false;
    const String local = reader.XmlReader().LocalName();
    // The run takes these properties themselves, as the run reader shares them while reading.
    const Ref<RunPr> shared(&runPr);
    if (local == u"t" || local == u"instrText") {
        runReader_->ReadText(reader, shared);
        runReader_->FlushRun(reader, shared);
    } else if (local == u"r") {
        runReader_->ReadTextLevelElement(reader, shared);
    } else if (local == u"fldChar" && fldCharReader_) {
        runReader_->FlushRun(reader, shared);
        fldCharReader_->Read(reader, shared);
    } else {
        return false;
    }
    return true;
}

void DocxRunPrReader::ReadLang(NrxXmlReader& xml, RunPr& runPr) {
    bool any = false;
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        const int32_t key = local == u"val"        ? RunPr::kLocaleId
                            : local == u"eastAsia" ? RunPr::kLocaleIdFarEast
                            : local == u"bidi"     ? RunPr::kLocaleIdBi
                                                   : 0;
        if (key == 0)
            continue;
        const String tag = xml.Value();
        runPr.SetAttr(key,
                      AttrValue::FromInt32(tag == u"x-none" ? 0 : LocaleConverter::DocxTagToLocale(tag)));
        any = true;
    }
    xml.MoveToElement();
    if (!any)
        runPr.SetLocaleId(0);
}

void DocxRunPrReader::ReadFarEastLayout(NrxXmlReader& xml, RunPr& runPr) {
    auto layout = MakeRef<FarEastLayout>();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"id")
            layout->SetFarEastLayoutId(xml.ValueAsInt());
        else if (local == u"vert")
            layout->SetVertical(xml.ValueAsBool());
        else if (local == u"vertCompress")
            layout->SetVerticalCompress(xml.ValueAsBool());
        else if (local == u"combine")
            layout->SetCombine(xml.ValueAsBool());
        else if (local == u"combineBrackets")
            layout->SetCombineBrackets(WordML::NrxRunEnum::XmlToCombineBrackets(xml.Value()));
    }
    xml.MoveToElement();
    runPr.SetAttr(RunPr::kFarEastLayout, AttrValue::FromObject(layout));
}

void DocxRunPrReader::ReadAlternateContent(NrxDocumentReaderBase& reader, RunPr& runPr) {
    // Only the fallback is understood here; a choice needs what this reader cannot promise.
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.ReadChild(String(u"AlternateContent"))) {
        if (xml.LocalName() != u"Fallback") {
            xml.IgnoreElement();
            continue;
        }
        while (xml.ReadChild(String(u"Fallback")))
            ReadChild(reader, runPr, false);
    }
}

void DocxRunPrReader::ReadBold(NrxDocumentReaderBase& reader, RunPr& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    // The one on/off element whose bad value is tolerated: bold stays unset and the reader says why.
    try {
        runPr.SetAttr(RunPr::kBold, Toggle(xml.ReadBoolVal()));
    } catch (const InvalidOperationException& error) {
        reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, error.Message());
    }
}

void DocxRunPrReader::ReadFonts(NrxXmlReader& xml, RunPr& runPr) {
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        const std::u16string_view name = local.View();
        const String value = xml.Value();
        if (name == u"ascii")
            SetFontName(runPr, RunPr::kNameAscii, value);
        else if (name == u"hAnsi")
            SetFontName(runPr, RunPr::kNameOther, value);
        else if (name == u"eastAsia")
            SetFontName(runPr, RunPr::kNameFarEast, value);
        else if (name == u"cs")
            SetFontName(runPr, RunPr::kNameBi, value);
        else if (name == u"asciiTheme")
            SetThemeFont(runPr, RunPr::kNameAscii, value);
        else if (name == u"hAnsiTheme")
            SetThemeFont(runPr, RunPr::kNameOther, value);
        else if (name == u"eastAsiaTheme")
            SetThemeFont(runPr, RunPr::kNameFarEast, value);
        else if (name == u"csTheme" || name == u"cstheme")
            SetThemeFont(runPr, RunPr::kNameBi, value);
        else if (name == u"hint")
            runPr.SetCharacterCategoryHint(
                static_cast<CharacterCategory>(WordML::NrxRunEnum::XmlToHint(value)));
    }
    xml.MoveToElement();
}

namespace {

// The theme colour attributes of "color" and "u", kept as written; false for any other attribute.
bool ReadThemeColorAttribute(const String& local, const String& value, RunPr& runPr, int32_t colorKey,
                             int32_t shadeKey, int32_t tintKey) {
    const int32_t key = local == u"themeColor"   ? colorKey
                        : local == u"themeShade" ? shadeKey
                        : local == u"themeTint"  ? tintKey
                                                 : 0;
    if (key == 0)
        return false;
    runPr.SetAttr(key, AttrValue::FromString(value));
    return true;
}

}  // namespace

void DocxRunPrReader::ReadColor(NrxXmlReader& xml, RunPr& runPr) {
    for (int32_t key : {RunPr::kColor, RunPr::kThemeColor, RunPr::kThemeShade, RunPr::kThemeTint})
        runPr.Remove(key);
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"val")
            runPr.SetColor(WordML::NrxXmlUtil::XmlToColor(xml.Value()));
        else
            (void)ReadThemeColorAttribute(local, xml.Value(), runPr, RunPr::kThemeColor, RunPr::kThemeShade,
                                          RunPr::kThemeTint);
    }
    xml.MoveToElement();
}

void DocxRunPrReader::ReadUnderline(NrxXmlReader& xml, RunPr& runPr) {
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"val")
            runPr.SetUnderline(WordML::NrxRunEnum::XmlToUnderline(xml.Value()));
        else if (local == u"color")
            runPr.SetUnderlineColor(WordML::NrxXmlUtil::XmlToColor(xml.Value()));
        else
            (void)ReadThemeColorAttribute(local, xml.Value(), runPr, RunPr::kUnderlineThemeColor,
                                          RunPr::kUnderlineThemeShade, RunPr::kUnderlineThemeTint);
    }
    xml.MoveToElement();
}

bool DocxRunPrReader::ReadRevisionMark(NrxDocumentReaderBase& reader, RunPr& runPr) {
    if (!annotationReader_)
        return false;
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    if (local == u"ins")
        DocxAnnotationReader::ReadRunPrInsertion(xml, runPr);
    else if (local == u"del")
        DocxAnnotationReader::ReadRunPrDeletion(xml, runPr);
    else if (local == u"moveFrom")
        DocxAnnotationReader::ReadRunPrMoveFrom(xml, runPr);
    else if (local == u"moveTo")
        DocxAnnotationReader::ReadRunPrMoveTo(xml, runPr);
    else if (local == u"rPrChange")
        annotationReader_->ReadRunPrRevision(reader, runPr);
    else
        return false;
    return true;
}

}  // namespace Quiren::Tarnel::Docx
