// A font file embedded in a document, kept for one style of one font-table entry.
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/fonts/EmbeddedFontFormat.h"
#include "model/fonts/EmbeddedFontStyle.h"

namespace Quiren::Tarnel::Fonts {

// Immutable, so font-table copies share it. The data may be null: a reader keeps an entry whose
// file was missing, and every user treats such a font as absent.
class EmbeddedFont final : public Object {
public:
    EmbeddedFont(Array<uint8_t> data, EmbeddedFontFormat format, EmbeddedFontStyle style, bool isSubsetted)
        : data_(std::move(data)), format_(format), style_(style), isSubsetted_(isSubsetted) {}

    // The font file; null when it was missing. Callers must not write into it.
    [[nodiscard]] const Array<uint8_t>& Data() const noexcept { return data_; }
    [[nodiscard]] bool HasData() const noexcept { return !data_.IsNull(); }
    [[nodiscard]] EmbeddedFontFormat Format() const noexcept { return format_; }
    [[nodiscard]] EmbeddedFontStyle Style() const noexcept { return style_; }
    // The file holds only some of the font's glyphs.
    [[nodiscard]] bool IsSubsetted() const noexcept { return isSubsetted_; }

    // This font when it is OpenType with data; null without data.
    // FIXME: an Embedded OpenType file answers null until its conversion exists.
    [[nodiscard]] Ref<EmbeddedFont> GetAsOpenType();
    // This font when it is Embedded OpenType with data; null without data.
    // FIXME: an OpenType file answers null until its compression to Embedded OpenType exists.
    [[nodiscard]] Ref<EmbeddedFont> GetAsEot(const String& fontName);

private:
    Array<uint8_t> data_;
    EmbeddedFontFormat format_;
    EmbeddedFontStyle style_;
    bool isSubsetted_;
};

}  // namespace Quiren::Tarnel::Fonts
