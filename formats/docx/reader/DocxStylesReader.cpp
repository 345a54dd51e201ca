#include "formats/docx/reader/DocxStylesReader.h"

#include <climits>
#include <span>
#include <vector>

#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "formats/docx/DocxStyleFlags.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxRowPrReader.h"
#include "formats/docx/reader/DocxTablePrReader.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/NrxCellPrReaderBase.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxStyleUtil.h"
#include "formats/wordml/NrxUnresolvedStylePart.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/LineSpacing.h"
#include "model/loading/LanguagePreferences.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/DocumentBase.h"
#include "model/styles/ConditionalStyle.h"
#include "model/styles/LatentStyle.h"
#include "model/styles/LatentStyles.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/styles/TableStyle.h"
#include "text/locale/LocaleClassifier.h"

namespace Quiren::Tarnel::Docx {
// Named apart: the sources of a folder are compiled together, and other readers and writers have
// helpers of the same names.
namespace StylesPartReading {
namespace {

using Common::FormatterPal;
using WordML::NrxXmlReader;

// What a style element says besides what goes into the style itself.
struct StyleMarkup {
    String styleId;
    String name;
    String aliases;  // null when absent
    String basedOnId;
    String nextId;
    String linkId;
    bool isDefault = false;
    bool isCustom = false;
};

// The child loops walk by depth: an empty child named like its parent (hostile markup) must not end
// the parent. Every child is read to its end.
class ChildLoop {
public:
    explicit ChildLoop(NrxXmlReader& xml) : xml_(xml), depth_(xml.ElementDepth()) {}
    bool Next() { return xml_.ReadChildAtDepth(depth_); }

private:
    NrxXmlReader& xml_;
    int32_t depth_;
};

// The on/off child of a style with that local name, or null.
const DocxStyleFlag* FindStyleFlag(std::u16string_view name) {
    for (std::span<const DocxStyleFlag> group : {std::span<const DocxStyleFlag>(kStyleFlagsBeforePriority),
                                                 std::span<const DocxStyleFlag>(kStyleFlagsAfterPriority)}) {
        for (const DocxStyleFlag& flag : group)
            if (flag.element == name)
                return &flag;
    }
    return nullptr;
}

void ReadRunPr(DocxDocumentReader& reader, RunPr& runPr) {
    DocxReaderFactory::RunPrReader().Read(reader, runPr);
}

void ReadParaPr(DocxDocumentReader& reader, ParaPr& paraPr, RunPr& runPr) {
    (void)DocxReaderFactory::ParaPrReader().Read(reader, paraPr, runPr);
}

void ReadDocDefaults(DocxDocumentReader& reader, StyleCollection& styles) {
    NrxXmlReader& xml = reader.XmlReader();
    bool runDefaultsRead = false;
    bool paraDefaultsRead = false;
    ChildLoop children(xml);
    while (children.Next()) {
        const String local = xml.LocalName();
        const bool isRun = local == u"rPrDefault";
        if (!isRun && local != u"pPrDefault") {
            xml.IgnoreElementNoWarn();
            continue;
        }
        ChildLoop inner(xml);
        while (inner.Next()) {
            if (isRun && xml.LocalName() == u"rPr")
                ReadRunPr(reader, *styles.DefaultRunPr());
            else if (!isRun && xml.LocalName() == u"pPr")
                ReadParaPr(reader, *styles.DefaultParaPr(), *styles.DefaultRunPr());
            else
                xml.IgnoreElementNoWarn();
        }
        if (isRun) {
            runDefaultsRead = true;
        } else {
            paraDefaultsRead = true;
            // The document defaults never float.
            styles.DefaultParaPr()->RemoveFloatingAttrs();
        }
    }
    if (!runDefaultsRead)
        DocxStylesReader::InitDefaultRunPr(*styles.DefaultRunPr());
    if (!paraDefaultsRead)
        DocxStylesReader::InitDefaultParaPr(reader.LoadOptions(), *styles.DefaultParaPr());
}

void ReadLsdException(NrxXmlReader& xml, LatentStyles& latentStyles) {
    String name;
    bool locked = latentStyles.DefaultLockedState();
    bool quickFormat = latentStyles.DefaultQuickFormat();
    bool semiHidden = latentStyles.DefaultSemiHidden();
    int32_t priority = latentStyles.DefaultUIPriority();
    bool unhideWhenUsed = latentStyles.DefaultUnhideWhenUsed();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"name")
            name = xml.Value();
        else if (local == u"locked")
            locked = xml.ValueAsBool();
        else if (local == u"qFormat")
            quickFormat = xml.ValueAsBool();
        else if (local == u"semiHidden")
            semiHidden = xml.ValueAsBool();
        else if (local == u"uiPriority")
            priority = FormatterPal::XmlToInt(xml.Value());
        else if (local == u"unhideWhenUsed")
            unhideWhenUsed = xml.ValueAsBool();
    }
    xml.MoveToElement();
    xml.IgnoreElementNoWarn();
    const StyleIdentifier identifier =
        name.IsEmpty() ? StyleIdentifier::User : StyleConvertUtil::XmlToStyleIdentifier(name);
    if (identifier == StyleIdentifier::User)
        return;
    latentStyles.Add(
        MakeRef<LatentStyle>(identifier, locked, quickFormat, semiHidden, priority, unhideWhenUsed));
}

void ReadLatentStyles(NrxXmlReader& xml, LatentStyles& latentStyles) {
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"count")
            latentStyles.SetKnownStylesCount(FormatterPal::XmlToInt(xml.Value()));
        else if (local == u"defLockedState")
            latentStyles.SetDefaultLockedState(xml.ValueAsBool());
        else if (local == u"defQFormat")
            latentStyles.SetDefaultQuickFormat(xml.ValueAsBool());
        else if (local == u"defSemiHidden")
            latentStyles.SetDefaultSemiHidden(xml.ValueAsBool());
        else if (local == u"defUIPriority")
            latentStyles.SetDefaultUIPriority(FormatterPal::XmlToInt(xml.Value()));
        else if (local == u"defUnhideWhenUsed")
            latentStyles.SetDefaultUnhideWhenUsed(xml.ValueAsBool());
    }
    xml.MoveToElement();
    ChildLoop children(xml);
    while (children.Next()) {
        if (xml.LocalName() == u"lsdException")
            ReadLsdException(xml, latentStyles);
        else
            xml.IgnoreElementNoWarn();
    }
}

// One "tblStylePr": a new conditional style of its region.
Ref<ConditionalStyle> ReadConditionalStyle(DocxDocumentReader& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    auto conditional = MakeRef<ConditionalStyle>(
        StyleConvertUtil::XmlToTableStyleOverrideType(xml.ReadAttribute(u"type", String())));
    ChildLoop children(xml);
    while (children.Next()) {
        const String local = xml.LocalName();
        if (local == u"pPr") {
            conditional->SetParaPr(ParaPr::Create());
            ReadParaPr(reader, *conditional->ParaPr(), *conditional->RunPr());
        } else if (local == u"rPr") {
            conditional->SetRunPr(RunPr::Create());
            ReadRunPr(reader, *conditional->RunPr());
        } else if (local == u"tblPr") {
            conditional->SetTablePr(Tables::TablePr::Create());
            DocxTablePrReader::ReadStyleTblPr(reader, *conditional->TablePr());
        } else if (local == u"trPr") {
            conditional->SetRowPr(Tables::TablePr::Create());
            DocxRowPrReader::Read(reader, *conditional->RowPr());
        } else if (local == u"tcPr") {
            // Unlike the style's own cell set, a region's keeps its text direction.
            conditional->SetCellPr(Tables::CellPr::Create());
            DocxReaderFactory::CellPrReader().Read(reader, *conditional->CellPr());
        } else {
            xml.IgnoreElementNoWarn();
        }
    }
    return conditional;
}

// "tblPr", "trPr", "tcPr" and "tblStylePr": read only for a table style.
void ReadTableStyleElement(DocxDocumentReader& reader, Style& style) {
    NrxXmlReader& xml = reader.XmlReader();
    auto* tableStyle = dynamic_cast<TableStyle*>(&style);
    if (!tableStyle) {
        xml.IgnoreElementNoWarn();
        return;
    }
    const String local = xml.LocalName();
    if (local == u"tblStylePr") {
        tableStyle->AddConditionalStyle(ReadConditionalStyle(reader));
        return;
    }
    if (local == u"tblPr") {
        DocxTablePrReader::ReadStyleTblPr(reader, *tableStyle->TablePr());
    } else if (local == u"trPr") {
        DocxRowPrReader::Read(reader, *tableStyle->RowPr());
    } else {
        DocxReaderFactory::CellPrReader().Read(reader, *tableStyle->CellPr());
        // A table style never carries a text direction of its own.
        tableStyle->CellPr()->Remove(Tables::CellPr::kOrientation);
    }
}

void ReadStyleChild(DocxDocumentReader& reader, Style& style, StyleMarkup& markup) {
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    const std::u16string_view name = local.View();
    if (name == u"name") {
        markup.name = xml.ReadValToEnd();
    } else if (name == u"aliases") {
        markup.aliases = xml.ReadValToEnd();
    } else if (name == u"basedOn") {
        markup.basedOnId = xml.ReadValToEnd();
    } else if (name == u"next") {
        markup.nextId = xml.ReadValToEnd();
    } else if (name == u"link") {
        markup.linkId = xml.ReadValToEnd();
    } else if (name == u"uiPriority") {
        style.SetPriority(xml.ReadIntVal());
        xml.IgnoreElementNoWarn();
    } else if (const DocxStyleFlag* flag = FindStyleFlag(name)) {
        (style.*flag->set)(xml.ReadBoolValToEnd());
    } else if (name == u"rsid") {
        const int32_t rsid = WordML::NrxXmlUtil::TryHexToInt(xml.ReadValToEnd());
        if (rsid != INT32_MIN)
            style.SetRsid(rsid);
    } else if (name == u"pPr") {
        ReadParaPr(reader, *style.ParaPr(), *style.RunPr());
    } else if (name == u"rPr") {
        ReadRunPr(reader, *style.RunPr());
    } else if (name == u"tblPr" || name == u"trPr" || name == u"tcPr" || name == u"tblStylePr") {
        ReadTableStyleElement(reader, style);
    } else {
        xml.IgnoreElementNoWarn();
    }
}

StyleType ReadStyleAttributes(DocxDocumentReader& reader, StyleMarkup& markup) {
    NrxXmlReader& xml = reader.XmlReader();
    StyleType type = StyleType::Paragraph;
    while (xml.MoveToNextAttribute()) {
        if (xml.Name() == u"xmlns")
            continue;
        const String local = xml.LocalName();
        if (local == u"type") {
            type = static_cast<StyleType>(WordML::DocxEnum::DocxToStyleType(xml.Value()));
        } else if (local == u"styleId") {
            markup.styleId = xml.Value();
        } else if (local == u"default") {
            markup.isDefault = xml.ValueAsBool();
        } else if (local == u"customStyle") {
            markup.isCustom = xml.ValueAsBool();
        } else {
            reader.Warn(
                WarningType::UnexpectedContent, WarningSource::Docx,
                Format(u"Unexpected attribute '{0}' is occurred while reading document, ignored.", local));
        }
    }
    xml.MoveToElement();
    return type;
}

std::vector<String> SplitAliases(const String& aliases) {
    std::vector<String> parts;
    if (aliases.IsNull())
        return parts;
    std::u16string_view rest = aliases.View();
    for (size_t comma = rest.find(u','); comma != std::u16string_view::npos; comma = rest.find(u',')) {
        parts.emplace_back(rest.substr(0, comma));
        rest = rest.substr(comma + 1);
    }
    parts.emplace_back(rest);
    return parts;
}

void ReadStyle(DocxDocumentReader& reader, StyleCollection& styles,
               WordML::NrxUnresolvedStylePartCollection& unresolved) {
    NrxXmlReader& xml = reader.XmlReader();
    StyleMarkup markup;
    const StyleType type = ReadStyleAttributes(reader, markup);
    Ref<Style> style = Style::Create(type);
    ChildLoop children(xml);
    while (children.Next())
        ReadStyleChild(reader, *style, markup);

    if (markup.name.IsEmpty() && !markup.styleId.IsEmpty())
        markup.name = markup.styleId;
    if (markup.name.IsEmpty() || !styles.HasFreeIstd())
        return;
    WordML::NrxStyleUtil::SetStyleNameAndIdentifiers(markup.name, &styles, markup.isCustom, !markup.isCustom,
                                                     true, style.Get());
    reader.AddStyleIdToIstdMapping(markup.styleId.IsEmpty() ? markup.name : markup.styleId, style->Istd());
    styles.AddForLoad(style, SplitAliases(markup.aliases));
    WordML::NrxUnresolvedStylePart& part = unresolved.Add(style);
    part.BasedOnId = markup.basedOnId;
    part.NextId = markup.nextId;
    part.LinkId = markup.linkId;
    if (markup.isDefault)
        reader.DefaultStyles()[type] = style;
}

}  // namespace
}  // namespace StylesPartReading

void DocxStylesReader::Read(DocxDocumentReader& reader) {
    using namespace StylesPartReading;
    if (reader.LoadOptions().SkipFormatting())
        return;
    StyleCollection& styles = *reader.Document()->Styles();
    bool docDefaultsRead = false;
    if (reader.SwitchToPartReaderByRelType(reader.RelTypes().Styles())) {
        NrxXmlReader& xml = reader.XmlReader();
        WordML::NrxUnresolvedStylePartCollection unresolved;
        int32_t styleElements = 0;
        ChildLoop children(xml);
        while (children.Next()) {
            const String local = xml.LocalName();
            if (local == u"docDefaults") {
                ReadDocDefaults(reader, styles);
                docDefaultsRead = true;
            } else if (local == u"latentStyles") {
                ReadLatentStyles(xml, *styles.LatentStyles());
            } else if (local == u"style" && styleElements < kMaxStyleElements) {
                ++styleElements;
                ReadStyle(reader, styles, unresolved);
            } else {
                xml.IgnoreElementNoWarn();
            }
        }
        unresolved.ResolveStyleLinks(reader);
        (void)reader.RestorePartReader();
    }
    if (!docDefaultsRead) {
        InitDefaultParaPr(reader.LoadOptions(), *styles.DefaultParaPr());
        InitDefaultRunPr(*styles.DefaultRunPr());
    }
    styles.FixUpBasedOnStyles();
    styles.FixUpCaseIssue();
}

void DocxStylesReader::InitDefaultParaPr(const Loading::LoadOptions& options, ParaPr& paraPr) {
    const Loading::LanguagePreferences* languages = options.LanguagePreferences();
    if (languages && LocaleClassifier::IsChineseOrJapanese(languages->DefaultEditingLanguage()))
        return;
    const Settings::MsWordVersion version = options.MswVersion();
    const bool is2007 =
        version == Settings::MsWordVersion::Word2007 || version == Settings::MsWordVersion::Word2010;
    paraPr.SetSpaceAfter(is2007 ? 200 : 160);
    paraPr.SetAttr(ParaPr::kLineSpacing, AttrValue::FromObject(MakeRef<LineSpacing>(
                                             is2007 ? 276 : 259, LineSpacingRule::Multiple)));
}

void DocxStylesReader::InitDefaultRunPr(RunPr& runPr) {
    using Themes::ThemeFontCore;
    runPr.SetComplexNameAscii(ComplexFontName::FromTheme(ThemeFontCore::MinorHAnsi));
    runPr.SetComplexNameOther(ComplexFontName::FromTheme(ThemeFontCore::MinorHAnsi));
    runPr.SetComplexNameFarEast(ComplexFontName::FromTheme(ThemeFontCore::MinorEastAsia));
    runPr.SetComplexNameBi(ComplexFontName::FromTheme(ThemeFontCore::MinorBidi));
    // Half-points: 11 points.
    runPr.SetSize(22);
    runPr.SetSizeBi(22);
}

}  // namespace Quiren::Tarnel::Docx
