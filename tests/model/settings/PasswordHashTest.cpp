#include "model/settings/PasswordHash.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {
namespace {

// Vectors from tests/data/settings/make_password_hash_vectors.py, which computes them with the
// published tables and Python's hashlib; 0x64CEED7E for "Example" is the algorithm's own worked
// example.
Array<uint8_t> FromHex(std::string_view hex) {
    Array<uint8_t> bytes(static_cast<int32_t>(hex.size() / 2));
    for (int32_t i = 0; i < bytes.Length(); ++i)
        bytes[i] = static_cast<uint8_t>(
            std::stoi(std::string(hex.substr(static_cast<size_t>(2 * i), 2)), nullptr, 16));
    return bytes;
}

Array<uint8_t> CountingSalt() {
    Array<uint8_t> salt(16);
    for (int32_t i = 0; i < 16; ++i)
        salt[i] = static_cast<uint8_t>(i);
    return salt;
}

TEST(PasswordHashTest, LegacyHashMatchesIndependentVectors) {
    const struct {
        std::u16string_view password;
        uint32_t key;
    } cases[] = {
        {u"Example", 0x64CEED7E},
        {u"pw", 0x1B26CF75},
        // Only the first 15 characters count.
        {u"password123456789", 0xB3F5D18D},
        {u"password12345678", 0xB3F5D18D},
        // A character whose low byte is 0 contributes its high byte.
        {u"\u0100\u4e2d", 0xDBF1CEFF},
        {u"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(PasswordHasher::LegacyHash(String(c.password))), c.key)
            << String(c.password).ToUtf8();
    EXPECT_EQ(PasswordHasher::LegacyHash(String()), 0);
}

TEST(PasswordHashTest, SaltedHashOfTheLegacyKeyMatchesIndependentVectors) {
    const int32_t key = static_cast<int32_t>(0x64CEED7Eu);
    const struct {
        int32_t sid;
        int32_t spins;
        std::string_view hex;
    } cases[] = {
        {4, 50000, "ec8e7de2bb03705c789303aa1b418e4e5467aebf"},
        {14, 3,
         "2b39694674fa30e25a90c2a589d2eb382ce77a64b6d2d40117b2e0c5f82a1936a566bbbe814e71bb48b2c912d5b28651821"
         "e6e0fbb1dab"
         "b0d453ef8f0abbc1cb"},
        {3, 0, "fd0f5d42e3bc7a5668f65816ec6cae0b"},
    };
    for (const auto& c : cases) {
        Array<uint8_t> hash = PasswordHasher::HashLegacyKey(key, CountingSalt(), c.sid, c.spins);
        EXPECT_TRUE(hash.ContentEquals(FromHex(c.hex))) << c.sid;
    }
}

TEST(PasswordHashTest, UncomputableAlgorithmsAndSpinCountsAreRefused) {
    EXPECT_THROW((void)PasswordHasher::HashLegacyKey(1, CountingSalt(), 15, 1), NotSupportedException);
    EXPECT_THROW((void)PasswordHasher::HashLegacyKey(1, CountingSalt(), 4, PasswordHash::kMaxSpinCount + 1),
                 ArgumentOutOfRangeException);
    EXPECT_THROW((void)PasswordHasher::HashLegacyKey(1, CountingSalt(), 4, -1), ArgumentOutOfRangeException);

    // A stored hash that cannot be checked never matches.
    auto stored = MakeRef<PasswordHash>();
    stored->SetHash(FromHex("00"));
    stored->SetAlgorithmSid(4);
    stored->SetSpinCount(PasswordHash::kMaxSpinCount + 1);
    EXPECT_FALSE(stored->Matches(u"Example"));
    stored->SetSpinCount(1);
    stored->SetAlgorithmSid(15);
    EXPECT_FALSE(stored->Matches(u"Example"));
}

TEST(PasswordHashTest, DerivedHashUsesSha1FiftyThousandRoundsAndAFreshSalt) {
    auto a = MakeRef<PasswordHash>();
    auto b = MakeRef<PasswordHash>();
    const int32_t key = PasswordHasher::LegacyHash(u"pw");
    a->DeriveFromLegacyKey(key);
    b->DeriveFromLegacyKey(key);
    EXPECT_EQ(a->AlgorithmSid(), 4);
    EXPECT_EQ(a->SpinCount(), 50000);
    EXPECT_EQ(a->Salt().Length(), 16);
    EXPECT_EQ(a->Hash().Length(), 20);
    EXPECT_FALSE(a->Salt().ContentEquals(b->Salt()));
    EXPECT_TRUE(a->Matches(u"pw"));
    EXPECT_FALSE(a->Matches(u"pW"));

    // A hash already there, or no key, is left alone; given values are used.
    Array<uint8_t> before = a->Hash();
    a->DeriveFromLegacyKey(PasswordHasher::LegacyHash(u"other"));
    EXPECT_TRUE(a->Hash().ContentEquals(before));
    auto none = MakeRef<PasswordHash>();
    none->DeriveFromLegacyKey(0);
    EXPECT_TRUE(none->IsEmpty());
    auto given = MakeRef<PasswordHash>();
    given->SetAlgorithmSid(12);
    given->SetSpinCount(10);
    given->SetSalt(CountingSalt());
    given->DeriveFromLegacyKey(key);
    EXPECT_TRUE(given->Hash().ContentEquals(PasswordHasher::HashLegacyKey(key, CountingSalt(), 12, 10)));
}

TEST(PasswordHashTest, AlgorithmNamesMapToSidsAndUnknownNamesToWhirlpool) {
    const struct {
        std::u16string_view name;
        int32_t sid;
    } cases[] = {{u"MD2", 1},        {u"MD4", 2},        {u"MD5", 3},      {u"SHA-1", 4},
                 {u"RIPEMD-128", 6}, {u"RIPEMD-160", 7}, {u"SHA-256", 12}, {u"SHA-384", 13},
                 {u"SHA-512", 14},   {u"WHIRLPOOL", 15}};
    for (const auto& c : cases) {
        EXPECT_EQ(PasswordHash::CryptAlgorithmSidFromAlgorithmName(String(c.name)), c.sid);
        EXPECT_EQ(PasswordHash::CryptAlgorithmNameFromSid(c.sid), c.name);
    }
    EXPECT_EQ(PasswordHash::CryptAlgorithmSidFromAlgorithmName(u"SHA-3"), 15);
    EXPECT_EQ(PasswordHash::CryptAlgorithmSidFromAlgorithmName(u"sha-1"), 15);
    EXPECT_EQ(PasswordHash::CryptAlgorithmSidFromAlgorithmName(String()), 15);
    EXPECT_TRUE(PasswordHash::CryptAlgorithmNameFromSid(5).IsNull());
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
