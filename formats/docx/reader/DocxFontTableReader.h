// Reads the font table part into the document's font table: one entry per "w:font" with its
// alternate name, character set, family, pitch, PANOSE number, signature and embedded font files
// (their obfuscation removed). Entries merge by name, so the first of two equal names wins and the
// second fills what it lacks. A charset that is not hexadecimal, a bad on/off value and a font key
// that is no GUID fail the load; an embedded font whose package entry is missing is skipped with a
// warning.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxFontTableReader {
public:
    DocxFontTableReader() = delete;

    // Nothing when the load skips formatting or the main part has no font table.
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
