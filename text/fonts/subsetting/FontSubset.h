// The glyphs and characters an output draws with one font, and the font file written from them.
#pragma once

#include <cstdint>

#include "base/collections/SortedIntegerListGeneric.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "text/fonts/sfnt/TTFont.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Fonts {

using GlyphMap = Collections::Generic::SortedIntegerListGeneric<int32_t>;

// Source glyph id -> output id, and code point -> output id; both grow as the writer draws.
class FontSubsetBase : public Object {
public:
    // The full kind when asked; else the CFF kind for CFF outlines (bare CFF data when
    // `bareCff`), the compact kind for TrueType outlines.
    [[nodiscard]] static Ref<FontSubsetBase> Create(const Ref<TTFont>& font, bool full, bool bareCff,
                                                    bool fixOs2);
    [[nodiscard]] static Ref<FontSubsetBase> Create(const Ref<TTFont>& font, bool full) {
        return Create(font, full, false, false);
    }
    // Every glyph slot kept: the CFF kind (never bare) or the simple kind.
    [[nodiscard]] static Ref<FontSubsetBase> CreateSimple(const Ref<TTFont>& font, bool fixOs2);

    virtual void WriteToStream(Stream* output) = 0;
    virtual void WriteToStreamAsWoff(Stream* output) = 0;
    virtual void WriteToStreamAsPostScript(Stream* output) = 0;
    [[nodiscard]] virtual int32_t GetNewGlyphIndex(int32_t sourceGlyphId) = 0;
    [[nodiscard]] virtual bool IsFullFontEmbedded() const = 0;

    // The output id; a glyph the font lacks gives the missing glyph's output id and is not added.
    int32_t AddGlyph(int32_t sourceGlyphId);
    // The first mapping of a character wins.
    void AddCharMapping(int32_t codePoint, int32_t outputGlyphId);
    int32_t AddChar(int32_t codePoint);
    void AddText(const String& text);
    void AddMissingGlyphToSubset();

    [[nodiscard]] const Ref<TTFont>& TrueTypeFont() const noexcept { return font_; }
    [[nodiscard]] GlyphMap& Glyphs() noexcept { return *glyphs_; }
    [[nodiscard]] GlyphMap& CharMap() noexcept { return *charMap_; }
    String Name;
    int32_t Style = 0;

protected:
    explicit FontSubsetBase(Ref<TTFont> font) : font_(std::move(font)) {}

    Ref<TTFont> font_;
    Ref<GlyphMap> glyphs_ = MakeRef<GlyphMap>();
    Ref<GlyphMap> charMap_ = MakeRef<GlyphMap>();
};

// Used glyphs only, renumbered densely in order of first use.
class FontSubsetTrueTypeCompact final : public FontSubsetBase {
public:
    FontSubsetTrueTypeCompact(Ref<TTFont> font, bool fixOs2Compatibility);
    void WriteToStream(Stream* output) override;
    void WriteToStreamAsWoff(Stream* output) override;
    void WriteToStreamAsPostScript(Stream* output) override;
    [[nodiscard]] int32_t GetNewGlyphIndex(int32_t) override { return glyphs_->Count(); }
    [[nodiscard]] bool IsFullFontEmbedded() const override { return false; }

private:
    bool fixOs2_;
};

// Every glyph slot under its own id; unused outlines emptied.
class FontSubsetTrueTypeSimple final : public FontSubsetBase {
public:
    FontSubsetTrueTypeSimple(Ref<TTFont> font, bool fixOs2Compatibility);
    void WriteToStream(Stream* output) override;
    void WriteToStreamAsWoff(Stream* output) override;
    // "True Type simple subset is not supported in PostScript use True Type Compact subset instead."
    void WriteToStreamAsPostScript(Stream* output) override;
    [[nodiscard]] int32_t GetNewGlyphIndex(int32_t sourceGlyphId) override { return sourceGlyphId; }
    [[nodiscard]] bool IsFullFontEmbedded() const override { return false; }

private:
    bool fixOs2_;
};

// CFF outlines under their own ids; unused charstrings and subroutines replaced by stubs.
class FontSubsetCff final : public FontSubsetBase {
public:
    FontSubsetCff(Ref<TTFont> font, bool writeBareCff);
    void WriteToStream(Stream* output) override;
    // Bare CFF data too when the subset writes bare CFF.
    void WriteToStreamAsWoff(Stream* output) override;
    // A CFF FontSet around what WriteToStream writes.
    void WriteToStreamAsPostScript(Stream* output) override;
    [[nodiscard]] int32_t GetNewGlyphIndex(int32_t sourceGlyphId) override { return sourceGlyphId; }
    [[nodiscard]] bool IsFullFontEmbedded() const override { return false; }

private:
    bool writeBareCff_;
};

// The whole font: the file as it is, or the collection face as a file of its own.
class FontSubsetFull final : public FontSubsetBase {
public:
    explicit FontSubsetFull(Ref<TTFont> font);
    void CreateFullMapping();
    // The sfnt file read from the stream's position, written as WOFF.
    static void WriteWoffStream(Stream* sfntInput, Stream* output);
    void WriteToStream(Stream* output) override;
    void WriteToStreamAsWoff(Stream* output) override;
    // Not supported, with the simple kind's message.
    void WriteToStreamAsPostScript(Stream* output) override;
    [[nodiscard]] int32_t GetNewGlyphIndex(int32_t sourceGlyphId) override { return sourceGlyphId; }
    [[nodiscard]] bool IsFullFontEmbedded() const override { return true; }
};

}  // namespace Quiren::Fonts
