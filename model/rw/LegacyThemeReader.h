// Reads the theme that a legacy document (RTF theme data, a binary document's theme stream)
// carries as a small package holding a theme part, and makes it the document's theme.
//
// The package reading belongs to the DOCX reader, a format module above the document: it registers
// itself at start-up (RegisterBuiltInFormats).
#pragma once

#include <cstdint>
#include <span>

namespace Quiren::Tarnel {

class Document;

class LegacyThemeReader {
public:
    LegacyThemeReader() = delete;

    using PackageReader = void (*)(Document& document, std::span<const uint8_t> package);
    // Returns the reader held before; null unregisters.
    static PackageReader SetPackageReader(PackageReader reader) noexcept;

    // A package without a theme part changes nothing; bytes that are no package raise the package
    // reader's error. Without a registered reader nothing is read.
    static void Read(Document& document, std::span<const uint8_t> package);
};

}  // namespace Quiren::Tarnel
