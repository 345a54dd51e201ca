// Reads Office Math markup ("oMathPara", "oMath" and the constructs inside them) into nested
// Office Math nodes through an INrxMathReader. Each element reader reads up to its own end tag;
// children it does not know are skipped with the XML reader's warning, and values a map does not
// know take the map's default. Nesting counts against the document reader's depth limit, and a
// matrix never gets more than kMaxMatrixColumns column entries.
//
// Text that was written as UTF-8 and read back in a Windows code page is repaired where the
// markup holds characters, and math runs tell the load which code page that was.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Math {
class MathLineBreak;
}

namespace Quiren::Tarnel::WordML {

class INrxMathReader;
class NrxDocumentReaderBase;
class NrxXmlReader;

class NrxMathReaderUtil {
public:
    NrxMathReaderUtil() = delete;

    // No matrix the markup describes needs more column entries than one entry's largest count; a
    // hostile row of a million cells must not make a million entries.
    static constexpr int32_t kMaxMatrixColumns = 255;

    // The reader stands on the start tag ("oMathPara" / "oMath"); it ends on the end tag, or on
    // the element itself when it is empty.
    static void ReadOMathPara(INrxMathReader& reader);
    static void ReadOMath(INrxMathReader& reader);
    // The reader stands on "brk": "alnAt" as the alignment (0 when missing or empty). The content
    // is not read.
    [[nodiscard]] static Ref<Math::MathLineBreak> ReadMathLineBreak(NrxXmlReader& xml);
    // For a text of two or more characters, lets the repair below note which code page the
    // document's mis-decoded text uses; the text itself is left alone.
    static void TryDetectEncoding(const String& text, NrxDocumentReaderBase& documentReader);
    // The characters meant by UTF-8 bytes that were decoded in a Windows code page: the first of
    // the candidate pages (the detected one first) whose encoding and UTF-8 decoding both succeed
    // gives the result; the text unchanged when none does. The first success becomes the detected
    // code page; a later one replaces it only with `accentCheck` and an accent as first character.
    [[nodiscard]] static String RepairCharacters(const String& text, bool accentCheck,
                                                 NrxDocumentReaderBase& documentReader);
};

}  // namespace Quiren::Tarnel::WordML
