// One entry of a document's font table: what the word-processing formats record about a font the
// document names, and the font files embedded for it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/fonts/EmbeddedFont.h"
#include "model/fonts/EmbeddedFontCollection.h"
#include "model/fonts/FontEmbeddingLicensingRights.h"
#include "model/fonts/FontFamily.h"
#include "model/fonts/FontPitch.h"

namespace Quiren {
class FontSubstitutionInfo;
namespace Fonts {
class FontUnicodeRanges;
}
}  // namespace Quiren

namespace Quiren::Tarnel::Fonts {

// Owned by its table (or free when made by a caller). Setters check first and change nothing on
// failure.
class FontInfo final : public Object {
public:
    // The character set of a symbol font: its codes are not Unicode text.
    static constexpr int32_t kSymbolCharset = 2;
    // The charset value of an entry that has none of its own.
    static constexpr int32_t kUndefinedCharset = -1;
    static constexpr int32_t kPanoseLength = 10;
    // Sixteen bytes of Unicode subset bits, then eight of code-page bits; each 32-bit value least
    // significant byte first.
    static constexpr int32_t kSigLength = 24;

    // The empty name.
    FontInfo() = default;
    // Null raises ArgumentNullException ("name").
    explicit FontInfo(const String& name);

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    // Null raises ArgumentNullException ("name").
    void SetName(const String& value);
    // Empty when the font has none; null is kept as empty. Several names are comma-separated.
    [[nodiscard]] const String& AltName() const noexcept { return altName_; }
    void SetAltName(const String& value) { altName_ = value.IsNull() ? String(u"") : value; }
    // The alternate names, each trimmed of spaces, empty ones dropped.
    [[nodiscard]] std::vector<String> GetAltNameList() const;

    // The Windows character set: the stored one when defined, else the one the IANA name or the
    // font's name implies, else 0.
    [[nodiscard]] int32_t Charset() const;
    // Any value other than kUndefinedCharset clears the IANA name.
    void SetCharset(int32_t value) noexcept;
    [[nodiscard]] bool IsCharsetDefined() const noexcept { return charset_ != kUndefinedCharset; }
    // The stored IANA name when not empty, else the name of the defined charset, else empty.
    [[nodiscard]] String IanaCharset() const;
    // A non-empty name makes the charset undefined; null is kept as empty.
    void SetIanaCharset(const String& value);

    [[nodiscard]] FontFamily Family() const noexcept { return family_; }
    void SetFamily(FontFamily value) noexcept { family_ = value; }
    [[nodiscard]] FontPitch Pitch() const noexcept { return pitch_; }
    void SetPitch(FontPitch value) noexcept { pitch_ = value; }
    [[nodiscard]] bool IsTrueType() const noexcept { return isTrueType_; }
    void SetIsTrueType(bool value) noexcept { isTrueType_ = value; }
    // 0 when not given.
    [[nodiscard]] int32_t Weight() const noexcept { return weight_; }
    void SetWeight(int32_t value) noexcept { weight_ = value; }

    // Null when none. A set array is kept, not copied; any length other than kPanoseLength (or
    // kSigLength) raises ArgumentException "Incorrect array length.".
    [[nodiscard]] const Array<uint8_t>& Panose() const noexcept { return panose_; }
    void SetPanose(const Array<uint8_t>& value);
    [[nodiscard]] const Array<uint8_t>& Sig() const noexcept { return sig_; }
    void SetSig(const Array<uint8_t>& value);

    // Embedded fonts: one slot per format and style; adding fills the slot of the font's format and
    // style, replacing what was there. A format or style outside its enumeration raises
    // ArgumentOutOfRangeException; a null font ArgumentNullException ("font").
    void AddEmbeddedFont(const Array<uint8_t>& data, EmbeddedFontFormat format, EmbeddedFontStyle style,
                         bool isSubsetted);
    void AddEmbeddedFont(Ref<EmbeddedFont> font);
    // The font in that slot, or null.
    [[nodiscard]] EmbeddedFont* FindEmbeddedFont(EmbeddedFontFormat format, EmbeddedFontStyle style) const;
    // The file of the font in that slot, or null.
    [[nodiscard]] Array<uint8_t> GetEmbeddedFont(EmbeddedFontFormat format, EmbeddedFontStyle style) const;
    [[nodiscard]] bool HasEmbeddedFontsByFormat(EmbeddedFontFormat format) const;
    // The four slots of a format, by style (all null without embedded fonts).
    [[nodiscard]] std::array<Ref<EmbeddedFont>, 4> GetEmbeddedFonts(EmbeddedFontFormat format) const;
    // The OpenType slots when any is filled, else the Embedded OpenType ones when any is, else
    // nothing.
    [[nodiscard]] std::optional<std::array<Ref<EmbeddedFont>, 4>> GetEmbeddedFonts() const;
    // The font of the style of `FontStyle` bits with data: the OpenType one, else the Embedded
    // OpenType one; null when neither has data.
    [[nodiscard]] EmbeddedFont* GetEmbeddedFontWithData(int32_t fontStyle) const;
    [[nodiscard]] bool HasEmbeddedFontsByStyle(int32_t fontStyle) const {
        return GetEmbeddedFontWithData(fontStyle) != nullptr;
    }
    [[nodiscard]] int32_t GetEmbeddedFontsCount(EmbeddedFontFormat format) const;
    [[nodiscard]] bool HasEmbeddedFonts() const noexcept;
    void RemoveEmbeddedFonts() noexcept;
    // The OpenType file of the style (the OpenType one, else the embedded OpenType one converted),
    // or null.
    [[nodiscard]] Array<uint8_t> GetEmbeddedFontAsOpenType(EmbeddedFontStyle style) const;
    // The font parsed from the embedded file of the style of `FontStyle` bits, or null; a file
    // that does not parse is no font.
    [[nodiscard]] Ref<Quiren::Fonts::TTFont> GetEmbeddedFontParsed(int32_t fontStyle) const;
    // The first parsed embedded font in the order regular, bold, italic, bold italic, or null.
    [[nodiscard]] Ref<Quiren::Fonts::TTFont> GetEmbeddedFontParsedAnyStyle() const;
    // The embedding rights of the first embedded font that parses, in style order; null when none.
    [[nodiscard]] Ref<FontEmbeddingLicensingRights> EmbeddingLicensingRights() const;
    // The Unicode ranges of the signature, or empty ranges without one.
    [[nodiscard]] Ref<Quiren::Fonts::FontUnicodeRanges> GetUnicodeRanges() const;

    // A copy with its own PANOSE and signature arrays, sharing the (immutable) embedded fonts.
    [[nodiscard]] Ref<FontInfo> Clone() const;
    // The entry's description by which a missing font is replaced: PANOSE, the signature's
    // Unicode and code-page ranges (zero without a signature), family (Roman .. Decorative as
    // 1 .. 5, else 0), pitch (Fixed 1, Variable 2, else 0), the stored charset (-1 when not
    // defined) and weight.
    [[nodiscard]] Ref<Quiren::FontSubstitutionInfo> GetSubstitutionInfo() const;
    // Fills what this entry lacks from `other` (see MergeAttributes), then takes each embedded font
    // of `other` whose slot here is empty, or holds a subset where `other` has the whole font.
    // Afterwards the entry always has a signature, with the code pages of both charsets.
    void Merge(const FontInfo& other);

private:
    // Pitch, family and weight where this one's is 0; the alternate name where empty; the charset
    // (with its IANA name) where undefined or 0 without IANA name; PANOSE and signature where none.
    // TrueType only when both are.
    void MergeAttributes(const FontInfo& other);

    String name_ = String(u"");
    String altName_ = String(u"");
    int32_t charset_ = kUndefinedCharset;
    String ianaCharset_ = String(u"");
    FontFamily family_ = FontFamily::Auto;
    FontPitch pitch_ = FontPitch::Default;
    bool isTrueType_ = true;
    int32_t weight_ = 0;
    Array<uint8_t> panose_;
    Array<uint8_t> sig_;
    // Null until a font is added or merged in.
    Ref<EmbeddedFontCollection> embeddedFonts_;
};

}  // namespace Quiren::Tarnel::Fonts
