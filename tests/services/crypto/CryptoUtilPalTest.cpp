#include "services/crypto/CryptoUtilPal.h"

#include <gtest/gtest.h>

#include <string>

#include "services/crypto/HashUtil.h"

namespace Quiren::Common {
namespace {

std::string Hex(const Array<uint8_t>& bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (uint8_t b : bytes) {
        text.push_back(kDigits[b >> 4]);
        text.push_back(kDigits[b & 15]);
    }
    return text;
}

Array<uint8_t> Ascii(std::string_view text) {
    Array<uint8_t> bytes(static_cast<int32_t>(text.size()));
    for (size_t i = 0; i < text.size(); ++i)
        bytes.Data()[i] = static_cast<uint8_t>(text[i]);
    return bytes;
}

TEST(CryptoUtilPalTest, DigestsMatchTheStandardVectors) {
    const struct {
        int32_t algorithm;
        const char* input;
        const char* digest;
    } cases[] = {
        {1, "abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {2, "abc", "23097d223405d8228642a477bda255b32aadbce4bda0b3f7e36c9da7"},
        {3, "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {4, "abc",
         "cb00753f45a35e8bb5a03d699ac65007272c32ab0eded1631a8b605a43ff5bed8086072ba1e7cc2358baeca134c825a7"},
        {5, "abc",
         "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a2192992a274fc1a836ba3c23a3feebbd454"
         "d4423643"
         "ce80e2a9ac94fa54ca49f"},
        {6, "abc", "da853b0d3f88d99b30283a69e6ded6bb"},
        {6, "", "8350e5a3e24c153df2275c9f80692773"},
        {6, "message digest", "ab4f496bfb2a530b219ff33031fe06b0"},
        {6, "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "d5976f79d83d3a0dc9806c3c66f3efd8"},
        {8, "abc", "900150983cd24fb0d6963f7d28e17f72"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.algorithm << " " << c.input);
        auto algorithm = CryptoUtilPal::CreateHashAlgorithm(c.algorithm);
        auto data = Ascii(c.input);
        EXPECT_EQ(Hex(HashUtil::ComputeHash(*algorithm, data, 0, data.Length())), c.digest);
        // Fed in pieces and reused after a finish, the digest is the same.
        algorithm->Update(data, 0, data.Length() / 2);
        algorithm->Update(data, data.Length() / 2, data.Length() - data.Length() / 2);
        Array<uint8_t> out(algorithm->DigestSize() + 1);
        EXPECT_EQ(algorithm->DoFinal(out, 1), algorithm->DigestSize());
        EXPECT_EQ(Hex(out).substr(2), c.digest);
    }
}

TEST(CryptoUtilPalTest, UnsupportedNumbersAndBadRanges) {
    for (int32_t algorithm : {0, 7, 9, -1}) {
        try {
            (void)CryptoUtilPal::CreateHashAlgorithm(algorithm);
            ADD_FAILURE() << algorithm;
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Unsupported hash algorithm.");
        }
    }
    EXPECT_THROW((void)CryptoUtilPal::CreateRandomGenerator(7), InvalidOperationException);
    auto sha = CryptoUtilPal::CreateHashAlgorithm(5);
    try {
        (void)HashUtil::ComputeHash(*sha, Array<uint8_t>(), 0, 0);
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"input");
    }
    EXPECT_THROW((void)HashUtil::ComputeHash(*sha, Ascii("ab"), 1, 2), ArgumentException);
    EXPECT_THROW((void)HashUtil::ComputeHash(*sha, Ascii("ab"), 0, -1), ArgumentException);
    EXPECT_EQ(Hex(HashUtil::ComputeHash(*sha, Ascii("xabcx"), 1, 3)).substr(0, 8), "ddaf35a1");
    Array<uint8_t> small(63);
    EXPECT_THROW(sha->DoFinal(small, 0), ArgumentException);
}

TEST(CryptoUtilPalTest, DigestRandomGeneratorIsDeterministicUntilSeeded) {
    auto a = CryptoUtilPal::CreateRandomGenerator(3);
    auto b = CryptoUtilPal::CreateRandomGenerator(3);
    Array<uint8_t> x(100), y(100);
    a->NextBytes(x);
    b->NextBytes(y);
    EXPECT_TRUE(x.ContentEquals(y));
    a->NextBytes(x);
    EXPECT_FALSE(x.ContentEquals(y));  // the state moves on
    const uint8_t seed[] = {1, 2, 3};
    auto c = CryptoUtilPal::CreateRandomGenerator(3);
    c->AddSeedMaterial(seed);
    Array<uint8_t> z(100);
    c->NextBytes(z);
    EXPECT_FALSE(z.ContentEquals(y));
    EXPECT_THROW(c->NextBytes(Array<uint8_t>()), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Common
