#include "model/lists/ListLabelUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/document/Document.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListNumberState.h"

namespace Quiren::Tarnel::Lists {
namespace {

std::vector<std::u16string> Strings(const Array<String>& a) {
    std::vector<std::u16string> result;
    for (int32_t i = 0; i < a.Length(); ++i)
        result.emplace_back(a[i].Data(), static_cast<size_t>(a[i].Length()));
    return result;
}

String Units(std::u16string text) {
    return String(text);
}

// A list whose level 1 has `format`, with the counters set directly.
struct Fixture {
    Ref<Document> doc = MakeRef<Document>();
    List* list = doc->Lists()->AddEmpty(ListType::MultiLevel);

    Ref<ListNumberState> At(int32_t level, std::vector<int32_t> numbers) {
        numbers.resize(9, 0);
        return MakeRef<ListNumberState>(list, level, std::make_shared<std::vector<int32_t>>(numbers));
    }
    ListLevel& Level(int32_t i) { return *list->ListLevels()->Item(i); }
};

TEST(ListLabelUtilTest, FragmentsAndArabicNumbers) {
    Fixture f;
    f.Level(1).SetNumberFormat(Units({0, u'.', 1, u'.'}));
    Ref<ListNumberState> state = f.At(1, {2, 3});
    EXPECT_EQ(Strings(ListLabelUtil::BuildListLabelFragments(*state, false)),
              (std::vector<std::u16string>{u"2", u".", u"3", u"."}));
    EXPECT_EQ(Strings(ListLabelUtil::BuildListLabelFragments(*state, true)),
              (std::vector<std::u16string>{u"2", u"3"}));
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*state, nullptr), String(u"2.3."));
}

TEST(ListLabelUtilTest, LegalLevelsShowArabicDigitsExceptLeadingZero) {
    Fixture f;
    f.Level(0).SetNumberStyle(NumberStyle::UppercaseRoman);
    f.Level(1).SetNumberFormat(Units({0, u'.', 1}));
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*f.At(1, {2, 1}), nullptr), String(u"II.1"));
    f.Level(1).SetIsLegal(true);
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*f.At(1, {2, 1}), nullptr), String(u"2.1"));
    f.Level(0).SetNumberStyle(NumberStyle::LeadingZero);
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*f.At(1, {3, 1}), nullptr), String(u"03.1"));
}

TEST(ListLabelUtilTest, FormatCharactersBulletsAndLevelsWithoutCounters) {
    Fixture f;
    f.Level(0).SetNumberFormat(Units({u'\x200F', 0, u'\x200D', u'\x00AD', u'.'}));
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*f.At(0, {4}), nullptr), Units({u'4', u'\x00AD', u'.'}));

    f.Level(1).SetNumberStyle(NumberStyle::Bullet);
    f.Level(1).SetNumberFormat(String(u"\xF0B7"));
    Ref<ListNumberState> bullet = f.At(1, {1, 1});
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*bullet, nullptr), String(u"\xF0B7"));
    EXPECT_EQ(ListLabelUtil::BuildListLabelFragments(*bullet, true).Length(), 0);

    f.Level(0).SetNumberStyle(NumberStyle::None);
    f.Level(2).SetNumberFormat(Units({u'<', 0, u'>', 2}));
    EXPECT_EQ(ListLabelUtil::BuildListLabel(*f.At(2, {5, 1, 7}), nullptr), String(u"<>7"));
}

TEST(ListLabelUtilTest, FullContextLabelsDoNotRepeatContainedLevels) {
    Fixture f;
    f.Level(0).SetNumberFormat(Units({0, u'.'}));
    f.Level(1).SetNumberStyle(NumberStyle::LowercaseLetter);
    f.Level(1).SetNumberFormat(Units({u'(', 1, u')'}));
    f.Level(1).SetStartAt(2);
    auto state = MakeRef<ListNumberState>(f.list);
    state->NextItem(f.list, 0);
    state->NextItem(f.list, 1);
    EXPECT_EQ(ListLabelUtil::BuildFullListLabel(*state, nullptr, String(u"")), String(u"1(b)"));

    f.Level(1).SetNumberStyle(NumberStyle::Arabic);
    f.Level(1).SetNumberFormat(Units({0, u'.', 1, u'.'}));
    EXPECT_EQ(ListLabelUtil::BuildFullListLabel(*state, nullptr, String(u"")), String(u"1.2."));
}

}  // namespace
}  // namespace Quiren::Tarnel::Lists
