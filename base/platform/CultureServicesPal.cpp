#include "base/platform/CultureServicesPal.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <limits>
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/platform/SystemPal.h"
#include "base/util/CultureServices.h"

namespace Quiren::Common {

namespace {

const CultureServices::Table& Invariant() {
    return CultureServices::Invariant();
}

const CultureInfo* CurrentSpecific() {
    const CultureInfo* culture = SystemPal::GetCurrentCulture();
    return culture->IsInvariant() ? nullptr : culture;
}

// ICU locale id of a culture name ("tr-TR" -> "tr_TR").
std::string IcuLocale(const String& name) {
    std::string tag;
    tag.reserve(static_cast<size_t>(name.Length()));
    for (char16_t c : name.View())
        tag.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    char id[ULOC_FULLNAME_CAPACITY];
    UErrorCode status = U_ZERO_ERROR;
    uloc_forLanguageTag(tag.c_str(), id, ULOC_FULLNAME_CAPACITY, nullptr, &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return tag;
    return id;
}

// Replaces the invariant separators of a number's text by the culture's.
String Localise(const String& text, const NumberFormatInfo& format) {
    std::u16string_view decimal = format.NumberDecimalSeparator.View();
    std::u16string_view negative = format.NegativeSign.View();
    if (decimal == u"." && negative == u"-")
        return text;
    std::u16string result;
    result.reserve(static_cast<size_t>(text.Length()) + 4);
    for (char16_t c : text.View()) {
        if (c == u'.')
            result.append(decimal);
        else if (c == u'-')
            result.append(negative);
        else
            result.push_back(c);
    }
    return String(result);
}

String CultureIntToStr(int32_t value) {
    const CultureInfo* culture = CurrentSpecific();
    String text = Invariant().IntToStr(value);
    return culture ? Localise(text, culture->NumberFormat()) : text;
}

String CultureDoubleToStr(double value) {
    const CultureInfo* culture = CurrentSpecific();
    if (!culture)
        return Invariant().DoubleToStr(value);
    const NumberFormatInfo& format = culture->NumberFormat();
    if (value != value)
        return format.NaNSymbol;
    if (value == std::numeric_limits<double>::infinity())
        return format.PositiveInfinitySymbol;
    if (value == -std::numeric_limits<double>::infinity())
        return format.NegativeInfinitySymbol;
    return Localise(Invariant().DoubleToStr(value), format);
}

// The ICU locale id of the calling thread's culture, kept per thread while the culture is unchanged.
const std::string* CurrentLocale() {
    thread_local const CultureInfo* cachedCulture = nullptr;
    thread_local std::string cachedLocale;
    const CultureInfo* culture = CurrentSpecific();
    if (!culture)
        return nullptr;
    if (culture != cachedCulture) {
        cachedLocale = IcuLocale(culture->Name());
        cachedCulture = culture;
    }
    return &cachedLocale;
}

using CaseMap = int32_t (*)(UChar*, int32_t, const UChar*, int32_t, const char*, UErrorCode*);

// Full mapping by the culture's rules when it keeps the length; a unit-for-unit mapping otherwise,
// so callers that replace units in place stay valid.
bool MapCase(CaseMap map, const std::string& locale, std::u16string_view source, std::u16string& result) {
    result.resize(source.size());
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = map(reinterpret_cast<UChar*>(result.data()), static_cast<int32_t>(result.size()),
                         reinterpret_cast<const UChar*>(source.data()), static_cast<int32_t>(source.size()),
                         locale.c_str(), &status);
    // A result that fills the buffer exactly is reported as unterminated, which is what we want.
    return U_SUCCESS(status) && static_cast<size_t>(length) == source.size();
}

char16_t CaseUnit(CaseMap map, char16_t (*fallback)(char16_t), char16_t c) {
    const std::string* locale = CurrentLocale();
    if (!locale)
        return fallback(c);
    std::u16string result;
    return MapCase(map, *locale, std::u16string_view(&c, 1), result) ? result[0] : fallback(c);
}

String CaseString(CaseMap map, char16_t (*unit)(char16_t), String (*fallback)(const String&),
                  const String& s) {
    const std::string* locale = CurrentLocale();
    if (!locale || s.IsNull())
        return fallback(s);
    std::u16string result;
    if (!MapCase(map, *locale, s.View(), result)) {
        result.assign(s.View());
        for (char16_t& c : result)
            c = unit(c);
    }
    return String(result);
}

char16_t CultureToUpper(char16_t c) {
    return CaseUnit(u_strToUpper, Invariant().ToUpper, c);
}

char16_t CultureToLower(char16_t c) {
    return CaseUnit(u_strToLower, Invariant().ToLower, c);
}

String CultureToUpperString(const String& s) {
    return CaseString(u_strToUpper, CultureToUpper, Invariant().ToUpperString, s);
}

String CultureToLowerString(const String& s) {
    return CaseString(u_strToLower, CultureToLower, Invariant().ToLowerString, s);
}

// One collator per culture, opened on first use and kept for the process (cultures come only from
// ICU's list of available locales, so the cache is bounded).
const UCollator* CollatorFor(const CultureInfo* culture) {
    static std::mutex mutex;
    // Never destroyed: other threads may still compare while the process exits.
    static auto& collators = *new std::unordered_map<const CultureInfo*, UCollator*>();
    std::lock_guard lock(mutex);
    auto found = collators.find(culture);
    if (found != collators.end())
        return found->second;
    UErrorCode status = U_ZERO_ERROR;
    UCollator* collator = ucol_open(IcuLocale(culture->Name()).c_str(), &status);
    if (U_FAILURE(status)) {
        collator = nullptr;
    } else {
        // Punctuation counts as ordinary symbols, as under the invariant culture.
        ucol_setAttribute(collator, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    }
    collators.emplace(culture, collator);
    return collator;
}

const UCollator* CultureCollator() {
    const CultureInfo* culture = CurrentSpecific();
    if (!culture)
        return Invariant().Collator();
    // Sorting compares often: skip the shared lock while the thread's culture is unchanged.
    thread_local const CultureInfo* cachedCulture = nullptr;
    thread_local const UCollator* cachedCollator = nullptr;
    if (culture != cachedCulture) {
        cachedCollator = CollatorFor(culture);
        cachedCulture = culture;
    }
    return cachedCollator;
}

}  // namespace

String CultureServicesPal::ToUpper(const String& s, const CultureInfo* culture) {
    if (!culture || culture->IsInvariant() || s.IsNull())
        return Invariant().ToUpperString(s);
    std::string locale = IcuLocale(culture->Name());
    std::u16string result;
    if (MapCase(u_strToUpper, locale, s.View(), result))
        return String(result);
    result.assign(s.View());
    for (char16_t& c : result)
        c = ToUpper(c, culture);
    return String(result);
}

char16_t CultureServicesPal::ToUpper(char16_t c, const CultureInfo* culture) {
    if (!culture || culture->IsInvariant())
        return Invariant().ToUpper(c);
    std::u16string result;
    return MapCase(u_strToUpper, IcuLocale(culture->Name()), std::u16string_view(&c, 1), result)
               ? result[0]
               : Invariant().ToUpper(c);
}

void CultureServicesPal::RegisterCultureServices() {
    static std::once_flag once;
    std::call_once(once, [] {
        CultureServices::Install({CultureIntToStr, CultureDoubleToStr, CultureToUpper, CultureToLower,
                                  CultureToUpperString, CultureToLowerString, CultureCollator});
    });
}

}  // namespace Quiren::Common
