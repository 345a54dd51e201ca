// The font files embedded for one font-table entry: at most one per format and style, and the
// fonts parsed from them for layout.
#pragma once

#include <array>

#include "model/fonts/EmbeddedFont.h"
#include "text/fonts/sfnt/TTFont.h"

namespace Quiren::Tarnel::Fonts {

// Owned by its entry; used on its document's thread (the parsed fonts are filled lazily without a
// lock). Damaged files never fail a lookup: a file that does not parse gives no font.
class EmbeddedFontCollection final : public Object {
public:
    static constexpr int32_t kStyleCount = 4;
    static constexpr int32_t kFormatCount = 2;

    // Puts the font into the slot of its format and style, replacing what was there. Null raises
    // ArgumentNullException ("font"); a format or style outside its enumeration
    // ArgumentOutOfRangeException.
    void Add(Ref<EmbeddedFont> font);
    // The font in that slot, or null. Out-of-range indices as for Add.
    [[nodiscard]] EmbeddedFont* Get(EmbeddedFontFormat format, EmbeddedFontStyle style) const;
    [[nodiscard]] std::array<Ref<EmbeddedFont>, kStyleCount> GetFonts(EmbeddedFontFormat format) const;
    [[nodiscard]] int32_t Count(EmbeddedFontFormat format) const;
    [[nodiscard]] bool IsEmpty() const noexcept;
    // The OpenType file for a style: the OpenType slot's data, else the embedded OpenType slot's
    // converted; null when neither gives data.
    [[nodiscard]] ByteArray GetOpenTypeData(EmbeddedFontStyle style) const;
    // Shares the (immutable) fonts; nothing parsed yet.
    [[nodiscard]] Ref<EmbeddedFontCollection> Clone() const;
    // Takes each of `other`'s fonts whose slot here is empty, or holds a subset where `other`
    // has the whole font.
    void Merge(const EmbeddedFontCollection& other);
    // The font parsed from the file of that style (parsing every style once after a change), or
    // null.
    Ref<Quiren::Fonts::TTFont> GetTtFont(EmbeddedFontStyle style);
    // The first parsed font in the order regular, bold, italic, bold italic, or null.
    Ref<Quiren::Fonts::TTFont> GetTtFontAnyStyle();
    void ClearParsedFontsCache() noexcept;

    // The slot's style for `FontStyle` bits (bold 1, italic 2).
    [[nodiscard]] static EmbeddedFontStyle StyleOf(int32_t fontStyle) noexcept;

    // The grid position of a format and style; outside their enumerations
    // ArgumentOutOfRangeException.
    [[nodiscard]] static int32_t SlotOf(EmbeddedFontFormat format, EmbeddedFontStyle style);

private:
    [[nodiscard]] static int32_t StyleIndex(EmbeddedFontStyle style);
    void EnsureParsed();

    // By format, then style.
    std::array<Ref<EmbeddedFont>, kFormatCount * kStyleCount> fonts_;
    std::array<Ref<Quiren::Fonts::TTFont>, kStyleCount> parsed_;
    bool isParsed_ = false;
};

}  // namespace Quiren::Tarnel::Fonts
