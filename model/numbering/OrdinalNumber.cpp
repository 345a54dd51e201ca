#include "model/numbering/OrdinalNumber.h"

#include <algorithm>
#include <iterator>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/FormatterPal.h"
#include "base/util/LocaleConverter.h"

namespace Quiren::Numbering {
namespace {

using Common::FormatterPal;

// Sorted identifiers of each non-English group.
constexpr int32_t kFullStop[] = {5,    7,    11,   14,   20,   21,   26,   31,   36,   37,   45,   1029,
                                 1031, 1035, 1038, 1044, 1045, 1050, 1055, 1060, 1061, 1069, 2055, 2068,
                                 2074, 3079, 3098, 4103, 4122, 5127, 5146, 6170, 7194, 8218, 31770};
constexpr int32_t kMasculine[] = {10,    22,    1034,  1046,  2058,  2070,  3082,  4106,
                                  5130,  6154,  7178,  8202,  9226,  10250, 11274, 12298,
                                  13322, 14346, 15370, 16394, 17418, 18442, 19466, 20490};
constexpr int32_t kFrenchDutch[] = {12,   19,   1036, 1043,  2060,  2067,  3084,  4108,  5132, 6156,
                                    7180, 8204, 9228, 10252, 11276, 12300, 13324, 14348, 15372};
constexpr int32_t kRussian[] = {25, 1049, 2073};
constexpr int32_t kItalian[] = {16, 1040, 2064};
constexpr int32_t kGreek[] = {8, 1032};
constexpr int32_t kDanish[] = {6, 1030};
constexpr int32_t kSwedish[] = {29, 1053, 2077};
constexpr int32_t kCatalan[] = {3, 1027};

template <size_t N>
bool Contains(const int32_t (&list)[N], int32_t lcid) {
    return std::binary_search(std::begin(list), std::end(list), lcid);
}

// |n| mod 100 without overflowing on the smallest 64-bit value.
int32_t LastTwoDigits(int64_t number) {
    int64_t r = number % 100;
    return static_cast<int32_t>(r < 0 ? -r : r);
}

}  // namespace

String OrdinalNumber::ToOrdinalNumber(int64_t number) {
    return Format(u"{0}{1}", FormatterPal::IntToStr(number), EnglishOrdinalSuffix(number));
}

String OrdinalNumber::ToLocalizedOrdinalNumber(int64_t number, int32_t lcid) {
    return Format(u"{0}{1}", FormatterPal::IntToStr(number), LocalizedOrdinalSuffix(number, lcid));
}

int32_t OrdinalNumber::GetOrdinalGroup(int32_t lcid) {
    if (Contains(kFullStop, lcid))
        return FullStop;
    if (Contains(kMasculine, lcid))
        return MasculineOrdinalIndicator;
    if (Contains(kFrenchDutch, lcid))
        return FrenchAndDutch;
    if (Contains(kRussian, lcid))
        return Russian;
    if (Contains(kItalian, lcid))
        return Italian;
    if (Contains(kGreek, lcid))
        return Greek;
    if (Contains(kDanish, lcid))
        return Danish;
    if (Contains(kSwedish, lcid))
        return Swedish;
    if (Contains(kCatalan, lcid))
        return Catalan;
    return English;
}

String OrdinalNumber::LocalizedOrdinalSuffix(int64_t number, int32_t lcid) {
    return SuffixOfGroup(number, lcid, GetOrdinalGroup(lcid));
}

String OrdinalNumber::SuffixOfGroup(int64_t number, int32_t lcid, int32_t group) {
    switch (group) {
        case English:
            return EnglishOrdinalSuffix(number);
        case FullStop:
            return u".";
        case MasculineOrdinalIndicator:
            return u"\u00BA";
        case FrenchAndDutch:
            return CenterEuropeOrdinalSuffix(number, lcid);
        case Russian:
            return u"-\u0439";
        case Italian:
            return u"\u00B0";
        case Greek:
            return u"\u03BF";
        case Danish:
            return DanishOrdinalSuffix(number);
        case Swedish:
            return SwedishOrdinalSuffix(number);
        case Catalan:
            return CatalanOrdinalSuffix(number);
        default:
            throw ArgumentOutOfRangeException(u"group");
    }
}

String OrdinalNumber::EnglishOrdinalSuffix(int64_t number) {
    int32_t m = LastTwoDigits(number);
    if (m >= 4 && m <= 20)
        return u"th";
    switch (m % 10) {
        case 1:
            return u"st";
        case 2:
            return u"nd";
        case 3:
            return u"rd";
        default:
            return u"th";
    }
}

String OrdinalNumber::CenterEuropeOrdinalSuffix(int64_t number, int32_t lcid) {
    if (LanguageOnly::Compare(lcid, 19))
        return u"e";
    auto low = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(number)));
    if (low == 0)
        return u"";
    return low == 1 || low == -1 ? String(u"er") : String(u"e");
}

String OrdinalNumber::DanishOrdinalSuffix(int64_t number) {
    if (number == 0)
        return u"te";
    switch (LastTwoDigits(number)) {
        case 0:
            return u"ende";
        case 1:
            return u"ste";
        case 2:
            return u"nden";
        case 3:
            return u"dje";
        case 4:
            return u"rde";
        case 5:
        case 6:
        case 11:
        case 12:
        case 30:
            return u"te";
        default:
            return u"nde";
    }
}

String OrdinalNumber::SwedishOrdinalSuffix(int64_t number) {
    int32_t m = LastTwoDigits(number);
    if ((m >= 10 && m <= 20) || (m % 10 != 1 && m % 10 != 2))
        return u":e";
    return u":a";
}

String OrdinalNumber::CatalanOrdinalSuffix(int64_t number) {
    uint64_t n = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    switch (n) {
        case 1:
        case 3:
            return u"r";
        case 2:
            return u"n";
        case 4:
            return u"t";
        case 14:
            return u"\u00E8h";
        default:
            return u"\u00E8";
    }
}

}  // namespace Quiren::Numbering
