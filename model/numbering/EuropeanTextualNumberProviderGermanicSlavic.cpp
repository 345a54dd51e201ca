// The German, Dutch, Basque, Polish, Czech and Croatian providers of spelled-out numbers.
#include <string>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "model/numbering/EuropeanTextualNumberProvider.h"
#include "model/numbering/TextualNumberProviders.h"

namespace Quiren::Numbering {
namespace {

using sv = std::u16string_view;

// ---- German: compounds without blanks, ones before tens ----

constexpr sv kDeCard19[] = {u"ein",      u"zwei",       u"drei",     u"vier",     u"f\u00FCnf",
                            u"sechs",    u"sieben",     u"acht",     u"neun",     u"zehn",
                            u"elf",      u"zw\u00F6lf", u"dreizehn", u"vierzehn", u"f\u00FCnfzehn",
                            u"sechzehn", u"siebzehn",   u"achtzehn", u"neunzehn"};
constexpr sv kDeOrd19[] = {u"erste",      u"zweite",       u"dritte",     u"vierte",     u"f\u00FCnfte",
                           u"sechste",    u"siebente",     u"achte",      u"neunte",     u"zehnte",
                           u"elfte",      u"zw\u00F6lfte", u"dreizehnte", u"vierzehnte", u"f\u00FCnfzehnte",
                           u"sechzehnte", u"siebzehnte",   u"achtzehnte", u"neunzehnte"};
constexpr sv kDeCardTens[] = {u"zwanzig", u"drei\u00DFig", u"vierzig", u"f\u00FCnfzig",
                              u"sechzig", u"siebzig",      u"achtzig", u"neunzig"};
constexpr sv kDeOrdTens[] = {u"zwanzigste", u"drei\u00DFigste", u"vierzigste", u"f\u00FCnfzigste",
                             u"sechzigste", u"siebzigste",      u"achtzigste", u"neunzigste"};
constexpr sv kDeBig[] = {u"tausend", u"million", u"milliarde"};

class GermanTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundreds(StringBuilder& b, int32_t digit, bool hasTensAfter, const GroupArgs& a) override {
        if (digit != 1 || a.hasPreceding)
            b.Append(kDeCard19[digit - 1]);
        b.Append(u"hundert");
        if (!a.cardinal && !hasTensAfter)
            b.Append(u"ste");
    }
    bool MergeOrdinalThousands(int32_t) override { return true; }
    bool IsGerman() override { return true; }
    bool IsFirstLetterAlwaysUppercase() override { return true; }
    sv Separator() override { return u""; }
    sv SeparatorTensOnes() override { return u"und"; }
    sv SeparatorHundredsTens() override { return u""; }
    sv ThousandsOrdinalSuffix() override { return u"ste"; }
    bool IncludeOneInBigNumbers() override { return true; }
    sv And() override { return u"und"; }
    sv Zero(bool cardinal) override { return cardinal ? sv(u"null") : sv(u"nullte"); }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kDeBig, index);
    }
    Words OrdinalFirst19() override { return kDeOrd19; }
    Words CardinalFirst19() override { return kDeCard19; }
    Words OrdinalTens() override { return kDeOrdTens; }
    Words CardinalTens() override { return kDeCardTens; }
};

// ---- Dutch ----

constexpr sv kNlCard19[] = {u"\u00E9\u00E9n", u"twee",      u"drie",     u"vier",     u"vijf",
                            u"zes",           u"zeven",     u"acht",     u"negen",    u"tien",
                            u"elf",           u"twaalf",    u"dertien",  u"veertien", u"vijftien",
                            u"zestien",       u"zeventien", u"achttien", u"negentien"};
constexpr sv kNlOrd19[] = {u"eerste",    u"tweede",      u"derde",      u"vierde",     u"vijfde",
                           u"zesde",     u"zevende",     u"achtste",    u"negende",    u"tiende",
                           u"elfde",     u"twaalfde",    u"dertiende",  u"veertiende", u"vijftiende",
                           u"zestiende", u"zeventiende", u"achttiende", u"negentiende"};
constexpr sv kNlTens[] = {u"twintig", u"dertig",   u"veertig", u"vijftig",
                          u"zestig",  u"zeventig", u"tachtig", u"negentig"};
constexpr sv kNlBig[] = {u"duizend", u"miljoen", u"miljard"};

class DutchTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t, const GroupArgs& a) override {
        b.Append(GetNumeralFirst19(value, a.cardinal));
    }
    void AppendHundredTen(StringBuilder& b, int32_t tens, int32_t, const GroupArgs& a) override {
        AppendWord(b, GetNumeralTen(tens, a.cardinal), false);
    }
    void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t,
                            const GroupArgs& a) override {
        sv one = kNlCard19[ones - 1];
        b.Append(one);
        b.Append(one.ends_with(u'e') ? sv(u"\u00EBn") : sv(u"en"));
        b.Append(GetNumeralTen(tens, true));
        if (!a.cardinal)
            b.Append(u"ste");
    }
    void AppendHundreds(StringBuilder& b, int32_t digit, bool, const GroupArgs&) override {
        AppendWord(b, kNlCard19[digit - 1], false);
        AppendWord(b, u"honderd", false);
    }
    bool IncludeThousandsWord(int64_t number) override { return number != 1000; }
    bool UseThousandSeparator(bool cardinal, int32_t v, const std::vector<int32_t>&, int32_t) override {
        if ((v >= 1 && v <= 19) || (v >= 100 && v <= 119))
            return false;
        if (v < 200)
            return cardinal;
        String digits = Common::FormatterPal::IntToStr(v);
        char16_t second = digits.View()[1];
        return second == u'0' || second == u'1' ? false : cardinal;
    }
    sv SeparatorTensOnes() override { return u""; }
    sv ThousandsOrdinalSuffix() override { return u"ste"; }
    bool IncludeOneInBigNumbers() override { return true; }
    sv And() override { return u"en"; }
    sv Zero(bool) override { return u"nul"; }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kNlBig, index);
    }
    Words OrdinalFirst19() override { return kNlOrd19; }
    Words CardinalFirst19() override { return kNlCard19; }
    Words OrdinalTens() override { return kNlTens; }
    Words CardinalTens() override { return kNlTens; }
};

// ---- Basque: counts in twenties ----

constexpr sv kEuCard19[] = {u"bat",     u"bi",        u"hiru",       u"lau",       u"bost",
                            u"sei",     u"zazpi",     u"zortzi",     u"bederatzi", u"hamar",
                            u"hamaika", u"hamabi",    u"hamairu",    u"hamalau",   u"hamabost",
                            u"hamasei", u"hamazazpi", u"hemezortzi", u"hemeretzi"};
constexpr sv kEuTwenties[] = {u"hogei", u"berrogei", u"hirurogei", u"laurogei"};
constexpr sv kEuHundreds[] = {u"ehun",    u"berrehun",  u"hirurehun",  u"laurehun",     u"bostehun",
                              u"seiehun", u"zazpiehun", u"zortziehun", u"bederatziehun"};
constexpr sv kEuBig[] = {u"mila", u"milioi", u"miliar"};

class BasqueTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundred(StringBuilder& b, int32_t r, int32_t hundreds, const GroupArgs& a) override {
        const std::vector<int32_t>& groups = *a.groups;
        if (r == 0)
            return;
        if (!a.cardinal && r == 1 && hundreds == 0 && groups.size() == 1) {
            b.Append(u"lehenengo");
            return;
        }
        // The thousand is "mila", never "bat mila".
        if (groups.size() == 2 && groups[1] == 1 && a.groupIndex == 1)
            return;
        if (r < 20) {
            AppendWord(b, kEuCard19[r - 1], true, a.hasPreceding ? SeparatorHundredsTens() : Separator());
        } else {
            AppendWord(b, kEuTwenties[r / 20 - 1], true,
                       a.hasPreceding ? SeparatorHundredsTens() : Separator());
            if (r % 20 != 0) {
                b.Append(SeparatorTensOnes());
                b.Append(kEuCard19[r % 20 - 1]);
            }
        }
        if (!a.cardinal)
            b.Append(u"garren");
    }
    void AppendHundreds(StringBuilder& b, int32_t digit, bool hasTensAfter, const GroupArgs& a) override {
        AppendWord(b, kEuHundreds[digit - 1], a.hasPreceding);
        if (!a.cardinal && !hasTensAfter)
            b.Append(u"garren");
    }
    bool IncludeThousandsWord(int64_t number) override { return number != 1000; }
    bool UseThousandSeparator(bool, int32_t, const std::vector<int32_t>&, int32_t) override { return true; }
    sv SeparatorTensOnes() override { return u"ta "; }
    sv SeparatorHundredsTens() override { return u" eta "; }
    sv ThousandsOrdinalSuffix() override { return u"garren"; }
    bool IncludeOneInBigNumbers() override { return true; }
    sv And() override { return u"koma"; }
    sv Zero(bool cardinal) override { return cardinal ? sv(u"zero") : sv(u"nulua"); }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kEuBig, index);
    }
    Words OrdinalFirst19() override { throw InvalidOperationException(); }
    Words CardinalFirst19() override { return kEuCard19; }
    Words OrdinalTens() override { throw InvalidOperationException(); }
    Words CardinalTens() override { throw InvalidOperationException(); }
};

// ---- Polish: the form of every word follows the whole number and the group's place ----

constexpr sv kPlCard19[] = {u"jeden",
                            u"dwa",
                            u"trzy",
                            u"cztery",
                            u"pi\u0119\u0107",
                            u"sze\u015B\u0107",
                            u"siedem",
                            u"osiem",
                            u"dziewi\u0119\u0107",
                            u"dziesi\u0119\u0107",
                            u"jedena\u015Bcie",
                            u"dwana\u015Bcie",
                            u"trzyna\u015Bcie",
                            u"czterna\u015Bcie",
                            u"pi\u0119tna\u015Bcie",
                            u"szesna\u015Bcie",
                            u"siedemna\u015Bcie",
                            u"osiemna\u015Bcie",
                            u"dziewi\u0119tna\u015Bcie"};
constexpr sv kPlOrd19[] = {
    u"pierwszy",    u"drugi",       u"trzeci",     u"czwarty",           u"pi\u0105ty",
    u"sz\u00F3sty", u"si\u00F3dmy", u"\u00F3smy",  u"dziewi\u0105ty",    u"dziesi\u0105ty",
    u"jedenasty",   u"dwunasty",    u"trzynasty",  u"czternasty",        u"pi\u0119tnasty",
    u"szesnasty",   u"siedemnasty", u"osiemnasty", u"dziewi\u0119tnasty"};
constexpr sv kPlCardTens[] = {u"dwadzie\u015Bcia",
                              u"trzydzie\u015Bci",
                              u"czterdzie\u015Bci",
                              u"pi\u0119\u0107dziesi\u0105t",
                              u"sze\u015B\u0107dziesi\u0105t",
                              u"siedemdziesi\u0105t",
                              u"osiemdziesi\u0105t",
                              u"dziewi\u0119\u0107dziesi\u0105t"};
constexpr sv kPlOrdTens[] = {u"dwudziesty",
                             u"trzydziesty",
                             u"czterdziesty",
                             u"pi\u0119\u0107dziesi\u0105ty",
                             u"sze\u015B\u0107dziesi\u0105ty",
                             u"siedemdziesi\u0105ty",
                             u"osiemdziesi\u0105ty",
                             u"dziewi\u0119\u0107dziesi\u0105ty"};
// Compound prefixes of an ordinal thousand (dwutysięczny).
constexpr sv kPlPrefix19[] = {u"jedno",
                              u"dwu",
                              u"trzy",
                              u"cztero",
                              u"pi\u0119cio",
                              u"sze\u015Bcio",
                              u"siedmio",
                              u"o\u015Bmio",
                              u"dziewi\u0119cio",
                              u"dziesi\u0119cio",
                              u"jedenasto",
                              u"dwunasto",
                              u"trzynasto",
                              u"czternasto",
                              u"pi\u0119tnasto",
                              u"szesnasto",
                              u"siedemnasto",
                              u"osiemnasto",
                              u"dziewi\u0119tnasto"};
constexpr sv kPlPrefixTens[] = {u"dziesi\u0119cio",
                                u"dwudziesto",
                                u"trzydziesto",
                                u"czterdziesto",
                                u"pi\u0119\u0107dziesi\u0119cio",
                                u"sze\u015B\u0107dziesi\u0119cio",
                                u"siedemdziesi\u0119cio",
                                u"osiemdziesi\u0119cio",
                                u"dziewi\u0119\u0107dziesi\u0119cio"};

enum class PlForm { Cardinal, Ordinal, Prefix };

class PolishTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t hundreds,
                              const GroupArgs& a) override {
        PlForm form = FormOf(a);
        sv word = form == PlForm::Prefix    ? kPlPrefix19[value - 1]
                  : form == PlForm::Ordinal ? kPlOrd19[value - 1]
                                            : kPlCard19[value - 1];
        AppendWord(b, word, UseHundredSeparator(hundreds, a));
    }
    void AppendHundredTen(StringBuilder& b, int32_t tens, int32_t hundreds, const GroupArgs& a) override {
        AppendWord(b, Ten(tens, FormOf(a)), UseHundredSeparator(hundreds, a));
    }
    void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t hundreds,
                            const GroupArgs& a) override {
        PlForm form = FormOf(a);
        std::u16string word(Ten(tens, form));
        word.append(form == PlForm::Prefix ? sv(u"") : Separator());
        word.append(form == PlForm::Prefix    ? kPlPrefix19[ones - 1]
                    : form == PlForm::Ordinal ? kPlOrd19[ones - 1]
                                              : kPlCard19[ones - 1]);
        AppendWord(b, word, UseHundredSeparator(hundreds, a));
    }
    void AppendHundreds(StringBuilder& b, int32_t h, bool hasTensAfter, const GroupArgs& a) override {
        bool g = UseSeparator(a);
        bool lastOrdinalThousand = IsLastOrdinalThousand(a);
        if (h != 1) {
            sv numeral = kPlCard19[h - 1];
            if (h == 2)
                numeral = a.numberIsCardinal    ? sv(u"dwie")
                          : a.groupIndex == 0   ? (hasTensAfter ? sv(u"dwie") : sv(u"dwu"))
                          : lastOrdinalThousand ? sv(u"dwu")
                                                : sv(u"dwie");
            else if (h == 6 && lastOrdinalThousand)
                numeral = u"sze\u015B\u0107";
            AppendWord(b, numeral, g);
        }
        sv ending;
        if (a.numberIsCardinal || (a.groupIndex == 0 && hasTensAfter) ||
            (a.groupIndex > 0 && !lastOrdinalThousand))
            ending = h == 1 ? u"sto" : h == 2 ? u"\u015Bcie" : h <= 4 ? u"sta" : u"set";
        else if (a.groupIndex == 0)
            ending = u"setny";
        else
            ending = h >= 5 ? u"set" : u"stu";
        AppendWord(b, ending, h == 1 && g);
    }
    bool UseThousandSeparator(bool cardinal, int32_t value, const std::vector<int32_t>& groups,
                              int32_t groupIndex) override {
        if (!cardinal && IsLastNonZeroThousand(groups, groupIndex))
            return false;
        return EuropeanTextualNumberProvider::UseThousandSeparator(cardinal, value, groups, groupIndex);
    }
    sv SeparatorTensOnes() override { return u" "; }
    sv ThousandsOrdinalSuffix() override { return u""; }
    bool IncludeOneInBigNumbers() override { return false; }
    sv And() override { return u"i"; }
    sv Zero(bool cardinal) override { return cardinal ? sv(u"zero") : sv(u"zerowy"); }
    std::u16string GetBigNumeral(int32_t index, bool cardinal, int32_t c,
                                 const std::vector<int32_t>& groups) override {
        bool ordinalThousand = !cardinal && groups[0] == 0;
        switch (index) {
            case 1:
                if (c == 1)
                    return ordinalThousand ? u"tysi\u0105czny" : u"tysi\u0105c";
                if (ordinalThousand)
                    return u"tysi\u0119czny";
                return c % 10 >= 2 && c % 10 <= 4 && !(c % 100 >= 10 && c % 100 <= 20) ? u"tysi\u0105ce"
                                                                                       : u"tysi\u0119cy";
            case 2:
                return cardinal ? u"milion" : u"milionowy";
            case 3:
                return cardinal ? u"miliard" : u"miliardowy";
            default:
                throw ArgumentOutOfRangeException(u"thousandIndex");
        }
    }
    Words OrdinalFirst19() override { return kPlOrd19; }
    Words CardinalFirst19() override { return kPlCard19; }
    Words OrdinalTens() override { return kPlOrdTens; }
    Words CardinalTens() override { return kPlCardTens; }

private:
    static bool IsLastOrdinalThousand(const GroupArgs& a) {
        return !a.numberIsCardinal && a.groupIndex > 0 && IsLastNonZeroThousand(*a.groups, a.groupIndex);
    }
    static PlForm FormOf(const GroupArgs& a) {
        if (a.numberIsCardinal)
            return PlForm::Cardinal;
        if (a.groupIndex == 0)
            return PlForm::Ordinal;
        return IsLastOrdinalThousand(a) ? PlForm::Prefix : PlForm::Cardinal;
    }
    static sv Ten(int32_t tens, PlForm form) {
        return form == PlForm::Prefix    ? kPlPrefixTens[tens - 1]
               : form == PlForm::Ordinal ? kPlOrdTens[tens - 2]
                                         : kPlCardTens[tens - 2];
    }
    static bool UseSeparator(const GroupArgs& a) {
        if (a.cardinal || !a.hasPreceding)
            return true;
        size_t higher = static_cast<size_t>(a.groupIndex) + 1;
        if (higher >= a.groups->size())
            return true;
        int32_t value = (*a.groups)[higher];
        return value % 100 >= 20 ? value % 10 != 0 : true;
    }
    static bool UseHundredSeparator(int32_t hundreds, const GroupArgs& a) {
        if (hundreds == 0 && !UseSeparator(a))
            return false;
        return !IsLastOrdinalThousand(a);
    }
};

// ---- Czech: multipliers of an ordinal number are ordinal too ----

constexpr sv kCsCard19[] = {u"jedna",
                            u"dva",
                            u"t\u0159i",
                            u"\u010Dty\u0159i",
                            u"p\u011Bt",
                            u"\u0161est",
                            u"sedm",
                            u"osm",
                            u"dev\u011Bt",
                            u"deset",
                            u"jeden\u00E1ct",
                            u"dvan\u00E1ct",
                            u"t\u0159in\u00E1ct",
                            u"\u010Dtrn\u00E1ct",
                            u"patn\u00E1ct",
                            u"\u0161estn\u00E1ct",
                            u"sedmn\u00E1ct",
                            u"osmn\u00E1ct",
                            u"devaten\u00E1ct"};
constexpr sv kCsOrd19[] = {u"prvn\u00ED",
                           u"druh\u00FD",
                           u"t\u0159et\u00ED",
                           u"\u010Dtvrt\u00FD",
                           u"p\u00E1t\u00FD",
                           u"\u0161est\u00FD",
                           u"sedm\u00FD",
                           u"osm\u00FD",
                           u"dev\u00E1t\u00FD",
                           u"des\u00E1t\u00FD",
                           u"jeden\u00E1ct\u00FD",
                           u"dvan\u00E1ct\u00FD",
                           u"t\u0159in\u00E1ct\u00FD",
                           u"\u010Dtrn\u00E1ct\u00FD",
                           u"patn\u00E1ct\u00FD",
                           u"\u0161estn\u00E1ct\u00FD",
                           u"sedmn\u00E1ct\u00FD",
                           u"osmn\u00E1ct\u00FD",
                           u"devaten\u00E1ct\u00FD"};
constexpr sv kCsCardTens[] = {u"dvacet",        u"t\u0159icet",       u"\u010Dty\u0159icet",
                              u"pades\u00E1t",  u"\u0161edes\u00E1t", u"sedmdes\u00E1t",
                              u"osmdes\u00E1t", u"devades\u00E1t"};
constexpr sv kCsOrdTens[] = {
    u"dvac\u00E1t\u00FD",   u"t\u0159ic\u00E1t\u00FD",  u"\u010Dty\u0159ic\u00E1t\u00FD",
    u"pades\u00E1t\u00FD",  u"\u0161edes\u00E1t\u00FD", u"sedmdes\u00E1t\u00FD",
    u"osmdes\u00E1t\u00FD", u"devades\u00E1t\u00FD"};
constexpr sv kCsOrdHundreds[] = {u"",           u"dvou",  u"t\u0159\u00ED", u"\u010Dty\u0159", u"p\u011Bti",
                                 u"\u0161esti", u"sedmi", u"osmi",          u"dev\u00EDti"};

class CzechTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t hundreds,
                              const GroupArgs& a) override {
        AppendWord(b, GetNumeralFirst19(value, a.numberIsCardinal), UseHundredSeparator(hundreds, a));
    }
    void AppendHundredTen(StringBuilder& b, int32_t tens, int32_t hundreds, const GroupArgs& a) override {
        AppendWord(b, GetNumeralTen(tens, a.numberIsCardinal), UseHundredSeparator(hundreds, a));
    }
    void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t hundreds,
                            const GroupArgs& a) override {
        bool glued = !a.numberIsCardinal && a.isMultiplier && (tens == 7 || tens == 8);
        std::u16string word(GetNumeralTen(tens, a.numberIsCardinal));
        word.append(glued ? sv(u"") : Separator()).append(GetNumeralFirst19(ones, a.numberIsCardinal));
        AppendWord(b, word, UseHundredSeparator(hundreds, a));
    }
    void AppendHundreds(StringBuilder& b, int32_t h, bool, const GroupArgs& a) override {
        if (h != 1 || (a.numberIsCardinal && a.isMultiplier)) {
            sv numeral = !a.numberIsCardinal         ? kCsOrdHundreds[h - 1]
                         : h == 2 && !a.isMultiplier ? sv(u"dv\u011B")
                                                     : kCsCard19[h - 1];
            AppendWord(b, numeral, true);
        }
        sv hundred = !a.numberIsCardinal ? sv(u"st\u00FD")
                     : a.isMultiplier    ? sv(u"sto")
                     : h == 1            ? sv(u"sto")
                     : h == 2            ? sv(u"st\u011B")
                     : h <= 4            ? sv(u"sta")
                                         : sv(u"set");
        AppendWord(b, hundred, a.numberIsCardinal ? !a.isMultiplier : h == 1);
    }
    bool UseThousandSeparator(bool cardinal, int32_t v, const std::vector<int32_t>& groups,
                              int32_t groupIndex) override {
        bool use = EuropeanTextualNumberProvider::UseThousandSeparator(cardinal, v, groups, groupIndex);
        int32_t rest = v % 100;
        if (cardinal)
            return use && rest != 0;
        return use && rest != 10 && rest != 70 && rest != 80;
    }
    sv SeparatorTensOnes() override { return u" "; }
    sv ThousandsOrdinalSuffix() override { return u""; }
    bool IncludeOneInBigNumbers() override { return false; }
    sv And() override { return u"a"; }
    sv Zero(bool cardinal) override { return cardinal ? sv(u"nula") : sv(u"nult\u00FD"); }
    std::u16string GetBigNumeral(int32_t index, bool cardinal, int32_t c,
                                 const std::vector<int32_t>&) override {
        switch (index) {
            case 1:
                if (!cardinal)
                    return u"tis\u00EDc\u00ED";
                if (c == 200 || c == 300 || c == 400 ||
                    (c % 10 >= 2 && c % 10 <= 4 && !(c % 100 >= 10 && c % 100 <= 20)))
                    return u"tis\u00EDce";
                return u"tis\u00EDc";
            case 2:
                return u"mili\u00F3n\u016F";
            case 3:
                return u"miliarda";
            default:
                throw ArgumentOutOfRangeException(u"thousandIndex");
        }
    }
    Words OrdinalFirst19() override { return kCsOrd19; }
    Words CardinalFirst19() override { return kCsCard19; }
    Words OrdinalTens() override { return kCsOrdTens; }
    Words CardinalTens() override { return kCsCardTens; }

private:
    static bool UseHundredSeparator(int32_t hundreds, const GroupArgs& a) {
        if (a.numberIsCardinal && hundreds != 0)
            return !a.isMultiplier;
        return true;
    }
};

// ---- Croatian ----

constexpr sv kHrCard19[] = {u"jedan",         u"dva",        u"tri",       u"\u010Detiri",    u"pet",
                            u"\u0161est",     u"sedam",      u"osam",      u"devet",          u"deset",
                            u"jedanaest",     u"dvanaest",   u"trinaest",  u"\u010Detrnaest", u"petnaest",
                            u"\u0161esnaest", u"sedamnaest", u"osamnaest", u"devetnaest"};
constexpr sv kHrOrd19[] = {u"prvi",           u"drugi",       u"tre\u0107i", u"\u010Detvrti",    u"peti",
                           u"\u0161esti",     u"sedmi",       u"osmi",       u"deveti",          u"deseti",
                           u"jedanaesti",     u"dvanaesti",   u"trinaesti",  u"\u010Detrnaesti", u"petnaesti",
                           u"\u0161esnaesti", u"sedamnaesti", u"osamnaesti", u"devetnaesti"};
constexpr sv kHrCardTens[] = {u"dvadeset",      u"trideset",   u"\u010Detrdeset", u"pedeset",
                              u"\u0161ezdeset", u"sedamdeset", u"osamdeset",      u"devedeset"};
constexpr sv kHrOrdTens[] = {u"dvadeseti",      u"trideseti",   u"\u010Detrdeseti", u"pedeseti",
                             u"\u0161ezdeseti", u"sedamdeseti", u"osamdeseti",      u"devedeseti"};

class CroatianTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t, const GroupArgs& a) override {
        sv word = GetNumeralFirst19(value, a.cardinal);
        if (a.cardinal && a.groupIndex > 0 && value <= 2)
            word = value == 1 ? u"jedna" : u"dvije";
        AppendWord(b, word, true);
    }
    void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t,
                            const GroupArgs& a) override {
        std::u16string word(GetNumeralTen(tens, a.cardinal));
        word.append(Separator()).append(GetNumeralFirst19(ones, a.cardinal));
        AppendWord(b, word, true);
    }
    void AppendHundreds(StringBuilder& b, int32_t h, bool hasTensAfter, const GroupArgs& a) override {
        if (h != 1) {
            sv numeral = h == 2                                   ? sv(u"dvje")
                         : h == 6 && (a.cardinal || hasTensAfter) ? sv(u"\u0161e")
                                                                  : kHrCard19[h - 1];
            AppendWord(b, numeral, true);
        }
        AppendWord(b, a.cardinal || hasTensAfter ? sv(u"sto") : sv(u"stoti"), h == 1);
    }
    sv SeparatorTensOnes() override { return u" "; }
    sv ThousandsOrdinalSuffix() override { return u""; }
    bool IncludeOneInBigNumbers() override { return false; }
    sv And() override { return u"i"; }
    sv Zero(bool cardinal) override { return cardinal ? sv(u"nula") : sv(u"nulti"); }
    std::u16string GetBigNumeral(int32_t index, bool cardinal, int32_t v,
                                 const std::vector<int32_t>& groups) override {
        switch (index) {
            case 1: {
                if (!cardinal && groups[0] == 0)
                    return u"tisu\u0107iti";
                int32_t rest = v % 100;
                int32_t key = rest == 0 ? v / 100 : rest < 10 || rest >= 20 ? v % 10 : -1;
                if (key == 0 || key == 1)
                    return u"tisu\u0107u";
                if (key >= 2 && key <= 4)
                    return u"tisu\u0107e";
                return u"tisu\u0107a";
            }
            case 2:
                return u"milijun";
            case 3:
                return u"milijarda";
            default:
                throw ArgumentOutOfRangeException(u"thousandIndex");
        }
    }
    Words OrdinalFirst19() override { return kHrOrd19; }
    Words CardinalFirst19() override { return kHrCard19; }
    Words OrdinalTens() override { return kHrOrdTens; }
    Words CardinalTens() override { return kHrCardTens; }
};

}  // namespace

namespace TextualNumberProviders {

std::unique_ptr<EuropeanTextualNumberProvider> German() {
    return std::make_unique<GermanTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Dutch() {
    return std::make_unique<DutchTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Basque() {
    return std::make_unique<BasqueTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Polish() {
    return std::make_unique<PolishTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Czech() {
    return std::make_unique<CzechTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Croatian() {
    return std::make_unique<CroatianTextualNumber>();
}

}  // namespace TextualNumberProviders
}  // namespace Quiren::Numbering
