#include "model/formatting/WordAttrCollection.h"

#include <gtest/gtest.h>

#include "model/formatting/FormatRevision.h"
#include "model/formatting/TestAttrs.h"

namespace Quiren::Tarnel {
namespace {

using namespace Testing;

constexpr int32_t kBold = 60;
constexpr int32_t kItalic = 70;
constexpr int32_t kStyle = 50;

AttrValue ToggleValue(bool v) {
    return AttrValue::FromBoolEx(AttrBoolEx::FromBool(v));
}

TEST(WordAttrCollectionTest, FormatRevisionShowsInTheFinalViewOnly) {
    auto pr = TestPr::Create();
    pr->SetAttr(kItalic, ToggleValue(true));
    auto revised = TestPr::Create();
    revised->SetAttr(kBold, ToggleValue(true));
    pr->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"author")));
    EXPECT_TRUE(pr->FetchAttr(kBold, RevisionsView::Final).AsBoolEx() == AttrBoolEx::FromBool(true));
    EXPECT_TRUE(pr->FetchAttr(kItalic, RevisionsView::Final).AsBoolEx() == AttrBoolEx::FromBool(true));
    EXPECT_TRUE(pr->FetchAttr(kBold, RevisionsView::Original).AsBoolEx() == AttrBoolEx::FromBool(false));
    EXPECT_TRUE(pr->GetDirectAttr(kBold, RevisionsView::Original).IsNull());
    EXPECT_TRUE(pr->GetAttr(kItalic, 2, false).IsNull());
    EXPECT_TRUE(pr->HasFormatRevision());
    EXPECT_TRUE(pr->HasRevisions());
    // A style change replaces the direct formatting after the change.
    revised->SetAttr(kStyle, Int(4));
    EXPECT_TRUE(pr->GetDirectAttr(kItalic, RevisionsView::Final).IsNull());
    // Writing in the Final view goes to the change.
    pr->SetAttr(5, Int(3), RevisionsView::Final);
    EXPECT_EQ(revised->GetDirectAttr(5).AsInt32(), 3);
    EXPECT_FALSE(pr->ContainsKey(5));
}

TEST(WordAttrCollectionTest, AcceptAndReject) {
    auto pr = TestPr::Create();
    pr->SetAttr(kItalic, ToggleValue(true));
    pr->SetAttr(14, Int(1));
    auto revised = TestPr::Create();
    revised->SetAttr(kStyle, Int(2));
    revised->SetAttr(kBold, ToggleValue(true));
    pr->SetFormatRevision(MakeRef<FormatRevision>(revised, String(u"a")));
    const int32_t keep[] = {13, 15, 14, 12};
    pr->AcceptFormatRevisionCore(kStyle, keep);
    EXPECT_FALSE(pr->ContainsKey(WordAttrCollection::kFormatRevisionKey));
    EXPECT_FALSE(pr->ContainsKey(kItalic));
    EXPECT_TRUE(pr->ContainsKey(14));
    EXPECT_EQ(pr->GetDirectAttr(kStyle).AsInt32(), 2);

    auto other = TestPr::Create();
    other->SetAttr(kItalic, ToggleValue(true));
    other->SetFormatRevision(MakeRef<FormatRevision>(TestPr::Create(), String(u"a")));
    EXPECT_FALSE(other->HasFormatRevision());
    EXPECT_TRUE(other->HasEmptyFormatRevision());
    other->RejectFormatRevision();
    EXPECT_EQ(other->Count(), 1);
    EXPECT_THROW(FormatRevision(nullptr, u"a"), ArgumentNullException);
}

TEST(WordAttrCollectionTest, SlotsAndSavedDirectAttributes) {
    auto pr = TestPr::Create();
    EXPECT_EQ(pr->SysDirectAttrs(), pr.Get());
    auto saved = TestPr::Create();
    pr->SetSysDirectAttrs(saved);
    EXPECT_EQ(pr->SysDirectAttrs(), saved.Get());
    pr->SetAttr(WordAttrCollection::kFormatRevisionKey, Int(1));
    EXPECT_THROW(static_cast<void>(pr->FormatRevision()), InvalidCastException);
    AttrValue created = pr->GetOrCreateComplexAttr(TestPr::kShade);
    EXPECT_EQ(pr->GetDirectAttr(TestPr::kShade).GetObject(), created.GetObject());
    EXPECT_NE(created.GetObject(), TestPr::Defaults().GetDirectAttr(TestPr::kShade).GetObject());
}

}  // namespace
}  // namespace Quiren::Tarnel
