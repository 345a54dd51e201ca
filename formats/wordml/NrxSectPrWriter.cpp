#include "formats/wordml/NrxSectPrWriter.h"

#include <cstdint>

#include "base/platform/FormatterPal.h"
#include "base/util/MathUtil.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxSectEnum.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "formats/wordml/WmlEnum.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/SectPr.h"
#include "model/formatting/TextColumn.h"
#include "model/formatting/TextFlowOrientationConverter.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Section.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Common::FormatterPal;

// What one "w:sectPr" writes, gathered from the directly held attributes; monostate: nothing.
struct Values {
    NrxXmlValue pageNumberFormat, pageStart, chapterStyle, chapterSeparator;
    NrxXmlValue sectionStart;
    NrxXmlValue width, height, orientation, paperCode;
    NrxXmlValue top, right, bottom, left, header, footer, gutter;
    NrxXmlValue firstTray, otherTray;
    NrxXmlValue zOrder, display, offsetFrom;
    const Border* borders[4] = {};  // top, left, bottom, right
    bool hasBorder = false;
    NrxXmlValue countBy, lineStart, lineDistance, lineRestart;
    NrxXmlValue columnsCount, columnsLine, columnsSpace, equalWidth;
    const TextColumnCollectionInternal* columns = nullptr;
    NrxXmlValue formProt, vAlign, noEndnote, titlePg, textDirection, bidi, rtlGutter;
    NrxXmlValue gridType, linePitch, charSpace;
    NrxXmlValue footnoteColumns;
};

// Empty tokens count as no value.
NrxXmlValue Token(const String& token) {
    return token.IsEmpty() ? NrxXmlValue() : NrxXmlValue(token);
}

// The distances travel as unsigned 16-bit numbers: -720 is written 64816.
NrxXmlValue UnsignedShort(int32_t value) {
    return static_cast<int64_t>(static_cast<uint16_t>(MathUtil::CastIntToShort(value)));
}

void Gather(int32_t key, const AttrValue& value, const SectPr& sectPr, INrxWriterContext& context,
            Values& v) {
    const bool docx = context.IsDocx();
    switch (key) {
        case SectPr::kPageNumberStyle: {
            const int32_t style = static_cast<int32_t>(value.AsEnum<NumberStyle>());
            v.pageNumberFormat =
                Token(docx ? DocxEnum::NumberStyleToDocx(style) : WmlEnum::NumberStyleToWml(style));
        } break;
        case SectPr::kChapterPageSeparator:
            v.chapterSeparator =
                Token(NrxSectEnum::ChapterPageSeparatorToXml(value.AsEnum<ChapterPageSeparator>(), docx));
            break;
        case SectPr::kSectionStart:
            v.sectionStart = Token(NrxSectEnum::SectionStartToXml(value.AsEnum<SectionStart>(), docx));
            break;
        case SectPr::kLineNumberRestartMode:
            v.lineRestart =
                Token(NrxSectEnum::LineNumberRestartModeToXml(value.AsEnum<LineNumberRestartMode>(), docx));
            break;
        case SectPr::kBorderAppliesTo:
            v.display =
                Token(NrxSectEnum::PageBorderAppliesToToXml(value.AsEnum<PageBorderAppliesTo>(), docx));
            break;
        case SectPr::kLayoutMode:
            v.gridType = Token(NrxSectEnum::DocGridTypeToXml(SectPr::ToLayoutMode(value), docx));
            break;
        case SectPr::kOrientation:
            v.orientation = Token(NrxSectEnum::OrientationToXml(value.AsEnum<Orientation>()));
            break;
        case SectPr::kVerticalAlignment:
            v.vAlign = Token(NrxSectEnum::PageVerticalAlignmentToXml(value.AsEnum<PageVerticalAlignment>()));
            break;
        case SectPr::kBorderDistanceFrom:
            v.offsetFrom =
                Token(NrxSectEnum::PageBorderDistanceFromToXml(value.AsEnum<PageBorderDistanceFrom>()));
            break;
        case SectPr::kRestartPageNumbering:
            if (value.AsBool() && std::holds_alternative<std::monostate>(v.pageStart))
                v.pageStart = int32_t{1};
            break;
        case SectPr::kPageStartingNumber:
            if (sectPr.FetchAttr(SectPr::kRestartPageNumbering).AsBool())
                v.pageStart = value.AsInt32();
            break;
        case SectPr::kLineStartingNumber:
            // The model counts from 1, the markup from 0.
            v.lineStart = static_cast<int64_t>(value.AsInt32()) - 1;
            break;
        case SectPr::kHeaderDistance:
            v.header = UnsignedShort(value.AsInt32());
            break;
        case SectPr::kFooterDistance:
            v.footer = UnsignedShort(value.AsInt32());
            break;
        case SectPr::kLineNumberDistanceFromText:
            v.lineDistance = value.AsInt32();
            break;
        case SectPr::kBorderAlwaysInFront:
            v.zOrder = value.AsBool() ? String(u"front") : String(u"back");
            break;
        case SectPr::kTextFlow:
            v.textDirection = Token(StyleConvertUtil::TextOrientationToXml(
                TextFlowOrientationConverter::FromTextFlow(value.AsEnum<TextFlow>()), docx,
                context.Compliance()));
            break;
        case SectPr::kUnlocked:
            v.formProt = !value.AsBool();
            break;
        case SectPr::kDifferentFirstPageHeaderFooter:
            v.titlePg = value.AsBool();
            break;
        case SectPr::kSuppressEndnotes:
            v.noEndnote = value.AsBool();
            break;
        case SectPr::kBidi:
            v.bidi = value.AsBool();
            break;
        case SectPr::kRtlGutter:
            v.rtlGutter = value.AsBool();
            break;
        case SectPr::kColumnsLineBetween:
            v.columnsLine = value.AsBool();
            break;
        case SectPr::kColumnsEvenlySpaced:
            // Only an uneven layout is spelled out.
            if (!value.AsBool())
                v.equalWidth = false;
            break;
        case SectPr::kBorderTop:
        case SectPr::kBorderLeft:
        case SectPr::kBorderBottom:
        case SectPr::kBorderRight:
            v.borders[(key - SectPr::kBorderTop) / (SectPr::kBorderLeft - SectPr::kBorderTop)] =
                value.As<Border>();
            v.hasBorder = true;
            break;
        case SectPr::kColumns:
            v.columns = value.As<TextColumnCollectionInternal>();
            break;
        case SectPr::kFootnoteColumns:
            v.footnoteColumns = value.AsInt32();
            break;
        case SectPr::kPageWidth:
            v.width = value.AsInt32();
            break;
        case SectPr::kPageHeight:
            v.height = value.AsInt32();
            break;
        case SectPr::kLeftMargin:
            v.left = value.AsInt32();
            break;
        case SectPr::kRightMargin:
            v.right = value.AsInt32();
            break;
        case SectPr::kTopMargin:
            v.top = value.AsInt32();
            break;
        case SectPr::kBottomMargin:
            v.bottom = value.AsInt32();
            break;
        case SectPr::kGutter:
            v.gutter = value.AsInt32();
            break;
        case SectPr::kFirstPageTray:
            v.firstTray = value.AsInt32();
            break;
        case SectPr::kOtherPagesTray:
            v.otherTray = value.AsInt32();
            break;
        case SectPr::kPaperCode:
            v.paperCode = value.AsInt32();
            break;
        case SectPr::kLineNumberCountBy:
            v.countBy = value.AsInt32();
            break;
        case SectPr::kHeadingLevelForChapter:
            v.chapterStyle = value.AsInt32();
            break;
        case SectPr::kColumnsCount:
            v.columnsCount = value.AsInt32();
            break;
        case SectPr::kColumnsSpacing:
            v.columnsSpace = value.AsInt32();
            break;
        case SectPr::kLinePitch:
            v.linePitch = value.AsInt32();
            break;
        case SectPr::kCharSpace:
            v.charSpace = value.AsInt32();
            break;
        default:
            break;  // note options and bookkeeping keys are written elsewhere
    }
}

// The distances and spacing the markup needs even when the section keeps the defaults.
void FillDefaults(const SectPr& sectPr, Values& v) {
    const auto fill = [&](int32_t key, NrxXmlValue& slot, bool asUnsignedShort) {
        if (sectPr.ContainsKey(key))
            return;
        const int32_t value = SectPr::FetchDefaultAttr(key).AsInt32();
        slot = asUnsignedShort ? UnsignedShort(value) : NrxXmlValue(value);
    };
    fill(SectPr::kHeaderDistance, v.header, true);
    fill(SectPr::kFooterDistance, v.footer, true);
    fill(SectPr::kColumnsSpacing, v.columnsSpace, false);
}

void WriteOnOff(NrxXmlBuilder& builder, const char16_t* name, const NrxXmlValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        builder.WriteVal(String(std::u16string_view(name)), *flag);
}

void WriteColumns(NrxXmlBuilder& builder, const Values& v) {
    if (!builder.WriteElementWithAttributesStart(String(u"w:cols"),
                                                 {{String(u"w:num"), v.columnsCount},
                                                  {String(u"w:sep"), v.columnsLine},
                                                  {String(u"w:space"), v.columnsSpace},
                                                  {String(u"w:equalWidth"), v.equalWidth}}))
        return;
    if (v.columns != nullptr && v.columns->HasData()) {
        for (int32_t i = 0; i < v.columns->Count(); ++i) {
            const TextColumn* column = v.columns->Item(i);
            builder.StartElement(String(u"w:col"));
            if (column->RawWidth() > 0)
                builder.WriteAttribute(String(u"w:w"), column->RawWidth());
            builder.WriteAttribute(String(u"w:space"), column->RawSpaceAfter());
            builder.EndElement();
        }
    }
    builder.EndElement();
}

void WritePageBorders(NrxXmlBuilder& builder, const Values& v, bool docx) {
    if (!v.hasBorder)
        return;
    builder.StartElement(String(u"w:pgBorders"));
    builder.WriteAttribute(docx ? String(u"w:zOrder") : String(u"w:z-order"), v.zOrder);
    builder.WriteAttribute(String(u"w:display"), v.display);
    builder.WriteAttribute(docx ? String(u"w:offsetFrom") : String(u"w:offset-from"), v.offsetFrom);
    builder.WriteBorder(String(u"w:top"), v.borders[0]);
    builder.WriteBorder(String(u"w:left"), v.borders[1]);
    builder.WriteBorder(String(u"w:bottom"), v.borders[2]);
    builder.WriteBorder(String(u"w:right"), v.borders[3]);
    builder.EndElement();
}

void WriteElements(const Values& v, INrxWriterContext& context) {
    NrxXmlBuilder& b = context.Builder();
    const bool docx = context.IsDocx();
    const auto name = [](const char16_t* text) { return String(std::u16string_view(text)); };
    b.WriteElementWithAttributes(name(u"w:type"), {{name(u"w:val"), v.sectionStart}});
    b.WriteElementWithAttributes(name(u"w:pgSz"), {{name(u"w:w"), v.width},
                                                   {name(u"w:h"), v.height},
                                                   {name(u"w:orient"), v.orientation},
                                                   {name(u"w:code"), v.paperCode}});
    b.WriteElementWithAttributes(name(u"w:pgMar"), {{name(u"w:top"), v.top},
                                                    {name(u"w:right"), v.right},
                                                    {name(u"w:bottom"), v.bottom},
                                                    {name(u"w:left"), v.left},
                                                    {name(u"w:header"), v.header},
                                                    {name(u"w:footer"), v.footer},
                                                    {name(u"w:gutter"), v.gutter}});
    b.WriteElementWithAttributes(name(u"w:paperSrc"),
                                 {{name(u"w:first"), v.firstTray}, {name(u"w:other"), v.otherTray}});
    WritePageBorders(b, v, docx);
    b.WriteElementWithAttributes(name(u"w:lnNumType"),
                                 {{docx ? name(u"w:countBy") : name(u"w:count-by"), v.countBy},
                                  {name(u"w:start"), v.lineStart},
                                  {name(u"w:distance"), v.lineDistance},
                                  {name(u"w:restart"), v.lineRestart}});
    b.WriteElementWithAttributes(name(u"w:pgNumType"),
                                 {{name(u"w:fmt"), v.pageNumberFormat},
                                  {name(u"w:start"), v.pageStart},
                                  {docx ? name(u"w:chapStyle") : name(u"w:chap-style"), v.chapterStyle},
                                  {docx ? name(u"w:chapSep") : name(u"w:chap-sep"), v.chapterSeparator}});
    WriteColumns(b, v);
    WriteOnOff(b, u"w:formProt", v.formProt);
    b.WriteElementWithAttributes(name(u"w:vAlign"), {{name(u"w:val"), v.vAlign}});
    WriteOnOff(b, u"w:noEndnote", v.noEndnote);
    WriteOnOff(b, u"w:titlePg", v.titlePg);
    b.WriteElementWithAttributes(docx ? name(u"w:textDirection") : name(u"w:textFlow"),
                                 {{name(u"w:val"), v.textDirection}});
    WriteOnOff(b, u"w:bidi", v.bidi);
    WriteOnOff(b, u"w:rtlGutter", v.rtlGutter);
    b.WriteElementWithAttributes(name(u"w:docGrid"),
                                 {{name(u"w:type"), v.gridType},
                                  {docx ? name(u"w:linePitch") : name(u"w:line-pitch"), v.linePitch},
                                  {docx ? name(u"w:charSpace") : name(u"w:char-space"), v.charSpace}});
    if (docx && context.Compliance() != Saving::OoxmlCompliance::Ecma376_2006)
        b.WriteElementWithAttributes(name(u"w15:footnoteColumns"), {{name(u"w:val"), v.footnoteColumns}});
}

void StartSectPr(const SectPr& sectPr, INrxWriterContext& context) {
    NrxXmlBuilder& builder = context.Builder();
    builder.StartElement(String(u"w:sectPr"));
    const AttrValue rsid = sectPr.GetDirectAttr(SectPr::kRsidSect);
    if (context.IsDocx() && !rsid.IsNull())
        builder.WriteAttribute(String(u"w:rsidSect"), FormatterPal::IntToStrX8(rsid.AsInt32()));
}

// A new collection holding the entries of `source` (values shared), without `skippedKey`.
Ref<SectPr> CopyOf(const SectPr& source, int32_t skippedKey = 0) {
    Ref<SectPr> copy = StaticCast<SectPr>(source.CloneCore());
    if (skippedKey != 0)
        copy->Remove(skippedKey);
    return copy;
}

}  // namespace

void NrxSectPrWriter::Write(Section& section, INrxWriterContext& context) {
    SectPr& sectPr = *section.SectPr();
    StartSectPr(sectPr, context);
    WriteHeadersFooters(section, context);
    if (!sectPr.HasFormatRevision()) {
        WriteProps(sectPr, false, context);
        context.Builder().EndElement();
        return;
    }
    Ref<SectPr> current = CopyOf(sectPr);
    current->AcceptFormatRevision();
    WriteProps(*current, false, context);

    NrxXmlBuilder& builder = context.Builder();
    builder.WriteRevisionStart(*sectPr.FormatRevision(), String(u"w:sectPrChange"),
                               context.GetNextAnnotationId());
    StartSectPr(sectPr, context);
    Ref<SectPr> delta = CalculateBeforeChangesDelta(sectPr, *current);
    Ref<SectPr> before;
    if (delta->Count() > 0) {
        before = CopyOf(sectPr);
        for (int32_t i = 0; i < delta->Count(); ++i)
            before->SetAttr(delta->GetKey(i), delta->GetByIndex(i));
    } else {
        before = Ref<SectPr>(&sectPr);  // only read below
    }
    before = ColSpacingHack(before, *current);
    WriteProps(*before, true, context);
    builder.EndElement();
    builder.WriteRevisionEnd();
    builder.EndElement();
}

void NrxSectPrWriter::WriteHeadersFooters(Section& section, INrxWriterContext& context) {
    for (HeaderFooterType type :
         {HeaderFooterType::HeaderEven, HeaderFooterType::HeaderPrimary, HeaderFooterType::FooterEven,
          HeaderFooterType::FooterPrimary, HeaderFooterType::HeaderFirst, HeaderFooterType::FooterFirst})
        WriteHeaderFooter(section, type, context);
}

void NrxSectPrWriter::WriteHeaderFooter(Section& section, HeaderFooterType type, INrxWriterContext& context) {
    HeaderFooter* headerFooter = section.HeadersFooters()->Item(type);
    if (headerFooter != nullptr && !headerFooter->IsLinkedToPrevious())
        context.WriteHeaderFooter(*headerFooter);
}

void NrxSectPrWriter::WriteProps(const SectPr& sectPr, bool isChange, INrxWriterContext& context) {
    Values values;
    for (int32_t i = 0; i < sectPr.Count(); ++i)
        Gather(sectPr.GetKey(i), sectPr.GetByIndex(i), sectPr, context, values);
    if (!isChange)
        FillDefaults(sectPr, values);
    context.WriteFootnotePr(sectPr, false);
    WriteElements(values, context);
}

Ref<SectPr> NrxSectPrWriter::CalculateBeforeChangesDelta(const SectPr& before, const SectPr& current) {
    Ref<SectPr> delta = SectPr::Create();
    Ref<SectPr> empty = SectPr::Create();
    for (int32_t key : {SectPr::kSectionStart, SectPr::kOrientation, SectPr::kPageWidth, SectPr::kPageHeight,
                        SectPr::kColumnsSpacing}) {
        if (!before.ContainsKey(key) && current.ContainsKey(key))
            delta->SetAttr(key, empty->FetchAttr(key));
    }
    return delta;
}

Ref<SectPr> NrxSectPrWriter::ColSpacingHack(const Ref<SectPr>& before, const SectPr& current) {
    const AttrValue spacing = before->GetDirectAttr(SectPr::kColumnsSpacing);
    if (spacing.IsNull() || !spacing.Equals(current.GetDirectAttr(SectPr::kColumnsSpacing)))
        return before;
    return CopyOf(*before, SectPr::kColumnsSpacing);
}

}  // namespace Quiren::Tarnel::WordML
