#include "model/settings/PasswordHash.h"

#include <array>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/platform/RandomUtil.h"
#include "services/crypto/CryptoUtilPal.h"

namespace Quiren::Tarnel::Settings {

namespace {

struct AlgorithmName {
    std::u16string_view name;
    int32_t sid;
    int32_t digest;  // the crypto factory's number, 0 when we cannot compute it
};

constexpr AlgorithmName kAlgorithms[] = {
    {u"MD2", 1, 6},        {u"MD4", 2, 0},        {u"MD5", 3, 8},      {u"SHA-1", 4, 1},
    {u"RIPEMD-128", 6, 0}, {u"RIPEMD-160", 7, 0}, {u"SHA-256", 12, 3}, {u"SHA-384", 13, 4},
    {u"SHA-512", 14, 5},   {u"WHIRLPOOL", 15, 0},
};
constexpr int32_t kUnknownAlgorithmSid = 15;

const AlgorithmName* FindSid(int32_t sid) noexcept {
    for (const auto& entry : kAlgorithms)
        if (entry.sid == sid)
            return &entry;
    return nullptr;
}

// The legacy key's tables. Each row of the encryption matrix steps a 16-bit value left and folds
// the carried-out bit back with 0x1021; the rows run backwards through one such sequence that
// starts at 0x1021, eight steps apart (seven entries, one per character bit, and one skipped).
constexpr std::array<uint16_t, 15> kInitialCodes = {0xE1F0, 0x1D0F, 0xCC9C, 0x84C0, 0x110C,
                                                    0x0E10, 0xF1CE, 0x313E, 0x1872, 0xE139,
                                                    0xD40F, 0x84F9, 0x280C, 0xA96A, 0x4EC3};
constexpr int32_t kMatrixRows = 15;
constexpr int32_t kBitsPerCharacter = 7;

constexpr uint16_t StepCode(uint16_t value) noexcept {
    uint32_t shifted = static_cast<uint32_t>(value) << 1;
    return static_cast<uint16_t>((shifted & 0x10000) != 0 ? (shifted & 0xFFFF) ^ 0x1021 : shifted);
}

constexpr auto MakeEncryptionMatrix() noexcept {
    std::array<std::array<uint16_t, kBitsPerCharacter>, kMatrixRows> matrix{};
    uint16_t value = 0x1021;
    for (int32_t row = kMatrixRows - 1; row >= 0; --row) {
        for (int32_t bit = 0; bit < kBitsPerCharacter; ++bit) {
            matrix[row][bit] = value;
            value = StepCode(value);
        }
        value = StepCode(value);
    }
    return matrix;
}

constexpr auto kEncryptionMatrix = MakeEncryptionMatrix();
static_assert(kEncryptionMatrix[0][0] == 0xAEFC && kEncryptionMatrix[14][6] == 0x48C4);

uint16_t RotateVerifier(uint16_t verifier) noexcept {
    return static_cast<uint16_t>(((verifier >> 14) & 1) | ((verifier << 1) & 0x7FFF));
}

}  // namespace

void PasswordHash::Clear() noexcept {
    hash_ = Array<uint8_t>();
    salt_ = Array<uint8_t>();
    algorithmSid_ = 0;
    spinCount_ = 0;
}

void PasswordHash::DeriveFromLegacyKey(int32_t legacyKey) {
    if (!IsEmpty() || legacyKey == 0)
        return;
    int32_t sid = algorithmSid_ != 0 ? algorithmSid_ : kDefaultAlgorithmSid;
    int32_t spinCount = spinCount_ > 0 ? spinCount_ : kDefaultSpinCount;
    Array<uint8_t> salt = salt_.Length() > 0 ? salt_ : Common::RandomUtil::GetRandomBytesArray(kSaltLength);
    Array<uint8_t> hash = PasswordHasher::HashLegacyKey(legacyKey, salt, sid, spinCount);
    hash_ = std::move(hash);
    salt_ = std::move(salt);
    algorithmSid_ = sid;
    spinCount_ = spinCount;
}

bool PasswordHash::Matches(const String& password) const {
    if (IsEmpty() || !PasswordHasher::IsSupportedAlgorithm(algorithmSid_) || spinCount_ < 0 ||
        spinCount_ > kMaxSpinCount)
        return false;
    Array<uint8_t> computed =
        PasswordHasher::HashLegacyKey(PasswordHasher::LegacyHash(password), salt_, algorithmSid_, spinCount_);
    return computed.ContentEquals(hash_);
}

int32_t PasswordHash::CryptAlgorithmSidFromAlgorithmName(const String& name) {
    for (const auto& entry : kAlgorithms)
        if (name == entry.name)
            return entry.sid;
    return kUnknownAlgorithmSid;
}

String PasswordHash::CryptAlgorithmNameFromSid(int32_t sid) {
    const AlgorithmName* entry = FindSid(sid);
    return entry ? String(entry->name) : String();
}

Ref<PasswordHash> PasswordHash::Clone() const {
    auto copy = MakeRef<PasswordHash>();
    copy->hash_ = hash_.Clone();
    copy->salt_ = salt_.Clone();
    copy->algorithmSid_ = algorithmSid_;
    copy->spinCount_ = spinCount_;
    return copy;
}

int32_t PasswordHasher::LegacyHash(const String& password) noexcept {
    std::u16string_view text = password.View();
    size_t length = std::min<size_t>(text.size(), kMaxLegacyPasswordLength);
    if (length == 0)
        return 0;
    std::array<uint8_t, kMaxLegacyPasswordLength> bytes{};
    for (size_t i = 0; i < length; ++i) {
        auto low = static_cast<uint8_t>(text[i] & 0xFF);
        bytes[i] = low != 0 ? low : static_cast<uint8_t>(text[i] >> 8);
    }
    uint16_t high = kInitialCodes[length - 1];
    for (size_t i = 0; i < length; ++i) {
        size_t row = kMaxLegacyPasswordLength - length + i;
        for (int32_t bit = 0; bit < kBitsPerCharacter; ++bit)
            if ((bytes[i] & (1u << bit)) != 0)
                high ^= kEncryptionMatrix[row][bit];
    }
    uint16_t low = 0;
    for (size_t i = length; i-- > 0;)
        low = RotateVerifier(low) ^ bytes[i];
    low = RotateVerifier(low) ^ static_cast<uint16_t>(length) ^ 0xCE4B;
    return static_cast<int32_t>((static_cast<uint32_t>(high) << 16) | low);
}

bool PasswordHasher::IsSupportedAlgorithm(int32_t algorithmSid) noexcept {
    const AlgorithmName* entry = FindSid(algorithmSid);
    return entry && entry->digest != 0;
}

Array<uint8_t> PasswordHasher::HashLegacyKey(int32_t legacyKey, const Array<uint8_t>& salt,
                                             int32_t algorithmSid, int32_t spinCount) {
    if (!IsSupportedAlgorithm(algorithmSid))
        throw NotSupportedException(u"The password hash algorithm is not supported.");
    if (spinCount < 0 || spinCount > PasswordHash::kMaxSpinCount)
        throw ArgumentOutOfRangeException(u"spinCount");
    Ref<Common::HashAlgorithm> digest =
        Common::CryptoUtilPal::CreateHashAlgorithm(FindSid(algorithmSid)->digest);

    // The key's bytes, least significant first, as upper-case hexadecimal text in UTF-16LE.
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    auto key = static_cast<uint32_t>(legacyKey);
    std::array<uint8_t, 16> text{};
    for (int32_t i = 0; i < 4; ++i) {
        uint32_t byte = (key >> (8 * i)) & 0xFF;
        text[static_cast<size_t>(4 * i)] = static_cast<uint8_t>(kHex[byte >> 4]);
        text[static_cast<size_t>(4 * i + 2)] = static_cast<uint8_t>(kHex[byte & 0xF]);
    }
    digest->Reset();
    digest->Update(std::span<const uint8_t>(salt.Span()));
    digest->Update(std::span<const uint8_t>(text));
    Array<uint8_t> hash(digest->DigestSize());
    digest->DoFinal(hash, 0);
    for (int32_t round = 0; round < spinCount; ++round) {
        auto number = static_cast<uint32_t>(round);
        const uint8_t counter[4] = {static_cast<uint8_t>(number), static_cast<uint8_t>(number >> 8),
                                    static_cast<uint8_t>(number >> 16), static_cast<uint8_t>(number >> 24)};
        digest->Update(std::span<const uint8_t>(hash.Span()));
        digest->Update(std::span<const uint8_t>(counter));
        digest->DoFinal(hash, 0);
    }
    return hash;
}

}  // namespace Quiren::Tarnel::Settings
