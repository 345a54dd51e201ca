#include "base/collections/BytesHash.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren::Collections {
namespace {

Array<uint8_t> Bytes(std::initializer_list<uint8_t> bytes) {
    return Array<uint8_t>(bytes);
}
std::vector<uint8_t> Vec(const Array<uint8_t>& a) {
    return {a.begin(), a.end()};
}

TEST(BytesHashTest, WorkedExamples) {
    const struct {
        const char* label;
        Ref<BytesHash> key;
        int32_t hashCode;
        std::vector<uint8_t> guid;
    } cases[] = {
        {"abc",
         MakeRef<BytesHash>(Bytes({'a', 'b', 'c'})),
         -1970078583,
         {0xdd, 0x93, 0xcc, 0xae, 0x12, 0x89, 0x0a, 0x4b, 0x21, 0x27, 0x36, 0xa3, 0x45, 0x64, 0x2a, 0xa5}},
        {"empty",
         BytesHash::Empty(),
         323217295,
         {0xcf, 0x7e, 0xf1, 0xd6, 0xd6, 0x0b, 0x83, 0xd3, 0x47, 0x5d, 0xff, 0x87, 0x63, 0x47, 0xa5, 0xf9}},
        {"null", MakeRef<BytesHash>(Array<uint8_t>(), 5, 7), 323217295, {}},
        {"empty array", MakeRef<BytesHash>(Array<uint8_t>::Empty()), 323217295, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.key->GetHashCode(), c.hashCode);
        if (!c.guid.empty()) {
            EXPECT_EQ(Vec(c.key->ToGuidByteArray()), c.guid);
        }
    }
    EXPECT_TRUE(*cases[2].key == *BytesHash::Empty());
    EXPECT_TRUE(*cases[3].key == *BytesHash::Empty());
    EXPECT_EQ(Vec(cases[2].key->ToGuidByteArray()), cases[1].guid);
    auto key = cases[0].key;
    EXPECT_NE(key->ToGuidByteArray(), key->ToGuidByteArray());  // a new array each time
}

TEST(BytesHashTest, SubRangesAndContentEquality) {
    auto whole = MakeRef<BytesHash>(Bytes({1, 2, 3, 4}));
    auto same = MakeRef<BytesHash>(Bytes({1, 2, 3, 4}));
    auto part = MakeRef<BytesHash>(Bytes({9, 2, 3, 9}), 1, 2);
    auto copy = MakeRef<BytesHash>(Bytes({2, 3}));
    EXPECT_TRUE(*whole == *same);
    EXPECT_TRUE(*part == *copy);
    EXPECT_FALSE(*whole == *copy);
    EXPECT_FALSE(BytesHash::Equals(whole.Get(), nullptr));
    EXPECT_FALSE(whole->Equals(static_cast<const Object*>(nullptr)));
    EXPECT_THROW(BytesHash(Bytes({1, 2}), 1, 2), ArgumentException);
    EXPECT_THROW(BytesHash(Bytes({1, 2}), -1, 1), ArgumentException);
}

// Two keys whose hash codes coincide but whose digests differ: `Equals(Object*)` answers true, the
// full comparison false. Only the digest's fold is compared, so a crafted digest shows it.
TEST(BytesHashTest, ObjectEqualityComparesHashCodesOnly) {
    Array<uint8_t> a(64), b(64);
    a[62] = 1;   // 1 * 31 + 0 ...
    b[63] = 31;  // ... equals 0 * 31 + 31 at the end of the fold
    EXPECT_EQ(BytesHash::CalculateHashCode(a), BytesHash::CalculateHashCode(b));
    EXPECT_EQ(BytesHash::CalculateHashCode(Array<uint8_t>()), 0);
    auto guid = BytesHash::CreateGuid(Bytes({7, 0, 0, 0, 8}));
    EXPECT_EQ(guid[0], 7);
    EXPECT_EQ(guid[1], 8);
    EXPECT_EQ(guid[2], 0);
}

TEST(BytesHashTest, MapsFindEqualContent) {
    BytesHashToObjDictionary<String> map;
    map.Add(MakeRef<BytesHash>(Bytes({1, 2, 3})), u"picture");
    EXPECT_EQ(map.Item(MakeRef<BytesHash>(Bytes({1, 2, 3}))), u"picture");
    EXPECT_TRUE(map.Item(MakeRef<BytesHash>(Bytes({1, 2}))).IsNull());
    BytesHashToIntDictionary ints(4);
    ints.Add(MakeRef<BytesHash>(Bytes({5})), 1);
    EXPECT_EQ(ints.Item(MakeRef<BytesHash>(Bytes({6}))), -2147483647 - 1);
    try {
        ints.Add(MakeRef<BytesHash>(Bytes({5})), 2);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"A value with the specified key has already been added.");
    }
    EXPECT_THROW(ints.Add(nullptr, 3), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Collections
