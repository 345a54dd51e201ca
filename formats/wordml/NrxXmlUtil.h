// Conversions between model values and the text forms of WordprocessingML markup: list-level
// placeholders, hexadecimal numbers and bytes, colours, version numbers, base64 attributes, shape
// identifiers, border names and universal-measure units. Bad text gives the documented fallback
// (0, the smallest 32-bit integer, the empty colour, null) unless a function names its error.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/String.h"
#include "drawing/DrColor.h"
#include "formats/wordml/NrxUnit.h"

namespace Quiren::Tarnel {
class AttrCollection;
}
namespace Quiren::Tarnel::Revisions {
class ParagraphNumberRevision;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlUtil {
public:
    NrxXmlUtil() = delete;

    // Number formats: the model keeps level placeholders as U+0000-U+0008, markup as %1-%9.
    [[nodiscard]] static String ListLevelToXml(int32_t levelIndex);
    [[nodiscard]] static String NumberFormatToXml(const String& format);
    [[nodiscard]] static String XmlToListLevel(const String& text);
    // The "original" text of a numbering change: per placeholder "%n:value:style:", then its
    // literal. Placeholders beyond the recorded values end the text.
    [[nodiscard]] static String GetOriginal(Revisions::ParagraphNumberRevision& revision);
    // Decimal integers joined by ","; an empty array gives "".
    [[nodiscard]] static String IntArrayToXml(const Array<int32_t>& values);

    // Hexadecimal, upper case on output.
    [[nodiscard]] static String IntToHex(int32_t value);
    // The little-endian 32-bit value at the offset, most significant byte first; the four bytes
    // must lie inside the array (the argument-out-of-range error otherwise).
    [[nodiscard]] static String IntToHex(const Array<uint8_t>& bytes, int32_t offset);
    // White space around is allowed; other text raises the format error.
    [[nodiscard]] static int32_t HexToInt(const String& text);
    // The smallest 32-bit integer when the text does not read.
    [[nodiscard]] static int32_t TryHexToInt(const String& text);
    // Only the last eight characters count.
    [[nodiscard]] static int32_t Hex8ToInt(const String& text);
    // Pairs of hex digits (other characters skipped), cut or zero-padded to `length` bytes.
    [[nodiscard]] static Array<uint8_t> HexToBytes(const String& text, int32_t length);
    // Big-endian hex text stored backwards from position + pairs - 1 down to position. A range
    // outside the array raises the argument-out-of-range error before anything is written.
    static void HexToBytesReversed(const String& text, Array<uint8_t>& bytes, int32_t position);

    // Colours: "auto" is the empty colour.
    [[nodiscard]] static String ColorToXml(Quiren::Drawing::DrColor color);
    [[nodiscard]] static Quiren::Drawing::DrColor XmlToColor(const String& text);
    [[nodiscard]] static bool IsHexColorString(const String& text);
    [[nodiscard]] static Quiren::Drawing::DrColor HexColorStringToColor(const String& text);

    // Versions are major << 16 | minor; written "12.0005".
    [[nodiscard]] static String VersionNumberToXml(int32_t version);
    [[nodiscard]] static int32_t XmlToVersionNumber(const String& text);

    // Base64 in lines of 76 characters, each ended by a line feed.
    [[nodiscard]] static String BytesToBase64Attribute(const Array<uint8_t>& bytes);
    // The numeric tail of a shape id ("_x0000_s1026" gives 1026); the smallest 32-bit integer when
    // there is none.
    [[nodiscard]] static int32_t TryParseId(const String& text);
    // "_x0000_i0005" for inline shape 5, "_x0000_s0005" for a floating one.
    [[nodiscard]] static String GetShapeId(int32_t id, bool isInline);
    [[nodiscard]] static bool IsOnOffValue(const String& text);
    // Sets a font-name attribute from markup: a font name, or with `isTheme` a theme-font token
    // (an unknown token keeps a direct value, else makes the inherited one direct). An empty text
    // changes nothing.
    static void SetFontNameIfHasChars(AttrCollection& attrs, int32_t key, const String& text, bool isTheme);
    // Cell border attribute key; an unknown name raises InvalidOperationException.
    [[nodiscard]] static int32_t BorderNameToCellAttr(const String& name);
    // The same, or -1 for a name that is no cell border.
    [[nodiscard]] static int32_t TryBorderNameToCellAttr(const String& name);

    // Units per point; `None` and unknown values raise InvalidOperationException "Unsupported units.".
    [[nodiscard]] static double NrxUnitToMultiplier(NrxUnit unit);
    [[nodiscard]] static double ConvertMeasure(double value, NrxUnit from, NrxUnit to);
};

}  // namespace Quiren::Tarnel::WordML
