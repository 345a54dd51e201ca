#include "base/platform/CultureTable.h"

#include <unicode/ucal.h>
#include <unicode/udat.h>
#include <unicode/uenum.h>
#include <unicode/uloc.h>
#include <unicode/unum.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Quiren {
namespace {

// Every string of a cached culture is read and copied by many threads: make it uncounted.
String Keep(std::u16string_view units) {
    return String::MakeImmortal(units);
}

std::u16string FromIcu(const UChar* units, int32_t length) {
    return std::u16string(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
}

std::u16string NumberSymbol(const UNumberFormat* format, UNumberFormatSymbol symbol) {
    UChar buffer[64];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = unum_getSymbol(format, symbol, buffer, 64, &status);
    return U_SUCCESS(status) ? FromIcu(buffer, length) : std::u16string();
}

std::vector<int32_t> GroupSizes(const UNumberFormat* format) {
    int32_t primary = unum_getAttribute(format, UNUM_GROUPING_SIZE);
    int32_t secondary = unum_getAttribute(format, UNUM_SECONDARY_GROUPING_SIZE);
    if (primary <= 0)
        return {};
    if (secondary > 0 && secondary != primary)
        return {primary, secondary};
    return {primary};
}

// The currency sign's place in the locale's currency pattern, as a positive pattern index
// ($n, n$, $ n, n $), and the matching negative layout (-$n, -n$, -$ n, -n $).
void ReadCurrencyPatterns(const UNumberFormat* currency, NumberFormatInfo& info) {
    UChar buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = unum_toPattern(currency, false, buffer, 128, &status);
    if (U_FAILURE(status))
        return;
    std::u16string pattern = FromIcu(buffer, length);
    size_t semicolon = pattern.find(u';');
    if (semicolon != std::u16string::npos)
        pattern.resize(semicolon);
    size_t sign = pattern.find(u'\u00A4');
    size_t digit = pattern.find_first_of(u"#0");
    if (sign == std::u16string::npos || digit == std::u16string::npos)
        return;
    auto isSpace = [](char16_t c) { return c == u' ' || c == u'\u00A0' || c == u'\u202F'; };
    bool before = sign < digit;
    bool spaced = before ? sign + 1 < pattern.size() && isSpace(pattern[sign + 1])
                         : sign > 0 && isSpace(pattern[sign - 1]);
    static constexpr int32_t kNegative[] = {1, 5, 9, 8};
    info.CurrencyPositivePattern = (before ? 0 : 1) + (spaced ? 2 : 0);
    info.CurrencyNegativePattern = kNegative[info.CurrencyPositivePattern];
}

NumberFormatInfo ReadNumberFormat(const char* locale) {
    NumberFormatInfo info;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UNumberFormat, decltype(&unum_close)> decimal(
        unum_open(UNUM_DECIMAL, nullptr, 0, locale, nullptr, &status), unum_close);
    if (U_FAILURE(status))
        return info;
    info.NumberDecimalSeparator = Keep(NumberSymbol(decimal.get(), UNUM_DECIMAL_SEPARATOR_SYMBOL));
    info.NumberGroupSeparator = Keep(NumberSymbol(decimal.get(), UNUM_GROUPING_SEPARATOR_SYMBOL));
    info.NumberGroupSizes = GroupSizes(decimal.get());
    info.PercentSymbol = Keep(NumberSymbol(decimal.get(), UNUM_PERCENT_SYMBOL));
    info.PerMilleSymbol = Keep(NumberSymbol(decimal.get(), UNUM_PERMILL_SYMBOL));
    info.PositiveSign = Keep(NumberSymbol(decimal.get(), UNUM_PLUS_SIGN_SYMBOL));
    // The library writes the ASCII hyphen as the minus sign and spells out infinity and NaN in
    // every culture, where ICU may use U+2212, "∞" or a translated NaN.
    info.NegativeSign = u"-";
    info.CurrencySymbol = Keep(NumberSymbol(decimal.get(), UNUM_CURRENCY_SYMBOL));
    info.CurrencyDecimalSeparator = Keep(NumberSymbol(decimal.get(), UNUM_MONETARY_SEPARATOR_SYMBOL));
    info.CurrencyGroupSeparator = Keep(NumberSymbol(decimal.get(), UNUM_MONETARY_GROUPING_SEPARATOR_SYMBOL));
    std::unique_ptr<UNumberFormat, decltype(&unum_close)> currency(
        unum_open(UNUM_CURRENCY, nullptr, 0, locale, nullptr, &status), unum_close);
    if (U_FAILURE(status))
        return info;
    info.CurrencyDecimalDigits = unum_getAttribute(currency.get(), UNUM_FRACTION_DIGITS);
    info.CurrencyGroupSizes = GroupSizes(currency.get());
    ReadCurrencyPatterns(currency.get(), info);
    return info;
}

bool IsIcuSpace(char16_t c) {
    return c == u'\u00A0' || c == u'\u202F' || c == u'\u2009';
}

// Rewrites an ICU date pattern in the library's pattern letters.
std::u16string ConvertPattern(std::u16string_view icu, bool fourDigitYear) {
    std::u16string out;
    for (size_t i = 0; i < icu.size();) {
        char16_t c = icu[i];
        size_t run = 1;
        while (i + run < icu.size() && icu[i + run] == c)
            ++run;
        if (c == u'\'') {
            size_t end = icu.find(u'\'', i + 1);
            end = end == std::u16string_view::npos ? icu.size() : end + 1;
            out.append(icu.substr(i, end - i));
            i = end;
            continue;
        }
        switch (c) {
            case u'y':
                out.append(run == 2 && !fourDigitYear ? u"yy" : u"yyyy");
                break;
            case u'M':
            case u'L':
                out.append(std::min<size_t>(run, 4), u'M');
                break;
            case u'd':
            case u'H':
            case u'h':
            case u'm':
            case u's':
                out.append(std::min<size_t>(run, 2), c);
                break;
            case u'E':
            case u'c':
            case u'e':
                out.append(run <= 3 ? u"ddd" : u"dddd");
                break;
            case u'a':
            case u'b':
            case u'B':
                out.append(u"tt");
                break;
            case u'G':
                out.append(u"g");
                break;
            default:
                // Directional marks only steer display; they are no part of the pattern.
                if (c == u'\u200E' || c == u'\u200F' || c == u'\u061C')
                    break;
                if (IsIcuSpace(c))
                    out.append(run, u' ');
                else if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')))
                    out.append(run, c);
                break;  // other ICU fields (zones, weeks) have no counterpart
        }
        i += run;
    }
    return out;
}

std::u16string DatePattern(const char* locale, UDateFormatStyle timeStyle, UDateFormatStyle dateStyle) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
        udat_open(timeStyle, dateStyle, locale, nullptr, 0, nullptr, 0, &status), udat_close);
    if (U_FAILURE(status))
        return {};
    UChar buffer[128];
    int32_t length = udat_toPattern(format.get(), false, buffer, 128, &status);
    return U_SUCCESS(status) ? FromIcu(buffer, length) : std::u16string();
}

std::vector<String> Symbols(const char* locale, UDateFormatSymbolType type, int32_t first, int32_t count) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UDateFormat, decltype(&udat_close)> format(
        udat_open(UDAT_NONE, UDAT_SHORT, locale, nullptr, 0, nullptr, 0, &status), udat_close);
    std::vector<String> result;
    for (int32_t i = 0; i < count && U_SUCCESS(status); ++i) {
        UChar buffer[64];
        int32_t length = udat_getSymbols(format.get(), type, first + i, buffer, 64, &status);
        if (U_SUCCESS(status))
            result.push_back(Keep(FromIcu(buffer, length)));
    }
    return result;
}

// The first character after a run of the given letters that is no letter: the separator.
String SeparatorAfter(std::u16string_view pattern, std::u16string_view letters, const String& fallback) {
    size_t at = pattern.find_first_of(letters);
    if (at == std::u16string_view::npos)
        return fallback;
    size_t sep = pattern.find_first_not_of(letters, at);
    if (sep == std::u16string_view::npos || pattern[sep] == u' ' || pattern[sep] == u'\'')
        return fallback;
    return Keep(pattern.substr(sep, 1));
}

struct Patterns {
    std::u16string shortDate, longDate, shortTime, longTime;
};

// Values the library states itself where ICU's data differs.
void ApplyOverrides(std::string_view tag, Patterns& p) {
    if (tag == "en-US") {
        p = {u"M/d/yyyy", u"dddd, MMMM d, yyyy", u"h:mm tt", u"h:mm:ss tt"};
    }
}

DateTimeFormatInfo ReadDateTimeFormat(const char* locale, std::string_view tag) {
    Patterns p{ConvertPattern(DatePattern(locale, UDAT_NONE, UDAT_SHORT), true),
               ConvertPattern(DatePattern(locale, UDAT_NONE, UDAT_FULL), true),
               ConvertPattern(DatePattern(locale, UDAT_SHORT, UDAT_NONE), true),
               ConvertPattern(DatePattern(locale, UDAT_MEDIUM, UDAT_NONE), true)};
    ApplyOverrides(tag, p);
    DateTimeFormatInfo info;
    info.ShortDatePattern = Keep(p.shortDate);
    info.LongDatePattern = Keep(p.longDate);
    info.ShortTimePattern = Keep(p.shortTime);
    info.LongTimePattern = Keep(p.longTime);
    info.DateSeparator = SeparatorAfter(p.shortDate, u"dMy", info.DateSeparator);
    info.TimeSeparator = SeparatorAfter(p.shortTime, u"Hh", info.TimeSeparator);
    // ICU's format context holds the forms that follow a day number (genitive in the Slavic
    // languages and Greek); the stand-alone context the plain names.
    info.MonthNames = Symbols(locale, UDAT_STANDALONE_MONTHS, 0, 12);
    info.AbbreviatedMonthNames = Symbols(locale, UDAT_STANDALONE_SHORT_MONTHS, 0, 12);
    info.MonthGenitiveNames = Symbols(locale, UDAT_MONTHS, 0, 12);
    info.AbbreviatedMonthGenitiveNames = Symbols(locale, UDAT_SHORT_MONTHS, 0, 12);
    info.DayNames = Symbols(locale, UDAT_WEEKDAYS, 1, 7);
    info.AbbreviatedDayNames = Symbols(locale, UDAT_SHORT_WEEKDAYS, 1, 7);
    std::vector<String> amPm = Symbols(locale, UDAT_AM_PMS, 0, 2);
    if (amPm.size() == 2) {
        info.AMDesignator = amPm[0];
        info.PMDesignator = amPm[1];
    }
    return info;
}

// The calendars in common use where the locale is, in ICU's order of preference, each kind once.
std::vector<CalendarKind> OptionalCalendars(const char* locale) {
    std::vector<CalendarKind> kinds;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<UEnumeration, decltype(&uenum_close)> values(
        ucal_getKeywordValuesForLocale("calendar", locale, true, &status), uenum_close);
    const char* name = nullptr;
    while (U_SUCCESS(status) && (name = uenum_next(values.get(), nullptr, &status)) != nullptr) {
        CalendarKind kind;
        if (Calendar::FromIcuName(name, kind) && std::find(kinds.begin(), kinds.end(), kind) == kinds.end())
            kinds.push_back(kind);
    }
    return kinds;
}

std::u16string Ascii(const char* text) {
    return std::u16string(text, text + std::char_traits<char>::length(text));
}

CultureInfo* Build(const std::string& locale, int32_t lcid) {
    char tag[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_toLanguageTag(locale.c_str(), tag, sizeof tag, false, &status);
    char language[ULOC_LANG_CAPACITY];
    uloc_getLanguage(locale.c_str(), language, sizeof language, &status);
    if (U_FAILURE(status))
        return nullptr;
    String name = Keep(Ascii(tag));
    NumberFormatInfo number = ReadNumberFormat(locale.c_str());
    // Only the Gregorian calendar is carried, whatever the locale's default calendar is.
    char gregorian[ULOC_FULLNAME_CAPACITY];
    std::snprintf(gregorian, sizeof gregorian, "%s", locale.c_str());
    UErrorCode keywordStatus = U_ZERO_ERROR;
    uloc_setKeywordValue("calendar", "gregorian", gregorian, sizeof gregorian, &keywordStatus);
    DateTimeFormatInfo date = ReadDateTimeFormat(U_SUCCESS(keywordStatus) ? gregorian : locale.c_str(), tag);
    date.CultureName = name;
    // ICU has no list separator; the usual one is ';' where the comma separates decimals.
    String listSeparator = number.NumberDecimalSeparator == u"," ? String(u";") : String(u",");
    auto* culture = new CultureInfo(name, lcid, Keep(Ascii(language)), std::move(number), std::move(date),
                                    listSeparator, OptionalCalendars(locale.c_str()));
    culture->MakeImmortal();
    return culture;
}

class Cache {
public:
    CultureInfo* ByLocale(const std::string& locale) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = byLocale_.find(locale);
        if (it != byLocale_.end())
            return it->second;
        // Unknown names are not remembered: names come from documents, and the cache must stay
        // bounded by ICU's own list of locales.
        if (!IsKnown(locale))
            return nullptr;
        CultureInfo* culture = Build(locale, static_cast<int32_t>(uloc_getLCID(locale.c_str())));
        byLocale_.emplace(locale, culture);
        return culture;
    }

private:
    bool IsKnown(const std::string& locale) {
        if (available_.empty()) {
            for (int32_t i = 0, n = uloc_countAvailable(); i < n; ++i)
                available_.insert(uloc_getAvailable(i));
        }
        return available_.count(locale) != 0;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, CultureInfo*> byLocale_;
    std::unordered_set<std::string> available_;
};

Cache& GetCache() {
    static Cache* cache = new Cache();  // never destroyed: other threads may still look up at exit
    return *cache;
}

std::string Canonicalize(const char* name) {
    char locale[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    int32_t parsed = 0;
    uloc_forLanguageTag(name, locale, sizeof locale, &parsed, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};
    if (parsed != static_cast<int32_t>(std::char_traits<char>::length(name)))
        return {};
    return locale;
}

}  // namespace

CultureInfo* CultureTable::FindByName(const String& name) {
    if (name.IsEmpty())
        return CultureInfo::InvariantCulture();
    if (name.Length() > 64)
        return nullptr;
    std::string ascii;
    for (char16_t c : name.View()) {
        if (c >= 0x80 || c == 0)
            return nullptr;
        ascii.push_back(c == u'_' ? '-' : static_cast<char>(c));
    }
    std::string locale = Canonicalize(ascii.c_str());
    return locale.empty() ? nullptr : GetCache().ByLocale(locale);
}

CultureInfo* CultureTable::FindByLcid(int32_t lcid) {
    if (lcid == 127)
        return CultureInfo::InvariantCulture();
    if (lcid <= 0)
        return nullptr;
    char locale[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = uloc_getLocaleForLCID(static_cast<uint32_t>(lcid), locale, sizeof locale, &status);
    if (U_FAILURE(status) || length <= 0 || status == U_STRING_NOT_TERMINATED_WARNING)
        return nullptr;
    return GetCache().ByLocale(locale);
}

namespace {

// The ICU locale of a POSIX locale name ("de_DE.UTF-8@euro" gives "de_DE"); "" for C, POSIX or none.
std::string PosixToIcuLocale(const char* localeName) {
    if (!localeName || !*localeName)
        return {};
    std::string name(localeName);
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return {};
    char locale[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_canonicalize(name.c_str(), locale, sizeof locale, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};
    return locale;
}

}  // namespace

int32_t CultureTable::LcidFromLocaleName(const char* localeName) {
    std::string locale = PosixToIcuLocale(localeName);
    return locale.empty() ? 0 : static_cast<int32_t>(uloc_getLCID(locale.c_str()));
}

CultureInfo* CultureTable::FindByLocaleName(const char* localeName) {
    std::string locale = PosixToIcuLocale(localeName);
    return locale.empty() ? nullptr : GetCache().ByLocale(locale);
}

}  // namespace Quiren
