#include "text/fontsources/ExternalFontCache.h"

#include <bit>
#include <map>

#include "base/core/Exceptions.h"
#include "base/util/StringUtil.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren {

namespace {

using Fonts::FontSearchInfo;

constexpr int32_t kFamilyAuto = 0;
constexpr int32_t kFamilyRoman = 1;
constexpr int32_t kFamilySwiss = 2;
constexpr int32_t kFamilyModern = 3;
constexpr int32_t kFamilyScript = 4;
constexpr int32_t kFamilyDecorative = 5;
constexpr int32_t kPitchFixed = 1;
constexpr int32_t kSymbolCharset = 2;
// A name of exactly this length may have been cut from a longer full name (the font table's limit).
constexpr int32_t kTruncatedNameLength = 31;
// Outweighs the largest coverage penalty (192 bits × 100) plus any PANOSE distance.
constexpr int32_t kSymbolMismatch = 100000;
constexpr int32_t kMissingBitWeight = 100;

bool ChooseVariation(const FontSearchInfo& a, const FontSearchInfo& b) {
    const auto& style = b.VariationStyle;
    if (!style)
        return false;
    switch (a.Style) {
        case 0:
            return style->IsRegularInstance();
        case 1:
            return style->IsBoldInstance();
        case 2:
            return style->IsItalicInstance();
        case 3:
            return style->IsBoldItalicInstance();
        default:
            return false;
    }
}

ByteArray TypicalPanose(int32_t family, int32_t pitch) {
    static constexpr uint8_t kRomanFixed[] = {2, 2, 6, 9, 4, 2, 5, 8, 3, 4};
    static constexpr uint8_t kRoman[] = {2, 2, 6, 3, 5, 4, 5, 2, 3, 4};
    static constexpr uint8_t kSwissFixed[] = {2, 11, 6, 9, 7, 2, 5, 8, 2, 4};
    static constexpr uint8_t kSwiss[] = {2, 11, 6, 4, 2, 2, 2, 2, 2, 4};
    static constexpr uint8_t kScript[] = {3, 7, 4, 2, 5, 3, 2, 3, 2, 3};
    static constexpr uint8_t kDecorative[] = {4, 4, 6, 5, 5, 16, 2, 2, 13, 2};
    const uint8_t* bytes = nullptr;
    bool fixed = pitch == kPitchFixed;
    if (family == kFamilyAuto || family == kFamilyRoman)
        bytes = fixed ? kRomanFixed : kRoman;
    else if (family == kFamilySwiss || family == kFamilyModern)
        bytes = fixed ? kSwissFixed : kSwiss;
    else if (family == kFamilyScript)
        bytes = kScript;
    else if (family == kFamilyDecorative)
        bytes = kDecorative;
    if (bytes == nullptr)
        return ByteArray();
    return ByteArray(std::span<const uint8_t>(bytes, 10));
}

int32_t MissingBits(uint32_t requested, uint32_t candidate) {
    return std::popcount(requested & ~candidate);
}

}  // namespace

String FontSubstitutionStrategyMsWordSpecific::GetSubstitution(const FontSubstitutionInfo& info,
                                                               const FontSearchInfoList&) const {
    const FontPanose& panose = info.Panose();
    if (panose[0] != 0 && panose[0] != 1)
        return String();
    for (int32_t i = 0; i < FontPanose::kLength; ++i)
        if (panose[i] != 0)
            return u"Courier New";
    int32_t family = info.Family();
    if (info.Charset() == kSymbolCharset)
        return family == kFamilyRoman ? String(u"Symbol") : String(u"Wingdings");
    uint32_t codepages = info.CodepageRanges()->Range1();
    if (codepages == 0x80000000u)
        return u"Symbol";
    if (codepages == 1u) {
        switch (family) {
            case kFamilyRoman:
                return u"Times New Roman";
            case kFamilyModern:
                return u"Courier New";
            case kFamilyAuto:
            case kFamilySwiss:
            case kFamilyScript:
            case kFamilyDecorative:
                return u"Arial";
            default:
                return String();
        }
    }
    bool fixed = info.Pitch() == kPitchFixed;
    switch (family) {
        case kFamilyAuto:
        case kFamilyRoman:
            return fixed ? String(u"MS Mincho") : String(u"Times New Roman");
        case kFamilySwiss:
        case kFamilyModern:
            return fixed ? String(u"MS Gothic") : String(u"Arial");
        case kFamilyScript:
            return u"Bradley Hand ITC";
        case kFamilyDecorative:
            return u"Gabriola";
        default:
            return String();
    }
}

int32_t FontSubstitutionStrategyGeneral::PanoseDistance(const FontPanose& r, const FontPanose& c) {
    if (r[0] == 1 || c[0] == 1)
        return 30;
    if (r[0] == 0 || c[0] == 0)
        return 20;
    if (r[0] != c[0])
        return 30;
    int32_t distance = 0;
    for (int32_t i = 1; i < FontPanose::kLength; ++i) {
        if (r[i] == 1 || c[i] == 1)
            distance += 2;
        else if (r[i] == 0 || c[i] == 0)
            distance += 1;
        else if (r[i] != c[i])
            distance += 2;
    }
    return distance;
}

String FontSubstitutionStrategyGeneral::GetSubstitution(const FontSubstitutionInfo& info,
                                                        const FontSearchInfoList& searchInfos) const {
    const FontPanose* requested = &info.Panose();
    Ref<FontPanose> typical;
    if (info.Panose()[0] == 0) {
        ByteArray bytes = TypicalPanose(info.Family(), info.Pitch());
        if (!bytes.IsNull()) {
            typical = MakeRef<FontPanose>(bytes);
            requested = typical.Get();
        }
    }
    auto none = MakeRef<FontPanose>(ByteArray());
    Ref<Fonts::FontCodepageRanges> codepages = info.CodepageRanges();
    if (info.Charset() >= 0 && info.Charset() < 256)
        codepages = codepages->AddCharset(info.Charset());
    bool requestSymbolic = (*requested)[0] == 5 || codepages->IsSymbolCharsetUsed();
    const Fonts::FontUnicodeRanges& unicode = info.UnicodeRanges();
    const FontSearchInfo* best = nullptr;
    int32_t bestDistance = 0;
    for (const Ref<FontSearchInfo>& candidate : searchInfos) {
        const Fonts::FontUnicodeRanges& cu =
            candidate->UnicodeRanges ? *candidate->UnicodeRanges : Fonts::FontUnicodeRanges::Empty();
        const Fonts::FontCodepageRanges& cc =
            candidate->CodepageRanges ? *candidate->CodepageRanges : Fonts::FontCodepageRanges::Empty();
        const FontPanose& cp = candidate->Panose ? *candidate->Panose : *none;
        int32_t missing =
            MissingBits(unicode.Range1(), cu.Range1()) + MissingBits(unicode.Range2(), cu.Range2()) +
            MissingBits(unicode.Range3(), cu.Range3()) + MissingBits(unicode.Range4(), cu.Range4()) +
            MissingBits(codepages->Range1(), cc.Range1()) + MissingBits(codepages->Range2(), cc.Range2());
        bool candidateSymbolic = cp[0] == 5 || cc.IsSymbolCharsetUsed();
        int32_t distance = kMissingBitWeight * missing + PanoseDistance(*requested, cp) +
                           (requestSymbolic == candidateSymbolic ? 0 : kSymbolMismatch);
        if (best == nullptr || distance < bestDistance) {
            best = candidate.Get();
            bestDistance = distance;
            if (distance == 0)
                break;
        }
    }
    return best == nullptr ? String() : best->FontFamilyName;
}

ExternalFontCache::ExternalFontCache(const FontSourceList* sources) {
    if (sources == nullptr)
        throw ArgumentNullException(u"sources");
    sources_ = *sources;
    searchCache_ = MakeRef<FontSearchInfoCache>(&sources_);
}

ExternalFontCache::ExternalFontCache(const FontSourceList* sources, Ref<FontSearchInfoCache> searchCache) {
    if (sources == nullptr)
        throw ArgumentNullException(u"sources");
    sources_ = *sources;
    searchCache_ = std::move(searchCache);
}

Ref<ExternalFontCache> ExternalFontCache::CreateAndLoadSearchInfoCache(const FontSourceList* sources,
                                                                       Stream& stream) {
    if (sources == nullptr)
        throw ArgumentNullException(u"sources");
    return MakeRef<ExternalFontCache>(sources, FontSearchInfoCache::LoadFromXml(sources, stream));
}

const FontSearchInfoList& ExternalFontCache::FontSearchInfos() {
    return searchCache_->SearchInfos();
}

void ExternalFontCache::SaveSearchInfoCache(Stream& stream) {
    searchCache_->SaveXml(stream);
}

void ExternalFontCache::PreloadInBackground() {
    searchCache_->PreloadInBackground();
}

Ref<Fonts::TTFont> ExternalFontCache::GetFont(const String& name, int32_t style) {
    if (name.IsEmpty())
        return nullptr;
    if (Ref<Fonts::TTFont> font = FindOrLoadFont(name, style))
        return font;
    std::u16string_view trimmed = StringViewUtil::Trim(name.View());
    while (!trimmed.empty() && trimmed.front() == u'@')
        trimmed.remove_prefix(1);
    if (trimmed.empty())
        return nullptr;
    String shortName(trimmed);
    if (Ref<Fonts::TTFont> font = FindOrLoadFont(shortName, style))
        return font;
    String substitute = FontUtil::GetFontSubstitute(shortName);
    return substitute.IsNull() ? nullptr : FindOrLoadFont(substitute, style);
}

Ref<Fonts::TTFont> ExternalFontCache::FindOrLoadFont(const String& name, int32_t style) {
    if (name.IsEmpty())
        return nullptr;
    auto found = families_.find(std::u16string(name.View()));
    Ref<Fonts::TTFontFamily> family;
    if (found != families_.end()) {
        family = found->second;
    } else {
        try {
            family = ReadFamily(name);
        } catch (const std::exception&) {
            // An unreadable font file: not found now, tried again on the next request.
            return nullptr;
        }
        families_.emplace(std::u16string(name.View()), family);
    }
    return Ref<Fonts::TTFont>(family->GetFont(style, false));
}

void ExternalFontCache::EnsureNameIndex() {
    if (indexed_)
        return;
    const FontSearchInfoList& infos = FontSearchInfos();
    for (size_t i = 0; i < infos.size(); ++i) {
        for (const String& name : infos[i]->FontFamilyNamesAllLanguages)
            familyIndex_[std::u16string(name.View())].push_back(static_cast<uint32_t>(i));
        for (const String& name : infos[i]->FontFullNamesAllLanguages)
            fullNameIndex_[std::u16string(name.View())].push_back(static_cast<uint32_t>(i));
    }
    indexed_ = true;
}

std::vector<Ref<FontSearchInfo>> ExternalFontCache::FindAptFontsInfo(const String& name) {
    EnsureNameIndex();
    const FontSearchInfoList& infos = FontSearchInfos();
    std::vector<Ref<FontSearchInfo>> candidates;
    std::u16string key(name.View());
    for (const NameIndex* index : {&familyIndex_, &fullNameIndex_}) {
        auto found = index->find(key);
        if (found == index->end())
            continue;
        for (uint32_t i : found->second)
            candidates.push_back(infos[i]);
        return candidates;
    }
    if (name.Length() == kTruncatedNameLength)
        for (const Ref<FontSearchInfo>& info : infos)
            for (const String& fullName : info->FontFullNamesAllLanguages)
                if (StringUtil::StartsWithOrdinalIgnoreCase(fullName, name))
                    candidates.push_back(info);
    return candidates;
}

const Ref<FontSearchInfo>& ExternalFontCache::ChooseFont(const Ref<FontSearchInfo>& a,
                                                         const Ref<FontSearchInfo>& b) {
    if (a->FontSourcePriority != b->FontSourcePriority)
        return a->FontSourcePriority > b->FontSourcePriority ? a : b;
    if (a->IsTtc() != b->IsTtc())
        return a->IsTtc() ? a : b;
    if (a->IsCff != b->IsCff)
        return a->IsCff ? b : a;
    if (a->IsVariation() != b->IsVariation())
        return a->IsVariation() ? b : a;
    if (!a->IsVariation())
        return a;
    return ChooseVariation(*a, *b) ? b : a;
}

Ref<Fonts::TTFontFamily> ExternalFontCache::ReadFamily(const String& name) {
    std::map<int32_t, Ref<FontSearchInfo>> byStyle;
    for (const Ref<FontSearchInfo>& candidate : FindAptFontsInfo(name)) {
        auto [it, added] = byStyle.emplace(candidate->Style, candidate);
        if (!added)
            it->second = ChooseFont(it->second, candidate);
    }
    std::vector<Ref<Fonts::TTFont>> fonts;
    for (const auto& [style, info] : byStyle)
        fonts.push_back(Fonts::TTFontBuilder::Read(info->FontData));
    return MakeRef<Fonts::TTFontFamily>(name, fonts);
}

Ref<Fonts::TTFont> ExternalFontCache::GetSubstitution(const Ref<FontSubstitutionInfo>& info, int32_t style) {
    if (!info)
        return nullptr;
    auto found = substitutions_.find(info);
    if (found == substitutions_.end())
        found = substitutions_.emplace(info, PerformSubstitution(*info)).first;
    return found->second.IsNull() ? nullptr : GetFont(found->second, style);
}

String ExternalFontCache::PerformSubstitution(const FontSubstitutionInfo& info) {
    static const FontSubstitutionStrategyMsWordSpecific kWordSpecific;
    static const FontSubstitutionStrategyGeneral kGeneral;
    const IFontSubstitutionStrategy* strategies[] = {&kWordSpecific, &kGeneral};
    for (const IFontSubstitutionStrategy* strategy : strategies) {
        String name = strategy->GetSubstitution(info, FontSearchInfos());
        if (!name.IsNull() && GetFont(name, 0))
            return name;
    }
    return String();
}

Ref<Fonts::TTFont> ExternalFontCache::GetAnyFont() {
    for (const Ref<FontSearchInfo>& info : FontSearchInfos())
        if (Ref<Fonts::TTFont> font = GetFont(info->FontFamilyName, 0))
            return font;
    return nullptr;
}

}  // namespace Quiren
