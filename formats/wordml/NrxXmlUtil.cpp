#include "formats/wordml/NrxXmlUtil.h"

#include "base/core/Exceptions.h"
#include "base/core/StringBuilder.h"
#include "base/platform/FormatterPal.h"
#include "base/util/StringUtil.h"
#include "base/xml/Base64Splitter.h"
#include "drawing/DrKnownColors.h"
#include "formats/wordml/NrxRunEnum.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/ComplexFontName.h"
#include "model/revisions/records/ParagraphNumberRevision.h"
#include "model/tables/properties/CellPr.h"

namespace Quiren::Tarnel::WordML {

using Common::FormatterPal;
using Quiren::Drawing::DrColor;

namespace {

constexpr char16_t kLastLevelPlaceholder = 8;

}  // namespace

String NrxXmlUtil::ListLevelToXml(int32_t levelIndex) {
    return String(u"%") + FormatterPal::IntToStr(levelIndex + 1);
}

String NrxXmlUtil::NumberFormatToXml(const String& format) {
    if (format.IsNull())
        return format;
    StringBuilder builder;
    for (char16_t c : format.View()) {
        if (c <= kLastLevelPlaceholder)
            builder.Append(ListLevelToXml(c));
        else
            builder.Append(c);
    }
    return builder.ToString();
}

String NrxXmlUtil::XmlToListLevel(const String& text) {
    if (text.IsNull())
        return text;
    String result = text;
    for (char16_t level = 0; level <= kLastLevelPlaceholder; ++level) {
        char16_t placeholder[1] = {level};
        result = result.Replace(ListLevelToXml(level).View(), std::u16string_view(placeholder, 1));
    }
    return result;
}

String NrxXmlUtil::GetOriginal(Revisions::ParagraphNumberRevision& revision) {
    const String& format = revision.NumberFormat();
    const Array<int32_t>& values = revision.NumberValues();
    const Array<int32_t>& styles = revision.NumberStyles();
    StringBuilder builder;
    int32_t entry = 0;
    // A format with more placeholders than recorded entries stops at the last entry instead of
    // reading past the lists.
    for (int32_t position = 0;
         position < format.Length() && entry < values.Length() && entry < styles.Length(); ++entry) {
        builder.Append(ListLevelToXml(format[position++]));
        builder.Append(u':');
        builder.Append(FormatterPal::IntToStr(values[entry]));
        builder.Append(u':');
        builder.Append(FormatterPal::IntToStr(styles[entry]));
        builder.Append(u':');
        if (position < format.Length() && format[position] > kLastLevelPlaceholder)
            builder.Append(format[position++]);
    }
    return builder.ToString();
}

String NrxXmlUtil::IntArrayToXml(const Array<int32_t>& values) {
    StringBuilder builder;
    for (int32_t i = 0; i < values.Length(); ++i) {
        if (i > 0)
            builder.Append(u',');
        builder.Append(FormatterPal::IntToStr(values[i]));
    }
    return builder.ToString();
}

String NrxXmlUtil::IntToHex(int32_t value) {
    return FormatterPal::IntToStrX8(value);
}

String NrxXmlUtil::IntToHex(const Array<uint8_t>& bytes, int32_t offset) {
    if (offset < 0 || offset > bytes.Length() - 4)
        throw ArgumentOutOfRangeException(u"offset");
    uint32_t value = bytes[offset] | (bytes[offset + 1] << 8) | (bytes[offset + 2] << 16) |
                     (static_cast<uint32_t>(bytes[offset + 3]) << 24);
    return IntToHex(static_cast<int32_t>(value));
}

int32_t NrxXmlUtil::HexToInt(const String& text) {
    return FormatterPal::ParseHex(text.IsNull() ? text : text.Trim());
}

int32_t NrxXmlUtil::TryHexToInt(const String& text) {
    return FormatterPal::TryParseHex(text.IsNull() ? text : text.Trim());
}

int32_t NrxXmlUtil::Hex8ToInt(const String& text) {
    if (!text.IsNull() && text.Length() > 8)
        return HexToInt(text.Substring(text.Length() - 8));
    return HexToInt(text);
}

Array<uint8_t> NrxXmlUtil::HexToBytes(const String& text, int32_t length) {
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    Array<uint8_t> bytes(length);
    int32_t count = 0;
    int32_t high = -1;
    for (int32_t i = 0; !text.IsNull() && i < text.Length() && count < length; ++i) {
        if (!StringUtil::IsHexDigit(text[i]))
            continue;
        int32_t digit = StringUtil::HexCharToDigit(text[i]);
        if (high < 0) {
            high = digit;
            continue;
        }
        bytes[count++] = static_cast<uint8_t>(high << 4 | digit);
        high = -1;
    }
    return bytes;
}

void NrxXmlUtil::HexToBytesReversed(const String& text, Array<uint8_t>& bytes, int32_t position) {
    int32_t pairs = text.IsNull() ? 0 : text.Length() / 2;
    // Checked before writing: an odd or long text from a file must not run past the array.
    if (position < 0 || position > bytes.Length() - pairs)
        throw ArgumentOutOfRangeException(u"position");
    for (int32_t i = 0; i < pairs; ++i)
        bytes[position + pairs - 1 - i] =
            static_cast<uint8_t>(FormatterPal::ParseHex(text.Substring(i * 2, 2)));
}

String NrxXmlUtil::ColorToXml(DrColor color) {
    if (color.IsEmpty())
        return u"auto";
    return FormatterPal::IntToStrX6(color.ToArgb() & 0xFFFFFF);
}

DrColor NrxXmlUtil::XmlToColor(const String& text) {
    if (text.IsNull())
        return DrColor::Empty();
    String lower = text.ToLowerInvariant();
    if (lower == u"auto")
        return DrColor::Empty();
    int32_t start = 0;
    int32_t end = lower.Length();
    while (start < end && lower[start] == u'#')
        ++start;
    while (end > start && lower[end - 1] == u'#')
        --end;
    String trimmed = lower.Substring(start, end - start);
    if (IsHexColorString(trimmed))
        return HexColorStringToColor(trimmed);
    return Quiren::Drawing::DrKnownColors::FromName(trimmed);
}

bool NrxXmlUtil::IsHexColorString(const String& text) {
    if (text.IsNull() || text.Length() != 6)
        return false;
    for (char16_t c : text.View()) {
        if (!StringUtil::IsHexDigit(c))
            return false;
    }
    return true;
}

DrColor NrxXmlUtil::HexColorStringToColor(const String& text) {
    int32_t value = HexToInt(text);
    return DrColor::FromArgb(255, (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

String NrxXmlUtil::VersionNumberToXml(int32_t version) {
    uint32_t bits = static_cast<uint32_t>(version);
    return FormatterPal::IntToStr(static_cast<int32_t>(bits >> 16)) + String(u".") +
           FormatterPal::IntToStr(static_cast<int32_t>(bits & 0xFFFF), 4);
}

int32_t NrxXmlUtil::XmlToVersionNumber(const String& text) {
    if (text.IsEmpty())
        return 0;
    int32_t dot = text.IndexOf(u'.');
    String majorText = dot < 0 ? text : text.Substring(0, dot);
    auto major = static_cast<uint32_t>(FormatterPal::XmlToInt(majorText));
    uint32_t result = major << 16;
    if (dot >= 0) {
        String rest = text.Substring(dot + 1);
        int32_t next = rest.IndexOf(u'.');
        result |= static_cast<uint32_t>(FormatterPal::XmlToInt(next < 0 ? rest : rest.Substring(0, next)));
    }
    return static_cast<int32_t>(result);
}

String NrxXmlUtil::BytesToBase64Attribute(const Array<uint8_t>& bytes) {
    return Xml::Base64Splitter::Convert(bytes, u"\n");
}

int32_t NrxXmlUtil::TryParseId(const String& text) {
    constexpr int32_t kNone = INT32_MIN;
    if (text.IsEmpty())
        return kNone;
    int32_t start = text.Length();
    while (start > 0 && ((text[start - 1] >= u'0' && text[start - 1] <= u'9') || text[start - 1] == u'.'))
        --start;
    int64_t value = 0;
    int32_t digits = 0;
    for (int32_t i = start; i < text.Length() && text[i] >= u'0' && text[i] <= u'9'; ++i, ++digits) {
        value = value * 10 + (text[i] - u'0');
        if (value > INT32_MAX)
            return kNone;
    }
    return digits == 0 ? kNone : static_cast<int32_t>(value);
}

String NrxXmlUtil::GetShapeId(int32_t id, bool isInline) {
    return String(u"_x0000_") + (isInline ? u'i' : u's') + FormatterPal::IntToStr(id, 4);
}

bool NrxXmlUtil::IsOnOffValue(const String& text) {
    static constexpr std::u16string_view kValues[] = {u"on",  u"1", u"true",  u"t",
                                                      u"off", u"0", u"false", u"f"};
    if (text.IsNull())
        return false;
    for (auto value : kValues) {
        if (text.View() == value)
            return true;
    }
    return false;
}

void NrxXmlUtil::SetFontNameIfHasChars(AttrCollection& attrs, int32_t key, const String& text, bool isTheme) {
    if (text.IsEmpty())
        return;
    if (!isTheme) {
        attrs.SetAttr(key, AttrValue::FromObject(ComplexFontName::FromName(text)));
        return;
    }
    Themes::ThemeFontCore core = NrxRunEnum::XmlToThemeFont(text);
    if (core != Themes::ThemeFontCore::None) {
        attrs.SetAttr(key, AttrValue::FromObject(ComplexFontName::FromTheme(core)));
        return;
    }
    if (attrs.ContainsKey(key))
        return;
    attrs.SetAttr(key, attrs.FetchInheritedAttr(key));
}

int32_t NrxXmlUtil::TryBorderNameToCellAttr(const String& name) {
    struct Row {
        std::u16string_view name;
        int32_t key;
    };
    static constexpr Row kRows[] = {
        {u"top", Tables::CellPr::kBorderTop},
        {u"left", Tables::CellPr::kBorderLeft},
        {u"start", Tables::CellPr::kBorderLeft},
        {u"bottom", Tables::CellPr::kBorderBottom},
        {u"right", Tables::CellPr::kBorderRight},
        {u"end", Tables::CellPr::kBorderRight},
        {u"tl2br", Tables::CellPr::kBorderDiagonalDown},
        {u"tr2bl", Tables::CellPr::kBorderDiagonalUp},
        {u"insideH", Tables::CellPr::kBorderHorizontal},
        {u"insideV", Tables::CellPr::kBorderVertical},
    };
    for (const Row& row : kRows) {
        if (!name.IsNull() && name.View() == row.name)
            return row.key;
    }
    return -1;
}

int32_t NrxXmlUtil::BorderNameToCellAttr(const String& name) {
    const int32_t key = TryBorderNameToCellAttr(name);
    if (key < 0)
        throw InvalidOperationException(u"Invalid border name.");
    return key;
}

double NrxXmlUtil::NrxUnitToMultiplier(NrxUnit unit) {
    switch (unit) {
        case NrxUnit::Pica:
            return 1.0 / 12;
        case NrxUnit::Point:
            return 1;
        case NrxUnit::Inch:
            return 1.0 / 72;
        case NrxUnit::Millimeter:
            return 25.4 / 72;
        case NrxUnit::Centimeter:
            return 2.54 / 72;
        case NrxUnit::HalfPoint:
            return 2;
        case NrxUnit::Twip:
            return 20;
        case NrxUnit::HundredthOfPoint:
            return 100;
        case NrxUnit::Emu:
            return 12700;
        default:
            throw InvalidOperationException(u"Unsupported units.");
    }
}

double NrxXmlUtil::ConvertMeasure(double value, NrxUnit from, NrxUnit to) {
    if (from == to)
        return value;
    return value / NrxUnitToMultiplier(from) * NrxUnitToMultiplier(to);
}

}  // namespace Quiren::Tarnel::WordML
