#include "model/numbering/TextualNumber.h"

#include <cmath>
#include <span>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "base/platform/SystemPal.h"
#include "base/util/CultureServices.h"
#include "base/util/MathUtil.h"
#include "model/numbering/GroupSplitter.h"
#include "model/numbering/TextualNumberProviders.h"

namespace Quiren::Numbering {
namespace {

using Factory = std::unique_ptr<EuropeanTextualNumberProvider> (*)();

constexpr std::u16string_view kFrench[] = {u"fr",    u"fr-BE", u"fr-CA", u"fr-FR",
                                           u"fr-LU", u"fr-MC", u"fr-CH", u"fy-NL"};
constexpr std::u16string_view kGerman[] = {u"de", u"de-AT", u"de-DE", u"de-LI", u"de-LU", u"de-CH"};
constexpr std::u16string_view kPortuguese[] = {u"pt", u"pt-BR", u"pt-PT"};
constexpr std::u16string_view kSpanish[] = {u"es",    u"es-AR", u"es-BO", u"es-CL",       u"es-CO", u"es-CR",
                                            u"es-DO", u"es-EC", u"es-SV", u"es-GT",       u"es-HN", u"es-MX",
                                            u"es-NI", u"es-PA", u"es-PY", u"es-PE",       u"es-PR", u"es-ES",
                                            u"es-US", u"es-UY", u"es-VE", u"es-ES_tradnl"};
constexpr std::u16string_view kCatalan[] = {u"ca", u"ca-ES"};
constexpr std::u16string_view kDutch[] = {u"nl", u"nl-NL", u"nl-BE"};
constexpr std::u16string_view kCzech[] = {u"cs-CZ"};
constexpr std::u16string_view kCroatian[] = {u"hr-HR"};
constexpr std::u16string_view kPolish[] = {u"pl-PL"};
constexpr std::u16string_view kRomanian[] = {u"ro-RO"};
constexpr std::u16string_view kBasque[] = {u"eu-ES"};
constexpr std::u16string_view kItalian[] = {u"it-IT"};

struct ProviderNames {
    Factory factory;
    std::span<const std::u16string_view> names;
};

// The first provider whose list holds the name wins; only these regional names count.
constexpr ProviderNames kProviders[] = {
    {TextualNumberProviders::French, kFrench},         {TextualNumberProviders::German, kGerman},
    {TextualNumberProviders::Portuguese, kPortuguese}, {TextualNumberProviders::Spanish, kSpanish},
    {TextualNumberProviders::Catalan, kCatalan},       {TextualNumberProviders::Dutch, kDutch},
    {TextualNumberProviders::Czech, kCzech},           {TextualNumberProviders::Croatian, kCroatian},
    {TextualNumberProviders::Polish, kPolish},         {TextualNumberProviders::Romanian, kRomanian},
    {TextualNumberProviders::Basque, kBasque},         {TextualNumberProviders::Italian, kItalian},
};

// 2^63: the first double a 64-bit integer cannot hold.
constexpr double kInt64Limit = 9223372036854775808.0;

}  // namespace

String TextualNumber::ToFullString(int64_t number, bool cardinal, bool firstLetterUpper, int32_t lcid) {
    return GetFullStringBuilder(number, cardinal, firstLetterUpper, lcid).ToString();
}

StringBuilder TextualNumber::GetFullStringBuilder(int64_t number, bool cardinal, bool firstLetterUpper,
                                                  int32_t lcid) {
    TextualNumber textualNumber(GetTextualNumberProvider(lcid));
    return GetFullStringBuilder(number, cardinal, firstLetterUpper, textualNumber);
}

StringBuilder TextualNumber::GetFullStringBuilder(int64_t number, bool cardinal, bool firstLetterUpper,
                                                  TextualNumber& textualNumber) {
    if (number < 0)
        throw ArgumentOutOfRangeException(u"number");
    EuropeanTextualNumberProvider& p = textualNumber.Provider();
    StringBuilder b =
        number != 0 ? textualNumber.ToFullStringCore(number, cardinal) : StringBuilder(p.Zero(cardinal));
    b.Insert(0, p.GetNumberPrefix(number, cardinal));
    b.Append(p.GetNumberSuffix(number, cardinal));
    if (b.Length() > 0 && (firstLetterUpper || p.IsFirstLetterAlwaysUppercase()))
        b.SetCharAt(0, CultureServices::ToUpper(b[0]));
    return b;
}

StringBuilder TextualNumber::ToFullStringCore(int64_t number, bool cardinal) {
    std::vector<int32_t> groups = GroupSplitter::SplitToGroups(number, 3);
    auto count = static_cast<int32_t>(groups.size());
    EuropeanTextualNumberProvider& p = *provider_;
    // A number past the language's big numerals fails before anything is written.
    if (count > 1)
        p.GetBigNumeral(count - 1, cardinal, groups.back(), groups);
    StringBuilder b;
    for (int32_t i = count - 1; i >= 1; --i) {
        int32_t g = groups[static_cast<size_t>(i)];
        if (g == 0)
            continue;
        if ((g != 1 || p.IncludeOneInBigNumbers()) && p.IncludeThousandsWord(number))
            AppendThousand(b, g, {true, i < count - 1, true, cardinal, &groups, i});
        p.AppendWord(b, p.GetBigNumeral(i, cardinal, g, groups),
                     p.UseThousandSeparator(cardinal, g, groups, i));
    }
    if (groups[0] != 0)
        AppendThousand(b, groups[0], {cardinal, count > 1, false, cardinal, &groups, 0});
    else if (!cardinal)
        p.AppendThousandsOrdinalSuffix(b);
    return b;
}

void TextualNumber::AppendThousand(StringBuilder& b, int32_t value, const GroupArgs& a) {
    int32_t hundreds = value / 100;
    int32_t remainder = value % 100;
    if (hundreds != 0)
        provider_->AppendHundreds(b, hundreds, remainder != 0, a);
    GroupArgs rest = a;
    rest.hasPreceding = a.hasPreceding || hundreds != 0;
    provider_->AppendHundred(b, remainder, hundreds, rest);
}

String TextualNumber::ToDollarText(double amount, int32_t lcid) {
    // Truncating a NaN, an infinity or a value beyond 64 bits is undefined: refuse it first.
    if (!std::isfinite(amount) || amount >= kInt64Limit || amount <= -kInt64Limit)
        throw ArgumentOutOfRangeException(u"amount");
    auto whole = static_cast<int64_t>(std::trunc(amount));
    StringBuilder b = GetFullStringBuilder(whole, true, false, lcid);
    b.Append(u' ');
    b.Append(GetTextualNumberProvider(lcid)->And());
    b.Append(u' ');
    int32_t cents = MathUtil::DoubleToInt((amount - static_cast<double>(whole)) * 100);
    b.Append(Common::FormatterPal::IntToStrD2(cents));
    b.Append(u"/100");
    return b.ToString();
}

std::unique_ptr<EuropeanTextualNumberProvider> TextualNumber::GetTextualNumberProvider(int32_t lcid) {
    CultureInfo* culture = Common::SystemPal::TryGetCulture(lcid);
    if (!culture)
        culture = Common::SystemPal::GetCurrentCulture();
    return GetTextualNumberProvider(culture->Name());
}

std::unique_ptr<EuropeanTextualNumberProvider> TextualNumber::GetTextualNumberProvider(
    const String& cultureName) {
    std::u16string_view name = cultureName.View();
    for (const ProviderNames& entry : kProviders)
        for (std::u16string_view candidate : entry.names)
            if (candidate == name)
                return entry.factory();
    return TextualNumberProviders::English();
}

}  // namespace Quiren::Numbering
