// Writes the font table part beside the document part being written and, when the document asks
// for embedded fonts, one obfuscated font part per embedded font file.
//
// FIXME: with font embedding on, the table's own embedded fonts are written and nothing new is
// embedded until the collector of used fonts (with subsetting) exists; a warning says so.
// Embedded OpenType files are passed over until their conversion exists.
#pragma once

#include <cstdint>
#include <memory>

#include "base/core/String.h"
#include "model/fonts/EmbeddedFontFormat.h"
#include "model/fonts/EmbeddedFontStyle.h"

namespace Quiren::OpcPackaging {
class OpcPackagePart;
}
namespace Quiren::Tarnel::Fonts {
class FontInfo;
}
namespace Quiren::Tarnel::WordML {
class DocxBuilder;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class DocxFontTableWriter {
public:
    // Names of 32 or more characters are cut to this many.
    static constexpr int32_t kMaxNameLength = 31;

    static void Write(DocxDocumentWriter& writer);

private:
    // The name written for a font: its own, or its alternate name when only that is valid XML;
    // cut to kMaxNameLength.
    [[nodiscard]] static String NameToWrite(const Fonts::FontInfo& font);

    explicit DocxFontTableWriter(DocxDocumentWriter& writer);
    ~DocxFontTableWriter();
    DocxFontTableWriter(const DocxFontTableWriter&) = delete;
    DocxFontTableWriter& operator=(const DocxFontTableWriter&) = delete;

    void WritePart();
    void WriteFont(const Fonts::FontInfo& font);
    void WriteCharset(const Fonts::FontInfo& font);
    void WriteSig(const Fonts::FontInfo& font);
    void WriteEmbeddedFonts(const Fonts::FontInfo& font);
    void WriteEmbeddedFont(const Fonts::FontInfo& font, Fonts::EmbeddedFontStyle style,
                           Fonts::EmbeddedFontFormat format);

    DocxDocumentWriter& writer_;
    std::unique_ptr<WordML::DocxBuilder> builder_;
    OpcPackaging::OpcPackagePart* part_ = nullptr;  // the font table part, the package's
    int32_t nextFontNumber_ = 1;
};

}  // namespace Quiren::Tarnel::Docx
