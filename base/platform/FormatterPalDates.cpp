// The date and time half of FormatterPal.
#include <algorithm>
#include <string>

#include "base/platform/DateTimeParser.h"
#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"

namespace Quiren::Common {
namespace {

void AppendDigits(std::u16string& out, int64_t value, int32_t width) {
    std::u16string digits;
    for (int64_t v = value; v > 0; v /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + v % 10));
    if (static_cast<int32_t>(digits.size()) < width)
        out.append(static_cast<size_t>(width) - digits.size(), u'0');
    out.append(digits);
}

// "+hh:mm": the local offset for local and unspecified values, zero for UTC ones.
std::u16string OffsetText(DateTime value, char16_t separator) {
    TimeSpan offset =
        value.Kind() == DateTimeKind::Utc ? TimeSpan::Zero() : DateTime::GetLocalUtcOffset(value);
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    std::u16string out(1, minutes < 0 ? u'-' : u'+');
    minutes = minutes < 0 ? -minutes : minutes;
    AppendDigits(out, minutes / 60, 2);
    if (separator)
        out.push_back(separator);
    AppendDigits(out, minutes % 60, 2);
    return out;
}

// yyyy MM dd HH mm ss with the given separators (0 for none).
std::u16string Clock(DateTime v, char16_t dateSep, char16_t middle, char16_t timeSep) {
    std::u16string out;
    AppendDigits(out, v.Year(), 4);
    if (dateSep)
        out.push_back(dateSep);
    AppendDigits(out, v.Month(), 2);
    if (dateSep)
        out.push_back(dateSep);
    AppendDigits(out, v.Day(), 2);
    if (middle)
        out.push_back(middle);
    AppendDigits(out, v.Hour(), 2);
    if (timeSep)
        out.push_back(timeSep);
    AppendDigits(out, v.Minute(), 2);
    if (timeSep)
        out.push_back(timeSep);
    AppendDigits(out, v.Second(), 2);
    return out;
}

DateTimeFormatInfo CultureDateData(const char16_t* name) {
    CultureInfo* culture = SystemPal::TryGetCulture(String(std::u16string_view(name)));
    return (culture ? culture : CultureInfo::InvariantCulture())->DateTimeFormat();
}

// The en-US and en-NZ date data that lenient reading falls back on, with and without the
// two-digit-year rule; built once so that no calendar changes while in use.
struct FallbackData {
    DateTimeFormatInfo us, usTwoDigits, nz, nzTwoDigits;
};

const FallbackData& Fallbacks() {
    static const FallbackData data = [] {
        FallbackData d{CultureDateData(u"en-US"), {}, CultureDateData(u"en-NZ"), {}};
        d.usTwoDigits = FormatterPal::ApplyMsWordTwoDigitYearMax(d.us);
        d.nzTwoDigits = FormatterPal::ApplyMsWordTwoDigitYearMax(d.nz);
        return d;
    }();
    return data;
}

bool TryParse(const String& text, const DateTimeFormatInfo& data, bool keepKind, DateTime& result) {
    if (text.IsNull())
        return false;
    std::optional<ParsedDateTime> parsed = DateTimeParser::ParseLenient(text.View(), data);
    if (!parsed)
        return false;
    if (!parsed->offset) {
        result = parsed->clock;
        return true;
    }
    DateTime utc = DateTime(
        std::clamp(parsed->clock.Ticks() - parsed->offset->Ticks(), DateTime::MinTicks, DateTime::MaxTicks),
        DateTimeKind::Utc);
    if (!keepKind) {
        result = utc;
    } else {
        result = parsed->isUtc ? utc : utc.ToLocalTime();
    }
    return true;
}

}  // namespace

String FormatterPal::DateTimeToXmlExplicitTimezone(DateTime value) {
    return String(Clock(value, u'-', u'T', u':') + OffsetText(value, u':'));
}

String FormatterPal::DateTimeToXmlUtc(DateTime value) {
    return String(Clock(value, u'-', u'T', u':') + u"Z");
}

String FormatterPal::DateTimeToXmlNoTimezone(DateTime value) {
    return String(Clock(value, u'-', u'T', u':'));
}

String FormatterPal::DateTimeToStrPdfExplicitTimezone(DateTime value) {
    return String(Clock(value, 0, 0, 0) + OffsetText(value, u'\'') + u"'");
}

String FormatterPal::DateTimeToStr_yyyyMMddHHmmssZ(DateTime value) {
    return String(Clock(value, 0, 0, 0) + u"Z");
}

String FormatterPal::DateTimeToStrRfc2822(DateTime value) {
    const DateTimeFormatInfo& inv = CultureInfo::InvariantCulture()->DateTimeFormat();
    std::u16string out(inv.AbbreviatedDayNames[static_cast<size_t>(value.DayOfWeek())].View());
    out.append(u", ");
    AppendDigits(out, value.Day(), 1);
    out.push_back(u' ');
    out.append(inv.AbbreviatedMonthNames[static_cast<size_t>(value.Month() - 1)].View());
    out.push_back(u' ');
    AppendDigits(out, value.Year(), 4);
    out.push_back(u' ');
    AppendDigits(out, value.Hour(), 2);
    out.push_back(u':');
    AppendDigits(out, value.Minute(), 2);
    out.push_back(u':');
    AppendDigits(out, value.Second(), 2);
    out.push_back(u' ');
    out.append(OffsetText(value, 0));
    return String(out);
}

DateTime FormatterPal::XmlToDateTime(const String& text) {
    return TryParseDateTime(text, CultureInfo::InvariantCulture(), false);
}

DateTime FormatterPal::XmlToDateTimeExact(const String& text) {
    std::optional<ParsedDateTime> parsed =
        text.IsNull() ? std::nullopt : DateTimeParser::ParseXml(text.View());
    if (!parsed)
        return DateTime::MinValue();
    if (!parsed->offset)
        return DateTime::SpecifyKind(parsed->clock, DateTimeKind::Local).ToUniversalTime();
    int64_t ticks = parsed->clock.Ticks() - parsed->offset->Ticks();
    return DateTime(std::clamp(ticks, DateTime::MinTicks, DateTime::MaxTicks), DateTimeKind::Utc);
}

DateTime FormatterPal::XmlToDateTimeIgnoreTimeZone(const String& text) {
    return TryParseDateTimeOffset(text, CultureInfo::InvariantCulture()).DateTime();
}

DateTimeOffset FormatterPal::TryParseDateTimeOffset(const String& text, const CultureInfo* culture) {
    const DateTimeFormatInfo& data = GetCertainDateTimeFormatInfo(culture);
    std::optional<ParsedDateTime> parsed =
        text.IsNull() ? std::nullopt : DateTimeParser::ParseLenient(text.View(), data);
    if (!parsed)
        return DateTimeOffset::MinValue();
    try {
        if (parsed->offset)
            return DateTimeOffset(parsed->clock.Ticks(), *parsed->offset);
        return DateTimeOffset(parsed->clock);
    } catch (const ArgumentException&) {
        return DateTimeOffset::MinValue();  // the UTC instant leaves the calendar
    }
}

DateTime FormatterPal::TryParseDateTime(const String& text, const CultureInfo* culture, bool keepKind) {
    return TryParseDateTime(text, GetCertainDateTimeFormatInfo(culture), keepKind);
}

DateTime FormatterPal::TryParseDateTime(const String& text, const DateTimeFormatInfo& data, bool keepKind) {
    DateTime result;
    return TryParse(text, data, keepKind, result) ? result : DateTime::MinValue();
}

DateTime FormatterPal::TryParseDateTimeCurrent(const String& text, bool keepKind) {
    return TryParseDateTime(text, GetCurrentDateTimeFormatInfo(), keepKind);
}

DateTime FormatterPal::TryParseDateTimeInvariant(const String& text, bool keepKind, bool twoDigitYears) {
    const DateTimeFormatInfo& current = GetCurrentDateTimeFormatInfo();
    DateTime result;
    if (TryParse(text, twoDigitYears ? ApplyMsWordTwoDigitYearMax(current) : current, keepKind, result))
        return result;
    const FallbackData& fallbacks = Fallbacks();
    if (TryParse(text, twoDigitYears ? fallbacks.usTwoDigits : fallbacks.us, keepKind, result))
        return result;
    if (TryParse(text, twoDigitYears ? fallbacks.nzTwoDigits : fallbacks.nz, keepKind, result))
        return result;
    return DateTime::MinValue();
}

const DateTimeFormatInfo& FormatterPal::GetCurrentDateTimeFormatInfo() {
    return SystemPal::GetCurrentCulture()->DateTimeFormat();
}

const DateTimeFormatInfo& FormatterPal::GetCertainDateTimeFormatInfo(const CultureInfo* culture) {
    return culture ? culture->DateTimeFormat() : GetCurrentDateTimeFormatInfo();
}

String FormatterPal::GetShortDatePatternCurrent() {
    return GetCurrentDateTimeFormatInfo().ShortDatePattern;
}

String FormatterPal::GetShortTimePatternCurrent() {
    return GetCurrentDateTimeFormatInfo().ShortTimePattern.Replace(u"tt", u"am/pm");
}

String FormatterPal::GetShortDatePatternForCulture(const CultureInfo* culture) {
    return GetCertainDateTimeFormatInfo(culture).ShortDatePattern;
}

String FormatterPal::GetLongTimePatternForCulture(const CultureInfo* culture) {
    return GetCertainDateTimeFormatInfo(culture).LongTimePattern;
}

String FormatterPal::GetTimeSeparatorForCulture(const CultureInfo* culture) {
    return GetCertainDateTimeFormatInfo(culture).TimeSeparator;
}

DateTimeFormatInfo FormatterPal::ApplyMsWordTwoDigitYearMax(const DateTimeFormatInfo& data) {
    DateTimeFormatInfo copy = data;
    copy.TwoDigitYearMax = 2029;
    return copy;
}

}  // namespace Quiren::Common
