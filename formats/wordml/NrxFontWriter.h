// Writes what both dialects share of a font-table entry.
#pragma once

namespace Quiren::Tarnel::Fonts {
class FontInfo;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class NrxFontWriter {
public:
    NrxFontWriter() = delete;

    // "w:altName" with the alternate name up to its first NUL character; nothing when that is empty.
    static void WriteAltName(const Fonts::FontInfo& fontInfo, NrxXmlBuilder& builder);
};

}  // namespace Quiren::Tarnel::WordML
