// The font store behind every font settings object: the configured sources, their search cache,
// the families parsed so far, and the choice of a replacement for a font described by its
// font-table entry. Not safe for concurrent use: the owner serialises calls.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/util/StringViewUtil.h"
#include "text/fonts/sfnt/TTFont.h"
#include "text/fontsources/FontSearchInfoCache.h"
#include "text/fontsources/FontSubstitutionInfo.h"

namespace Quiren {

class IFontSubstitutionStrategy {
public:
    virtual ~IFontSubstitutionStrategy() = default;
    // A family name, or null for no proposal.
    [[nodiscard]] virtual String GetSubstitution(const FontSubstitutionInfo& info,
                                                 const FontSearchInfoList& searchInfos) const = 0;
};

// Fixed answers for descriptions without a usable PANOSE, by charset, code pages, family and pitch.
class FontSubstitutionStrategyMsWordSpecific final : public IFontSubstitutionStrategy {
public:
    [[nodiscard]] String GetSubstitution(const FontSubstitutionInfo& info,
                                         const FontSearchInfoList& searchInfos) const override;
};

// The nearest available face by character coverage, PANOSE and symbol-ness.
class FontSubstitutionStrategyGeneral final : public IFontSubstitutionStrategy {
public:
    [[nodiscard]] String GetSubstitution(const FontSubstitutionInfo& info,
                                         const FontSearchInfoList& searchInfos) const override;
    // The PANOSE part of the distance between a requested and a candidate classification.
    [[nodiscard]] static int32_t PanoseDistance(const FontPanose& requested, const FontPanose& candidate);
};

class ExternalFontCache : public Object {
public:
    // A null sources pointer is the argument-null error naming "sources".
    explicit ExternalFontCache(const FontSourceList* sources);
    ExternalFontCache(const FontSourceList* sources, Ref<FontSearchInfoCache> searchCache);
    // Font descriptions read from a search cache stream instead of a scan.
    static Ref<ExternalFontCache> CreateAndLoadSearchInfoCache(const FontSourceList* sources, Stream& stream);

    [[nodiscard]] const FontSourceList& GetFontsSources() const noexcept { return sources_; }
    // The face of the family and style (`FontStyle` bits), trying the name as given, then trimmed
    // of white space and leading "@", then the built-in substitute of the trimmed name; null when
    // none is found or the name is empty.
    Ref<Fonts::TTFont> GetFont(const String& name, int32_t style);
    // The face of the family the strategies choose for the description (remembered per
    // description, a failed choice included); null when none loads.
    Ref<Fonts::TTFont> GetSubstitution(const Ref<FontSubstitutionInfo>& info, int32_t style);
    // The regular face of the first described family that loads; null for no font at all.
    Ref<Fonts::TTFont> GetAnyFont();
    const FontSearchInfoList& FontSearchInfos();
    void SaveSearchInfoCache(Stream& stream);
    void PreloadInBackground();

    // The candidate faces for a name, in list order (family names, else full names, else for a
    // 31-character name the full names it begins), for tests of the choice.
    std::vector<Ref<Fonts::FontSearchInfo>> FindAptFontsInfo(const String& name);
    // Of two faces of one style, the one to keep (a is the face kept so far).
    static const Ref<Fonts::FontSearchInfo>& ChooseFont(const Ref<Fonts::FontSearchInfo>& a,
                                                        const Ref<Fonts::FontSearchInfo>& b);

private:
    using NameIndex =
        std::unordered_map<std::u16string, std::vector<uint32_t>, IgnoreCaseHash, IgnoreCaseEqual>;
    struct InfoHash {
        size_t operator()(const Ref<FontSubstitutionInfo>& info) const {
            return static_cast<uint32_t>(info->GetHashCode());
        }
    };
    struct InfoEqual {
        bool operator()(const Ref<FontSubstitutionInfo>& a, const Ref<FontSubstitutionInfo>& b) const {
            return a->Equals(b.Get());
        }
    };

    Ref<Fonts::TTFont> FindOrLoadFont(const String& name, int32_t style);
    Ref<Fonts::TTFontFamily> ReadFamily(const String& name);
    String PerformSubstitution(const FontSubstitutionInfo& info);
    void EnsureNameIndex();

    FontSourceList sources_;
    Ref<FontSearchInfoCache> searchCache_;
    std::unordered_map<std::u16string, Ref<Fonts::TTFontFamily>, IgnoreCaseHash, IgnoreCaseEqual> families_;
    std::unordered_map<Ref<FontSubstitutionInfo>, String, InfoHash, InfoEqual> substitutions_;
    // Case-folded names to positions in the search infos, built once: absent names cost no scan.
    NameIndex familyIndex_;
    NameIndex fullNameIndex_;
    bool indexed_ = false;
};

}  // namespace Quiren
