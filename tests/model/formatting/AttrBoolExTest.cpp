#include "model/formatting/AttrBoolEx.h"

#include <gtest/gtest.h>

#include "model/formatting/TestAttrs.h"

namespace Quiren::Tarnel {
namespace {

using namespace Testing;

constexpr int32_t kToggle = 60;  // a toggle key of TestPr, default false
const AttrBoolEx kSame(AttrBoolEx::kSameAsInherited);
const AttrBoolEx kOpposite(AttrBoolEx::kOppositeOfInherited);

// A run attribute source or font facade: answers every key with one toggle.
struct FakeSource {
    AttrBoolEx inherited;
    AttrValue FetchInheritedRunAttr(int32_t) const { return AttrValue::FromBoolEx(inherited); }
    AttrValue FetchAttr(int32_t) const { return AttrValue::FromBoolEx(inherited); }
};

TEST(AttrBoolExTest, OnlyPlainValuesConvertAndInvert) {
    EXPECT_TRUE(AttrBoolEx::FromBool(true).ToBool());
    EXPECT_EQ(AttrBoolEx::FromBool(true).Invert(), AttrBoolEx::FromBool(false));
    EXPECT_EQ(AttrBoolEx::FromBool(false).Invert(), AttrBoolEx::FromBool(true));
    for (AttrBoolEx v : {kSame, kOpposite}) {
        SCOPED_TRACE(v.Value());
        EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { (void)v.ToBool(); }),
                  "Not expected other boolex values here.");
        EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { (void)v.Invert(); }),
                  "Not expected other boolex values here.");
    }
}

TEST(AttrBoolExTest, OppositeResolvesAgainstTheCollection) {
    auto pr = TestPr::Create();
    pr->SetAttr(kToggle, AttrValue::FromBoolEx(AttrBoolEx::FromBool(true)));
    EXPECT_EQ(kOpposite.ResolveFetchAttr(*pr, kToggle), AttrBoolEx::FromBool(false));
    EXPECT_EQ(kSame.ResolveFetchAttr(*pr, kToggle), AttrBoolEx::FromBool(true));
    pr->SetAttr(kToggle, AttrValue::FromBoolEx(kOpposite));
    EXPECT_EQ(kOpposite.ResolveFetchAttr(*pr, kToggle), AttrBoolEx::FromBool(true));
    pr->SetAttr(kToggle, AttrValue::FromBoolEx(kSame));
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { (void)kOpposite.ResolveFetchAttr(*pr, kToggle); }),
              "Not expected other boolex values here.");
    // Absent: the class default (false).
    pr->Remove(kToggle);
    EXPECT_EQ(kOpposite.ResolveFetchAttr(*pr, kToggle), AttrBoolEx::FromBool(true));
    EXPECT_EQ(
        ThrownBy<InvalidOperationException>([&] { (void)AttrBoolEx(2).ResolveFetchAttr(*pr, kToggle); }),
        "Unknown boolex value.");
}

TEST(AttrBoolExTest, ResolvesAgainstSourcesAndFonts) {
    FakeSource isTrue{AttrBoolEx::FromBool(true)};
    FakeSource isOpposite{kOpposite};
    EXPECT_EQ(kOpposite.ResolveFetchInheritedRunAttr(isTrue, 1), AttrBoolEx::FromBool(false));
    EXPECT_EQ(kSame.ResolveFetchInheritedRunAttr(isTrue, 1), AttrBoolEx::FromBool(true));
    EXPECT_EQ(AttrBoolEx::FromBool(false).ResolveFetchInheritedRunAttr(isTrue, 1),
              AttrBoolEx::FromBool(false));
    // A font inverts whatever it holds, so a nested 129 cannot be resolved there.
    EXPECT_EQ(kOpposite.ResolveFetchAttr(isTrue, 1), AttrBoolEx::FromBool(false));
    EXPECT_THROW((void)kOpposite.ResolveFetchAttr(isOpposite, 1), InvalidOperationException);
    EXPECT_EQ(ThrownBy<InvalidOperationException>(
                  [&] { (void)AttrBoolEx(7).ResolveFetchInheritedRunAttr(isTrue, 1); }),
              "Unknown BoolEx value.");

    EXPECT_EQ(AttrBoolEx::FromBool(true).ResolveFetchInheritedRunAttrWithNull(&isTrue, 1), true);
    EXPECT_EQ(kOpposite.ResolveFetchInheritedRunAttrWithNull(&isTrue, 1), false);
    EXPECT_EQ(kOpposite.ResolveFetchInheritedRunAttrWithNull<FakeSource>(nullptr, 1), std::nullopt);
    EXPECT_EQ(kSame.ResolveFetchInheritedRunAttrWithNull(&isTrue, 1), std::nullopt);
}

}  // namespace
}  // namespace Quiren::Tarnel
