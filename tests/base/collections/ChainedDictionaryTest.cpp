#include "base/collections/ChainedDictionary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace Quiren::Collections {
namespace {

constexpr int32_t kNull = std::numeric_limits<int32_t>::min();

template <typename Map>
std::vector<int32_t> KeysInOrder(const Map& map) {
    std::vector<int32_t> keys;
    for (auto e = map.GetEnumerator(); e.MoveNext();)
        keys.push_back(e.CurrentKey());
    return keys;
}

void ExpectInvalidOperation(const std::function<void()>& call, const char16_t* text) {
    try {
        call();
        ADD_FAILURE() << "no error";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), text);
    }
}

constexpr char16_t kChanged[] = u"The dictionary has been changed, the enumeration can not proceed.";
constexpr char16_t kNotStarted[] = u"An enumeration should be started before accessing current key or value.";

TEST(ChainedDictionaryTest, NewMapAnswersNullSubstitutesAndAllocatesNothing) {
    IntToIntDictionary map;
    auto e = map.GetEnumerator();
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.Item(7), kNull);
    EXPECT_FALSE(map.ContainsKey(7));
    EXPECT_FALSE(map.Remove(7));
    map.Clear();
    EXPECT_FALSE(e.MoveNext());  // Clear of an empty map is no change
    EXPECT_EQ(map.CapacityForTesting(), 0);
    EXPECT_EQ(IntToCharDictionary().Item(1), u'\uFFFF');
    EXPECT_EQ(ByteToUIntDictionary().Item(1), 0u);
    EXPECT_EQ(ObjToDoubleDictionary<>::GetNullSubstitute(), -1.7976931348623157E+308);
    EXPECT_EQ(StringToObjDictionary<>().Item(u"a"), nullptr);
}

TEST(ChainedDictionaryTest, EnumerationFollowsSlotsAndRefillsTheLastFreedFirst) {
    IntToIntDictionary map;
    for (int32_t k : {1, 2, 3})
        map.Add(k, k * 10);
    map.Remove(2);
    map.Add(4, 40);
    EXPECT_EQ(KeysInOrder(map), (std::vector<int32_t>{1, 4, 3}));

    IntToIntDictionary other;
    for (int32_t k : {1, 2, 3})
        other.Add(k, k);
    other.Remove(1);
    other.Remove(3);
    other.Add(5, 5);
    other.Add(6, 6);
    EXPECT_EQ(KeysInOrder(other), (std::vector<int32_t>{6, 2, 5}));

    other.Clear();
    for (int32_t k : {9, 8})
        other.Add(k, k);
    EXPECT_EQ(KeysInOrder(other), (std::vector<int32_t>{9, 8}));
    EXPECT_EQ(other.CapacityForTesting(), 3);
}

TEST(ChainedDictionaryTest, CapacitiesArePrimesFromTheTable) {
    IntToIntDictionary map;
    const std::pair<int32_t, int32_t> steps[] = {{1, 3},  {3, 3},   {4, 7},   {7, 7},
                                                 {8, 17}, {17, 17}, {18, 37}, {38, 89}};
    int32_t added = 0;
    for (auto [count, capacity] : steps) {
        while (added < count)
            map.Add(added * 7919, added), ++added;
        EXPECT_EQ(map.CapacityForTesting(), capacity) << "after " << count;
    }
    for (int32_t i = 0; i < added; ++i)
        EXPECT_EQ(map.Item(i * 7919), i);
    EXPECT_EQ(IntToIntDictionary(5).CapacityForTesting(), 7);
    EXPECT_EQ(IntToIntDictionary(0).CapacityForTesting(), 0);
    try {
        IntToIntDictionary bad(-1);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"capacity");
    }
}

TEST(ChainedDictionaryTest, DuplicateAddFailsWithoutChange) {
    IntToIntDictionary map;
    map.Add(1, 10);
    auto e = map.GetEnumerator();
    ExpectInvalidOperation([&] { map.Add(1, 20); },
                           u"A value with the specified key has already been added.");
    EXPECT_EQ(map.Item(1), 10);
    EXPECT_TRUE(e.MoveNext());  // a failed Add changes no version
}

TEST(ChainedDictionaryTest, ChangesInvalidateEnumerators) {
    IntToIntDictionary map;
    for (int32_t k : {1, 2})
        map.Add(k, k);
    const std::function<void(IntToIntDictionary&)> changes[] = {
        [](IntToIntDictionary& m) { m.Add(3, 3); },
        [](IntToIntDictionary& m) { m.SetItem(1, 1); },  // even an equal value
        [](IntToIntDictionary& m) { m.Remove(2); },
        [](IntToIntDictionary& m) { m.Clear(); },
    };
    for (const auto& change : changes) {
        IntToIntDictionary copy(&map);
        auto e = copy.GetEnumerator();
        EXPECT_TRUE(e.MoveNext());
        change(copy);
        ExpectInvalidOperation([&] { e.MoveNext(); }, kChanged);
        ExpectInvalidOperation([&] { e.Reset(); }, kChanged);
    }
    EXPECT_FALSE(map.Remove(9));
    auto e = map.GetEnumerator();
    map.Remove(9);  // a failed Remove is no change
    ExpectInvalidOperation([&] { (void)e.CurrentKey(); }, kNotStarted);
    EXPECT_TRUE(e.MoveNext());
    EXPECT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
    ExpectInvalidOperation([&] { (void)e.CurrentValue(); }, kNotStarted);
    EXPECT_TRUE(e.MoveNext());  // starts over
    EXPECT_EQ(e.CurrentKey(), 1);
}

TEST(ChainedDictionaryTest, SetItemKeepsThePositionAndNullSubstituteNeedsContainsKey) {
    IntToIntDictionary map;
    for (int32_t k : {1, 2, 3})
        map.Add(k, k);
    map.SetItem(2, kNull);
    EXPECT_EQ(KeysInOrder(map), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(IntToIntDictionary::IsNullSubstitute(map.Item(2)));
    EXPECT_TRUE(map.ContainsKey(2));
    EXPECT_TRUE(map.ContainsValue(kNull));
    map.SetItem(3, 1);
    EXPECT_EQ(map.GetKey(1), 1);  // the lower slot wins
    EXPECT_EQ(map.GetKey(99), kNull);
}

TEST(ChainedDictionaryTest, CaseInsensitiveStringKeys) {
    StringToObjDictionary<String> map(false);
    map.Add(u"MixedCase", u"a");
    EXPECT_EQ(map.Item(u"MIXEDCASE"), u"a");
    ExpectInvalidOperation([&] { map.Add(u"MIXEDCASE", u"b"); },
                           u"A value with the specified key has already been added.");
    map.SetItem(u"MIXEDCASE", u"c");
    auto keys = map.Keys().GetEnumerator();
    ASSERT_TRUE(keys.MoveNext());
    EXPECT_EQ(keys.Current(), u"MixedCase");
    EXPECT_EQ(map.Item(u"mixedcase"), u"c");
    StringToObjDictionary<String> copy(&map);
    EXPECT_EQ(copy.Item(u"MixedCase"), u"c");
    EXPECT_EQ(copy.Item(u"MIXEDCASE"), String());
    StringToIntDictionary sensitive;
    sensitive.Add(u"a", 1);
    EXPECT_EQ(sensitive.Item(u"A"), kNull);
}

TEST(ChainedDictionaryTest, NullKeysAreRefusedEvenOnAnEmptyMap) {
    StringToIntDictionary map;
    const std::function<void()> calls[] = {
        [&] { (void)map.Item(String()); }, [&] { map.SetItem(String(), 1); },
        [&] { map.Add(String(), 1); },     [&] { (void)map.ContainsKey(String()); },
        [&] { map.Remove(String()); },     [] { ObjToIntDictionary<>().Add(nullptr, 1); },
    };
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentNullException& e) {
            EXPECT_EQ(e.ParamName(), u"key");
        }
    }
    EXPECT_THROW(StringToIntDictionary(static_cast<const StringToIntDictionary*>(nullptr)),
                 ArgumentNullException);
}

class Key : public Object {
public:
    explicit Key(int32_t id) : id(id) {}
    bool Equals(const Object* other) const override {
        auto* key = dynamic_cast<const Key*>(other);
        return key && key->id == id;
    }
    int32_t GetHashCode() const override { return id % 2; }  // plenty of collisions
    int32_t id;
};

TEST(ChainedDictionaryTest, ObjectKeysUseTheirOwnEqualityAndValuesAreReleased) {
    ObjToIntDictionary<Ref<Key>> map;
    for (int32_t i = 0; i < 20; ++i)
        map.Add(MakeRef<Key>(i), i);
    EXPECT_EQ(map.Item(MakeRef<Key>(13)), 13);
    EXPECT_TRUE(map.Remove(MakeRef<Key>(13)));
    EXPECT_EQ(map.Item(MakeRef<Key>(13)), kNull);
    EXPECT_EQ(map.Count(), 19);

    auto value = MakeRef<Key>(1);
    IntToObjDictionary<Ref<Key>> values;
    values.Add(1, value);
    values.Add(2, nullptr);
    EXPECT_TRUE(values.ContainsValue(MakeRef<Key>(1)));
    EXPECT_TRUE(values.ContainsValue(nullptr));
    EXPECT_EQ(value->RefCountForTesting(), 2u);
    values.Remove(1);
    EXPECT_EQ(value->RefCountForTesting(), 1u);
    auto view = values.Values().GetEnumerator();
    ASSERT_TRUE(view.MoveNext());
    EXPECT_EQ(view.Current(), nullptr);
}

TEST(ChainedDictionaryTest, GuidKeys) {
    const Guid a(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11);
    const Guid b(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12);
    GuidToObjDictionary<String> map;
    map.Add(a, u"a");
    EXPECT_EQ(map.Item(Guid(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11)), u"a");
    EXPECT_TRUE(map.Item(b).IsNull());
    EXPECT_THROW(map.Add(a, u"again"), InvalidOperationException);
    EXPECT_TRUE(GuidToIntDictionary::IsNullSubstitute(GuidToIntDictionary::GetNullSubstitute()));
    EXPECT_EQ(HashCodeProviderPal::GetHashCode(a) ^ HashCodeProviderPal::GetHashCode(b), 11 ^ 12);
}

TEST(ChainedDictionaryTest, DoubleValuesNeverMatchNan) {
    ObjToDoubleDictionary<> map;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    map.Add(MakeRef<Key>(1), nan);
    EXPECT_FALSE(map.ContainsValue(nan));
    EXPECT_FALSE(ObjToDoubleDictionary<>::IsNullSubstitute(nan));
    EXPECT_TRUE(std::isnan(map.Item(MakeRef<Key>(1))));
}

}  // namespace
}  // namespace Quiren::Collections
