#include "formats/docx/writer/DocxStylesWriter.h"

#include <memory>
#include <span>

#include "base/core/Format.h"
#include "formats/docx/DocxRunPrWriter.h"
#include "formats/docx/DocxStyleFlags.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxCellPrWriter.h"
#include "formats/wordml/NrxParaPrWriter.h"
#include "formats/wordml/NrxRowPrWriter.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/TabStopCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/ConditionalStyleCollection.h"
#include "model/styles/LatentStyle.h"
#include "model/styles/LatentStyles.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/styles/TableStyle.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Docx {
// Named apart: the sources of a folder are compiled together, and other readers and writers have
// helpers of the same names.
namespace StylesPartWriting {
namespace {

using WordML::DocxBuilder;

constexpr std::u16string_view kPartName = u"styles.xml";

bool IsWritableIstd(int32_t istd) {
    return istd >= 0 && istd < DocxStylesWriter::kMaxIstd;
}

// Styles whose written form marks them as the default of their type.
bool IsDefaultStyle(int32_t identifier) {
    return identifier == static_cast<int32_t>(StyleIdentifier::Normal) ||
           identifier == static_cast<int32_t>(StyleIdentifier::DefaultParagraphFont) ||
           identifier == static_cast<int32_t>(StyleIdentifier::TableNormal) ||
           identifier == static_cast<int32_t>(StyleIdentifier::NoList);
}

// Latent styles of recent versions that older readers may not know.
bool Is2019LatentStyle(StyleIdentifier identifier) {
    return identifier == StyleIdentifier::Mention || identifier == StyleIdentifier::SmartHyperlink ||
           identifier == StyleIdentifier::Hashtag || identifier == StyleIdentifier::UnresolvedMention;
}

void WriteDocDefaults(DocxDocumentWriter& writer) {
    StyleCollection& styles = *writer.Document()->Styles();
    RunPr& runDefaults = *styles.DefaultRunPr();
    DocxStylesWriter::RemoveInvariantLocale(runDefaults, RunPr::kLocaleIdFarEast);
    DocxStylesWriter::RemoveInvariantLocale(runDefaults, RunPr::kLocaleIdBi);
    DocxBuilder& builder = writer.CurrentBuilder();
    builder.StartElement(u"w:docDefaults");
    builder.StartElement(u"w:rPrDefault");
    (void)DocxRunPrWriter::Instance().WriteForStyles(&runDefaults, nullptr, writer);
    builder.EndElement();
    builder.StartElement(u"w:pPrDefault");
    WordML::NrxParaPrWriter::Write(styles.DefaultParaPr(), writer);
    builder.EndElement();
    builder.EndElement();
}

void WriteLatentStyles(DocxDocumentWriter& writer) {
    LatentStyles& table = *writer.Document()->Styles()->LatentStyles();
    if (table.Count() == 0)
        table.InitToWord2007Default();
    Saving::OoxmlSaveOptions* options = writer.Writer().SaveOptions();
    const bool write2019 = !options || options->Write2019LatentStyle();
    DocxBuilder& builder = writer.CurrentBuilder();
    builder.StartElement(u"w:latentStyles");
    builder.WriteAttribute(String(u"w:defLockedState"), table.DefaultLockedState());
    builder.WriteAttribute(String(u"w:defUIPriority"), table.DefaultUIPriority());
    builder.WriteAttribute(String(u"w:defSemiHidden"), table.DefaultSemiHidden());
    builder.WriteAttribute(String(u"w:defUnhideWhenUsed"), table.DefaultUnhideWhenUsed());
    builder.WriteAttribute(String(u"w:defQFormat"), table.DefaultQuickFormat());
    builder.WriteAttribute(String(u"w:count"), table.KnownStylesCount());
    for (int32_t i = 0; i < table.Count(); ++i) {
        const LatentStyle& entry = *table.Item(i);
        const String name = StyleConvertUtil::StyleIdentifierToXml(entry.StyleIdentifier(), String(u""));
        if (name.IsEmpty() || (!write2019 && Is2019LatentStyle(entry.StyleIdentifier())))
            continue;
        builder.StartElement(u"w:lsdException");
        builder.WriteAttributeString(u"w:name", name);
        if (entry.Locked() != table.DefaultLockedState())
            builder.WriteAttribute(String(u"w:locked"), entry.Locked());
        if (entry.SemiHidden() != table.DefaultSemiHidden())
            builder.WriteAttribute(String(u"w:semiHidden"), entry.SemiHidden());
        if (entry.UIPriority() != table.DefaultUIPriority())
            builder.WriteAttribute(String(u"w:uiPriority"), entry.UIPriority());
        if (entry.UnhideWhenUsed() != table.DefaultUnhideWhenUsed())
            builder.WriteAttribute(String(u"w:unhideWhenUsed"), entry.UnhideWhenUsed());
        if (entry.QuickStyle() != table.DefaultQuickFormat())
            builder.WriteAttribute(String(u"w:qFormat"), entry.QuickStyle());
        builder.EndElement();
    }
    builder.EndElement();
}

// The id of the style on `istd` for a reference, or null when the reference is not written.
String ReferenceId(DocxDocumentWriter& writer, int32_t istd) {
    return IsWritableIstd(istd) ? writer.GetStyleId(istd) : String();
}

void WriteConditionalStyle(DocxDocumentWriter& writer, ConditionalStyle& region) {
    DocxBuilder& builder = writer.CurrentBuilder();
    builder.StartElement(u"w:tblStylePr");
    builder.WriteAttributeString(u"w:type",
                                 StyleConvertUtil::TableStyleOverrideTypeToXml(region.OverrideType()));
    if (region.HasParagraphFormatting())
        WordML::NrxParaPrWriter::Write(region.ParaPr(), writer);
    if (region.HasRunFormatting())
        (void)DocxRunPrWriter::Instance().WriteForStyles(region.RunPr(), &region, writer);
    if (region.HasTableFormatting() || region.HasCellFormatting())
        WordML::NrxRowPrWriter::Write(region.TablePr(), true, true, writer);
    if (region.HasRowFormatting())
        WordML::NrxRowPrWriter::Write(region.RowPr(), false, true, writer);
    if (region.HasCellFormatting())
        WordML::NrxCellPrWriter::Write(region.CellPr(), writer);
    builder.EndElement();
}

void WriteTableStyleParts(DocxDocumentWriter& writer, TableStyle& style) {
    WordML::NrxRowPrWriter::Write(style.TablePr(), true, true, writer);
    WordML::NrxRowPrWriter::Write(style.RowPr(), false, true, writer);
    WordML::NrxCellPrWriter::Write(style.CellPr(), writer);
    if (ConditionalStyleCollection* regions = style.ConditionalStylesIfAny()) {
        for (const Ref<ConditionalStyle>& region : regions->DefinedStyles())
            WriteConditionalStyle(writer, *region);
    }
}

void WriteStyleFlags(DocxBuilder& builder, const Style& style) {
    auto writeFlags = [&](std::span<const DocxStyleFlag> flags) {
        for (const DocxStyleFlag& flag : flags)
            builder.WriteValIfTrue(String(u"w:") + flag.element, (style.*flag.get)());
    };
    writeFlags(kStyleFlagsBeforePriority);
    builder.WriteValIfPositive(String(u"w:uiPriority"), style.Priority());
    writeFlags(kStyleFlagsAfterPriority);
    if (style.Rsid() != 0)
        builder.WriteVal(String(u"w:rsid"), WordML::NrxXmlUtil::IntToHex(style.Rsid()));
}

void WriteStyle(DocxDocumentWriter& writer, Style& style) {
    if (!IsWritableIstd(style.Istd())) {
        if (IWarningCallback* callback = writer.Document()->WarningCallback()) {
            callback->Warning(
                MakeRef<WarningInfo>(
                    WarningType::DataLoss, WarningSource::Docx,
                    Format(u"Style '{0}' has style index unsupported by target format.", style.Name()))
                    .Get());
        }
        return;
    }
    StyleCollection& styles = *writer.Document()->Styles();
    DocxBuilder& builder = writer.CurrentBuilder();
    builder.StartElement(u"w:style");
    builder.WriteAttributeString(u"w:type",
                                 WordML::DocxEnum::StyleTypeToDocx(static_cast<int32_t>(style.Type())));
    if (IsDefaultStyle(style.StyleIdentifier()))
        builder.WriteAttributeString(u"w:default", u"1");
    else if (!style.BuiltIn())
        builder.WriteAttributeString(u"w:customStyle", u"1");
    builder.WriteAttribute(String(u"w:styleId"), writer.GetStyleId(style.Istd()));

    builder.WriteVal(String(u"w:name"),
                     StyleConvertUtil::StyleIdentifierToXml(
                         static_cast<StyleIdentifier>(style.StyleIdentifier()), style.Name()));
    builder.WriteVal(String(u"w:aliases"), styles.GetAliases(&style, false));
    builder.WriteVal(String(u"w:basedOn"), ReferenceId(writer, style.BaseIstd()));
    if (style.NextIstd() != style.Istd())
        builder.WriteVal(String(u"w:next"), ReferenceId(writer, style.NextIstd()));
    builder.WriteVal(String(u"w:link"), ReferenceId(writer, style.LinkedIstd()));
    WriteStyleFlags(builder, style);

    if (style.Type() != StyleType::Character) {
        ParaPr& paraPr = *style.ParaPr();
        if (const TabStopCollection* tabs = paraPr.TabStops(); tabs && tabs->Count() == 0)
            paraPr.Remove(ParaPr::kTabStops);
        WordML::NrxParaPrWriter::Write(&paraPr, writer);
    }
    (void)DocxRunPrWriter::Instance().WriteForStyles(style.RunPr(), &style, writer);
    if (style.Type() == StyleType::Table)
        WriteTableStyleParts(writer, *style.AsTableStyle());
    builder.EndElement();
}

}  // namespace
}  // namespace StylesPartWriting

void DocxStylesWriter::RemoveInvariantLocale(RunPr& runPr, int32_t key) {
    const AttrValue value = runPr.GetDirectAttr(key);
    if (!value.IsNull() && value.AsInt32() == kInvariantLocale)
        runPr.Remove(key);
}

void DocxStylesWriter::Write(DocxDocumentWriter& writer) {
    using namespace StylesPartWriting;
    std::unique_ptr<DocxBuilder> builder = writer.CreateChildPartAndBuilder(
        String(kPartName), String(DocxBuilder::kStylesContentType), writer.Writer().RelTypes().Styles());
    writer.PushBuilder(*builder);
    builder->StartStylesDocumentPart();
    WriteDocDefaults(writer);
    Saving::OoxmlSaveOptions* options = writer.Writer().SaveOptions();
    if (!options || options->WriteLatentStyles())
        WriteLatentStyles(writer);
    // The writers below change formatting, never the sheet.
    StyleCollection& styles = *writer.Document()->Styles();
    for (int32_t i = 0; i < styles.Count(); ++i)
        WriteStyle(writer, *styles.StyleAt(i));
    builder->EndDocument();
    writer.PopBuilder();
}

}  // namespace Quiren::Tarnel::Docx
