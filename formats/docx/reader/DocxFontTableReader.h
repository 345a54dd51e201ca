// Reads the font table part into the document's font table: one entry per "w:font" with its
// alternate name, character set, family, pitch, PANOSE number, signature and embedded font files
// (their obfuscation removed). Entries merge by name, so the first of two equal names wins and the
// second fills what it lacks. A charset that is not hexadecimal, a bad on/off value and a font key
// that is no GUID fail the load; an embedded font whose package entry is missing is skipped with a
// warning.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxFontTableReader {
public:
    DocxFontTableReader() = delete;

    // Font files are read whole (and hashed to share equal ones), once per element that names one,
    // so a table naming a large entry many times could cost far more time and memory than its
    // package holds. Past this many bytes read in one table, further font files are skipped with a
    // warning; real documents embed a few fonts of some megabytes each.
    static constexpr int64_t kMaxFontFileBytes = int64_t{512} << 20;

    // Nothing when the load skips formatting or the main part has no font table.
    static void Read(DocxDocumentReader& reader);

    // Sets the limit for the reads that follow (tests lower it; kMaxFontFileBytes restores it).
    static void SetMaxFontFileBytesForTesting(int64_t value) noexcept;
};

}  // namespace Quiren::Tarnel::Docx
