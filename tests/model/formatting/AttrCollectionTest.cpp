#include "model/formatting/AttrCollection.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/formatting/TestAttrs.h"

namespace Quiren::Tarnel {
namespace {

using namespace Testing;

TEST(AttrCollectionTest, KeysStayInOrderAcrossTheKeyWidths) {
    auto pr = TestPr::Create();
    pr->SetAttr(5, Int(50));
    pr->SetAttr(3, Int(30));
    pr->SetAttr(40000, AttrValue::FromString(u"big"));
    Array<int32_t> keys = pr->GetKeys();
    ASSERT_EQ(keys.Length(), 3);
    EXPECT_EQ(keys[0], 3);
    EXPECT_EQ(keys[1], 5);
    EXPECT_EQ(keys[2], 40000);
    EXPECT_EQ(pr->GetDirectAttr(5).AsInt32(), 50);
    EXPECT_EQ(pr->GetDirectAttr(40000).AsString(), u"big");
    EXPECT_THROW(pr->Add(3, Int(1)), ArgumentException);
    EXPECT_THROW(static_cast<void>(pr->GetKey(3)), ArgumentOutOfRangeException);
}

TEST(AttrCollectionTest, DefaultsAndUnknownKeys) {
    auto pr = TestPr::Create();
    EXPECT_EQ(pr->FetchAttr(3).AsInt32(), 1);
    try {
        static_cast<void>(pr->FetchAttr(12));
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Requested default value for an unknown attribute 12.");
    }
    // A stored null reads as absent for FetchAttr but counts as an entry.
    pr->SetAttr(3, AttrValue());
    EXPECT_EQ(pr->FetchAttr(3).AsInt32(), 1);
    EXPECT_EQ(pr->Count(), 1);
    EXPECT_TRUE(pr->ContainsKey(3));
    EXPECT_TRUE(pr->IsDefaultValue(5));
    pr->SetAttr(5, Int(0));
    EXPECT_TRUE(pr->IsDefaultValue(5));
    // An equal default does not overwrite a different value that is present.
    pr->SetAttr(5, Int(9));
    pr->SetAttrIfNotDefault(5, Int(0));
    EXPECT_EQ(pr->GetDirectAttr(5).AsInt32(), 9);
    pr->SetAttrIfNotDefault(3, Int(4));
    EXPECT_EQ(pr->GetDirectAttr(3).AsInt32(), 4);
}

TEST(AttrCollectionTest, EqualityIgnoresInheritedValuesButTheHashDoesNot) {
    auto a = TestPr::Create();
    auto b = TestPr::Create();
    a->SetAttr(3, Int(2));
    b->SetAttr(3, Int(2));
    b->SetAttr(TestPr::kShade, Shade(7, true));
    EXPECT_TRUE(a->Equals(b.Get()));
    EXPECT_TRUE(b->Equals(a.Get()));
    EXPECT_NE(a->GetHashCode(), b->GetHashCode());
    b->SetAttr(5, Int(1));
    EXPECT_FALSE(a->Equals(b.Get()));
    const int32_t ignored[] = {5};
    EXPECT_TRUE(AttrCollection::Equals(*a, *b, ignored));
    EXPECT_FALSE(AttrCollection::Equals(a.Get(), nullptr));
}

TEST(AttrCollectionTest, ExpandToClonesResolvesAndSkipsInherited) {
    auto source = TestPr::Create();
    auto target = TestPr::Create();
    source->SetAttr(TestPr::kShade, Shade(5));
    source->SetAttr(60, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kOppositeOfInherited)));
    target->SetAttr(60, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    source->ExpandTo(target.Get());
    EXPECT_EQ(target->GetDirectAttr(60).AsBoolEx().Value(), AttrBoolEx::kFalse);
    // The target got its own copy of the complex value.
    target->GetDirectAttr(TestPr::kShade).As<TestShade>()->SetColor(6);
    EXPECT_EQ(ShadeOf(source->GetDirectAttr(TestPr::kShade)), 5);
    // An inherited value leaves the target's in place.
    auto inheriting = TestPr::Create();
    inheriting->SetAttr(TestPr::kShade, Shade(1, true));
    inheriting->ExpandTo(target.Get());
    EXPECT_EQ(ShadeOf(target->GetDirectAttr(TestPr::kShade)), 6);
    EXPECT_THROW(source->ExpandTo(static_cast<AttrCollection*>(nullptr)), ArgumentNullException);
    // With defaults first, then the entries.
    auto full = TestPr::Create();
    source->ExpandTo(full.Get(), true);
    EXPECT_EQ(full->Count(), TestPr::Defaults().Count());
    EXPECT_EQ(full->GetDirectAttr(60).AsBoolEx().Value(), AttrBoolEx::kTrue);
}

TEST(AttrCollectionTest, CollapseKeepsOnlyTheDifference) {
    auto base = TestPr::Create();
    base->SetAttr(3, Int(2));
    base->SetAttr(5, Int(1));
    base->SetAttr(14, Int(1));  // a revision mark: ignored on collapse
    auto expanded = TestPr::Create();
    expanded->SetAttr(3, Int(2));
    expanded->SetAttr(40000, AttrValue::FromString(u"x"));
    expanded->Collapse(base.Get());
    EXPECT_FALSE(expanded->ContainsKey(3));
    EXPECT_EQ(expanded->GetDirectAttr(5).AsInt32(), 0);  // overrides the base with the default
    EXPECT_FALSE(expanded->ContainsKey(14));
    EXPECT_EQ(expanded->GetDirectAttr(40000).AsString(), u"x");
    EXPECT_THROW(expanded->Collapse(nullptr), ArgumentNullException);
}

TEST(AttrCollectionTest, CloneCopiesDeeplyAndDropsInherited) {
    auto pr = TestPr::Create();
    pr->SetAttr(TestPr::kShade, Shade(3));
    pr->SetAttr(7, Shade(1, true));
    pr->SetAttr(3, Int(8));
    Ref<TestPr> copy = AttrCollection::Clone(*pr);
    EXPECT_EQ(copy->Count(), 2);
    EXPECT_NE(copy->GetDirectAttr(TestPr::kShade).GetObject(), pr->GetDirectAttr(TestPr::kShade).GetObject());
    EXPECT_TRUE(copy->GetDirectAttr(TestPr::kShade).Equals(pr->GetDirectAttr(TestPr::kShade)));
    EXPECT_EQ(copy->GetDirectAttr(3).AsInt32(), 8);
}

TEST(AttrCollectionTest, CopyMoveMirrorAndRemoveEquals) {
    auto a = TestPr::Create();
    auto b = TestPr::Create();
    a->SetAttr(3, Int(2));
    a->SetAttr(5, Int(0));
    b->SetAttr(40000, AttrValue::FromString(u"z"));
    a->MirrorTo(*b, 40000);
    EXPECT_FALSE(b->ContainsKey(40000));
    a->MoveTo(*b, 3);
    EXPECT_FALSE(a->ContainsKey(3));
    EXPECT_EQ(b->GetDirectAttr(3).AsInt32(), 2);
    a->RemoveGlobalDefaults();
    EXPECT_EQ(a->Count(), 0);
    a->SetAttr(14, Int(1));
    a->SetAttr(3, Int(1));
    Array<int32_t> before = a->RemoveIgnorableOnCollapseValues();
    EXPECT_EQ(before.Length(), 2);
    EXPECT_EQ(a->Count(), 1);
}

}  // namespace
}  // namespace Quiren::Tarnel
