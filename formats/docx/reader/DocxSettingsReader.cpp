#include "formats/docx/reader/DocxSettingsReader.h"

#include <string_view>

#include "base/packaging/OpcPackagePart.h"
#include "base/util/LocaleConverter.h"
#include "base/util/StringUtil.h"
#include "formats/docx/reader/DocxCompatibilityReader.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/wordml/DocxDopEnum.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/NrxMailMergePrReaderBase.h"
#include "formats/wordml/NrxSectEnum.h"
#include "formats/wordml/NrxSettingsReader.h"
#include "formats/wordml/NrxShapeDefaultsReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/VariableCollection.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/DocPr.h"
#include "model/settings/DocumentProtection.h"
#include "model/settings/HyphenationOptions.h"
#include "model/settings/MathProperties.h"
#include "model/settings/PasswordHash.h"
#include "model/settings/ProtectionType.h"
#include "model/settings/StylePaneFormatFilterSettings.h"
#include "model/settings/ThemeFontLanguages.h"
#include "model/settings/ViewOptions.h"
#include "model/settings/WriteProtection.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Settings::DocPr;
using WordML::DocxDopEnum;
using WordML::NrxXmlReader;

// On/off elements stored as read. `extension` marks the elements that only later versions write.
struct DocPrFlag {
    std::u16string_view element;
    void (DocPr::*set)(bool) noexcept;
    bool extension;
};

constexpr DocPrFlag kDocPrFlags[] = {
    {u"alignBordersAndEdges", &DocPr::SetAlignBordersAndEdges, false},
    {u"alwaysMergeEmptyNamespace", &DocPr::SetAlwaysMergeEmptyNamespace, false},
    {u"alwaysShowPlaceholderText", &DocPr::SetAlwaysShowPlaceholderText, false},
    {u"bordersDoNotSurroundFooter", &DocPr::SetBordersDoNotSurroundFooter, false},
    {u"bordersDoNotSurroundHeader", &DocPr::SetBordersDoNotSurroundHeader, false},
    {u"chartTrackingRefBased", &DocPr::SetChartTrackingRefBased, true},
    {u"discardImageEditingData", &DocPr::SetDiscardImageEditingData, true},
    {u"doNotAutoCompressPictures", &DocPr::SetDoNotAutoCompressPictures, false},
    {u"doNotDemarcateInvalidXml", &DocPr::SetDoNotDemarcateInvalidXml, false},
    {u"doNotEmbedSmartTags", &DocPr::SetDoNotEmbedSmartTags, false},
    {u"doNotIncludeSubdocsInStats", &DocPr::SetDoNotIncludeSubdocsInStats, false},
    {u"doNotShadeFormData", &DocPr::SetDoNotShadeFormData, false},
    {u"doNotTrackFormatting", &DocPr::SetDoNotTrackFormatting, false},
    {u"doNotTrackMoves", &DocPr::SetDoNotTrackMoves, false},
    {u"embedSystemFonts", &DocPr::SetEmbedSystemFonts, false},
    {u"embedTrueTypeFonts", &DocPr::SetEmbedTrueTypeFonts, false},
    {u"evenAndOddHeaders", &DocPr::SetOddAndEvenPagesHeaderFooter, false},
    {u"forceUpgrade", &DocPr::SetForceUpgrade, false},
    {u"gutterAtTop", &DocPr::SetGutterAtTop, false},
    {u"hideGrammaticalErrors", &DocPr::SetHideGrammaticalErrors, false},
    {u"hideSpellingErrors", &DocPr::SetHideSpellingErrors, false},
    {u"ignoreMixedContent", &DocPr::SetIgnoreMixedContent, false},
    {u"linkStyles", &DocPr::SetLinkStyles, false},
    {u"printFormsData", &DocPr::SetPrintFormsData, false},
    {u"printFractionalCharacterWidth", &DocPr::SetPrintFractionalCharacterWidth, false},
    {u"printPostScriptOverText", &DocPr::SetPrintPostScriptOverText, false},
    {u"removeDateAndTime", &DocPr::SetRemoveDateAndTime, false},
    {u"removePersonalInformation", &DocPr::SetRemovePersonalInformation, false},
    {u"saveFormsData", &DocPr::SetSaveFormsData, false},
    {u"saveInvalidXml", &DocPr::SetSaveInvalidXml, false},
    {u"saveSubsetFonts", &DocPr::SetSaveSubsetFonts, false},
    {u"saveXmlDataOnly", &DocPr::SetSaveXmlDataOnly, false},
    {u"showEnvelope", &DocPr::SetShowEnvelope, false},
    {u"showXMLTags", &DocPr::SetShowXmlTags, false},
    {u"strictFirstAndLastChars", &DocPr::SetStrictFirstAndLastChars, false},
    {u"styleLockQFSet", &DocPr::SetStyleLockQFSet, false},
    {u"styleLockTheme", &DocPr::SetStyleLockTheme, false},
    {u"trackRevisions", &DocPr::SetTrackRevisions, false},
    {u"updateFields", &DocPr::SetUpdateFields, false},
    {u"useXSLTWhenSaving", &DocPr::SetUseXsltWhenSaving, false},
};

struct DocPrNegatedFlag {
    std::u16string_view element;
    void (DocPr::*set)(bool) noexcept;
};

constexpr DocPrNegatedFlag kDocPrNegatedFlags[] = {
    {u"noPunctuationKerning", &DocPr::SetPunctuationKerning},
    {u"doNotValidateAgainstSchema", &DocPr::SetValidateAgainstSchema},
    {u"doNotUseMarginsForDrawingGridOrigin", &DocPr::SetUseMarginsForDrawingGridOrigin},
};

// Numbers of the record: lengths in twips, or plain integers.
struct DocPrInt {
    std::u16string_view element;
    void (DocPr::*set)(int32_t) noexcept;
    bool twips;
};

constexpr DocPrInt kDocPrInts[] = {
    {u"defaultTabStop", &DocPr::SetDefaultTabStop, true},
    {u"drawingGridHorizontalSpacing", &DocPr::SetDrawingGridHorizontalSpacing, true},
    {u"drawingGridVerticalSpacing", &DocPr::SetDrawingGridVerticalSpacing, true},
    {u"drawingGridHorizontalOrigin", &DocPr::SetDrawingGridHorizontalOrigin, true},
    {u"drawingGridVerticalOrigin", &DocPr::SetDrawingGridVerticalOrigin, true},
    {u"displayHorizontalDrawingGridEvery", &DocPr::SetDisplayHorizontalDrawingGridEvery, false},
    {u"displayVerticalDrawingGridEvery", &DocPr::SetDisplayVerticalDrawingGridEvery, false},
    {u"bookFoldPrintingSheets", &DocPr::SetSheetsPerBooklet, false},
};

template <typename Entry, size_t N>
const Entry* Find(const Entry (&table)[N], std::u16string_view name) {
    for (const Entry& entry : table) {
        if (entry.element == name)
            return &entry;
    }
    return nullptr;
}

void MarkDocxExtensions(DocxDocumentReader& reader) {
    if (Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo())
        compliance->SetIsDocxExtensions(true);
}

void MarkTransitional(DocxDocumentReader& reader) {
    if (Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo())
        compliance->MarkAsIsoTransitional();
}

// "_x000D_" and "_x000B_" (either case of the letter) stand for the characters the attribute
// cannot hold.
String DecodeDocVarValue(const String& value) {
    return value.Replace(u"_x000d_", u"\r")
        .Replace(u"_x000D_", u"\r")
        .Replace(u"_x000b_", u"\v")
        .Replace(u"_x000B_", u"\v");
}

bool IsNamespace(const String& uri, WordML::DocxNamespace which) {
    return WordML::DocxNamespaces::ToIsoTransitional(uri) ==
           WordML::DocxNamespaces::GetNamespace(which, false);
}

}  // namespace

void DocxSettingsReader::Read(DocxDocumentReader& reader) {
    if (!reader.SwitchToPartReaderByRelType(reader.RelTypes().Settings()))
        return;
    DocPr& docPr = *reader.Document()->DocPr();
    // A settings part that leaves these out means kerning and the print layout.
    docPr.SetPunctuationKerning(true);
    docPr.ViewOptions()->SetViewType(Settings::ViewType::PageLayout);
    NrxXmlReader& xml = reader.XmlReader();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth))
        ReadElement(reader, docPr);
    (void)reader.RestorePartReader();
}

void DocxSettingsReader::ReadElement(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
    const String local = xml.LocalName();
    const std::u16string_view name = local.View();
    if (const DocPrFlag* flag = Find(kDocPrFlags, name)) {
        (docPr.*flag->set)(xml.ReadBoolValToEnd());
        if (flag->extension)
            MarkDocxExtensions(reader);
    } else if (const DocPrNegatedFlag* negated = Find(kDocPrNegatedFlags, name)) {
        (docPr.*negated->set)(!xml.ReadBoolValToEnd());
    } else if (const DocPrInt* number = Find(kDocPrInts, name)) {
        (docPr.*number->set)(number->twips ? xml.ReadValAsTwips(compliance) : xml.ReadIntVal());
        xml.IgnoreElementNoWarn();
    } else if (name == u"mirrorMargins" || name == u"printTwoOnOne" || name == u"bookFoldPrinting" ||
               name == u"bookFoldRevPrinting") {
        WordML::NrxSettingsReader::ReadMultiplePagesType(reader, docPr);
    } else if (name == u"doNotHyphenateCaps") {
        docPr.HyphenationOptions()->SetHyphenateCaps(!xml.ReadBoolValToEnd());
    } else if (name == u"autoHyphenation") {
        docPr.HyphenationOptions()->SetAutoHyphenation(xml.ReadBoolValToEnd());
    } else if (name == u"consecutiveHyphenLimit") {
        docPr.HyphenationOptions()->SetConsecutiveHyphenLimitSafe(xml.ReadIntVal());
        xml.IgnoreElementNoWarn();
    } else if (name == u"hyphenationZone") {
        docPr.HyphenationOptions()->SetHyphenationZoneSafe(xml.ReadValAsTwips(compliance));
        xml.IgnoreElementNoWarn();
    } else if (name == u"formsDesign") {
        docPr.ViewOptions()->SetFormsDesign(xml.ReadBoolValToEnd());
    } else if (name == u"displayBackgroundShape") {
        docPr.ViewOptions()->SetDisplayBackgroundShape(xml.ReadBoolValToEnd());
    } else if (name == u"doNotDisplayPageBoundaries") {
        docPr.ViewOptions()->SetDoNotDisplayPageBoundaries(xml.ReadBoolValToEnd());
    } else if (name == u"view") {
        docPr.ViewOptions()->SetViewType(
            static_cast<Settings::ViewType>(DocxDopEnum::DocxToViewType(xml.ReadValToEnd())));
    } else if (name == u"zoom") {
        ReadZoom(reader, docPr);
    } else if (name == u"autoFormatOverride") {
        docPr.DocumentProtection()->SetAutoFormatOverride(xml.ReadBoolValToEnd());
    } else if (name == u"uiCompat97To2003") {
        docPr.CompatibilityOptions().SetUICompat97To2003(xml.ReadBoolValToEnd());
    } else if (name == u"defaultImageDpi") {
        docPr.SetDefaultImageResolution(xml.ReadIntVal());
        xml.IgnoreElementNoWarn();
        MarkDocxExtensions(reader);
    } else if (name == u"documentType") {
        docPr.SetDocumentType(DocxDopEnum::DocxToAutoFormatDocumentType(xml.ReadValToEnd()));
    } else if (name == u"characterSpacingControl") {
        docPr.SetJustificationMode(static_cast<Settings::JustificationMode>(
            DocxDopEnum::DocxToKinsokuJustification(xml.ReadValToEnd())));
    } else if (name == u"stylePaneSortMethod") {
        docPr.SetStylePaneSortMethod(DocxDopEnum::DocxToStylePaneSortMethod(xml.ReadValToEnd(), compliance));
    } else if (name == u"stylePaneFormatFilter") {
        ReadStylePaneFormatFilter(reader, docPr);
    } else if (name == u"proofState") {
        ReadProofState(reader, docPr);
    } else if (name == u"revisionView") {
        ReadRevisionView(reader, docPr);
    } else if (name == u"attachedTemplate" || name == u"saveThroughXslt") {
        // Kept as the text the relationship gives; nothing here opens it.
        const String id = xml.ReadId();
        xml.IgnoreElementNoWarn();
        const String target = id.IsNull() ? String(u"") : reader.GetRelationshipTarget(id);
        if (name == u"attachedTemplate")
            docPr.SetAttachedTemplate(target);
        else
            docPr.SetSaveThroughXslt(target);
    } else if (name == u"clickAndTypeStyle") {
        reader.ClickAndTypeStyleId() = xml.ReadValToEnd();
    } else if (name == u"defaultTableStyle") {
        reader.DefaultTableStyleId() = xml.ReadValToEnd();
    } else if (name == u"noLineBreaksAfter" || name == u"noLineBreaksBefore") {
        ReadNoLineBreaks(reader, docPr);
    } else if (name == u"docId" && IsNamespace(xml.NamespaceURI(), WordML::DocxNamespace::W15Markup)) {
        docPr.SetWord2012DocumentId(xml.ReadValToEnd());
        MarkDocxExtensions(reader);
    } else if (name == u"docId" && IsNamespace(xml.NamespaceURI(), WordML::DocxNamespace::W14Markup)) {
        docPr.SetWord2010DocumentId(xml.ReadValToEnd());
        MarkDocxExtensions(reader);
    } else if (name == u"attachedSchema") {
        const String uri = xml.ReadValToEnd();
        // An empty or repeated schema adds nothing the collection could hold.
        bool known = false;
        for (const auto& reference : docPr.AttachedSchemas())
            known = known || reference->Uri() == uri;
        if (!String::IsNullOrEmpty(uri) && !known)
            docPr.AttachedSchemas().Add(uri, String(u""));
    } else if (name == u"schemaLibrary") {
        ReadSchemaLibrary(reader, docPr);
    } else if (name == u"rsids") {
        WordML::NrxSettingsReader::ReadRsids(xml, docPr);
    } else if (name == u"docVars") {
        ReadDocVars(reader);
    } else if (name == u"documentProtection") {
        ReadDocumentProtection(reader, docPr);
    } else if (name == u"writeProtection") {
        ReadWriteProtection(reader, docPr);
    } else if (name == u"footnotePr" || name == u"endnotePr") {
        ReadNotePr(reader, *docPr.SectPr(), name == u"endnotePr");
    } else if (name == u"mathPr") {
        ReadMathPr(reader, docPr);
    } else if (name == u"themeFontLang") {
        ReadThemeFontLang(reader, docPr);
    } else if (name == u"compat") {
        DocxCompatibilityReader::Read(xml, docPr.CompatibilityOptions(), compliance);
    } else if (name == u"shapeDefaults" || name == u"hdrShapeDefaults") {
        WordML::NrxShapeDefaultsReader::Read(xml, reader.ConnectorRules());
    } else if (name == u"mailMerge") {
        DocxReaderFactory::MailMergePrReader().Read(reader, *docPr.MailMergeSettings());
    } else if (name == u"clrSchemeMapping" || name == u"savePreviewPicture" || name == u"decimalSymbol" ||
               name == u"listSeparator") {
        xml.IgnoreElementNoWarn();
    } else {
        (void)xml.IgnoreElement();
    }
}

void DocxSettingsReader::ReadZoom(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    Settings::ViewOptions& view = *docPr.ViewOptions();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"val")
            view.SetZoomType(static_cast<Settings::ZoomType>(DocxDopEnum::DocxToZoomType(xml.Value())));
        else if (local == u"percent")
            view.SetZoomPercent(NrxXmlReader::XmlToPercent(xml.Value(), reader.ComplianceInfo()));
        else
            reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, local);
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

void DocxSettingsReader::ReadProofState(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"spelling")
            docPr.SetSpellingState(DocxDopEnum::DocxToProofState(xml.Value()));
        else if (local == u"grammar")
            docPr.SetGrammarState(DocxDopEnum::DocxToProofState(xml.Value()));
        else
            reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, local);
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

void DocxSettingsReader::ReadRevisionView(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"markup")
            docPr.SetRevisionViewMarkup(xml.ValueAsBool());
        else if (local == u"comments")
            docPr.SetRevisionViewComments(xml.ValueAsBool());
        else if (local == u"insDel")
            docPr.SetRevisionViewInsDel(xml.ValueAsBool());
        else if (local == u"formatting")
            docPr.SetRevisionViewFormatting(xml.ValueAsBool());
        else if (local == u"inkAnnotations")
            docPr.SetRevisionViewInkAnnotations(xml.ValueAsBool());
        else
            reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, local);
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

void DocxSettingsReader::ReadStylePaneFormatFilter(DocxDocumentReader& reader, DocPr& docPr) {
    using Filter = Settings::StylePaneFormatFilterSettings;
    struct FilterFlag {
        std::u16string_view element;
        void (Filter::*set)(bool) noexcept;
    };
    static constexpr FilterFlag kFlags[] = {
        {u"allStyles", &Filter::SetAllStyles},
        {u"customStyles", &Filter::SetCustomStyles},
        {u"latentStyles", &Filter::SetLatentStyles},
        {u"stylesInUse", &Filter::SetStylesInUse},
        {u"headingStyles", &Filter::SetHeadingStyles},
        {u"numberingStyles", &Filter::SetNumberingStyles},
        {u"tableStyles", &Filter::SetTableStyles},
        {u"directFormattingOnRuns", &Filter::SetDirectFormattingOnRuns},
        {u"directFormattingOnParagraphs", &Filter::SetDirectFormattingOnParagraphs},
        {u"directFormattingOnNumbering", &Filter::SetDirectFormattingOnNumbering},
        {u"directFormattingOnTables", &Filter::SetDirectFormattingOnTables},
        {u"clearFormatting", &Filter::SetClearFormatting},
        {u"top3HeadingStyles", &Filter::SetTop3HeadingStyles},
        {u"visibleStyles", &Filter::SetVisibleStyles},
        {u"alternateStyleNames", &Filter::SetAlternateStyleNames},
    };
    NrxXmlReader& xml = reader.XmlReader();
    Filter& filter = *docPr.StylePaneFormatFilterSettings();
    const String value = xml.ReadVal();
    if (!String::IsNullOrEmpty(value))
        filter.SetData(static_cast<uint16_t>(WordML::NrxXmlUtil::HexToInt(value)));
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"val")
            continue;
        if (const FilterFlag* flag = Find(kFlags, local.View())) {
            (filter.*flag->set)(xml.ValueAsBool());
            MarkTransitional(reader);
        } else {
            reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx, xml.Value());
        }
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

void DocxSettingsReader::ReadNoLineBreaks(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    const bool after = xml.LocalName() == u"noLineBreaksAfter";
    String characters(u"");
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"val")
            characters = xml.Value();
        else if (local == u"lang")
            docPr.SetNoLineBreaksLanguage(LocaleConverter::DocxTagToLocale(xml.Value()));
        else
            reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx, xml.Value());
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
    if (after)
        docPr.SetNoLineBreaksAfter(characters);
    else
        docPr.SetNoLineBreaksBefore(characters);
}

void DocxSettingsReader::ReadSchemaLibrary(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        if (xml.LocalName() != u"schema") {
            (void)xml.IgnoreElement();
            continue;
        }
        String uri(u"");
        String manifestLocation(u"");
        String schemaLanguage(u"");
        String schemaLocation(u"");
        while (xml.MoveToNextAttribute()) {
            const String local = xml.LocalName();
            if (local == u"uri")
                uri = xml.Value();
            else if (local == u"manifestLocation")
                manifestLocation = xml.Value();
            else if (local == u"schemaLanguage")
                schemaLanguage = xml.Value();
            else if (local == u"schemaLocation")
                schemaLocation = xml.Value();
            else
                reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx, xml.Value());
        }
        xml.MoveToElement();
        xml.IgnoreElementNoWarn();
        // A schema without a URI fails the load.
        docPr.AttachedSchemaLibrary().Add(
            Settings::XmlNamespace::Create(uri, manifestLocation, schemaLanguage, schemaLocation));
    }
}

void DocxSettingsReader::ReadDocVars(DocxDocumentReader& reader) {
    // Nested lists count against the nesting limit: a deep chain is refused, never recursed into.
    DocxDocumentReader::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    VariableCollection& variables = *reader.Document()->Variables();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"docVars") {
            ReadDocVars(reader);
            continue;
        }
        if (local != u"docVar") {
            (void)xml.IgnoreElement();
            continue;
        }
        String name;
        String value(u"");
        while (xml.MoveToNextAttribute()) {
            const String attribute = xml.LocalName();
            if (attribute == u"name")
                name = xml.Value();
            else if (attribute == u"val")
                value = DecodeDocVarValue(xml.Value());
            else
                reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, attribute);
        }
        xml.MoveToElement();
        xml.IgnoreElementNoWarn();
        if (!String::IsNullOrEmpty(name))
            variables.Add(name, value);
    }
}

void DocxSettingsReader::ReadDocumentProtection(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    Settings::DocumentProtection& protection = *docPr.DocumentProtection();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"edit")
            protection.SetEdit(static_cast<ProtectionType>(DocxDopEnum::DocxToProtectionType(xml.Value())));
        else if (local == u"formatting")
            protection.SetFormatting(xml.ValueAsBool());
        else if (local == u"enforcement")
            protection.SetEnforcement(xml.ValueAsBool());
        else
            ReadPasswordHashAttribute(reader, *protection.PasswordHash());
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

void DocxSettingsReader::ReadWriteProtection(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    Settings::WriteProtection& protection = *docPr.WriteProtection();
    while (xml.MoveToNextAttribute()) {
        if (xml.LocalName() == u"recommended")
            protection.SetReadOnlyRecommended(xml.ValueAsBool());
        else
            ReadPasswordHashAttribute(reader, *protection.PasswordHash());
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

void DocxSettingsReader::ReadPasswordHashAttribute(DocxDocumentReader& reader, Settings::PasswordHash& hash) {
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    const auto base64 = [&reader](const String& text) {
        Array<uint8_t> bytes = StringUtil::ConvertFromBase64Safe(text);
        if (bytes.Length() > 0)
            return bytes;
        reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx,
                    u"Unexpected base-64 string used for protection document, ignored.");
        return Array<uint8_t>();
    };
    if (local == u"hash" || local == u"hashValue") {
        hash.SetHash(base64(xml.Value()));
    } else if (local == u"salt" || local == u"saltValue") {
        hash.SetSalt(base64(xml.Value()));
    } else if (local == u"spinCount" || local == u"cryptSpinCount") {
        hash.SetSpinCount(xml.ValueAsInt());
    } else if (local == u"algorithmName") {
        hash.SetAlgorithmSid(Settings::PasswordHash::CryptAlgorithmSidFromAlgorithmName(xml.Value()));
    } else if (local == u"cryptAlgorithmSid") {
        hash.SetAlgorithmSid(xml.ValueAsInt());
    } else if (local != u"cryptProviderType" && local != u"cryptAlgorithmClass" &&
               local != u"cryptAlgorithmType") {
        reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx, local);
        return;
    } else {
        return;
    }
    if (local == u"hashValue" || local == u"saltValue" || local == u"spinCount" || local == u"algorithmName")
        MarkTransitional(reader);
}

void DocxSettingsReader::ReadNotePr(DocxDocumentReader& reader, AttrCollection& sectPr, bool isEndnote) {
    NrxXmlReader& xml = reader.XmlReader();
    const int32_t offset = isEndnote ? SectPr::kEndnotePosition - SectPr::kFootnotePosition : 0;
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"pos") {
            const String value = xml.ReadValToEnd();
            sectPr.SetAttr(SectPr::kFootnotePosition + offset,
                           isEndnote
                               ? AttrValue::FromEnum(WordML::NrxSectEnum::XmlToEndnotePosition(value))
                               : AttrValue::FromEnum(WordML::NrxSectEnum::XmlToFootnotePosition(value)));
        } else if (local == u"numRestart") {
            sectPr.SetAttr(
                SectPr::kFootnoteNumberingRule + offset,
                AttrValue::FromEnum(WordML::NrxSectEnum::XmlToNoteNumberingRule(xml.ReadValToEnd())));
        } else if (local == u"numStart") {
            sectPr.SetAttr(SectPr::kFootnoteStartNumber + offset, AttrValue::FromInt32(xml.ReadIntVal()));
            xml.IgnoreElementNoWarn();
        } else if (local == u"numFmt") {
            sectPr.SetAttr(SectPr::kFootnoteNumberStyle + offset,
                           AttrValue::FromEnum(static_cast<NumberStyle>(
                               WordML::DocxEnum::DocxToNumberStyle(xml.ReadValToEnd()))));
        } else if (local == (isEndnote ? u"endnote" : u"footnote")) {
            // A separator reference: the separators themselves come with the notes part.
            const String type = isEndnote ? reader.RelTypes().Endnotes() : reader.RelTypes().Footnotes();
            if (!reader.DocumentPart().Rels().GetFirstByType(type))
                reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx,
                            u"Footnote/endnote document part is missing.");
            xml.IgnoreElementNoWarn();
        } else {
            (void)xml.IgnoreElement();
        }
    }
}

void DocxSettingsReader::ReadMathPr(DocxDocumentReader& reader, DocPr& docPr) {
    using WordML::DocxEnum;
    NrxXmlReader& xml = reader.XmlReader();
    Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo();
    Settings::MathProperties& math = *docPr.MathProperties();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"mathFont") {
            math.SetDefaultFont(xml.ReadValToEnd());
        } else if (local == u"brkBin") {
            math.SetBreakOnBinary(DocxDopEnum::DocxToMathBreakOnBinary(xml.ReadValToEnd()));
        } else if (local == u"brkBinSub") {
            math.SetBreakOnBinarySubtraction(
                DocxDopEnum::DocxToMathBreakOnBinarySubtraction(xml.ReadValToEnd()));
        } else if (local == u"smallFrac") {
            math.SetIsSmallFraction(xml.ReadBoolValToEnd());
        } else if (local == u"dispDef") {
            math.SetUseDisplayMathDefaults(xml.ReadBoolValToEnd());
        } else if (local == u"wrapRight") {
            math.SetWrapRight(xml.ReadBoolValToEnd());
        } else if (local == u"defJc") {
            math.SetDefaultJustification(DocxEnum::DocxToMathJustification(xml.ReadValToEnd()));
        } else if (local == u"intLim") {
            math.SetIntegralLimitLocation(DocxEnum::DocxToMathLimitLocation(xml.ReadValToEnd()));
        } else if (local == u"naryLim") {
            math.SetNaryLimitLocation(DocxEnum::DocxToMathLimitLocation(xml.ReadValToEnd()));
        } else {
            using MathSetter = void (Settings::MathProperties::*)(int32_t) noexcept;
            static constexpr std::pair<std::u16string_view, MathSetter> kLengths[] = {
                {u"lMargin", &Settings::MathProperties::SetLeftMargin},
                {u"rMargin", &Settings::MathProperties::SetRightMargin},
                {u"preSp", &Settings::MathProperties::SetPreParagraphSpacing},
                {u"postSp", &Settings::MathProperties::SetPostParagraphSpacing},
                {u"interSp", &Settings::MathProperties::SetInterEquationSpacing},
                {u"intraSp", &Settings::MathProperties::SetIntraEquationSpacing},
                {u"wrapIndent", &Settings::MathProperties::SetWrapIndent},
            };
            MathSetter setter = nullptr;
            for (const auto& [element, set] : kLengths) {
                if (element == local.View())
                    setter = set;
            }
            if (setter == nullptr) {
                (void)xml.IgnoreElement();
                continue;
            }
            (math.*setter)(xml.ReadValAsTwips(compliance));
            xml.IgnoreElementNoWarn();
        }
    }
}

void DocxSettingsReader::ReadThemeFontLang(DocxDocumentReader& reader, DocPr& docPr) {
    NrxXmlReader& xml = reader.XmlReader();
    Settings::ThemeFontLanguages& languages = *docPr.ThemeFontLanguages();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"val")
            languages.SetLatin(LocaleConverter::DocxTagToLocale(xml.Value()));
        else if (local == u"eastAsia")
            languages.SetEastAsian(LocaleConverter::DocxTagToLocale(xml.Value()));
        else if (local == u"bidi")
            languages.SetComplexScript(LocaleConverter::DocxTagToLocale(xml.Value()));
        else
            reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, local);
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
}

}  // namespace Quiren::Tarnel::Docx
