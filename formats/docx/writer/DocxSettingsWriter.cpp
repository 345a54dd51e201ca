#include "formats/docx/writer/DocxSettingsWriter.h"

#include <memory>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/util/LocaleConverter.h"
#include "formats/docx/writer/DocxCompatibilityWriter.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxMailMergePrWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxDopEnum.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxDocPropertiesWriter.h"
#include "formats/wordml/NrxSettingsWriter.h"
#include "formats/wordml/NrxShapeDefaultsWriter.h"
#include "model/document/SaveInfo.h"
#include "model/formatting/SectPr.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/VariableCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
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
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Saving::OoxmlCompliance;
using Settings::DocPr;
using WordML::DocxBuilder;
using WordML::DocxDopEnum;

constexpr char16_t kSettingsContentType[] =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml";
// The style index that names no default table style.
constexpr int32_t kNoStyle = 0x2FFF;
// SHA-256 and SHA-512 are computed by the AES provider, the others by the full one.
constexpr int32_t kSha256Sid = 12;
constexpr int32_t kSha512Sid = 14;

// The identifier of the document's style on `istd`, or null when there is none.
String StyleIdOf(DocxDocumentWriter& writer, int32_t istd) {
    if (writer.Document()->Styles()->GetByIstd(istd) == nullptr)
        return String();
    return writer.GetStyleId(istd);
}

}  // namespace

void DocxSettingsWriter::Write(DocxDocumentWriter& writer) {
    std::unique_ptr<DocxBuilder> builder = writer.CreateChildPartAndBuilder(
        String(u"settings.xml"), String(kSettingsContentType), writer.RelTypes().Settings());
    writer.PushBuilder(*builder);
    builder->StartSettingsDocumentPart();
    WriteBody(writer, *builder, *writer.Document()->DocPr());
    builder->EndDocument();
    writer.PopBuilder();
}

void DocxSettingsWriter::WriteBody(DocxDocumentWriter& writer, DocxBuilder& builder, DocPr& docPr) {
    const OoxmlCompliance compliance = writer.Compliance();
    const bool strict = compliance == OoxmlCompliance::Iso29500_2008_Strict;
    const bool ecma = compliance == OoxmlCompliance::Ecma376_2006;
    const Saving::OoxmlSaveOptions* ooxmlOptions = writer.Writer().SaveOptions();
    const Saving::SaveOptions& options = writer.Writer().SaveInfo().SaveOptions();
    const Settings::ViewOptions& view = *docPr.ViewOptions();
    const Settings::HyphenationOptions& hyphenation = *docPr.HyphenationOptions();

    builder.WriteValIfTrue(u"w:hideSpellingErrors", docPr.HideSpellingErrors());
    builder.WriteValIfTrue(u"w:hideGrammaticalErrors", docPr.HideGrammaticalErrors());
    WriteWriteProtection(builder, docPr, strict);
    builder.WriteVal(u"w:view", DocxDopEnum::ViewTypeToDocx(static_cast<int32_t>(view.ViewType())));
    WriteZoom(builder, docPr, strict);
    builder.WriteValIfTrue(u"w:removePersonalInformation", docPr.RemovePersonalInformation());
    builder.WriteValIfTrue(u"w:removeDateAndTime", docPr.RemoveDateAndTime());
    builder.WriteValIfTrue(u"w:doNotDisplayPageBoundaries", view.DoNotDisplayPageBoundaries());
    builder.WriteValIfTrue(u"w:displayBackgroundShape", view.DisplayBackgroundShape());
    builder.WriteValIfTrue(u"w:printPostScriptOverText", docPr.PrintPostScriptOverText());
    builder.WriteValIfTrue(u"w:printFractionalCharacterWidth", docPr.PrintFractionalCharacterWidth());
    builder.WriteValIfTrue(u"w:printFormsData", docPr.PrintFormsData());
    builder.WriteValIfTrue(u"w:embedTrueTypeFonts", docPr.EmbedTrueTypeFonts());
    builder.WriteValIfTrue(u"w:embedSystemFonts", docPr.EmbedSystemFonts());
    builder.WriteValIfTrue(u"w:saveSubsetFonts", docPr.SaveSubsetFonts());
    builder.WriteValIfTrue(u"w:saveFormsData", docPr.SaveFormsData());
    builder.WriteValIfTrue(u"w:mirrorMargins", docPr.MultiplePages() == MultiplePagesType::MirrorMargins);
    builder.WriteValIfTrue(u"w:alignBordersAndEdges", docPr.AlignBordersAndEdges());
    builder.WriteValIfTrue(u"w:bordersDoNotSurroundHeader", docPr.BordersDoNotSurroundHeader());
    builder.WriteValIfTrue(u"w:bordersDoNotSurroundFooter", docPr.BordersDoNotSurroundFooter());
    builder.WriteValIfTrue(u"w:gutterAtTop", docPr.GutterAtTop());
    WriteProofState(builder, docPr);
    builder.WriteValIfTrue(u"w:formsDesign", view.FormsDesign());
    WriteLink(builder, u"w:attachedTemplate", writer.RelTypes().AttachedTemplate(), docPr.AttachedTemplate());
    builder.WriteValIfTrue(u"w:linkStyles", docPr.LinkStyles());
    WriteStylePane(builder, docPr, compliance);
    if (docPr.DocumentType() != 0)
        builder.WriteVal(u"w:documentType", DocxDopEnum::AutoFormatDocumentTypeToDocx(docPr.DocumentType()));
    DocxMailMergePrWriter().Write(*docPr.MailMergeSettings(), writer);
    WriteRevisionView(builder, docPr);
    builder.WriteValIfTrue(u"w:trackRevisions", docPr.TrackRevisions());
    builder.WriteValIfTrue(u"w:doNotTrackMoves",
                           docPr.DoNotTrackMoves() ||
                               (ooxmlOptions != nullptr && !ooxmlOptions->WriteDoNotTrackMovesCorrectly()));
    builder.WriteValIfTrue(u"w:doNotTrackFormatting", docPr.DoNotTrackFormatting());
    WriteDocumentProtection(builder, docPr, strict);
    builder.WriteValIfTrue(u"w:autoFormatOverride", docPr.DocumentProtection()->AutoFormatOverride());
    builder.WriteValIfTrue(u"w:styleLockTheme", docPr.StyleLockTheme());
    builder.WriteValIfTrue(u"w:styleLockQFSet", docPr.StyleLockQFSet());
    builder.WriteVal(u"w:defaultTabStop", docPr.DefaultTabStop());
    if (docPr.ClickAndTypeStyle() != 0)
        builder.WriteVal(u"w:clickAndTypeStyle", StyleIdOf(writer, docPr.ClickAndTypeStyle()));
    if (docPr.DefaultTableStyle() != kNoStyle)
        builder.WriteVal(u"w:defaultTableStyle", StyleIdOf(writer, docPr.DefaultTableStyle()));
    builder.WriteValIfTrue(u"w:updateFields", docPr.UpdateFields());
    builder.WriteValIfTrue(u"w:forceUpgrade", docPr.ForceUpgrade());
    builder.WriteValIfTrue(u"w:autoHyphenation", hyphenation.AutoHyphenation());
    builder.WriteValIfPositive(u"w:consecutiveHyphenLimit", hyphenation.ConsecutiveHyphenLimit());
    builder.WriteValIfNotDefault(u"w:hyphenationZone", hyphenation.HyphenationZone(), 360);
    builder.WriteValIfTrue(u"w:doNotHyphenateCaps", !hyphenation.HyphenateCaps());
    builder.WriteValIfTrue(u"w:showEnvelope", docPr.ShowEnvelope());
    builder.WriteValIfTrue(u"w:evenAndOddHeaders", docPr.OddAndEvenPagesHeaderFooter());
    builder.WriteValIfTrue(u"w:bookFoldRevPrinting",
                           docPr.MultiplePages() == MultiplePagesType::BookFoldPrintingReverse);
    builder.WriteValIfTrue(u"w:bookFoldPrinting",
                           docPr.MultiplePages() == MultiplePagesType::BookFoldPrinting);
    if (docPr.IsBookFold())
        builder.WriteVal(u"w:bookFoldPrintingSheets", docPr.SheetsPerBooklet());
    WriteDrawingGrid(builder, docPr);
    builder.WriteValIfTrue(u"w:doNotShadeFormData", docPr.DoNotShadeFormData());
    builder.WriteValIfTrue(u"w:noPunctuationKerning", !docPr.PunctuationKerning());
    builder.WriteVal(u"w:characterSpacingControl", DocxDopEnum::KinsokuJustificationToDocx(
                                                       static_cast<int32_t>(docPr.JustificationMode())));
    builder.WriteValIfTrue(u"w:printTwoOnOne", docPr.MultiplePages() == MultiplePagesType::TwoPagesPerSheet);
    builder.WriteValIfTrue(u"w:strictFirstAndLastChars", docPr.StrictFirstAndLastChars());
    const int32_t language = docPr.NoLineBreaksLanguage();
    WordML::NrxDocPropertiesWriter::WriteNoLineBreaks(
        docPr, builder, language == 0 ? String(u"en-US") : LocaleConverter::LocaleToDocxTag(language));
    builder.WriteValIfTrue(u"w:doNotValidateAgainstSchema", !docPr.ValidateAgainstSchema());
    builder.WriteValIfTrue(u"w:saveInvalidXml", docPr.SaveInvalidXml());
    builder.WriteValIfTrue(u"w:ignoreMixedContent", docPr.IgnoreMixedContent());
    builder.WriteValIfTrue(u"w:alwaysShowPlaceholderText", docPr.AlwaysShowPlaceholderText());
    builder.WriteValIfTrue(u"w:doNotDemarcateInvalidXml", docPr.DoNotDemarcateInvalidXml());
    builder.WriteValIfTrue(u"w:saveXmlDataOnly", docPr.SaveXmlDataOnly());
    builder.WriteValIfTrue(u"w:useXSLTWhenSaving", docPr.UseXsltWhenSaving());
    WriteLink(builder, u"w:saveThroughXslt", writer.RelTypes().SaveThroughXslt(), docPr.SaveThroughXslt());
    builder.WriteValIfTrue(u"w:showXMLTags", docPr.ShowXmlTags());
    builder.WriteValIfTrue(u"w:alwaysMergeEmptyNamespace", docPr.AlwaysMergeEmptyNamespace());
    // The notes writers add the separators they write to the document-level note options.
    writer.WriteFootnotePr(*docPr.SectPr(), true);
    DocxCompatibilityWriter::Write(docPr.CompatibilityOptions(), builder, compliance);
    if (options.WriteRsidTable())
        WordML::NrxSettingsWriter::WriteRsids(docPr, builder, writer.Writer().SaveInfo().SaveFormat());
    WriteDocVars(writer, builder);
    WriteMathPr(builder, docPr);
    if (ecma)
        builder.WriteValIfTrue(u"w:uiCompat97To2003", docPr.CompatibilityOptions().UICompat97To2003());
    WriteThemeFontLang(builder, docPr);
    if (ooxmlOptions == nullptr || ooxmlOptions->WriteClrSchemeMapping())
        WriteClrSchemeMapping(builder);
    if (ooxmlOptions == nullptr || ooxmlOptions->WriteWordCountOption())
        builder.WriteValIfTrue(u"w:doNotIncludeSubdocsInStats", docPr.DoNotIncludeSubdocsInStats());
    builder.WriteValIfTrue(u"w:doNotEmbedSmartTags", docPr.DoNotEmbedSmartTags());
    builder.WriteValIfTrue(u"w:doNotAutoCompressPictures", docPr.DoNotAutoCompressPictures());
    if (!strict) {
        WordML::NrxShapeDefaultsWriter::Write(builder, writer.Writer().SaveInfo(), false);
        WordML::NrxShapeDefaultsWriter::Write(builder, writer.Writer().SaveInfo(), true);
    }
    if (!ecma)
        WriteExtensions(writer, builder, docPr);
}

void DocxSettingsWriter::WriteZoom(DocxBuilder& builder, const DocPr& docPr, bool strict) {
    const Settings::ViewOptions& view = *docPr.ViewOptions();
    builder.StartElement(u"w:zoom");
    if (view.ZoomType() != Settings::ZoomType::None)
        builder.WriteAttribute(u"w:val", DocxDopEnum::ZoomTypeToDocx(static_cast<int32_t>(view.ZoomType())));
    builder.WriteAttribute(u"w:percent",
                           strict ? Format(u"{0}%", view.ZoomPercent()) : Format(u"{0}", view.ZoomPercent()));
    builder.EndElement();
}

void DocxSettingsWriter::WriteProofState(DocxBuilder& builder, const DocPr& docPr) {
    builder.WriteElementWithAttributes(
        u"w:proofState", {{String(u"w:spelling"), DocxDopEnum::ProofStateToDocx(docPr.SpellingState())},
                          {String(u"w:grammar"), DocxDopEnum::ProofStateToDocx(docPr.GrammarState())}});
}

void DocxSettingsWriter::WriteLink(DocxBuilder& builder, const String& name, const String& relationshipType,
                                   const String& target) {
    if (String::IsNullOrEmpty(target))
        return;
    const String id = builder.Part()->Rels().Add(relationshipType, target, true);
    builder.WriteRelationshipId(name, id);
}

void DocxSettingsWriter::WriteStylePane(DocxBuilder& builder, const DocPr& docPr,
                                        OoxmlCompliance compliance) {
    const Settings::StylePaneFormatFilterSettings& filter = *docPr.StylePaneFormatFilterSettings();
    if (filter.Data() != Settings::StylePaneFormatFilterSettings::kDefaultData) {
        builder.StartElement(u"w:stylePaneFormatFilter");
        if (compliance != OoxmlCompliance::Iso29500_2008_Strict)
            builder.WriteAttribute(u"w:val", Format(u"{0:X4}", static_cast<int32_t>(filter.Data())));
        if (compliance != OoxmlCompliance::Ecma376_2006) {
            const std::pair<const char16_t*, bool> flags[] = {
                {u"w:allStyles", filter.AllStyles()},
                {u"w:alternateStyleNames", filter.AlternateStyleNames()},
                {u"w:clearFormatting", filter.ClearFormatting()},
                {u"w:customStyles", filter.CustomStyles()},
                {u"w:directFormattingOnNumbering", filter.DirectFormattingOnNumbering()},
                {u"w:directFormattingOnParagraphs", filter.DirectFormattingOnParagraphs()},
                {u"w:directFormattingOnRuns", filter.DirectFormattingOnRuns()},
                {u"w:directFormattingOnTables", filter.DirectFormattingOnTables()},
                {u"w:headingStyles", filter.HeadingStyles()},
                {u"w:latentStyles", filter.LatentStyles()},
                {u"w:numberingStyles", filter.NumberingStyles()},
                {u"w:stylesInUse", filter.StylesInUse()},
                {u"w:tableStyles", filter.TableStyles()},
                {u"w:top3HeadingStyles", filter.Top3HeadingStyles()},
                {u"w:visibleStyles", filter.VisibleStyles()},
            };
            for (const auto& [name, value] : flags)
                builder.WriteAttribute(String(std::u16string_view(name)), value);
        }
        builder.EndElement();
    }
    const int32_t method = docPr.StylePaneSortMethod();
    if (method == 2)
        return;
    if (compliance == OoxmlCompliance::Ecma376_2006)
        builder.WriteVal(u"w:stylePaneSortMethod",
                         Format(u"{0:X4}", StyleConvertUtil::StylePaneSortMethodToInt(method)));
    else
        builder.WriteVal(u"w:stylePaneSortMethod", DocxDopEnum::StylePaneSortMethodToDocx(method));
}

void DocxSettingsWriter::WriteRevisionView(DocxBuilder& builder, const DocPr& docPr) {
    if (docPr.RevisionViewComments() && docPr.RevisionViewFormatting() &&
        docPr.RevisionViewInkAnnotations() && docPr.RevisionViewInsDel() && docPr.RevisionViewMarkup())
        return;
    builder.StartElement(u"w:revisionView");
    builder.WriteAttribute(u"w:comments", docPr.RevisionViewComments());
    builder.WriteAttribute(u"w:formatting", docPr.RevisionViewFormatting());
    builder.WriteAttribute(u"w:inkAnnotations", docPr.RevisionViewInkAnnotations());
    builder.WriteAttribute(u"w:insDel", docPr.RevisionViewInsDel());
    builder.WriteAttribute(u"w:markup", docPr.RevisionViewMarkup());
    builder.EndElement();
}

void DocxSettingsWriter::WriteWriteProtection(DocxBuilder& builder, DocPr& docPr, bool strict) {
    Settings::WriteProtection& protection = *docPr.WriteProtection();
    if (!protection.ReadOnlyRecommended() && !protection.IsWriteProtected())
        return;
    builder.StartElement(u"w:writeProtection");
    builder.WriteAttributeIfTrue(u"w:recommended", protection.ReadOnlyRecommended());
    protection.UpdateDocxHash();
    WritePasswordHash(builder, *protection.PasswordHash(), strict);
    builder.EndElement();
}

void DocxSettingsWriter::WriteDocumentProtection(DocxBuilder& builder, DocPr& docPr, bool strict) {
    Settings::DocumentProtection& protection = *docPr.DocumentProtection();
    const bool hasType = protection.Edit() != ProtectionType::NoProtection;
    if (!hasType && !protection.Formatting())
        return;
    builder.StartElement(u"w:documentProtection");
    if (hasType)
        builder.WriteAttribute(u"w:edit",
                               DocxDopEnum::ProtectionTypeToDocx(static_cast<int32_t>(protection.Edit())));
    builder.WriteAttributeIfTrue(u"w:formatting", protection.Formatting());
    builder.WriteAttribute(u"w:enforcement", protection.Enforcement());
    protection.UpdateDocxHash();
    WritePasswordHash(builder, *protection.PasswordHash(), strict);
    builder.EndElement();
}

void DocxSettingsWriter::WritePasswordHash(DocxBuilder& builder, const Settings::PasswordHash& hash,
                                           bool strict) {
    if (hash.IsEmpty())
        return;
    if (strict) {
        const String name = Settings::PasswordHash::CryptAlgorithmNameFromSid(hash.AlgorithmSid());
        if (name.IsNull())
            throw InvalidOperationException(
                u"A value for the specified key is missing and the default value is not provided.");
        builder.WriteAttribute(u"w:algorithmName", name);
        builder.WriteAttribute(u"w:spinCount", hash.SpinCount());
        builder.WriteAttribute(u"w:hashValue", hash.Hash());
        if (hash.Salt().Length() > 0)
            builder.WriteAttribute(u"w:saltValue", hash.Salt());
        return;
    }
    const bool aes = hash.AlgorithmSid() == kSha512Sid || hash.AlgorithmSid() == kSha256Sid;
    builder.WriteAttribute(u"w:cryptProviderType", aes ? u"rsaAES" : u"rsaFull");
    builder.WriteAttribute(u"w:cryptAlgorithmClass", u"hash");
    builder.WriteAttribute(u"w:cryptAlgorithmType", u"typeAny");
    builder.WriteAttribute(u"w:cryptAlgorithmSid", hash.AlgorithmSid());
    builder.WriteAttribute(u"w:cryptSpinCount", hash.SpinCount());
    builder.WriteAttribute(u"w:hash", hash.Hash());
    if (hash.Salt().Length() > 0)
        builder.WriteAttribute(u"w:salt", hash.Salt());
}

void DocxSettingsWriter::WriteDrawingGrid(DocxBuilder& builder, const DocPr& docPr) {
    builder.WriteValIfNotDefault(u"w:drawingGridHorizontalSpacing", docPr.DrawingGridHorizontalSpacing(),
                                 180);
    builder.WriteValIfNotDefault(u"w:drawingGridVerticalSpacing", docPr.DrawingGridVerticalSpacing(), 180);
    builder.WriteValIfNotDefault(u"w:displayHorizontalDrawingGridEvery",
                                 docPr.DisplayHorizontalDrawingGridEvery(), 1);
    builder.WriteValIfNotDefault(u"w:displayVerticalDrawingGridEvery",
                                 docPr.DisplayVerticalDrawingGridEvery(), 1);
    if (docPr.UseMarginsForDrawingGridOrigin())
        return;
    builder.WriteEmptyElement(u"w:doNotUseMarginsForDrawingGridOrigin");
    builder.WriteValIfNotDefault(u"w:drawingGridHorizontalOrigin", docPr.DrawingGridHorizontalOrigin(), 1800);
    builder.WriteValIfNotDefault(u"w:drawingGridVerticalOrigin", docPr.DrawingGridVerticalOrigin(), 1440);
}

void DocxSettingsWriter::WriteDocVars(DocxDocumentWriter& writer, DocxBuilder& builder) {
    const VariableCollection& variables = *writer.Document()->Variables();
    if (variables.Count() == 0)
        return;
    builder.StartElement(u"w:docVars");
    for (const auto& [name, value] : variables.Items()) {
        if (String::IsNullOrEmpty(name) && String::IsNullOrEmpty(value))
            continue;
        builder.StartElement(u"w:docVar");
        builder.WriteAttributeString(u"w:name", name.IsNull() ? String(u"") : name);
        builder.WriteAttributeString(u"w:val",
                                     value.IsNull() ? String(u"") : value.Replace(u"\v", u"_x000b_"));
        builder.EndElement();
    }
    builder.EndElement();
}

void DocxSettingsWriter::WriteMathPr(DocxBuilder& builder, const DocPr& docPr) {
    using WordML::DocxEnum;
    const Settings::MathProperties& math = *docPr.MathProperties();
    if (!math.IsNonDefault())
        return;
    builder.StartElement(u"m:mathPr");
    builder.WriteVal(u"m:mathFont", math.DefaultFont());
    if (math.BreakOnBinary() != 0)
        builder.WriteVal(u"m:brkBin", DocxDopEnum::MathBreakOnBynaryToDocx(math.BreakOnBinary()));
    if (math.BreakOnBinarySubtraction() != 0)
        builder.WriteVal(u"m:brkBinSub",
                         DocxDopEnum::MathBreakOnBinarySubtractionToDocx(math.BreakOnBinarySubtraction()));
    builder.WriteValIfTrue(u"m:smallFrac", math.IsSmallFraction());
    if (!math.UseDisplayMathDefaults())
        builder.WriteVal(u"m:dispDef", u"0");
    builder.WriteValIfNotDefault(u"m:lMargin", math.LeftMargin(), 0);
    builder.WriteValIfNotDefault(u"m:rMargin", math.RightMargin(), 0);
    // Centred as a group is the default justification.
    if (math.DefaultJustification() != 1)
        builder.WriteVal(u"m:defJc", DocxEnum::MathJustificationToDocx(math.DefaultJustification()));
    builder.WriteValIfNotDefault(u"m:preSp", math.PreParagraphSpacing(), 0);
    builder.WriteValIfNotDefault(u"m:postSp", math.PostParagraphSpacing(), 0);
    builder.WriteValIfNotDefault(u"m:interSp", math.InterEquationSpacing(), 0);
    builder.WriteValIfNotDefault(u"m:intraSp", math.IntraEquationSpacing(), 0);
    builder.WriteValIfNotDefault(u"m:wrapIndent", math.WrapIndent(), 1440);
    builder.WriteValIfTrue(u"m:wrapRight", math.WrapRight());
    if (math.IntegralLimitLocation() != 0)
        builder.WriteVal(u"m:intLim", DocxEnum::MathLimitLocationToDocx(math.IntegralLimitLocation()));
    if (math.NaryLimitLocation() != 1)
        builder.WriteVal(u"m:naryLim", DocxEnum::MathLimitLocationToDocx(math.NaryLimitLocation()));
    builder.EndElement();
}

void DocxSettingsWriter::WriteThemeFontLang(DocxBuilder& builder, const DocPr& docPr) {
    const Settings::ThemeFontLanguages& languages = *docPr.ThemeFontLanguages();
    builder.WriteElementWithAttributes(
        u"w:themeFontLang",
        {{String(u"w:val"), LocaleConverter::LocaleToDocxTag(languages.Latin())},
         {String(u"w:eastAsia"), LocaleConverter::LocaleToDocxTag(languages.EastAsian())},
         {String(u"w:bidi"), LocaleConverter::LocaleToDocxTag(languages.ComplexScript())}});
}

void DocxSettingsWriter::WriteClrSchemeMapping(DocxBuilder& builder) {
    static constexpr std::pair<const char16_t*, const char16_t*> kMapping[] = {
        {u"w:bg1", u"light1"},          {u"w:t1", u"dark1"},
        {u"w:bg2", u"light2"},          {u"w:t2", u"dark2"},
        {u"w:accent1", u"accent1"},     {u"w:accent2", u"accent2"},
        {u"w:accent3", u"accent3"},     {u"w:accent4", u"accent4"},
        {u"w:accent5", u"accent5"},     {u"w:accent6", u"accent6"},
        {u"w:hyperlink", u"hyperlink"}, {u"w:followedHyperlink", u"followedHyperlink"},
    };
    builder.StartElement(u"w:clrSchemeMapping");
    for (const auto& [name, value] : kMapping)
        builder.WriteAttributeString(String(std::u16string_view(name)), String(std::u16string_view(value)));
    builder.EndElement();
}

void DocxSettingsWriter::WriteExtensions(DocxDocumentWriter& writer, DocxBuilder& builder,
                                         const DocPr& docPr) {
    builder.WriteValIfTrue(u"w14:discardImageEditingData", docPr.DiscardImageEditingData());
    builder.WriteValIfPositive(u"w14:defaultImageDpi", docPr.DefaultImageResolution());
    if (writer.Writer().SaveInfo().SaveOptions().WriteW14DocId())
        builder.WriteVal(u"w14:docId", docPr.Word2010DocumentId());
    builder.WriteValIfTrue(u"w15:chartTrackingRefBased", docPr.ChartTrackingRefBased());
    builder.WriteVal(u"w15:docId", docPr.Word2012DocumentId());
}

}  // namespace Quiren::Tarnel::Docx
