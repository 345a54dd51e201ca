#include "formats/wordml/NrxRowPrAttrContainer.h"

#include "base/core/Format.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxTableEnum.h"
#include "formats/wordml/NrxTableUtil.h"
#include "model/formatting/Height.h"
#include "model/formatting/Shading.h"
#include "model/styles/StyleConvertUtil.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/PreferredWidthType.h"
#include "model/tables/properties/TableGridAttr.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {

using Tables::PreferredWidth;
using Tables::TablePr;

namespace {

Ref<PreferredWidth> Twips(int32_t value) {
    return PreferredWidth::FromRawSafe(static_cast<int32_t>(Tables::PreferredWidthType::Points), value);
}

String IntText(int32_t value) {
    return Format(u"{0}", value);
}

int32_t OnOff(const AttrValue& value) {
    return value.AsBool() ? 1 : 0;
}

}  // namespace

NrxRowPrAttrContainer::NrxRowPrAttrContainer(const TablePr& pr, bool isStyle, INrxWriterContext& context)
    : Compliance(context.Compliance()), IsDocx(context.IsDocx()) {
    bool autoFitHeld = false;
    for (int32_t i = 0; i < pr.Count(); ++i) {
        const int32_t key = pr.GetKey(i);
        if (key == TablePr::kAllowAutoFit)
            autoFitHeld = !isStyle;
        Gather(pr, key, context, isStyle);
    }
    GatherWidthsBeforeAfter(pr);
    if (isStyle)
        return;
    if (!autoFitHeld) {
        AutoFit = pr.FetchAttr(TablePr::kAllowAutoFit).AsBool();
        ++TableCount;
    }
    // Auto-fit on is the normal layout and writes nothing.
    if (AutoFit)
        --TableCount;
}

void NrxRowPrAttrContainer::Gather(const TablePr& pr, int32_t key, INrxWriterContext& context, bool isStyle) {
    const AttrValue value = pr.GetDirectAttr(key);
    switch (key) {
        case TablePr::kIstd:
            if (value.AsInt32() != 0)
                StyleId = context.GetStyleId(value.AsInt32());
            break;
        case TablePr::kAlignment:
            Alignment =
                NrxTableEnum::TableAlignmentToXml(value.AsEnum<Tables::TableAlignment>(), IsDocx, Compliance);
            ++RowCount;
            ++TableCount;
            break;
        case TablePr::kLeftPadding:
            LeftMargin = Twips(value.AsInt32());
            ++TableCount;
            break;
        case TablePr::kHeadingFormat:
            HeadingFormat = OnOff(value);
            ++RowCount;
            break;
        case TablePr::kBorderTop:
        case TablePr::kBorderLeft:
        case TablePr::kBorderBottom:
        case TablePr::kBorderRight:
        case TablePr::kBorderHorizontal:
        case TablePr::kBorderVertical: {
            const Border* border = pr.GetBorder(key);
            const Border** slot[] = {&BorderTop,   &BorderLeft,       &BorderBottom,
                                     &BorderRight, &BorderHorizontal, &BorderVertical};
            *slot[(key - TablePr::kBorderTop) / 10] = border;
            ++TableCount;
            break;
        }
        case TablePr::kHeight:
            if (const auto* height = value.As<Tarnel::Height>()) {
                Height = IntText(height->Value());
                if (height->Rule() != Tarnel::HeightRule::AtLeast)
                    HeightRule = NrxTableEnum::HeightRuleToXml(height->Rule(), IsDocx);
                ++RowCount;
            }
            break;
        case TablePr::kStyleOptions:
            StyleOptionsNrx = static_cast<int32_t>(NrxTableUtil::TableStyleOptionsToNrx(
                static_cast<Tables::TableStyleOptions>(value.AsInt32())));
            StyleOptions = Format(u"{0:X4}", StyleOptionsNrx);
            ++TableCount;
            break;
        case TablePr::kPreferredWidth:
            if (IsDocx) {
                PreferredWidth = Ref<Tables::PreferredWidth>(value.As<Tables::PreferredWidth>());
                ++TableCount;
            }
            break;
        case TablePr::kAllowAutoFit:
            if (!isStyle) {
                AutoFit = value.AsBool();
                ++TableCount;
            }
            break;
        case TablePr::kCellSpacing:
            CellSpacing = Ref<Tables::PreferredWidth>(value.As<Tables::PreferredWidth>());
            ++RowCount;
            ++TableCount;
            break;
        case TablePr::kTopPadding:
            TopMargin = Twips(value.AsInt32());
            ++TableCount;
            break;
        case TablePr::kBottomPadding:
            BottomMargin = Twips(value.AsInt32());
            ++TableCount;
            break;
        case TablePr::kRightPadding:
            RightMargin = Twips(value.AsInt32());
            ++TableCount;
            break;
        case TablePr::kShading:
            Shading = pr.Shading();
            ++TableCount;
            break;
        case TablePr::kLeftIndent:
            LeftIndent = Twips(value.AsInt32());
            ++TableCount;
            break;
        case TablePr::kAllowOverlap:
            AllowOverlap = value.AsBool();
            break;
        case TablePr::kAllowBreakAcrossPages:
            AllowBreakAcrossPages = OnOff(value);
            ++RowCount;
            break;
        case TablePr::kBidi:
            Bidi = value.AsBool();
            break;
        case TablePr::kRowRsid:
            RowRsid = Format(u"{0:X8}", value.AsInt32());
            break;
        case TablePr::kStyleRowBandSize:
            StyleRowBandSize = IntText(value.AsInt32());
            break;
        case TablePr::kStyleColBandSize:
            StyleColBandSize = IntText(value.AsInt32());
            break;
        case TablePr::kHidden:
            if (IsDocx) {
                Hidden = value.AsBool();
                if (Hidden)
                    ++RowCount;
            }
            break;
        case TablePr::kTitle:
            Title = value.AsString();
            break;
        case TablePr::kDescription:
            Description = value.AsString();
            break;
        case TablePr::kHtmlBlockId:
            HtmlBlockId = IntText(value.AsInt32());
            ++RowCount;
            break;
        case TablePr::kGridBefore:
            GridBefore = value.AsInt32();
            if (GridBefore >= 1)
                ++RowCount;
            break;
        case TablePr::kGridAfter:
            GridAfter = value.AsInt32();
            if (GridAfter >= 1)
                ++RowCount;
            break;
        default:
            GatherPlacement(pr, key);
            break;
    }
}

void NrxRowPrAttrContainer::GatherPlacement(const TablePr& pr, int32_t key) {
    const AttrValue value = pr.GetDirectAttr(key);
    switch (key) {
        case TablePr::kRelativeHorizontalPosition:
            if (pr.RelativeHorizontalPosition() != Drawing::RelativeHorizontalPosition::Column)
                HorzAnchor =
                    StyleConvertUtil::RelativeHorizontalPositionToXml(pr.RelativeHorizontalPosition());
            break;
        case TablePr::kRelativeVerticalPosition:
            if (pr.RelativeVerticalPosition() != Drawing::RelativeVerticalPosition::Margin)
                VertAnchor = StyleConvertUtil::RelativeVerticalPositionToXml(pr.RelativeVerticalPosition());
            break;
        case TablePr::kFrameLeft:
            // Stored one below the markup's value; 64 bits keep the highest value from wrapping.
            TblpX = Format(u"{0}", static_cast<int64_t>(value.AsInt32()) + 1);
            break;
        case TablePr::kFrameTop:
            TblpY = Format(u"{0}", static_cast<int64_t>(value.AsInt32()) + 1);
            break;
        case TablePr::kHorizontalAlignment:
            if (pr.HorizontalAlignment() != Drawing::HorizontalAlignment::None)
                TblpXSpec = StyleConvertUtil::HorizontalAlignmentToXml(pr.HorizontalAlignment());
            break;
        case TablePr::kVerticalAlignment:
            if (pr.VerticalAlignment() != Drawing::VerticalAlignment::None)
                TblpYSpec = StyleConvertUtil::VerticalAlignmentToXml(pr.VerticalAlignment());
            break;
        case TablePr::kFrameDistanceFromLeft:
            LeftFromText = IntText(value.AsInt32());
            break;
        case TablePr::kFrameDistanceFromTop:
            TopFromText = IntText(value.AsInt32());
            break;
        case TablePr::kFrameDistanceFromRight:
            RightFromText = IntText(value.AsInt32());
            break;
        case TablePr::kFrameDistanceFromBottom:
            BottomFromText = IntText(value.AsInt32());
            break;
        default:
            break;
    }
}

void NrxRowPrAttrContainer::GatherWidthsBeforeAfter(const TablePr& pr) {
    WidthBefore = Ref<Tables::PreferredWidth>(pr.GetDirectWidthBeforeAfterValue(TablePr::kWidthBefore));
    WidthAfter = Ref<Tables::PreferredWidth>(pr.GetDirectWidthBeforeAfterValue(TablePr::kWidthAfter));
    if (!Tables::TableGridAttr::IsApplied(pr.CalculatedGrid())) {
        auto* before = pr.GetDirectWidthBeforeAfterValue(TablePr::kWidthBeforeOriginal);
        if (before && before->IsPositive())
            WidthBefore = Ref<Tables::PreferredWidth>(before);
        auto* after = pr.GetDirectAttr(TablePr::kWidthAfterOriginal).As<Tables::PreferredWidth>();
        if (after && after->IsPositive())
            WidthAfter = Ref<Tables::PreferredWidth>(after);
    }
    if (WidthBefore && WidthBefore->IsPositive())
        ++RowCount;
    if (WidthAfter && WidthAfter->IsPositive())
        ++RowCount;
}

}  // namespace Quiren::Tarnel::WordML
