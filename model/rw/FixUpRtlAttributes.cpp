#include "model/rw/FixUpRtlAttributes.h"

#include "model/formatting/ParaPr.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel {

namespace {

// Moves a relative key's value to `target`, passing it through `convert`.
template <typename Convert>
void MoveKey(ParaPr& paraPr, int32_t relativeKey, int32_t target, Convert convert) {
    AttrValue value = paraPr.GetDirectAttr(relativeKey);
    if (value.IsNull())
        return;
    paraPr.Remove(relativeKey);
    paraPr.SetAttr(target, convert(std::move(value)));
}

AttrValue Unchanged(AttrValue value) {
    return value;
}

}  // namespace

void FixUpRtlAttributes::FixUpParaPr(ParaPr& paraPr) {
    FixUpParaPr(paraPr, paraPr.FetchAttr(ParaPr::kBidi).AsBool());
}

void FixUpRtlAttributes::FixUpParaPr(Paragraph& paragraph) {
    FixUpParaPr(*paragraph.ParaPr(), paragraph.FetchParaAttr(ParaPr::kBidi).AsBool());
}

void FixUpRtlAttributes::FixUpParaPr(StyleCollection& styles) {
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style* style = styles.Item(i);
        if (style->Type() == StyleType::Paragraph && style->ParaPr())
            FixUpParaPr(*style->ParaPr());
    }
}

void FixUpRtlAttributes::FixUpParaPr(ParaPr& paraPr, bool rightToLeft) {
    MoveKey(paraPr, ParaPr::kLogicalLeftIndent, rightToLeft ? ParaPr::kRightIndent : ParaPr::kLeftIndent,
            Unchanged);
    MoveKey(paraPr, ParaPr::kLogicalRightIndent, rightToLeft ? ParaPr::kLeftIndent : ParaPr::kRightIndent,
            Unchanged);
    MoveKey(paraPr, ParaPr::kLogicalFirstLineIndent, ParaPr::kFirstLineIndent, Unchanged);
    MoveKey(paraPr, ParaPr::kLogicalAlignment, ParaPr::kAlignment, [rightToLeft](AttrValue value) {
        if (!rightToLeft)
            return value;
        return AttrValue::FromEnum(ParaPr::ReverseAlignment(value.AsEnum<ParagraphAlignment>()));
    });
}

void FixUpRtlAttributes::FixUpTablePr(Tables::TablePr& rowTablePr) {
    using Tables::TableAlignment;
    using Tables::TablePr;
    if (rowTablePr.ContainsKey(TablePr::kAlignment))
        return;
    AttrValue alignment = rowTablePr.GetDirectAttr(TablePr::kLegacyJustification);
    const AttrValue legacyBidi = rowTablePr.GetDirectAttr(TablePr::kLegacyBidi);
    if (!legacyBidi.IsNull()) {
        rowTablePr.SetAttr(TablePr::kBidi, legacyBidi);
        if (alignment.IsNull() && legacyBidi.AsBool())
            alignment = rowTablePr.FetchAttr(TablePr::kAlignment);
    }
    if (alignment.IsNull())
        return;
    auto value = alignment.AsEnum<TableAlignment>();
    if (rowTablePr.FetchAttr(TablePr::kBidi).AsBool())
        value = TablePr::ReverseAlignment(value);
    rowTablePr.SetAttr(TablePr::kAlignment, AttrValue::FromEnum(value));
}

}  // namespace Quiren::Tarnel
