// Reads a DrawingML theme part into a `Theme`: the name, the colour scheme, the font scheme, the
// related entries and the entry itself (so that an unchanged theme is saved as the same bytes).
//
// Colours in the hexadecimal RGB and system forms are read into the model; colours of any other
// kind (or with modifiers), the format scheme, non-empty object defaults and the theme's own
// extension list are kept as the markup they were read from, which the theme writer puts back.
// Unknown elements draw the DrawingML warnings and are skipped; a relationship of the theme part
// to a part the package lacks draws "Theme part '{0}' is missing." and the theme still loads.
//
// FIXME: the format scheme, the object defaults and the extension list are read into the DrawingML
// model once its readers exist; theme overrides of charts come with the chart reader.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "drawing/dml/DmlReaderBase.h"

namespace Quiren::OpcPackaging {
class OpcPackagePart;
}
namespace Quiren::Tarnel {
class Document;
}
namespace Quiren::Tarnel::Themes {
class Theme;
class ThemeFonts;
}  // namespace Quiren::Tarnel::Themes

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxThemeReader final : public Drawing::Core::Dml::DmlReaderBase {
public:
    // Whether what is read is shared by every thread of the process: its strings and kept markup
    // are then pinned so that no reference count is touched concurrently.
    enum class Sharing : int32_t { Document = 0, Process = 1 };

    // The part of the main part's theme relationship becomes the document's theme. Nothing with
    // the load option SkipFormatting or without such a part.
    static void Read(DocxDocumentReader& reader);
    // The given part of the reader's package becomes the document's theme.
    static void ReadPart(DocxDocumentReader& reader, OpcPackaging::OpcPackagePart& part);
    // The package bytes of a legacy document's theme: its theme part (the one the package's theme
    // relationship names, else the first part of the theme content type) becomes the document's
    // theme; none changes nothing. Bytes that are no package raise the package reader's error.
    static void ReadPackage(Document& document, std::span<const uint8_t> package);
    // A new theme from the current part reader, which stands on a theme root; the previous part
    // reader is restored afterwards. No source part is recorded.
    [[nodiscard]] static Ref<Themes::Theme> ReadThemeXml(DocxDocumentReader& reader, Sharing sharing);

private:
    DocxThemeReader(DocxDocumentReader& reader, Themes::Theme& theme, Sharing sharing);

    // Before anything is read: a new theme sharing the document's font languages.
    [[nodiscard]] static Ref<Themes::Theme> NewTheme(DocxDocumentReader& reader);
    static void ReadRelatedParts(DocxDocumentReader& reader, OpcPackaging::OpcPackagePart& part,
                                 Themes::Theme& theme);
    void ReadCore();
    void ReadThemeElements();
    void ReadColorScheme();
    void ReadChildColor(int32_t slot);
    void ReadFontScheme();
    [[nodiscard]] Ref<Themes::ThemeFonts> ReadFonts();
    [[nodiscard]] String ReadFont();
    void ReadSupplementalFont(Themes::ThemeFonts& fonts);
    void ReadFormatScheme();
    void ReadObjectDefaults();
    // The text as the theme keeps it: pinned when the theme is shared by the process.
    [[nodiscard]] String Keep(const String& text) const;

    DocxDocumentReader& reader_;
    Themes::Theme& theme_;
    Sharing sharing_ = Sharing::Document;
};

}  // namespace Quiren::Tarnel::Docx
