#include "model/numbering/DateTimeFormat.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"
#include "base/util/CultureServices.h"
#include "base/util/LocaleConverter.h"
#include "model/numbering/JapaneseDateTimeFormat.h"
#include "model/numbering/JapaneseNumber.h"

namespace Quiren::Numbering {
namespace {

constexpr std::u16string_view kAmpm[] = {u"AM/PM", u"PM/AM", u"A/P", u"P/A", u"TT"};
constexpr std::u16string_view kEastAsianAmpm[] = {u"JAM/JPM", u"JPM/JAM", u"AMPM", u"PMAM"};
// The longest designator element: only this much of the picture needs upper-casing.
constexpr int32_t kLongestAmpmElement = 7;

constexpr char16_t kMorning[] = u"\u4E0A\u5348";
constexpr char16_t kAfternoon[] = u"\u4E0B\u5348";

std::unique_ptr<CalendarFormatter> FormatterFor(Tarnel::CalendarType type) {
    switch (type) {
        case Tarnel::CalendarType::Hijri:
            return std::make_unique<HijriCalendarFormatter>();
        case Tarnel::CalendarType::Hebrew:
            return std::make_unique<HebrewCalendarFormatter>();
        default:
            return std::make_unique<GregorianCalendarFormatter>();
    }
}

}  // namespace

String DateTimeFormat::FormatDateTime(const String& picture, DateTime date, int32_t lcid,
                                      Tarnel::CalendarType calendarType) {
    auto type = static_cast<int32_t>(calendarType);
    if (type < 0 || type > 4)
        throw ArgumentOutOfRangeException(u"calendarType");
    if (LanguageOnly::Compare(lcid, 17))
        return JapaneseDateTimeFormat(date).FormatDateTimeCore(picture);
    return DateTimeFormat(date, FormatterFor(calendarType)).FormatDateTimeCore(picture);
}

DateTimeFormat::DateTimeFormat(DateTime date)
    : DateTimeFormat(date, std::make_unique<GregorianCalendarFormatter>()) {}

DateTimeFormat::DateTimeFormat(DateTime date, std::unique_ptr<CalendarFormatter> formatter)
    : date_(date), formatter_(std::move(formatter)) {}

String DateTimeFormat::FormatDateTimeCore(const String& picture) {
    out_.Clear();
    bool quoted = false;
    for (int32_t i = 0; i < picture.Length();) {
        char16_t c = picture.View()[static_cast<size_t>(i)];
        if (c == u'\'') {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (quoted) {
            out_.Append(c);
            ++i;
            continue;
        }
        int32_t consumed = ProcessAmpmPictureElement(picture, i);
        i += consumed > 0 ? consumed : ProcessPictureElements(picture, i);
    }
    return out_.ToString();
}

int32_t DateTimeFormat::ProcessAmpmPictureElement(const String& picture, int32_t index) {
    String rest = CultureServices::ToUpper(
        picture.Substring(index, std::min(kLongestAmpmElement, picture.Length() - index)));
    int32_t length = GetPrefixLength(rest.View(), kAmpm);
    if (length > 0) {
        const DateTimeFormatInfo& data = Common::SystemPal::GetCurrentCulture()->DateTimeFormat();
        out_.Append(date_.Hour() < 12 ? data.AMDesignator : data.PMDesignator);
        return length;
    }
    length = GetPrefixLength(rest.View(), kEastAsianAmpm);
    if (length > 0)
        out_.Append(GetEastAsianAmpmDesignator());
    return length;
}

int32_t DateTimeFormat::ProcessPictureElements(const String& picture, int32_t index) {
    char16_t c = picture.View()[static_cast<size_t>(index)];
    switch (c) {
        case u'd':
        case u'D':
        case u'M':
        case u'y':
        case u'Y':
            return AppendStandardPattern(picture, index, 4);
        case u'h':
        case u'H':
        case u'm':
        case u's':
        case u'S':
            return AppendStandardPattern(picture, index, 2);
        case u'A':
            AppendJapaneseNumeral(date_.Day());
            return 1;
        case u'O':
            AppendJapaneseNumeral(date_.Month());
            return 1;
        case u'I':
            AppendJapaneseNumeral(date_.Minute());
            return 1;
        case u'C':
            AppendJapaneseNumeral(date_.Second());
            return 1;
        case u'r': {
            int32_t run = CountSameCharacters(picture, index, 2);
            if (run == 2)
                out_.Append(date_.Hour() < 12 ? kMorning : kAfternoon);
            AppendJapaneseNumeral(To12Hour(date_.Hour()));
            return run;
        }
        case u'R': {
            int32_t run = CountSameCharacters(picture, index, 2);
            if (run == 1) {
                AppendJapaneseNumeral(date_.Hour());
            } else {
                out_.Append(date_.Hour() < 12 ? kMorning : kAfternoon);
                out_.Append(Common::FormatterPal::IntToStr(To12Hour(date_.Hour())));
            }
            return run;
        }
        case u'E': {
            int32_t run =
                CountSameCharacters(picture, index, MaxCharEastAsianYearPictureElementRepetitions());
            out_.Append(GetYearInEastAsianDigits(run));
            return run;
        }
        case u'e': {
            int32_t run = CountSameCharacters(picture, index, 2);
            out_.Append(GetYearInArabicDigits(run, picture, index));
            return run;
        }
        case u'n': {
            int32_t run = CountSameCharacters(picture, index, 2);
            out_.Append(JapaneseDateTimeFormat::GetJapaneseYearInArabicDigits(run, date_, picture, index));
            return run;
        }
        case u'g': {
            int32_t run = CountSameCharacters(picture, index, 3);
            out_.Append(GetJapaneseEra(run));
            return run;
        }
        case u'G': {
            int32_t run = CountSameCharacters(picture, index, 2);
            out_.Append(GetJapaneseEraGG(run));
            return run;
        }
        case u'W':
            out_.Append(GetEastAsianDayNameOrNumber());
            return 1;
        case u'w':
            out_.Append(GetEastAsianDayName());
            return 1;
        case u'a': {
            int32_t run = CountSameCharacters(picture, index, 3);
            out_.Append(GetEastAsianDayNameAaa(run));
            return run;
        }
        default:
            out_.Append(c);
            return 1;
    }
}

int32_t DateTimeFormat::AppendStandardPattern(const String& picture, int32_t index, int32_t maximumRun) {
    int32_t run = CountSameCharacters(picture, index, maximumRun);
    out_.Append(formatter_->Format(date_, picture.View()[static_cast<size_t>(index)], run, picture, index));
    return run;
}

int32_t DateTimeFormat::CountSameCharacters(const String& picture, int32_t index, int32_t maximum) {
    std::u16string_view view = picture.View();
    int32_t run = 1;
    while (run < maximum && index + run < picture.Length() &&
           view[static_cast<size_t>(index + run)] == view[static_cast<size_t>(index)])
        ++run;
    return run;
}

int32_t DateTimeFormat::GetPrefixLength(std::u16string_view text, std::span<const std::u16string_view> list) {
    for (std::u16string_view entry : list)
        if (text.starts_with(entry))
            return static_cast<int32_t>(entry.size());
    return 0;
}

String DateTimeFormat::GetYearInArabicDigits(int32_t run, const String&, int32_t) {
    int32_t year = date_.Year();
    return run == 2 && year < 10 ? Common::FormatterPal::IntToStrD2(year)
                                 : Common::FormatterPal::IntToStr(year);
}

String DateTimeFormat::GetYearInEastAsianDigits(int32_t) {
    return JapaneseNumber::ToJapaneseDigital(date_.Year(), 4);
}

String DateTimeFormat::GetEastAsianDayName() {
    return u"w";
}

String DateTimeFormat::GetEastAsianDayNameOrNumber() {
    auto weekday = static_cast<int32_t>(date_.DayOfWeek());
    return weekday == 0 ? String(u"\u65E5") : JapaneseNumber::ToJapaneseCounting(weekday);
}

String DateTimeFormat::GetEastAsianDayNameAaa(int32_t run) {
    return String(u'a', run);
}

String DateTimeFormat::GetEastAsianAmpmDesignator() {
    return String(std::u16string_view(date_.Hour() < 12 ? kMorning : kAfternoon));
}

void DateTimeFormat::AppendJapaneseNumeral(int64_t value) {
    out_.Append(JapaneseNumber::ToJapaneseCounting(value));
}

String DateTimeFormat::GetJapaneseEra(int32_t run) {
    const JapaneseDateTimeFormat::Era* era = JapaneseDateTimeFormat::GetJapaneseEra(date_);
    if (!era)
        return u"";
    const char16_t* text = run == 1 ? era->EnglishAbbreviation : run == 2 ? era->Abbreviation : era->Name;
    return String(std::u16string_view(text));
}

}  // namespace Quiren::Numbering
