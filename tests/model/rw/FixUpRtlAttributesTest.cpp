#include "model/rw/FixUpRtlAttributes.h"

#include <gtest/gtest.h>

#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel {
namespace {

Ref<ParaPr> Relative(bool bidi) {
    Ref<ParaPr> paraPr = ParaPr::Create();
    paraPr->SetAttr(ParaPr::kLogicalLeftIndent, AttrValue::FromInt32(100));
    paraPr->SetAttr(ParaPr::kLogicalRightIndent, AttrValue::FromInt32(200));
    paraPr->SetAttr(ParaPr::kLogicalFirstLineIndent, AttrValue::FromInt32(-50));
    paraPr->SetAttr(ParaPr::kLogicalAlignment, AttrValue::FromEnum(ParagraphAlignment::Left));
    if (bidi)
        paraPr->SetAttr(ParaPr::kBidi, AttrValue::FromBool(true));
    return paraPr;
}

void ExpectPhysical(const ParaPr& paraPr, int32_t left, int32_t right, ParagraphAlignment alignment) {
    for (int32_t key : {ParaPr::kLogicalLeftIndent, ParaPr::kLogicalRightIndent,
                        ParaPr::kLogicalFirstLineIndent, ParaPr::kLogicalAlignment})
        EXPECT_FALSE(paraPr.ContainsKey(key)) << key;
    EXPECT_EQ(paraPr.GetDirectAttr(ParaPr::kLeftIndent).AsInt32(), left);
    EXPECT_EQ(paraPr.GetDirectAttr(ParaPr::kRightIndent).AsInt32(), right);
    EXPECT_EQ(paraPr.GetDirectAttr(ParaPr::kFirstLineIndent).AsInt32(), -50);
    EXPECT_EQ(paraPr.GetDirectAttr(ParaPr::kAlignment).AsEnum<ParagraphAlignment>(), alignment);
}

TEST(FixUpRtlAttributesTest, RelativeKeysBecomePhysicalSidesSwappedAndAlignmentReversedForRightToLeft) {
    Ref<ParaPr> ltr = Relative(false);
    FixUpRtlAttributes::FixUpParaPr(*ltr);
    ExpectPhysical(*ltr, 100, 200, ParagraphAlignment::Left);

    Ref<ParaPr> rtl = Relative(true);
    FixUpRtlAttributes::FixUpParaPr(*rtl);
    ExpectPhysical(*rtl, 200, 100, ParagraphAlignment::Right);

    // Without relative keys nothing changes.
    Ref<ParaPr> plain = ParaPr::Create();
    plain->SetAttr(ParaPr::kLeftIndent, AttrValue::FromInt32(7));
    FixUpRtlAttributes::FixUpParaPr(*plain);
    EXPECT_EQ(plain->Count(), 1);
}

TEST(FixUpRtlAttributesTest, AParagraphTakesItsDirectionFromItsStyleAndStylesAreFixedEach) {
    auto doc = MakeRef<Document>();
    Style* normal = doc->Styles()->Item(u"Normal");
    ASSERT_NE(normal, nullptr);
    normal->ParaPr()->SetAttr(ParaPr::kBidi, AttrValue::FromBool(true));
    Paragraph* paragraph = doc->FirstSection()->Body()->FirstParagraph();
    paragraph->SetParaPr(Relative(false));
    FixUpRtlAttributes::FixUpParaPr(*paragraph);
    ExpectPhysical(*paragraph->ParaPr(), 200, 100, ParagraphAlignment::Right);

    normal->ParaPr()->SetAttr(ParaPr::kLogicalAlignment, AttrValue::FromEnum(ParagraphAlignment::Right));
    FixUpRtlAttributes::FixUpParaPr(*doc->Styles());
    EXPECT_FALSE(normal->ParaPr()->ContainsKey(ParaPr::kLogicalAlignment));
    EXPECT_EQ(normal->ParaPr()->GetDirectAttr(ParaPr::kAlignment).AsEnum<ParagraphAlignment>(),
              ParagraphAlignment::Left);
}

TEST(FixUpRtlAttributesTest, RowAlignmentComesFromTheLegacyKeysUnlessTheRowHasItsOwn) {
    using Tables::TableAlignment;
    using Tables::TablePr;
    const AttrValue none;
    const AttrValue right = AttrValue::FromEnum(TableAlignment::Right);
    const AttrValue center = AttrValue::FromEnum(TableAlignment::Center);
    const struct {
        const char* label;
        AttrValue own, justification, bidi;
        bool hasAlignment;
        TableAlignment alignment;
        bool rowBidi;
    } cases[] = {
        {"own alignment wins", center, right, AttrValue::FromBool(true), true, TableAlignment::Center, false},
        {"justification only", none, right, none, true, TableAlignment::Right, false},
        {"right-to-left without justification", none, none, AttrValue::FromBool(true), true,
         TableAlignment::Right, true},
        {"left-to-right without justification", none, none, AttrValue::FromBool(false), false,
         TableAlignment::Left, false},
        {"both, right-to-left mirrors", none, right, AttrValue::FromBool(true), true, TableAlignment::Left,
         true},
        {"neither", none, none, none, false, TableAlignment::Left, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Ref<TablePr> tablePr = TablePr::Create();
        if (!c.own.IsNull())
            tablePr->SetAttr(TablePr::kAlignment, c.own);
        if (!c.justification.IsNull())
            tablePr->SetAttr(TablePr::kLegacyJustification, c.justification);
        if (!c.bidi.IsNull())
            tablePr->SetAttr(TablePr::kLegacyBidi, c.bidi);
        FixUpRtlAttributes::FixUpTablePr(*tablePr);
        EXPECT_EQ(tablePr->ContainsKey(TablePr::kAlignment), c.hasAlignment);
        if (c.hasAlignment) {
            EXPECT_EQ(tablePr->GetDirectAttr(TablePr::kAlignment).AsEnum<TableAlignment>(), c.alignment);
        }
        EXPECT_EQ(tablePr->FetchAttr(TablePr::kBidi).AsBool(), c.rowBidi);
    }
}

}  // namespace
}  // namespace Quiren::Tarnel
