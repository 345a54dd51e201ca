#include "base/platform/FormatterPal.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/NumberFormatter.h"
#include "base/platform/NumberFormattingOptions.h"
#include "base/platform/NumberParser.h"
#include "base/platform/StandardNumberFormat.h"
#include "base/platform/SystemPal.h"
#include "base/platform/SystemStringAdapter.h"
#include "base/platform/SystemStringBehaviour.h"
#include "base/util/MathUtil.h"

namespace Quiren::Common {
namespace {

const NumberFormatInfo& Inv() {
    return CultureInfo::InvariantCulture()->NumberFormat();
}
const NumberFormatInfo& Cur() {
    return SystemPal::GetCurrentCulture()->NumberFormat();
}

String Decimal(int64_t value, int32_t width) {
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[24];
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    std::u16string out;
    if (value < 0)
        out.append(Inv().NegativeSign.View());
    int32_t count = static_cast<int32_t>(end - digits);
    if (width > count)
        out.append(static_cast<size_t>(width - count), u'0');
    out.append(digits, end);
    return String(out);
}

String Hex(uint64_t bits, int32_t width, bool lower) {
    char digits[20];
    char* end = std::to_chars(digits, digits + sizeof digits, bits, 16).ptr;
    std::u16string out;
    int32_t count = static_cast<int32_t>(end - digits);
    if (width > count)
        out.append(static_cast<size_t>(width - count), u'0');
    for (char* p = digits; p < end; ++p)
        out.push_back(static_cast<char16_t>(lower ? *p : std::toupper(*p)));
    return String(out);
}

// The decimal pictures "0.", "0.#", ... "0.#########".
const String& DecimalPicture(int32_t decimals) {
    static const String pictures[] = {u"0.",      u"0.#",      u"0.##",      u"0.###",      u"0.####",
                                      u"0.#####", u"0.######", u"0.#######", u"0.########", u"0.#########"};
    if (decimals < 0 || decimals > 9)
        throw IndexOutOfRangeException();
    return pictures[decimals];
}

String Std(double value, std::u16string_view picture, const NumberFormatInfo& info,
           int32_t significant = 15) {
    return String(StandardNumberFormat::Format(value, picture, info, significant));
}

bool ReadInteger(const String& text, int64_t min, int64_t max, int64_t& result) {
    return !text.IsNull() && NumberParser::TryParseInteger(text.View(), Inv(), min, max, result);
}

// The format error for text that is no number, the overflow error for a number out of range.
[[noreturn]] void ThrowUnreadable(const String& text, const String& overflowText) {
    int64_t wide = 0;
    if (ReadInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), wide))
        throw OverflowException(overflowText);
    double value = 0;
    if (!text.IsNull() && !text.IsEmpty()) {
        bool digitsOnly = true;
        for (char16_t c : text.Trim().View())
            digitsOnly = digitsOnly && ((c >= u'0' && c <= u'9') || c == u'-' || c == u'+');
        if (digitsOnly && NumberParser::TryParseDouble(text.View(), Inv(), false, value))
            throw OverflowException(overflowText);
    }
    throw FormatException(u"Input string was not in a correct format.");
}

}  // namespace

String FormatterPal::IntToStr(int32_t value) {
    return Decimal(value, 0);
}
String FormatterPal::IntToStr(int64_t value) {
    return Decimal(value, 0);
}
String FormatterPal::IntToStr(int32_t value, int32_t width) {
    return Decimal(value, width);
}
String FormatterPal::IntToStrNoZero(int32_t value) {
    return value == 0 ? String(u"") : IntToStr(value);
}
String FormatterPal::IntToStrD2(int64_t value) {
    return Decimal(value, 2);
}
String FormatterPal::IntToStrD3(int64_t value) {
    return Decimal(value, 3);
}
String FormatterPal::IntToStrD4(int64_t value) {
    return Decimal(value, 4);
}
String FormatterPal::IntToStrD5(int64_t value) {
    return Decimal(value, 5);
}
String FormatterPal::IntToStrD10(int32_t value) {
    return Decimal(value, 10);
}
String FormatterPal::UIntToXml(uint32_t value) {
    return Decimal(value, 0);
}
String FormatterPal::IntToStrX(int32_t value, int32_t width, bool lower) {
    return Hex(static_cast<uint32_t>(value), width, lower);
}
String FormatterPal::Int64ToStrX(int64_t value) {
    return Hex(static_cast<uint64_t>(value), 0, false);
}

String FormatterPal::DoubleToStr(double value) {
    return RemoveZeroSign(String(StandardNumberFormat::General(value, 15, Inv())));
}

String FormatterPal::DoubleToStrCurrentCulture(double value) {
    return RemoveZeroSign(String(StandardNumberFormat::RoundTrip(value, false, Cur())));
}

String FormatterPal::DoubleToStr(double value, const String& picture, const CultureInfo* culture) {
    const NumberFormatInfo& info = culture ? culture->NumberFormat() : Cur();
    return RemoveZeroSign(Std(value, picture.View(), info));
}

String FormatterPal::DoubleToStrRoundtrip(double value) {
    String text(StandardNumberFormat::General(value, 15, Inv()));
    double back = 0;
    if (NumberParser::TryParseDouble(text.View(), Inv(), false, back) && back == value)
        return text;
    return String(StandardNumberFormat::General(value, 17, Inv()));
}

String FormatterPal::DoubleToStr11HashesEZero(double value) {
    return RemoveZeroSign(Std(value, u"###########e0", Inv()));
}
String FormatterPal::DoubleToExponential(double value) {
    return RemoveZeroSign(Std(value, u"0.#E+0", Inv()));
}

String FormatterPal::DoubleToStrNDecimals(double value, int32_t decimals) {
    const String& picture = DecimalPicture(decimals);
    // Rounded from the exact binary value with ties to even (2.345 lies below the tie and gives
    // 2.34; 0.125 is a tie and gives 0.12), then read back.
    if (std::isfinite(value) && std::fabs(value) < 1e16) {
        char text[64];
        std::to_chars_result r =
            std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
        std::from_chars(text, r.ptr, value);
    }
    return RemoveZeroSign(Std(value, picture.View(), Inv()));
}

String FormatterPal::FloatAsDoubleToStrNDecimals(float value, int32_t decimals) {
    return RemoveZeroSign(Std(value, DecimalPicture(decimals).View(), Inv()));
}

String FormatterPal::FloatToStrNDecimals(float value, int32_t decimals) {
    return RemoveZeroSign(Std(value, DecimalPicture(decimals).View(), Inv(), 7));
}

String FormatterPal::FloatToStr(float value) {
    return RemoveZeroSign(String(StandardNumberFormat::RoundTrip(value, true, Inv())));
}

String FormatterPal::RemoveZeroSign(const String& text) {
    if (text.IsEmpty() || text[0] != u'-')
        return text;
    for (char16_t c : text.View().substr(1))
        if (c >= u'1' && c <= u'9')
            return text;
    return text.Substring(1);
}

namespace {
double TryParseDoubleIn(const String& text, const NumberFormatInfo& info, bool allowThousands) {
    double value = 0;
    if (text.IsNull() || !NumberParser::TryParseDouble(text.View(), info, allowThousands, value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}
}  // namespace

double FormatterPal::TryParseDoubleInvariant(const String& text, bool allowThousands) {
    return TryParseDoubleIn(text, Inv(), allowThousands);
}

double FormatterPal::TryParseDoubleCurrent(const String& text, bool allowThousands) {
    return TryParseDoubleIn(text, Cur(), allowThousands);
}

double FormatterPal::ParseDouble(const String& text) {
    double value = TryParseDoubleInvariant(text);
    return std::isnan(value) ? 0 : value;
}

float FormatterPal::TryParseFloatInvariant(const String& text) {
    double value = TryParseDoubleInvariant(text);
    // Beyond the float range does not read.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max())
        return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(value);
}

double FormatterPal::TryParseCurrencyCurrent(const String& text) {
    double value = 0;
    if (text.IsNull() || !NumberParser::TryParseCurrency(text.View(), Cur(), value))
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

bool FormatterPal::IsPositiveIntegerOrZero(const String& text) {
    uint64_t value = 0;
    return !text.IsNull() &&
           NumberParser::TryParseDigits(text.View(), std::numeric_limits<int32_t>::max(), value);
}

bool FormatterPal::IsInteger(const String& text) {
    if (text.IsNull())
        return false;
    std::u16string_view s = text.Trim().View();
    if (!s.empty() && (s[0] == u'-' || s[0] == u'+'))
        s.remove_prefix(1);
    if (s.empty())
        return false;
    for (char16_t c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

NullableInt32 FormatterPal::ParseNullableInt(const String& text) {
    int64_t value = 0;
    if (!ReadInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value))
        return {};
    return NullableInt32(static_cast<int32_t>(value));
}

int32_t FormatterPal::TryParseInt(const String& text) {
    return ParseNullableInt(text).GetValueOrDefault(std::numeric_limits<int32_t>::min());
}

int64_t FormatterPal::TryParseLong(const String& text) {
    int64_t value = 0;
    if (!ReadInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), value))
        return std::numeric_limits<int64_t>::min();
    return value;
}

int32_t FormatterPal::TryParseIntPortion(const String& text) {
    for (int32_t length = text.Length(); length >= 1; --length) {
        NullableInt32 value = ParseNullableInt(text.Substring(0, length));
        if (value.HasValue())
            return value.GetValueOrDefault();
    }
    return std::numeric_limits<int32_t>::min();
}

int32_t FormatterPal::ParseInt(const String& text) {
    int64_t value = 0;
    if (!ReadInteger(text, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), value)) {
        if (text.IsNull())
            throw ArgumentNullException(u"s");
        ThrowUnreadable(text, u"Value was either too large or too small for an Int32.");
    }
    return static_cast<int32_t>(value);
}

int64_t FormatterPal::ParseInt64(const String& text) {
    int64_t value = 0;
    if (!ReadInteger(text, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max(), value)) {
        if (text.IsNull())
            throw ArgumentNullException(u"s");
        ThrowUnreadable(text, u"Value was either too large or too small for an Int64.");
    }
    return value;
}

int32_t FormatterPal::ParseHex(const String& text) {
    if (text.IsNull())
        throw ArgumentNullException(u"s");
    uint64_t bits = 0;
    if (!NumberParser::TryParseHex(text.View(), 32, bits))
        throw FormatException(u"Input string was not in a correct format.");
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

int32_t FormatterPal::TryParseHex(const String& text) {
    uint64_t bits = 0;
    if (text.IsNull() || !NumberParser::TryParseHex(text.View(), 32, bits))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(static_cast<uint32_t>(bits));
}

int32_t FormatterPal::XmlToInt(const String& text) {
    return static_cast<int32_t>(static_cast<uint32_t>(MathUtil::CastDoubleToInt(ParseDouble(text))));
}

int32_t FormatterPal::XmlToIntAsUnsigned(const String& text) {
    return XmlToInt(text) & 0xFFFF;
}

int32_t FormatterPal::XmlToShortInt(const String& text) {
    return MathUtil::DoubleToShort(ParseDouble(text));
}

uint32_t FormatterPal::XmlToUInt(const String& text) {
    if (text.IsNull())
        throw ArgumentNullException(u"s");
    int64_t value = 0;
    if (!NumberParser::TryParseInteger(text.View(), Cur(), 0, std::numeric_limits<uint32_t>::max(), value))
        ThrowUnreadable(text, u"Value was either too large or too small for a UInt32.");
    return static_cast<uint32_t>(value);
}

bool FormatterPal::ParseBoolTrueFalse(const String& text) {
    if (text.IsNull())
        throw ArgumentNullException(u"value");
    String trimmed = text.Trim();
    if (trimmed.EqualsIgnoreCase(u"True"))
        return true;
    if (trimmed.EqualsIgnoreCase(u"False"))
        return false;
    throw FormatException(Format(u"String '{0}' was not recognized as a valid Boolean.", text));
}

bool FormatterPal::IsBoolTrueFalse(const String& text) {
    if (text.IsNull())
        return false;
    String trimmed = text.Trim();
    return trimmed.EqualsIgnoreCase(u"True") || trimmed.EqualsIgnoreCase(u"False");
}

char16_t FormatterPal::GetDecimalSeparatorCurrent() {
    const String& s = Cur().NumberDecimalSeparator;
    return s.IsEmpty() ? u'.' : s[0];
}

char16_t FormatterPal::GetNumberGroupSeparatorCurrent() {
    const String& s = Cur().NumberGroupSeparator;
    return s.IsEmpty() ? u',' : s[0];
}

int32_t FormatterPal::GetNumberGroupSizeCurrent() {
    const std::vector<int32_t>& sizes = Cur().NumberGroupSizes;
    return sizes.empty() ? 0 : sizes[0];
}

char16_t FormatterPal::GetListSeparatorCurrent() {
    const String& s = SystemPal::GetCurrentCulture()->ListSeparator();
    return s.IsEmpty() ? u',' : s[0];
}

String FormatterPal::GetCurrencySymbolCurrent() {
    return Cur().CurrencySymbol;
}

String FormatterPal::NormalizeCurrencySymbols(const String& text) {
    if (SystemPal::GetCurrentCultureName() != u"fr-CH")
        return text;
    String result = text;
    for (std::u16string_view symbol : {std::u16string_view(u"SFr."), std::u16string_view(u"fr.")}) {
        if (result.Contains(symbol))
            result = Format(u"{0} {1}", result.Replace(symbol, u""), u"CHF");
    }
    return result.Replace(u"'", u"");
}

String FormatterPal::NumberToStrMSWord(double value, const String& picture, int32_t options) {
    Ref<SystemStringAdapter> adapter = SystemStringAdapter::Create(picture);
    return NumberToStrMSWord(value, adapter.Get(), options, SystemStringBehaviour::Instance())
        ->ToSystemString();
}

Ref<IString> FormatterPal::NumberToStrMSWord(double value, const IString* picture, int32_t options,
                                             const IStringBehaviour* behaviour) {
    Ref<IString> invariant = NumberFormattingOptionsUtil::HasFormatIsInInvariantCulture(options)
                                 ? picture->Replace(u"\\", u"\\\\")
                                 : LocalizedFormatToInvariantFormat(picture, behaviour);
    return NumberToStrMSWordCore(value, invariant.Get(), options, behaviour);
}

Ref<IString> FormatterPal::NumberToStrMSWordCore(double value, const IString* picture, int32_t options,
                                                 const IStringBehaviour* behaviour) {
    Ref<IString> effective(const_cast<IString*>(picture));
    if (!NumberFormattingOptionsUtil::HasIsMultiplyPercent(options) && picture->IndexOf(u"%") >= 0 &&
        picture->IndexOf(u"'%'") < 0)
        effective = picture->Replace(u"%", u"'%'");
    if (NumberFormattingOptionsUtil::HasLegacyNumberFormat(options)) {
        String plain = EnsureDigitPlaceholderBeforeGroupSeparator(value, effective->ToSystemString());
        String text = RemoveZeroSign(Std(value, plain.View(), Cur()));
        Ref<IStringBuilder> builder = behaviour->CreateBuilder();
        builder->Append(text.View(), nullptr);
        return builder->ToIString();
    }
    return NumberFormatter::NumberToString(effective.Get(), value, SystemPal::GetCurrentCulture(), options,
                                           behaviour);
}

bool FormatterPal::RegionMatches(const IString* picture, int32_t index, std::u16string_view text) {
    if (text.empty() || index < 0 || index > picture->Length() - static_cast<int32_t>(text.size()))
        return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (picture->Item(index + static_cast<int32_t>(i))->ToSystemChar() != text[i])
            return false;
    return true;
}

Ref<IString> FormatterPal::LocalizedFormatToInvariantFormat(const IString* picture,
                                                            const IStringBehaviour* behaviour) {
    const NumberFormatInfo& info = Cur();
    Ref<IStringBuilder> builder = behaviour->CreateBuilder(picture->Length());
    for (int32_t i = 0, n = picture->Length(); i < n;) {
        IChar* source = picture->Item(i);
        char16_t c = source->ToSystemChar();
        auto replace = [&](const String& symbol, char16_t with) {
            // The first unit decides most positions without walking the symbol.
            if (symbol.IsEmpty() || symbol[0] != c || !RegionMatches(picture, i, symbol.View()))
                return false;
            builder->Append(with, source);
            i += symbol.Length();
            return true;
        };
        if (replace(info.NumberDecimalSeparator, u'.') || replace(info.NumberGroupSeparator, u',') ||
            replace(info.PercentSymbol, u'%') || replace(info.PerMilleSymbol, u'\u2030'))
            continue;
        if (c == u',' || c == u'.' || c == u'\\')
            builder->Append(u'\\', source);
        builder->Append(source);
        ++i;
    }
    Ref<IString> result = builder->ToIString();
    String plain = result->ToSystemString();
    int32_t apostrophes = 0;
    for (int32_t i = 0; i < plain.Length(); ++i)
        if (plain[i] == u'\'' && (i == 0 || plain[i - 1] != u'\\'))
            ++apostrophes;
    // An apostrophe used as a thousands separator in a culture whose group separator differs.
    if (apostrophes % 2 == 1)
        result = result->Replace(u"#'##", u"#,##");
    return result;
}

String FormatterPal::EnsureDigitPlaceholderBeforeGroupSeparator(double value, const String& picture) {
    if (std::fabs(value) < 1000)
        return picture;
    std::u16string out;
    bool quoted = false, seenDigit = false;
    for (char16_t c : picture.View()) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (c == u';' && !quoted) {
            seenDigit = false;
        } else if (!quoted && (c == u'#' || c == u'0' || c == u'x')) {
            seenDigit = true;
        } else if (!quoted && c == u',' && !seenDigit) {
            out.push_back(u'#');
            seenDigit = true;
        }
        out.push_back(c);
    }
    return String(out);
}

String FormatterPal::NumberToStrMSWordWithNoFormat(double value, bool isCurrency, bool usesGroupSeparator,
                                                   int32_t decimals, bool negativeInParentheses) {
    int32_t places = std::clamp(decimals, 0, 15);
    double scale = std::pow(10.0, places);
    if (std::isfinite(value * scale))
        value = std::round(value * scale) / scale;
    const NumberFormatInfo& info = Cur();
    std::u16string picture;
    if (isCurrency) {
        picture = info.CurrencyDecimalDigits >= decimals ? u"c" : (u"c" + Decimal(decimals, 0).ToU16String());
    } else {
        picture = usesGroupSeparator ? u"#,##0." : u"0.";
        bool zeroInteger = std::trunc(value) == 0;
        for (int32_t i = 0; i < decimals; ++i)
            picture.push_back(i == 0 && zeroInteger ? u'0' : u'#');
    }
    bool parentheses = negativeInParentheses && value < 0;
    if (parentheses)
        value = -value;
    String text = RemoveZeroSign(Std(value, picture, info));
    if (parentheses)
        text = Format(u"({0})", text);
    if (isCurrency && !usesGroupSeparator && !info.CurrencyGroupSeparator.IsEmpty())
        text = text.Replace(info.CurrencyGroupSeparator.View(), u"");
    return text;
}

}  // namespace Quiren::Common
