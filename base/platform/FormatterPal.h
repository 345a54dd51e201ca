// The one place where numbers, booleans and dates become text and back. Operations name their
// culture: files are written and read in the invariant culture ("Inv"), user-facing text (field
// results) in the calling thread's current culture ("Current"). The word-processor pictures go
// through NumberFormatter; everything else follows the standard number conventions.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "base/core/DateTimeOffset.h"
#include "base/core/String.h"
#include "base/platform/CultureInfo.h"
#include "base/platform/IString.h"
#include "base/platform/Nullable.h"

namespace Quiren::Common {

class FormatterPal {
public:
    FormatterPal() = delete;

    // ---- integers to text (invariant) ----
    static String IntToStr(int32_t value);
    static String IntToStr(int64_t value);
    // Zero-padded to at least `width` digits.
    static String IntToStr(int32_t value, int32_t width);
    // Invariant too: integers print the same in every culture.
    static String IntToStrCurrentCulture(int32_t value) { return IntToStr(value); }
    static String IntToStrNoZero(int32_t value);
    static String IntToStrD2(int64_t value);
    static String IntToStrD3(int64_t value);
    static String IntToStrD4(int64_t value);
    static String IntToStrD5(int64_t value);
    static String IntToStrD10(int32_t value);
    static String IntToXml(int32_t value) { return IntToStr(value); }
    static String UIntToXml(uint32_t value);
    static String LongToXml(int64_t value) { return IntToStr(value); }
    // Hexadecimal; negative values as two's complement of the type's width.
    static String IntToStrX(int32_t value) { return IntToStrX(value, 0, false); }
    static String IntToStrXLower(int32_t value) { return IntToStrX(value, 0, true); }
    static String IntToStrX2(int32_t value) { return IntToStrX(value, 2, false); }
    static String IntToStrX2Lower(int32_t value) { return IntToStrX(value, 2, true); }
    static String IntToStrX4(int32_t value) { return IntToStrX(value, 4, false); }
    static String IntToStrX6(int32_t value) { return IntToStrX(value, 6, false); }
    static String IntToStrX8(int32_t value) { return IntToStrX(value, 8, false); }
    static String IntToStrX(int32_t value, int32_t width, bool lower);
    static String Int64ToStrX(int64_t value);

    // ---- floating point to text ----
    // "G15", invariant.
    static String DoubleToStr(double value);
    // Shortest round-trip text in the current culture.
    static String DoubleToStrCurrentCulture(double value);
    // A standard letter or picture in the culture (null: the current one).
    static String DoubleToStr(double value, const String& picture, const CultureInfo* culture);
    static String DoubleToStr(double value, const String& picture) {
        return DoubleToStr(value, picture, nullptr);
    }
    // "G15", or "G17" when that does not read back as the same double. Keeps a "-0".
    static String DoubleToStrRoundtrip(double value);
    static String DoubleToStr11HashesEZero(double value);
    static String DoubleToExponential(double value);
    // n from 0 to 9, else the index-out-of-range error. Rounded to n decimals, ties to even, first.
    static String DoubleToStrNDecimals(double value, int32_t decimals);
    static String DoubleToStr2Decimals(double value) { return DoubleToStrNDecimals(value, 2); }
    static String DoubleToStr9Decimals(double value) { return DoubleToStrNDecimals(value, 9); }
    static String FloatAsDoubleToStrNDecimals(float value, int32_t decimals);
    static String FloatAsDoubleToStr8Decimals(float value) { return FloatAsDoubleToStrNDecimals(value, 8); }
    static String FloatAsDoubleToStr9Decimals(float value) { return FloatAsDoubleToStrNDecimals(value, 9); }
    static String FloatToStrNDecimals(float value, int32_t decimals);
    static String FloatToStr8Decimals(float value) { return FloatToStrNDecimals(value, 8); }
    static String FloatToStr9Decimals(float value) { return FloatToStrNDecimals(value, 9); }
    static String FloatToStr(float value);
    // Drops a leading '-' when no later character is a digit other than '0'.
    static String RemoveZeroSign(const String& text);

    // ---- text to numbers and booleans (nothing is trimmed first) ----
    // NaN when the text does not read.
    static double TryParseDoubleInvariant(const String& text, bool allowThousands = false);
    static double TryParseDoubleCurrent(const String& text, bool allowThousands = false);
    // 0 for unreadable text (and for "NaN").
    static double ParseDouble(const String& text);
    static float TryParseFloatInvariant(const String& text);
    static double TryParseCurrencyCurrent(const String& text);
    static bool IsPositiveIntegerOrZero(const String& text);
    static bool IsInteger(const String& text);
    static NullableInt32 ParseNullableInt(const String& text);
    // -2147483648 (or the smallest long) when the text does not read.
    static int32_t TryParseInt(const String& text);
    static int64_t TryParseLong(const String& text);
    // The longest readable prefix.
    static int32_t TryParseIntPortion(const String& text);
    // These raise the format or overflow error for unreadable text.
    static int32_t ParseInt(const String& text);
    static int64_t ParseInt64(const String& text);
    static int32_t ParseHex(const String& text);
    static int32_t TryParseHex(const String& text);
    static int32_t XmlToInt(const String& text);
    static int32_t XmlToIntAsUnsigned(const String& text);
    static int32_t XmlToShortInt(const String& text);
    static uint32_t XmlToUInt(const String& text);
    static bool ParseBoolTrueFalse(const String& text);
    static bool IsBoolTrueFalse(const String& text);
    static String BoolToTrueFalseLower(bool value) { return value ? String(u"true") : String(u"false"); }

    // ---- data of the current culture ----
    static char16_t GetDecimalSeparatorCurrent();
    static char16_t GetNumberGroupSeparatorCurrent();
    static int32_t GetNumberGroupSizeCurrent();
    static char16_t GetListSeparatorCurrent();
    static String GetCurrencySymbolCurrent();
    static String NormalizeCurrencySymbols(const String& text);

    // ---- word-processor pictures ----
    static String NumberToStrMSWord(double value, const String& picture, int32_t options);
    static Ref<IString> NumberToStrMSWord(double value, const IString* picture, int32_t options,
                                          const IStringBehaviour* behaviour);
    static Ref<IString> NumberToStrMSWordCore(double value, const IString* picture, int32_t options,
                                              const IStringBehaviour* behaviour);
    static Ref<IString> LocalizedFormatToInvariantFormat(const IString* picture,
                                                         const IStringBehaviour* behaviour);
    static String EnsureDigitPlaceholderBeforeGroupSeparator(double value, const String& picture);
    static bool RegionMatches(const IString* picture, int32_t index, std::u16string_view text);
    static String NumberToStrMSWordWithNoFormat(double value, bool isCurrency, bool usesGroupSeparator,
                                                int32_t decimals, bool negativeInParentheses);

    // ---- dates and times ----
    static String DateTimeToXmlExplicitTimezone(DateTime value);
    static String DateTimeToXmlUtc(DateTime value);
    static String DateTimeToXmlNoTimezone(DateTime value);
    static String DateTimeToStrPdfExplicitTimezone(DateTime value);
    static String DateTimeToStr_yyyyMMddHHmmssZ(DateTime value);
    static String DateTimeToStrRfc2822(DateTime value);
    // Each gives the smallest date-time when the text does not read.
    static DateTime XmlToDateTime(const String& text);
    static DateTime XmlToDateTimeExact(const String& text);
    static DateTime XmlToDateTimeIgnoreTimeZone(const String& text);
    static DateTimeOffset TryParseDateTimeOffset(const String& text, const CultureInfo* culture);
    static DateTime TryParseDateTime(const String& text, const CultureInfo* culture, bool keepKind);
    static DateTime TryParseDateTime(const String& text, const DateTimeFormatInfo& data, bool keepKind);
    static DateTime TryParseDateTimeCurrent(const String& text, bool keepKind = false);
    static DateTime TryParseDateTimeInvariant(const String& text, bool keepKind = false,
                                              bool twoDigitYears = true);
    static const DateTimeFormatInfo& GetCurrentDateTimeFormatInfo();
    static const DateTimeFormatInfo& GetCertainDateTimeFormatInfo(const CultureInfo* culture);
    static String GetShortDatePatternCurrent();
    static String GetShortTimePatternCurrent();
    static String GetShortDatePatternForCulture(const CultureInfo* culture);
    static String GetLongTimePatternForCulture(const CultureInfo* culture);
    static String GetTimeSeparatorForCulture(const CultureInfo* culture);
    // A copy whose two-digit years read up to 2029.
    static DateTimeFormatInfo ApplyMsWordTwoDigitYearMax(const DateTimeFormatInfo& data);
};

}  // namespace Quiren::Common
