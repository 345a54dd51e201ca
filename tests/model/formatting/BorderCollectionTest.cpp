#include "model/formatting/BorderCollection.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "model/formatting/TestAttrs.h"

namespace Quiren::Tarnel {
namespace {

using Quiren::Drawing::DrColor;
using Testing::ThrownBy;

constexpr BorderTypeKey kParagraphKeys[] = {{BorderType::Bottom, 1370},     {BorderType::Left, 1360},
                                            {BorderType::Right, 1380},      {BorderType::Top, 1350},
                                            {BorderType::Horizontal, 1390}, {BorderType::Vertical, 1400}};
constexpr BorderTypeKey kPageKeys[] = {
    {BorderType::Bottom, 2240}, {BorderType::Left, 2220}, {BorderType::Right, 2230}, {BorderType::Top, 2210}};

// An owner: direct values in a map, inherited values from a "style" map.
class FakeOwner : public Object, public IBorderAttrSource {
public:
    explicit FakeOwner(std::span<const BorderTypeKey> keys) : keys_(keys) {}
    std::map<int32_t, AttrValue> direct;
    std::map<int32_t, AttrValue> style;

    AttrValue GetDirectBorderAttr(int32_t key) const override { return Find(direct, key); }
    AttrValue FetchInheritedBorderAttr(int32_t key) const override { return Find(style, key); }
    void SetBorderAttr(int32_t key, AttrValue value) override { direct[key] = std::move(value); }
    std::span<const BorderTypeKey> PossibleBorderKeys() const override { return keys_; }

private:
    static AttrValue Find(const std::map<int32_t, AttrValue>& map, int32_t key) {
        auto it = map.find(key);
        return it == map.end() ? AttrValue() : it->second;
    }
    std::span<const BorderTypeKey> keys_;
};

AttrValue StyleBorder(LineStyle style, int32_t raw, DrColor color) {
    return AttrValue::FromObject(MakeRef<Border>(style, raw, color));
}

TEST(BorderCollectionTest, ReadingAnInheritedBorderStoresItOnTheOwner) {
    FakeOwner owner(kParagraphKeys);
    owner.style[1350] = StyleBorder(LineStyle::Double, 12, DrColor(0, 128, 0));
    auto borders = MakeRef<BorderCollection>(&owner, nullptr);
    Ref<Border> top = borders->Top();
    EXPECT_TRUE(top->IsInherited());
    EXPECT_EQ(owner.direct[1350].As<Border>(), top.Get());
    EXPECT_EQ(top->Color(), DrColor(0, 128, 0));
    EXPECT_EQ(top->LineWidth(), 1.5);
    EXPECT_EQ(borders->Top().Get(), top.Get());
    top->SetShadow(true);
    EXPECT_FALSE(top->IsInherited());
    EXPECT_EQ(top->Color(), DrColor(0, 128, 0));
    EXPECT_EQ(top->LineStyle(), LineStyle::Double);
    EXPECT_FALSE(owner.style[1350].As<Border>()->Shadow());
    EXPECT_TRUE(top->IsInheritedComplexAttr() == false);
    EXPECT_THROW((void)borders->Left()->Clone(), InvalidOperationException);
}

TEST(BorderCollectionTest, OwnersDecideWhichBordersExist) {
    FakeOwner page(kPageKeys);
    auto borders = MakeRef<BorderCollection>(&page, nullptr);
    EXPECT_EQ(borders->Count(), 4);
    EXPECT_TRUE(borders->IsPossible(BorderType::Top));
    EXPECT_FALSE(borders->IsPossible(BorderType::Horizontal));
    EXPECT_EQ(ThrownBy<InvalidOperationException>([&] { (void)borders->Horizontal(); }),
              "The requested border is not available for this object.");
    EXPECT_EQ(ThrownBy<ArgumentOutOfRangeException>([&] { (void)borders->Item(4); }),
              "Specified argument was out of the range of valid values.|index");
    std::vector<int32_t> keys;
    for (auto it = borders->GetEnumerator(); it.MoveNext();)
        keys.push_back(it.Current()->Key());
    EXPECT_EQ(keys, (std::vector<int32_t>{2240, 2220, 2230, 2210}));
}

TEST(BorderCollectionTest, CollectionValuesReadTheFirstAndWriteAll) {
    FakeOwner owner(kParagraphKeys);
    auto borders = MakeRef<BorderCollection>(&owner, nullptr);
    EXPECT_FALSE(borders->IsVisible());
    borders->SetLineStyle(LineStyle::Dot);
    borders->SetColor(DrColor(9, 9, 9));
    borders->SetLineWidth(2);
    borders->SetDistanceFromText(3);
    borders->SetShadow(true);
    for (int32_t i = 0; i < borders->Count(); ++i) {
        SCOPED_TRACE(i);
        Ref<Border> border = borders->Item(i);
        EXPECT_EQ(border->LineStyle(), LineStyle::Dot);
        EXPECT_EQ(border->RawLineWidth(), 16);
        EXPECT_EQ(border->Color(), DrColor(9, 9, 9));
        EXPECT_TRUE(border->Shadow());
    }
    EXPECT_EQ(borders->LineWidth(), 2);
    EXPECT_EQ(borders->DistanceFromText(), 3);
    EXPECT_TRUE(borders->IsVisible());
    borders->ClearFormatting();
    EXPECT_FALSE(borders->IsVisible());
}

TEST(BorderCollectionTest, PageBorderCollectionsCompareTheirOwnBorders) {
    FakeOwner first(kPageKeys);
    FakeOwner second(kPageKeys);
    auto a = MakeRef<BorderCollection>(&first, nullptr);
    auto b = MakeRef<BorderCollection>(&second, nullptr);
    a->SetLineStyle(LineStyle::Single);
    b->SetLineStyle(LineStyle::Single);
    EXPECT_TRUE(a->Equals(b.Get()));
    b->Top()->SetColor(DrColor(255, 0, 0));
    EXPECT_FALSE(a->Equals(b.Get()));
    EXPECT_FALSE(a->Equals(static_cast<const BorderCollection*>(nullptr)));
    // A paragraph's six borders against a page's four: the shared four match, the count does not.
    FakeOwner paragraph(kParagraphKeys);
    auto c = MakeRef<BorderCollection>(&paragraph, nullptr);
    c->SetLineStyle(LineStyle::Single);
    EXPECT_FALSE(c->Equals(a.Get()));
}

}  // namespace
}  // namespace Quiren::Tarnel
