#include "base/platform/CustomDateTimeFormat.h"

#include <unicode/udat.h>
#include <unicode/uloc.h>

#include <algorithm>
#include <memory>
#include <string>

#include "base/platform/Calendar.h"

namespace Quiren::Common {
namespace {

// Runs of a letter longer than this are cut: no form is wider, and a pattern is caller text.
constexpr size_t kMaxRun = 16;

void AppendNumber(std::u16string& out, int64_t value, size_t width) {
    std::u16string digits;
    bool negative = value < 0;
    uint64_t v = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + v % 10));
        v /= 10;
    } while (v > 0);
    if (negative)
        out.push_back(u'-');
    if (digits.size() < width)
        out.append(width - digits.size(), u'0');
    out.append(digits);
}

const String& At(const std::vector<String>& names, size_t index) {
    return index < names.size() ? names[index] : String::Empty();
}

size_t RunLength(std::u16string_view pattern, size_t i) {
    size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == pattern[i])
        ++run;
    return run;
}

// Whether the pattern holds a day number (d or dd outside quotes).
bool HasDayNumber(std::u16string_view pattern) {
    for (size_t i = 0; i < pattern.size();) {
        char16_t c = pattern[i];
        if (c == u'\'' || c == u'"') {
            size_t end = pattern.find(c, i + 1);
            i = end == std::u16string_view::npos ? pattern.size() : end + 1;
            continue;
        }
        if (c == u'\\') {
            i += 2;
            continue;
        }
        size_t run = RunLength(pattern, i);
        if (c == u'd' && run <= 2)
            return true;
        i += run;
    }
    return false;
}

// A month name of a calendar other than the Gregorian one, from the culture's ICU data.
String OtherCalendarMonthName(DateTime value, const DateTimeFormatInfo& data, bool abbreviated,
                              bool genitive) {
    std::string tag = data.CultureName.IsEmpty() ? std::string("en") : data.CultureName.ToUtf8();
    char locale[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(tag.c_str(), locale, sizeof locale, nullptr, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return String::Empty();
    std::string withCalendar = std::string(locale) + "@calendar=" + Calendar(data.Calendar).IcuName();
    const char16_t* pattern = genitive ? (abbreviated ? u"MMM" : u"MMMM") : (abbreviated ? u"LLL" : u"LLLL");
    std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
        udat_open(UDAT_PATTERN, UDAT_PATTERN, withCalendar.c_str(), u"UTC", -1, pattern, -1, &status),
        udat_close);
    if (U_FAILURE(status))
        return String::Empty();
    UChar buffer[128];
    double ms =
        static_cast<double>((value.Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerMillisecond);
    int32_t length = udat_format(format.get(), ms, buffer, 128, nullptr, &status);
    if (U_FAILURE(status))
        return String::Empty();
    return String(reinterpret_cast<const char16_t*>(buffer), length);
}

class Writer {
public:
    Writer(DateTime value, const DateTimeFormatInfo& data, bool genitive)
        : value_(value), data_(data), calendar_(data.Calendar), genitive_(genitive) {}

    void Field(char16_t c, size_t run) {
        switch (c) {
            case u'd':
                Day(run);
                break;
            case u'M':
                Month(run);
                break;
            case u'y':
                Year(run);
                break;
            case u'h': {
                int32_t hour = value_.Hour() % 12;
                AppendNumber(out_, hour == 0 ? 12 : hour, std::min<size_t>(run, 2));
                break;
            }
            case u'H':
                AppendNumber(out_, value_.Hour(), std::min<size_t>(run, 2));
                break;
            case u'm':
                AppendNumber(out_, value_.Minute(), std::min<size_t>(run, 2));
                break;
            case u's':
                AppendNumber(out_, value_.Second(), std::min<size_t>(run, 2));
                break;
            case u'f':
            case u'F':
                Fraction(c == u'F', run);
                break;
            case u't': {
                const String& designator = value_.Hour() < 12 ? data_.AMDesignator : data_.PMDesignator;
                if (run == 1)
                    out_.append(designator.View().substr(0, 1));
                else
                    out_.append(designator.View());
                break;
            }
            default:
                out_.append(run, c);
                break;
        }
    }
    void Literal(std::u16string_view text) { out_.append(text); }
    String Result() const { return String(out_); }

private:
    void Day(size_t run) {
        if (run <= 2) {
            AppendNumber(out_, calendar_.GetDayOfMonth(value_), run);
            return;
        }
        auto weekday = static_cast<size_t>(value_.DayOfWeek());
        out_.append(At(run == 3 ? data_.AbbreviatedDayNames : data_.DayNames, weekday).View());
    }
    void Month(size_t run) {
        if (run <= 2) {
            AppendNumber(out_, calendar_.GetMonth(value_), run);
            return;
        }
        bool abbreviated = run == 3;
        if (data_.Calendar != CalendarKind::Gregorian) {
            out_.append(OtherCalendarMonthName(value_, data_, abbreviated, genitive_).View());
            return;
        }
        const std::vector<String>& names =
            genitive_ ? (abbreviated ? data_.AbbreviatedMonthGenitiveNames : data_.MonthGenitiveNames)
                      : (abbreviated ? data_.AbbreviatedMonthNames : data_.MonthNames);
        const String& name = At(names, static_cast<size_t>(value_.Month() - 1));
        out_.append((name.IsEmpty() ? At(abbreviated ? data_.AbbreviatedMonthNames : data_.MonthNames,
                                         static_cast<size_t>(value_.Month() - 1))
                                    : name)
                        .View());
    }
    void Year(size_t run) {
        int32_t year = calendar_.GetYear(value_);
        if (run <= 2)
            AppendNumber(out_, year % 100, run);
        else
            AppendNumber(out_, year, run);
    }
    void Fraction(bool trim, size_t run) {
        size_t digits = std::min<size_t>(run, 7);
        int64_t ticks = value_.Ticks() % TimeSpan::TicksPerSecond;
        for (size_t i = digits; i < 7; ++i)
            ticks /= 10;
        std::u16string text;
        AppendNumber(text, ticks, digits);
        if (trim) {
            while (!text.empty() && text.back() == u'0')
                text.pop_back();
            if (text.empty() && !out_.empty() && out_.back() == u'.')
                out_.pop_back();
        }
        out_.append(text);
    }

    DateTime value_;
    const DateTimeFormatInfo& data_;
    Calendar calendar_;
    bool genitive_;
    std::u16string out_;
};

}  // namespace

String CustomDateTimeFormat::Format(DateTime value, std::u16string_view pattern,
                                    const DateTimeFormatInfo& data) {
    Writer writer(value, data, HasDayNumber(pattern));
    for (size_t i = 0; i < pattern.size();) {
        char16_t c = pattern[i];
        switch (c) {
            case u'\'':
            case u'"': {
                size_t end = pattern.find(c, i + 1);
                size_t stop = end == std::u16string_view::npos ? pattern.size() : end;
                writer.Literal(pattern.substr(i + 1, stop - i - 1));
                i = stop + 1;
                continue;
            }
            case u'\\':
                if (i + 1 < pattern.size())
                    writer.Literal(pattern.substr(i + 1, 1));
                i += 2;
                continue;
            case u'%':
                ++i;
                continue;
            case u':':
                writer.Literal(data.TimeSeparator.View());
                ++i;
                continue;
            case u'/':
                writer.Literal(data.DateSeparator.View());
                ++i;
                continue;
            default:
                break;
        }
        size_t run = RunLength(pattern, i);
        bool isField = c == u'd' || c == u'M' || c == u'y' || c == u'h' || c == u'H' || c == u'm' ||
                       c == u's' || c == u'f' || c == u'F' || c == u't';
        if (isField)
            writer.Field(c, std::min(run, kMaxRun));
        else
            writer.Literal(pattern.substr(i, run));
        i += run;
    }
    return writer.Result();
}

}  // namespace Quiren::Common
