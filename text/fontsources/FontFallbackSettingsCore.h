// Which other font draws a character that the font in use lacks: an ordered list of rules of
// Unicode ranges, fonts to try and the base fonts a rule is for. Built once and read-only after.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Stream.h"
#include "text/fonts/sfnt/FontSearchInfo.h"
#include "text/fontsources/IFontProvider.h"

namespace Quiren {

struct FontFallbackRuleRange {
    int32_t RangeStart = 0;
    int32_t RangeEnd = 0;
    // Inclusive at both ends; a start above the end matches nothing.
    [[nodiscard]] bool CheckChar(int32_t codePoint) const noexcept {
        return RangeStart <= codePoint && codePoint <= RangeEnd;
    }
};

struct FontFallbackRule {
    // Empty: every character.
    std::vector<FontFallbackRuleRange> Ranges;
    std::vector<String> FallbackFonts;
    // Empty: every base font.
    std::vector<String> BaseFonts;

    [[nodiscard]] bool CheckRanges(int32_t codePoint) const noexcept;
    // The base font's family compares ordinally without case.
    [[nodiscard]] bool Check(const String& baseFontName, int32_t codePoint) const noexcept;
};

class FontFallbackSettingsCore : public Object {
public:
    FontFallbackSettingsCore() = default;
    explicit FontFallbackSettingsCore(std::vector<FontFallbackRule> rules) : rules_(std::move(rules)) {}

    static Ref<FontFallbackSettingsCore> CreateMsOfficeSettings();
    static Ref<FontFallbackSettingsCore> CreateNotoSettings();
    // Malformed XML fails; a range list that is no list of hexadecimal ranges fails with
    // "Invalid fallback ranges format." or the number-format error.
    static Ref<FontFallbackSettingsCore> LoadXml(Stream& stream);
    void SaveXml(Stream& stream) const;
    // One rule per OS/2 Unicode block that a described font covers, with the first such font.
    static Ref<FontFallbackSettingsCore> ScanAvailableFonts(
        const std::vector<Ref<Fonts::FontSearchInfo>>& infos);

    [[nodiscard]] const std::vector<FontFallbackRule>& Rules() const noexcept { return rules_; }

    // Null for a symbolic base font; otherwise the first font of the applicable rules, in order,
    // that the provider has (without substitution) and that has a glyph for the code point.
    Ref<Fonts::TTFont> GetFallbackFont(const Fonts::TTFont& baseFont, int32_t codePoint, bool useReplacements,
                                       IFontProvider& provider) const;

private:
    std::vector<FontFallbackRule> rules_;
};

}  // namespace Quiren
