#include "base/platform/DateTimeParser.h"

#include <vector>

#include "base/core/Exceptions.h"
#include "base/util/StringViewUtil.h"

namespace Quiren {
namespace {

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c >= 0xC0;
}

// Reads exactly `min`..`max` digits.
bool ReadNumber(std::u16string_view& s, size_t min, size_t max, int32_t& value) {
    size_t n = 0;
    value = 0;
    while (n < s.size() && n < max && IsDigit(s[n]))
        value = value * 10 + (s[n++] - u'0');
    if (n < min)
        return false;
    s.remove_prefix(n);
    return true;
}

bool Expect(std::u16string_view& s, char16_t c) {
    if (s.empty() || s[0] != c)
        return false;
    s.remove_prefix(1);
    return true;
}

// "+hh:mm", "+hhmm" or "+hh"; the offset stays within the range a zone can have.
bool ReadOffset(std::u16string_view& s, bool colonRequired, TimeSpan& offset) {
    if (s.empty() || (s[0] != u'+' && s[0] != u'-'))
        return false;
    bool negative = s[0] == u'-';
    std::u16string_view rest = s.substr(1);
    int32_t hours = 0, minutes = 0;
    if (!ReadNumber(rest, 2, 2, hours))
        return false;
    if (Expect(rest, u':')) {
        if (!ReadNumber(rest, 2, 2, minutes))
            return false;
    } else if (colonRequired) {
        return false;
    } else {
        ReadNumber(rest, 2, 2, minutes);
    }
    if (hours > 14 || minutes > 59)
        return false;
    int64_t total = (hours * 60 + minutes) * TimeSpan::TicksPerMinute;
    offset = TimeSpan(negative ? -total : total);
    s = rest;
    return true;
}

std::optional<DateTime> MakeDate(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                 int32_t second, int64_t fractionTicks) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > DateTime::DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second).AddTicks(fractionTicks);
}

struct Token {
    enum Kind { Number, Word, Separator } kind;
    std::u16string_view text;
    int32_t value = 0;
};

std::vector<Token> Tokenise(std::u16string_view s) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        if (IsDigit(s[i])) {
            int32_t value = 0;
            while (i < s.size() && IsDigit(s[i])) {
                if (value < 100000)
                    value = value * 10 + (s[i] - u'0');
                ++i;
            }
            tokens.push_back({Token::Number, s.substr(start, i - start), value});
        } else if (IsLetter(s[i])) {
            while (i < s.size() && (IsLetter(s[i]) || s[i] == u'.'))
                ++i;
            tokens.push_back({Token::Word, s.substr(start, i - start)});
        } else if (IsWhiteSpace(s[i])) {
            ++i;
        } else {
            tokens.push_back({Token::Separator, s.substr(i, 1)});
            ++i;
        }
    }
    return tokens;
}

// 1-12 for a month name or abbreviation (a trailing full stop allowed), else 0.
int32_t MonthFromName(std::u16string_view word, const DateTimeFormatInfo& data) {
    if (word.ends_with(u'.'))
        word.remove_suffix(1);
    for (const std::vector<String>* names : {&data.MonthNames, &data.AbbreviatedMonthNames,
                                             &data.MonthGenitiveNames, &data.AbbreviatedMonthGenitiveNames}) {
        for (size_t i = 0; i < names->size() && i < 12; ++i) {
            std::u16string_view name = (*names)[i].View();
            if (name.ends_with(u'.'))
                name.remove_suffix(1);
            if (!name.empty() && StringViewUtil::EqualsIgnoreCase(word, name))
                return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

bool IsDayName(std::u16string_view word, const DateTimeFormatInfo& data) {
    if (word.ends_with(u'.'))
        word.remove_suffix(1);
    for (const std::vector<String>* names : {&data.DayNames, &data.AbbreviatedDayNames})
        for (const String& name : *names)
            if (!name.IsEmpty() && StringViewUtil::EqualsIgnoreCase(word, name.View()))
                return true;
    return false;
}

// The order of day, month and year in the culture's short date pattern, as "dmy", "mdy" or "ymd".
std::u16string DateOrder(const DateTimeFormatInfo& data) {
    std::u16string order;
    for (char16_t c : data.ShortDatePattern.View()) {
        char16_t key = c == u'd' ? u'd' : (c == u'M' ? u'm' : (c == u'y' ? u'y' : 0));
        if (key && order.find(key) == std::u16string::npos)
            order.push_back(key);
    }
    return order.size() == 3 ? order : u"mdy";
}

struct Fields {
    std::vector<int32_t> dateNumbers;
    std::vector<size_t> dateDigits;
    int32_t month = 0;  // from a name
    int32_t hour = -1, minute = 0, second = 0;
    int64_t fraction = 0;
    int32_t meridiem = 0;  // 1 am, 2 pm
};

// A time group "h:mm[:ss[.fffffff]]" starting at token i; advances i past it.
bool ReadTime(const std::vector<Token>& t, size_t& i, Fields& f) {
    f.hour = t[i].value;
    i += 2;  // hour and ':'
    if (i >= t.size() || t[i].kind != Token::Number)
        return false;
    f.minute = t[i++].value;
    if (i + 1 < t.size() && t[i].text == u":" && t[i + 1].kind == Token::Number) {
        f.second = t[i + 1].value;
        i += 2;
        if (i + 1 < t.size() && (t[i].text == u"." || t[i].text == u",") && t[i + 1].kind == Token::Number &&
            t[i + 1].text.size() <= 7) {
            int64_t ticks = t[i + 1].value;
            for (size_t k = t[i + 1].text.size(); k < 7; ++k)
                ticks *= 10;
            f.fraction = ticks;
            i += 2;
        }
    }
    return true;
}

bool ReadWord(const Token& token, const DateTimeFormatInfo& data, Fields& f, ParsedDateTime& result) {
    std::u16string_view w = token.text;
    if (StringViewUtil::EqualsIgnoreCase(w, data.AMDesignator.View()) ||
        StringViewUtil::EqualsIgnoreCase(w, u"AM")) {
        f.meridiem = 1;
    } else if (StringViewUtil::EqualsIgnoreCase(w, data.PMDesignator.View()) ||
               StringViewUtil::EqualsIgnoreCase(w, u"PM")) {
        f.meridiem = 2;
    } else if (StringViewUtil::EqualsIgnoreCase(w, u"Z") || StringViewUtil::EqualsIgnoreCase(w, u"GMT") ||
               StringViewUtil::EqualsIgnoreCase(w, u"UTC")) {
        result.isUtc = true;
        result.offset = TimeSpan::Zero();
    } else if (int32_t month = MonthFromName(w, data); month > 0 && f.month == 0) {
        f.month = month;
    } else if (!IsDayName(w, data) && !StringViewUtil::EqualsIgnoreCase(w, u"T")) {
        return false;
    }
    return true;
}

std::optional<DateTime> AssembleDate(const Fields& f, const DateTimeFormatInfo& data) {
    std::u16string order = DateOrder(data);
    int32_t year = -1, month = f.month, day = -1;
    std::vector<int32_t> numbers = f.dateNumbers;
    std::vector<size_t> digits = f.dateDigits;
    if (numbers.empty()) {
        DateTime today = DateTime::Now();
        year = today.Year();
        month = today.Month();
        day = today.Day();
    } else if (month > 0) {
        if (numbers.size() > 2)
            return std::nullopt;
        // With a month name: a four-digit or large number is the year, the other the day.
        bool firstIsYear = numbers.size() == 2 && (digits[0] >= 3 || numbers[0] > 31 || order[0] == u'y');
        day = numbers[firstIsYear ? 1 : 0];
        year = numbers.size() == 2 ? numbers[firstIsYear ? 0 : 1] : DateTime::Now().Year();
        if (numbers.size() == 2 && digits[firstIsYear ? 0 : 1] <= 2)
            year = data.ToFourDigitYear(year);
    } else {
        if (numbers.size() < 2 || numbers.size() > 3)
            return std::nullopt;
        if (digits[0] >= 3)
            order = u"ymd";  // an ISO-like year first
        if (numbers.size() == 2)
            order.erase(order.find(u'y'), 1);
        for (size_t k = 0; k < numbers.size(); ++k) {
            if (order[k] == u'y')
                year = digits[k] <= 2 ? data.ToFourDigitYear(numbers[k]) : numbers[k];
            if (order[k] == u'm')
                month = numbers[k];
            if (order[k] == u'd')
                day = numbers[k];
        }
        if (year < 0)
            year = DateTime::Now().Year();
    }
    int32_t hour = f.hour < 0 ? 0 : f.hour;
    if (f.meridiem != 0) {
        if (f.hour < 1 || f.hour > 12)
            return std::nullopt;
        hour = f.hour % 12 + (f.meridiem == 2 ? 12 : 0);
    }
    return MakeDate(year, month, day, hour, f.minute, f.second, f.fraction);
}

}  // namespace

std::optional<ParsedDateTime> DateTimeParser::ParseXml(std::u16string_view s) {
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    if (!ReadNumber(s, 4, 4, year) || !Expect(s, u'-') || !ReadNumber(s, 2, 2, month) || !Expect(s, u'-') ||
        !ReadNumber(s, 2, 2, day))
        return std::nullopt;
    ParsedDateTime result;
    if (Expect(s, u'T')) {
        if (!ReadNumber(s, 2, 2, hour) || !Expect(s, u':') || !ReadNumber(s, 2, 2, minute) ||
            !Expect(s, u':') || !ReadNumber(s, 2, 2, second))
            return std::nullopt;
        if (Expect(s, u'.')) {
            std::u16string_view before = s;
            int32_t digits = 0;
            if (!ReadNumber(s, 1, 7, digits))
                return std::nullopt;
            fraction = digits;
            for (size_t k = before.size() - s.size(); k < 7; ++k)
                fraction *= 10;
        }
        TimeSpan offset;
        if (Expect(s, u'Z')) {
            result.isUtc = true;
            result.offset = TimeSpan::Zero();
        } else if (ReadOffset(s, true, offset)) {
            result.offset = offset;
        }
    }
    if (!s.empty())
        return std::nullopt;
    std::optional<DateTime> clock = MakeDate(year, month, day, hour, minute, second, fraction);
    if (!clock)
        return std::nullopt;
    result.clock = *clock;
    return result;
}

std::optional<ParsedDateTime> DateTimeParser::ParseLenient(std::u16string_view text,
                                                           const DateTimeFormatInfo& data) {
    if (text.size() > 256)
        return std::nullopt;
    if (std::optional<ParsedDateTime> iso = ParseXml(String(text).Trim().View()))
        return iso;
    std::vector<Token> tokens = Tokenise(text);
    Fields f;
    ParsedDateTime result;
    bool timeSeen = false;
    for (size_t i = 0; i < tokens.size();) {
        const Token& t = tokens[i];
        bool timeStart = t.kind == Token::Number && i + 1 < tokens.size() &&
                         (tokens[i + 1].text == u":" || tokens[i + 1].text == data.TimeSeparator.View());
        if (timeStart && !timeSeen) {
            if (!ReadTime(tokens, i, f))
                return std::nullopt;
            timeSeen = true;
        } else if (t.kind == Token::Number) {
            if (f.dateNumbers.size() >= 3)
                return std::nullopt;
            f.dateNumbers.push_back(t.value);
            f.dateDigits.push_back(t.text.size());
            ++i;
        } else if (t.kind == Token::Word) {
            if (!ReadWord(t, data, f, result))
                return std::nullopt;
            ++i;
        } else if ((t.text == u"+" || t.text == u"-") && timeSeen && i + 1 < tokens.size()) {
            // A zone after the time: "+0100", "+01:00", "-05".
            std::u16string zone(t.text);
            for (size_t k = i + 1; k < tokens.size() && k <= i + 3; ++k)
                zone.append(tokens[k].text);
            std::u16string_view z = zone;
            TimeSpan offset;
            if (!ReadOffset(z, false, offset))
                return std::nullopt;
            result.offset = offset;
            size_t used = zone.size() - z.size() - 1;
            for (++i; used > 0 && i < tokens.size(); ++i)
                used -= std::min(used, tokens[i].text.size());
        } else {
            ++i;  // date separators and punctuation
        }
    }
    if (f.dateNumbers.empty() && f.month == 0 && !timeSeen)
        return std::nullopt;
    std::optional<DateTime> clock = AssembleDate(f, data);
    if (!clock)
        return std::nullopt;
    result.clock = *clock;
    return result;
}

}  // namespace Quiren
