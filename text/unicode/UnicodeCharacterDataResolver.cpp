#include "text/unicode/UnicodeCharacterDataResolver.h"

#include <algorithm>
#include <array>
#include <memory>
#include <unordered_map>

#include "text/unicode/UnicodeTables.h"

namespace Quiren {

namespace {

// Script-specific composition exclusions: their mappings decompose but never compose back.
constexpr std::array<std::pair<char16_t, char16_t>, 29> kCompositionExclusions = {{
    {0x0958, 0x095F}, {0x09DC, 0x09DD}, {0x09DF, 0x09DF}, {0x0A33, 0x0A33}, {0x0A36, 0x0A36},
    {0x0A59, 0x0A5B}, {0x0A5E, 0x0A5E}, {0x0B5C, 0x0B5D}, {0x0F43, 0x0F43}, {0x0F4D, 0x0F4D},
    {0x0F52, 0x0F52}, {0x0F57, 0x0F57}, {0x0F5C, 0x0F5C}, {0x0F69, 0x0F69}, {0x0F76, 0x0F76},
    {0x0F78, 0x0F78}, {0x0F93, 0x0F93}, {0x0F9D, 0x0F9D}, {0x0FA2, 0x0FA2}, {0x0FA7, 0x0FA7},
    {0x0FAC, 0x0FAC}, {0x0FB9, 0x0FB9}, {0xFB1D, 0xFB1D}, {0xFB1F, 0xFB1F}, {0xFB2A, 0xFB36},
    {0xFB38, 0xFB3C}, {0xFB3E, 0xFB3E}, {0xFB40, 0xFB41}, {0xFB43, 0xFB44},
}};

bool IsCompositionExclusion(char16_t ch) noexcept {
    if (ch >= 0xFB46 && ch <= 0xFB4E)
        return true;
    return std::any_of(kCompositionExclusions.begin(), kCompositionExclusions.end(),
                       [ch](const auto& range) { return ch >= range.first && ch <= range.second; });
}

bool IsLeadOrTrail(char16_t ch) noexcept {
    return ch >= 0xD800 && ch <= 0xDFFF;
}

uint32_t ComposeKey(char16_t first, char16_t second) noexcept {
    return (uint32_t{first} << 16) | second;
}

struct CharacterData {
    // One record per code unit: bidi class, general category, combining class, decomposition type
    // in bytes 0 to 3.
    std::array<uint32_t, 0x10000> records{};
    std::vector<String> mappings;  // parallel to UnicodeTables::DecompositionKeys
    std::unordered_map<uint32_t, char16_t> composites;

    void Apply(std::span<const UnicodeValueRun> runs, int32_t item) {
        const int32_t shift = item * 8;
        for (const UnicodeValueRun& run : runs) {
            for (int32_t i = 0; i < run.count; ++i) {
                uint32_t& record = records[run.first + i];
                record = (record & ~(0xFFu << shift)) | (uint32_t{run.value} << shift);
            }
        }
    }

    CharacterData() {
        records.fill(static_cast<uint32_t>(UnicodeGeneralCategory::Cn) << 8);
        Apply(UnicodeTables::BidiClasses, 0);
        Apply(UnicodeTables::GeneralCategories, 1);
        Apply(UnicodeTables::CombiningClasses, 2);
        Apply(UnicodeTables::DecompositionTypes, 3);

        const auto keys = UnicodeTables::DecompositionKeys;
        const auto starts = UnicodeTables::DecompositionStarts;
        const auto units = UnicodeTables::DecompositionUnits;
        mappings.reserve(keys.size());
        for (size_t i = 0; i < keys.size(); ++i) {
            std::u16string_view mapping(units.data() + starts[i], starts[i + 1] - starts[i]);
            mappings.push_back(String::MakeImmortal(mapping));
            // Keys ascend, so a later composite of the same pair replaces an earlier one. A
            // single supplementary character (a surrogate pair) never composes.
            if (mapping.size() > 2 || IsCompositionExclusion(keys[i]))
                continue;
            if (mapping.size() == 2 && IsLeadOrTrail(mapping[0]) && IsLeadOrTrail(mapping[1]))
                continue;
            uint32_t key =
                mapping.size() == 2 ? ComposeKey(mapping[0], mapping[1]) : ComposeKey(0xFFFF, mapping[0]);
            composites.insert_or_assign(key, keys[i]);
        }
    }
};

const CharacterData& Data() {
    static const auto* data = new CharacterData();  // built once, never torn down
    return *data;
}

}  // namespace

uint8_t UnicodeCharacterDataResolver::GetCharDataItem(char16_t ch, int32_t item) noexcept {
    return static_cast<uint8_t>(Data().records[ch] >> ((item & 3) * 8));
}

BidiCharacterType UnicodeCharacterDataResolver::GetBidiCharacterType(char16_t ch) noexcept {
    return static_cast<BidiCharacterType>(GetCharDataItem(ch, 0));
}

UnicodeGeneralCategory UnicodeCharacterDataResolver::GetUnicodeGeneralCategory(char16_t ch) noexcept {
    return static_cast<UnicodeGeneralCategory>(GetCharDataItem(ch, 1));
}

uint8_t UnicodeCharacterDataResolver::GetUnicodeCanonicalClass(char16_t ch) noexcept {
    return GetCharDataItem(ch, 2);
}

UnicodeDecompositionType UnicodeCharacterDataResolver::GetUnicodeDecompositionType(char16_t ch) noexcept {
    return static_cast<UnicodeDecompositionType>(GetCharDataItem(ch, 3));
}

String UnicodeCharacterDataResolver::GetUnicodeDecompositionMapping(char16_t ch) {
    const auto keys = UnicodeTables::DecompositionKeys;
    auto it = std::lower_bound(keys.begin(), keys.end(), ch);
    if (it == keys.end() || *it != ch)
        return String();
    return Data().mappings[static_cast<size_t>(it - keys.begin())];
}

char16_t UnicodeCharacterDataResolver::Compose(char16_t first, char16_t second) noexcept {
    const auto& composites = Data().composites;
    auto it = composites.find(ComposeKey(first, second));
    return it == composites.end() ? kNoComposite : it->second;
}

}  // namespace Quiren
