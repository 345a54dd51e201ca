#include "model/numbering/CalendarFormatter.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/platform/CustomDateTimeFormat.h"
#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"
#include "base/util/LocaleConverter.h"
#include "base/util/StringUtil.h"

namespace Quiren::Numbering {
namespace {

constexpr const char16_t* kHebrewMonths[] = {u"Tishrei", u"Cheshvan",  u"Kislev",    u"Tevet",  u"Shevat",
                                             u"Adar",    u"Adar Alef", u"Adar Beit", u"Nissan", u"Iyar",
                                             u"Sivan",   u"Tamuz",     u"Av",        u"Elul"};
constexpr const char16_t* kHebrewDays[] = {u"Yom Rishon",   u"Yom Sheni",  u"Yom Shlishi", u"Yom Revi'i",
                                           u"Yom Chamishi", u"Yom Shishi", u"Shabat"};
constexpr const char16_t* kHijriMonths[] = {
    u"Muharram", u"Safar",   u"Rabi' Awwal", u"Rabi' Thani", u"Jamada El Oula", u"Jamada El Thaniah",
    u"Rajab",    u"Sha'ban", u"Ramadan",     u"Shawwal",     u"Thoul Ki'dah",   u"Thoul Hijjah"};
constexpr const char16_t* kHijriDays[] = {u"AlAhad",   u"AlEthnien", u"AthThulatha", u"AlArbia'a",
                                          u"AlKhamis", u"AlJumaa",   u"AsSabt"};

constexpr int32_t kGenitiveMonthCultures[] = {1029, 1032, 1045, 1049, 1051, 1058, 1059, 1063, 2073};

String Word(const char16_t* text) {
    return String(std::u16string_view(text));
}

}  // namespace

String CalendarFormatter::Format(DateTime date, char16_t letter, int32_t run, const String& picture,
                                 int32_t index) {
    if (letter == u'Y' || letter == u'D' || letter == u'S')
        letter = static_cast<char16_t>(letter - u'A' + u'a');
    CultureInfo* culture = GetCulture(letter, run);
    if (!culture)
        return FormatCore(date, letter, run);
    // The culture's own data serves as it is when it is already of this calendar.
    std::optional<DateTimeFormatInfo> copy;
    const DateTimeFormatInfo* data = &culture->DateTimeFormat();
    if (data->Calendar != calendar_.Kind()) {
        copy = GetFormatProvider(culture);
        data = &*copy;
    }
    if (letter == u'd')
        dayElement_ = true;
    std::u16string pattern;
    if (run == 1)
        pattern.push_back(u'%');
    pattern.append(static_cast<size_t>(run), letter);
    AdjustPattern(date, pattern, letter, run, culture, picture, index);
    if (UseGenetiveMonth(culture) && dayElement_ && letter == u'M') {
        // A day number in the same pattern makes the month name take its genitive form.
        pattern.append(u"dd");
        String text = Common::CustomDateTimeFormat::Format(date, pattern, *data);
        return text.Substring(0, std::max(0, text.Length() - 2));
    }
    return Common::CustomDateTimeFormat::Format(date, pattern, *data);
}

CultureInfo* CalendarFormatter::GetCulture(char16_t letter, int32_t run) {
    CultureInfo* current = Common::SystemPal::GetCurrentCulture();
    if (IsCultureSupportsCalendar(current))
        return current;
    return UseInvariantCulture(letter, run) ? InvariantCulture() : nullptr;
}

std::optional<DateTimeFormatInfo> CalendarFormatter::GetFormatProvider(const CultureInfo* culture) const {
    if (!culture)
        return std::nullopt;
    const DateTimeFormatInfo& data = culture->DateTimeFormat();
    if (data.Calendar != calendar_.Kind())
        return data.WithCalendar(calendar_.Kind());
    return data;
}

bool CalendarFormatter::IsCultureSupportsCalendar(const CultureInfo* culture) const {
    const std::vector<CalendarKind>& calendars = culture->OptionalCalendars();
    return std::find(calendars.begin(), calendars.end(), calendar_.Kind()) != calendars.end();
}

bool CalendarFormatter::UseGenetiveMonth(const CultureInfo* culture) {
    return culture && std::find(std::begin(kGenitiveMonthCultures), std::end(kGenitiveMonthCultures),
                                culture->LCID()) != std::end(kGenitiveMonthCultures);
}

// ---- Gregorian ----

void GregorianCalendarFormatter::AdjustPattern(DateTime date, std::u16string& pattern, char16_t letter,
                                               int32_t run, const CultureInfo* culture, const String& picture,
                                               int32_t index) {
    if (LanguageOnly::Compare(culture->LCID(), 12) && letter == u'd' && run == 1 && date.Day() == 1 &&
        StringUtil::StartsWithOrdinalIgnoreCase(picture.Substring(index), u"d MMMM"))
        pattern.append(u"er");
}

String GregorianCalendarFormatter::FormatCore(DateTime, char16_t, int32_t) {
    throw InvalidOperationException();
}

CultureInfo* GregorianCalendarFormatter::InvariantCulture() {
    throw InvalidOperationException();
}

// ---- Hebrew ----

bool HebrewCalendarFormatter::UseInvariantCulture(char16_t letter, int32_t) {
    return letter != u'M' && letter != u'd' && letter != u'y';
}

String HebrewCalendarFormatter::FormatCore(DateTime date, char16_t letter, int32_t run) {
    const Calendar& calendar = GetCalendar();
    switch (letter) {
        case u'M': {
            int32_t month = calendar.GetMonth(date);
            if (calendar.IsLeapYear(calendar.GetYear(date)))
                month += month > 5 ? 1 : 0;
            else
                month += month > 6 ? 2 : 0;
            return Word(kHebrewMonths[std::clamp(month, 1, 14) - 1]);
        }
        case u'd':
            if (run > 2)
                return Word(kHebrewDays[static_cast<size_t>(date.DayOfWeek())]);
            return Common::FormatterPal::IntToStr(calendar.GetDayOfMonth(date));
        case u'y':
            return Common::FormatterPal::IntToStr(calendar.GetYear(date));
        default:
            throw ArgumentOutOfRangeException(u"letter");
    }
}

CultureInfo* HebrewCalendarFormatter::InvariantCulture() {
    static CultureInfo* const culture = Common::SystemPal::GetCulture(u"he-IL");
    return culture;
}

// ---- Hijri ----

bool HijriCalendarFormatter::UseInvariantCulture(char16_t letter, int32_t run) {
    return !((letter == u'M' || letter == u'd') && run >= 3);
}

String HijriCalendarFormatter::FormatCore(DateTime date, char16_t letter, int32_t) {
    switch (letter) {
        case u'M':
            return Word(kHijriMonths[std::clamp(GetCalendar().GetMonth(date), 1, 12) - 1]);
        case u'd':
            return Word(kHijriDays[static_cast<size_t>(date.DayOfWeek())]);
        default:
            throw ArgumentOutOfRangeException(u"letter");
    }
}

CultureInfo* HijriCalendarFormatter::InvariantCulture() {
    static CultureInfo* const culture = Common::SystemPal::GetCulture(u"ar-SA");
    return culture;
}

}  // namespace Quiren::Numbering
