#include "formats/wordml/NrxCellPrWriter.h"

#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxTableEnum.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/Shading.h"
#include "model/revisions/records/EditRevision.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/tables/properties/CellPr.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/PreferredWidthType.h"

namespace Quiren::Tarnel::WordML {

using Tables::CellMerge;
using Tables::CellPr;
using Tables::PreferredWidth;

namespace {

const Revisions::EditRevision* CellMark(const CellPr& pr) {
    const Object* mark = pr.DeleteRevision() ? pr.DeleteRevision() : pr.InsertRevision();
    return dynamic_cast<const Revisions::EditRevision*>(mark);
}

void WriteCellMark(const CellPr& pr, INrxWriterContext& context) {
    if (const Revisions::EditRevision* mark = CellMark(pr))
        context.Builder().WriteCellRevision(*mark, context.GetNextAnnotationId());
}

// "continue" is an empty element, "restart" carries it as its value.
void WriteMerge(NrxXmlBuilder& builder, const String& name, CellMerge merge) {
    const String token = NrxTableEnum::CellMergeToXml(merge);
    if (String::IsNullOrEmpty(token))
        return;
    if (merge == CellMerge::Previous)
        builder.WriteEmptyElement(name);
    else
        builder.WriteVal(name, token);
}

Ref<PreferredWidth> Padding(const CellPr& pr, int32_t key) {
    const AttrValue value = pr.GetDirectAttr(key);
    if (value.IsNull())
        return nullptr;
    return PreferredWidth::FromRawSafe(static_cast<int32_t>(Tables::PreferredWidthType::Points),
                                       value.AsInt32());
}

}  // namespace

void NrxCellPrWriter::Write(const CellPr* pr, INrxWriterContext& context) {
    if (!pr || pr->Count() == 0)
        return;
    NrxXmlBuilder& builder = context.Builder();
    builder.StartElement(u"w:tcPr");
    if (!pr->FormatRevision()) {
        WriteProps(*pr, context);
        WriteCellMark(*pr, context);
        builder.EndElement();
        return;
    }
    Ref<CellPr> current = pr->Clone();
    current->AcceptFormatRevision();
    WriteProps(*current, context);
    WriteCellMark(*pr, context);
    builder.WriteRevisionStart(*pr->FormatRevision(), u"w:tcPrChange", context.GetNextAnnotationId());
    if (context.IsDocx())
        builder.StartElement(u"w:tcPr");
    WriteProps(*pr, context);
    WriteCellMark(*pr, context);
    if (context.IsDocx())
        builder.EndElement();
    builder.WriteRevisionEnd();
    builder.EndElement();
}

void NrxCellPrWriter::WriteProps(const CellPr& pr, INrxWriterContext& context) {
    NrxXmlBuilder& builder = context.Builder();
    const bool isDocx = context.IsDocx();
    const bool strict = isDocx && context.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict;
    const auto held = [&pr](int32_t key) { return pr.ContainsKey(key); };

    if (held(CellPr::kPreferredWidth))
        builder.WriteLength(u"w:tcW", pr.PreferredWidth(), strict);
    // A cell that starts a horizontal merge states its extent through the merged cells instead.
    if (held(CellPr::kGridSpan) && pr.GridSpan() > 1 && pr.HorizontalMerge() != CellMerge::First)
        builder.WriteVal(String(u"w:gridSpan"), pr.GridSpan());
    if (held(CellPr::kHorizontalMerge))
        WriteMerge(builder, isDocx ? String(u"w:hMerge") : String(u"w:hmerge"), pr.HorizontalMerge());
    if (held(CellPr::kVerticalMerge))
        WriteMerge(builder, isDocx ? String(u"w:vMerge") : String(u"w:vmerge"), pr.VerticalMerge());
    builder.WriteBorders(
        u"w:tcBorders", {{String(u"w:top"), pr.GetBorder(CellPr::kBorderTop)},
                         {strict ? String(u"w:start") : String(u"w:left"), pr.GetBorder(CellPr::kBorderLeft)},
                         {String(u"w:bottom"), pr.GetBorder(CellPr::kBorderBottom)},
                         {strict ? String(u"w:end") : String(u"w:right"), pr.GetBorder(CellPr::kBorderRight)},
                         {String(u"w:insideH"), pr.GetBorder(CellPr::kBorderHorizontal)},
                         {String(u"w:insideV"), pr.GetBorder(CellPr::kBorderVertical)},
                         {String(u"w:tl2br"), pr.GetBorder(CellPr::kBorderDiagonalDown)},
                         {String(u"w:tr2bl"), pr.GetBorder(CellPr::kBorderDiagonalUp)}});
    if (const Shading* shading = pr.Shading())
        builder.WriteShd(*shading);
    if (held(CellPr::kWrapText))
        builder.WriteVal(String(u"w:noWrap"), !pr.WrapText());
    builder.WriteMargins(u"w:tcMar", Padding(pr, CellPr::kTopPadding).Get(),
                         Padding(pr, CellPr::kLeftPadding).Get(), Padding(pr, CellPr::kBottomPadding).Get(),
                         Padding(pr, CellPr::kRightPadding).Get(), strict);
    if (held(CellPr::kOrientation))
        builder.WriteVal(
            isDocx ? String(u"w:textDirection") : String(u"w:textFlow"),
            StyleConvertUtil::TextOrientationToXml(pr.Orientation(), isDocx, context.Compliance()));
    if (held(CellPr::kFitText))
        builder.WriteVal(String(u"w:tcFitText"), pr.FitText());
    if (held(CellPr::kVerticalAlignment))
        builder.WriteVal(String(u"w:vAlign"),
                         NrxTableEnum::CellVerticalAlignmentToXml(pr.VerticalAlignment()));
    if (held(CellPr::kHideMark) && pr.HideMark())
        builder.WriteEmptyElement(u"w:hideMark");
}

}  // namespace Quiren::Tarnel::WordML
