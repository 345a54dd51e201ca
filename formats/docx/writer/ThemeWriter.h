// Writes a `Theme` as a DrawingML theme part (or a theme override part) into the current builder
// of the document writer: the colour scheme, the font scheme (typefaces only), the format scheme,
// the object defaults, the root-level elements of the source part the model does not hold (in
// their source order) and the extension list.
//
// Markup kept as read (colours of kinds the model cannot hold, the format scheme, the object
// defaults, the extension list, the copied root-level elements) is written back as read, its
// namespaces converted when the source and the save differ in strict and transitional.
#pragma once

#include "base/core/Array.h"

namespace Quiren::Tarnel {
class Document;
}
namespace Quiren::Tarnel::Themes {
class Theme;
}

namespace Quiren::Tarnel::Docx {

class DocxDocumentWriter;

class ThemeWriter {
public:
    ThemeWriter() = delete;

    // Writes the whole part, declaration to end, into `writer`'s current builder.
    static void Write(DocxDocumentWriter& writer, const Themes::Theme& theme, bool isThemeOverride);
    // A zipped package holding only the theme's part ("/theme/theme1.xml" from the package's theme
    // relationship, with the relationships and parts it keeps), made with a writer of its own and
    // the default save options; what legacy formats embed as theme data.
    [[nodiscard]] static ByteArray WritePackage(Document& document, Themes::Theme& theme);
};

}  // namespace Quiren::Tarnel::Docx
