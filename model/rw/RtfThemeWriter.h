// Writes a document's theme into RTF as the destination "{\*\themedata ...}": the theme as a small
// package (written by the DOCX writer, registered at start-up by RegisterBuiltInFormats) in
// lower-case hexadecimal.
//
// FIXME: takes the output and the line-break choice directly until the RTF writer's context exists.
#pragma once

#include <cstdint>
#include <string>

#include "base/core/Array.h"

namespace Quiren::Tarnel::Themes {
class Theme;
}

namespace Quiren::Tarnel {

class Document;

class RtfThemeWriter {
public:
    RtfThemeWriter() = delete;

    // The bytes of a package holding the theme's part.
    using PackageWriter = ByteArray (*)(Document& document, Themes::Theme& theme);
    // Returns the writer held before; null unregisters.
    static PackageWriter SetPackageWriter(PackageWriter writer) noexcept;

    // The bytes per line when lines are broken.
    static constexpr int32_t kBytesPerLine = 128;

    // Appends the destination (RTF is ASCII, so the output is bytes) when the document has a theme (and a
    // package writer is registered), else nothing. With `lineBreaks`, CR LF follows every kBytesPerLine bytes
    // and the destination.
    static void Write(Document& document, std::string& output, bool lineBreaks);
};

}  // namespace Quiren::Tarnel
