// The English and Romance providers of spelled-out numbers.
#include <string>

#include "base/core/Exceptions.h"
#include "model/numbering/EuropeanTextualNumberProvider.h"
#include "model/numbering/TextualNumberProviders.h"

namespace Quiren::Numbering {
namespace {

using sv = std::u16string_view;

// ---- English ----

constexpr sv kEnCard19[] = {u"one",     u"two",       u"three",    u"four",     u"five",
                            u"six",     u"seven",     u"eight",    u"nine",     u"ten",
                            u"eleven",  u"twelve",    u"thirteen", u"fourteen", u"fifteen",
                            u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
constexpr sv kEnOrd19[] = {u"first",     u"second",      u"third",      u"fourth",     u"fifth",
                           u"sixth",     u"seventh",     u"eighth",     u"ninth",      u"tenth",
                           u"eleventh",  u"twelfth",     u"thirteenth", u"fourteenth", u"fifteenth",
                           u"sixteenth", u"seventeenth", u"eighteenth", u"nineteenth"};
constexpr sv kEnCardTens[] = {u"twenty", u"thirty",  u"forty",  u"fifty",
                              u"sixty",  u"seventy", u"eighty", u"ninety"};
constexpr sv kEnOrdTens[] = {u"twentieth", u"thirtieth",  u"fortieth",  u"fiftieth",
                             u"sixtieth",  u"seventieth", u"eightieth", u"ninetieth"};
constexpr sv kEnBig[] = {u"thousand", u"million", u"billion"};

class EnglishTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundreds(StringBuilder& b, int32_t digit, bool hasTensAfter, const GroupArgs& a) override {
        AppendWord(b, kEnCard19[digit - 1], true);
        AppendWord(b, a.cardinal || hasTensAfter ? sv(u"hundred") : sv(u"hundredth"), true);
    }
    void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t, const GroupArgs& a) override {
        AppendWord(b, GetNumeralFirst19(value, a.cardinal), true);
    }
    void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t,
                            const GroupArgs& a) override {
        std::u16string word(kEnCardTens[tens - 2]);
        word.append(SeparatorTensOnes()).append(GetNumeralFirst19(ones, a.cardinal));
        AppendWord(b, word, true, a.cardinal && a.hasPreceding ? SeparatorHundredsTens() : Separator());
    }
    sv ThousandsOrdinalSuffix() override { return u"th"; }
    bool IncludeOneInBigNumbers() override { return true; }
    sv And() override { return u"and"; }
    sv Zero(bool) override { return u"zero"; }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kEnBig, index);
    }
    Words OrdinalFirst19() override { return kEnOrd19; }
    Words CardinalFirst19() override { return kEnCard19; }
    Words OrdinalTens() override { return kEnOrdTens; }
    Words CardinalTens() override { return kEnCardTens; }
};

// ---- French ----

constexpr sv kFrCard16[] = {u"un",     u"deux",     u"trois",  u"quatre", u"cinq", u"six",
                            u"sept",   u"huit",     u"neuf",   u"dix",    u"onze", u"douze",
                            u"treize", u"quatorze", u"quinze", u"seize"};
constexpr sv kFrOrd16[] = {u"uni\u00E8me",    u"deuxi\u00E8me",    u"troisi\u00E8me", u"quatri\u00E8me",
                           u"cinqui\u00E8me", u"sixi\u00E8me",     u"septi\u00E8me",  u"huiti\u00E8me",
                           u"neuvi\u00E8me",  u"dixi\u00E8me",     u"onzi\u00E8me",   u"douzi\u00E8me",
                           u"treizi\u00E8me", u"quatorzi\u00E8me", u"quinzi\u00E8me", u"seizi\u00E8me"};
constexpr sv kFrCardTens[] = {u"dix", u"vingt", u"trente", u"quarante", u"cinquante", u"soixante"};
constexpr sv kFrOrdTens[] = {u"dixi\u00E8me",     u"vingti\u00E8me",    u"trenti\u00E8me",
                             u"quaranti\u00E8me", u"cinquanti\u00E8me", u"soixanti\u00E8me"};
constexpr sv kFrBig[] = {u"mille", u"million", u"milliard"};

class FrenchTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundred(StringBuilder& b, int32_t r, int32_t, const GroupArgs& a) override {
        if (r == 0)
            return;
        std::u16string word;
        if (r < 70) {
            if (r == 1 && !a.cardinal && !a.hasPreceding && !a.isMultiplier)
                word = u"premier";
            else
                word = ConvertCore(r, a.cardinal);
        } else if (r < 80) {
            word.append(u"soixante")
                .append(GetSeparatorTensOnes(7, r % 10))
                .append(ConvertCore(r - 60, a.cardinal));
        } else if (r == 80) {
            word = a.numberIsCardinal ? u"quatre-vingts"
                   : a.isMultiplier   ? u"quatre-vingt"
                                      : u"quatre-vingti\u00E8me";
        } else {
            word.append(u"quatre-vingt")
                .append(GetSeparatorTensOnes(r / 10, r % 10))
                .append(ConvertCore(r - 80, a.cardinal));
        }
        AppendWord(b, word, true);
    }
    void AppendHundreds(StringBuilder& b, int32_t digit, bool hasTensAfter, const GroupArgs& a) override {
        if (digit != 1)
            AppendWord(b, kFrCard16[digit - 1], true);
        sv hundred = !a.cardinal && !hasTensAfter ? sv(u"centi\u00E8me")
                     : digit == 1 || hasTensAfter ? sv(u"cent")
                                                  : sv(u"cents");
        AppendWord(b, hundred, true);
    }
    void AppendThousandsOrdinalSuffix(StringBuilder& b) override {
        if (b.Length() > 0 && b[b.Length() - 1] == u'e')
            b.SetLength(b.Length() - 1);
        b.Append(ThousandsOrdinalSuffix());
    }
    sv ThousandsOrdinalSuffix() override { return u"i\u00E8me"; }
    bool IncludeOneInBigNumbers() override { return false; }
    sv And() override { return u"et"; }
    sv Zero(bool) override { return u"z\u00E9ro"; }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kFrBig, index);
    }
    Words OrdinalFirst19() override {
        throw NotImplementedException(u"The OrdinalFirst19 property not actual for FrenchTextualNumber");
    }
    Words CardinalFirst19() override {
        throw NotImplementedException(u"The CardinalFirst19 property not actual for FrenchTextualNumber");
    }
    Words OrdinalTens() override {
        throw NotImplementedException(u"The OrdinalTens property not actual for FrenchTextualNumber");
    }
    Words CardinalTens() override {
        throw NotImplementedException(u"The CardinalTens property not actual for FrenchTextualNumber");
    }

private:
    static sv GetSeparatorTensOnes(int32_t tens, int32_t ones) {
        return tens <= 7 && ones == 1 ? u" et " : u"-";
    }
    static std::u16string ConvertCore(int32_t n, bool cardinal) {
        if (n <= 0 || n >= 70)
            return {};
        Words units = cardinal ? Words(kFrCard16) : Words(kFrOrd16);
        int32_t tens = n / 10;
        int32_t ones = n % 10;
        if (n <= 16)
            return std::u16string(units[static_cast<size_t>(n - 1)]);
        if (ones == 0)
            return std::u16string(
                (cardinal ? Words(kFrCardTens) : Words(kFrOrdTens))[static_cast<size_t>(tens - 1)]);
        std::u16string word(kFrCardTens[tens - 1]);
        word.append(GetSeparatorTensOnes(tens, ones));
        word.append(units[static_cast<size_t>(ones - 1)]);
        return word;
    }
};

// ---- Spanish ----

constexpr sv kEsCard19[] = {
    u"uno",        u"dos",       u"tres",      u"cuatro", u"cinco", u"seis",    u"siete",  u"ocho",
    u"nueve",      u"diez",      u"once",      u"doce",   u"trece", u"catorce", u"quince", u"diecis\u00E9is",
    u"diecisiete", u"dieciocho", u"diecinueve"};
constexpr sv kEsOrd19[] = {u"primero",
                           u"segundo",
                           u"tercero",
                           u"cuarto",
                           u"quinto",
                           u"sexto",
                           u"s\u00E9ptimo",
                           u"octavo",
                           u"noveno",
                           u"d\u00E9cimo",
                           u"und\u00E9cimo",
                           u"duod\u00E9cimo",
                           u"decimotercero",
                           u"decimocuarto",
                           u"decimoquinto",
                           u"decimosexto",
                           u"decimos\u00E9ptimo",
                           u"decimoctavo",
                           u"decimonoveno"};
constexpr sv kEsCardTens[] = {u"veinte",  u"treinta", u"cuarenta", u"cincuenta",
                              u"sesenta", u"setenta", u"ochenta",  u"noventa"};
constexpr sv kEs21To29[] = {u"veintiuno",    u"veintid\u00F3s", u"veintitr\u00E9s",
                            u"veinticuatro", u"veinticinco",    u"veintis\u00E9is",
                            u"veintisiete",  u"veintiocho",     u"veintinueve"};
constexpr sv kEsOrdTens[] = {u"vig\u00E9simo",      u"trig\u00E9simo",  u"cuadrag\u00E9simo",
                             u"quincuag\u00E9simo", u"sexag\u00E9simo", u"septuag\u00E9simo",
                             u"octog\u00E9simo",    u"nonag\u00E9simo"};
constexpr sv kEsCardHundreds[] = {u"ciento",        u"doscientos",  u"trescientos",
                                  u"cuatrocientos", u"quinientos",  u"seiscientos",
                                  u"setecientos",   u"ochocientos", u"novecientos"};
constexpr sv kEsOrdHundreds[] = {u"cent\u00E9simo",        u"ducent\u00E9simo",    u"tricent\u00E9simo",
                                 u"cuadringent\u00E9simo", u"quingent\u00E9simo",  u"sexcent\u00E9simo",
                                 u"septingent\u00E9simo",  u"octingent\u00E9simo", u"noningent\u00E9simo"};
constexpr sv kEsBig[] = {u"mil", u"mill\u00F3n", u"mil millones"};

class SpanishTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundreds(StringBuilder& b, int32_t digit, bool, const GroupArgs& a) override {
        AppendWord(
            b, (a.cardinal ? Words(kEsCardHundreds) : Words(kEsOrdHundreds))[static_cast<size_t>(digit - 1)],
            true);
    }
    void AppendHundred(StringBuilder& b, int32_t r, int32_t, const GroupArgs& a) override {
        if (r == 0)
            return;
        std::u16string word;
        int32_t tens = r / 10;
        int32_t ones = r % 10;
        if (r < 20) {
            word = GetNumeralFirst19(r, a.cardinal);
        } else if (r > 20 && r < 30) {
            if (a.cardinal)
                word = kEs21To29[r - 21];
            else
                word.append(u"vig\u00E9simo").append(Separator()).append(kEsOrd19[r - 21]);
        } else if (ones == 0) {
            word = GetNumeralTen(tens, a.cardinal);
        } else {
            word.append(GetNumeralTen(tens, a.cardinal))
                .append(a.cardinal ? SeparatorTensOnes() : Separator())
                .append(GetNumeralFirst19(ones, a.cardinal));
        }
        AppendWord(b, word, true);
    }
    bool MergeOrdinalThousands(int32_t) override { return true; }
    sv SeparatorTensOnes() override { return u" y "; }
    sv ThousandsOrdinalSuffix() override { return u"\u00E9simo"; }
    bool IncludeOneInBigNumbers() override { return false; }
    sv And() override { return u"con"; }
    sv Zero(bool) override { return u"cero"; }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kEsBig, index);
    }
    Words OrdinalFirst19() override { return kEsOrd19; }
    Words CardinalFirst19() override { return kEsCard19; }
    Words OrdinalTens() override { return kEsOrdTens; }
    Words CardinalTens() override { return kEsCardTens; }
};

// ---- Portuguese (European forms) ----

constexpr sv kPtCard19[] = {u"um",        u"dois",      u"tr\u00EAs", u"quatro",  u"cinco",
                            u"seis",      u"sete",      u"oito",      u"nove",    u"dez",
                            u"onze",      u"doze",      u"treze",     u"catorze", u"quinze",
                            u"dezasseis", u"dezassete", u"dezoito",   u"dezanove"};
constexpr sv kPtOrd19[] = {u"primeiro",
                           u"segundo",
                           u"terceiro",
                           u"quarto",
                           u"quinto",
                           u"sexto",
                           u"s\u00E9timo",
                           u"oitavo",
                           u"nono",
                           u"d\u00E9cimo",
                           u"d\u00E9cimo primeiro",
                           u"d\u00E9cimo segundo",
                           u"d\u00E9cimo terceiro",
                           u"d\u00E9cimo quarto",
                           u"d\u00E9cimo quinto",
                           u"d\u00E9cimo sexto",
                           u"d\u00E9cimo s\u00E9timo",
                           u"d\u00E9cimo oitavo",
                           u"d\u00E9cimo nono"};
constexpr sv kPtCardTens[] = {u"vinte",    u"trinta",  u"quarenta", u"cinquenta",
                              u"sessenta", u"setenta", u"oitenta",  u"noventa"};
constexpr sv kPtOrdTens[] = {u"vig\u00E9simo",      u"trig\u00E9simo",  u"quadrag\u00E9simo",
                             u"quinquag\u00E9simo", u"sexag\u00E9simo", u"septuag\u00E9simo",
                             u"octog\u00E9simo",    u"nonag\u00E9simo"};
constexpr sv kPtCardHundreds[] = {u"cento",      u"duzentos",   u"trezentos",  u"quatrocentos", u"quinhentos",
                                  u"seiscentos", u"setecentos", u"oitocentos", u"novecentos"};
constexpr sv kPtOrdHundreds[] = {u"cent\u00E9simo",        u"ducent\u00E9simo",    u"tricent\u00E9simo",
                                 u"quadringent\u00E9simo", u"quingent\u00E9simo",  u"seiscent\u00E9simo",
                                 u"septingent\u00E9simo",  u"octingent\u00E9simo", u"nongent\u00E9simo"};
constexpr sv kPtBig[] = {u"mil", u"milh\u00E3o", u"bili\u00E3o"};

class PortugueseTextualNumber final : public EuropeanTextualNumberProvider {
public:
    void AppendHundreds(StringBuilder& b, int32_t digit, bool hasTensAfter, const GroupArgs& a) override {
        if (digit == 1 && !hasTensAfter && a.cardinal) {
            AppendWord(b, u"cem", true);
            return;
        }
        // An ordinal hundred follows a big numeral without a blank: 1100th is "milcentésimo".
        AppendWord(
            b, (a.cardinal ? Words(kPtCardHundreds) : Words(kPtOrdHundreds))[static_cast<size_t>(digit - 1)],
            a.cardinal);
    }
    sv SeparatorTensOnes() override { return u" e "; }
    sv SeparatorHundredsTens() override { return u" e "; }
    sv ThousandsOrdinalSuffix() override { return u"\u00E9simo"; }
    bool IncludeOneInBigNumbers() override { return false; }
    sv And() override { return u"e"; }
    sv Zero(bool) override { return u"zero"; }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kPtBig, index);
    }
    Words OrdinalFirst19() override { return kPtOrd19; }
    Words CardinalFirst19() override { return kPtCard19; }
    Words OrdinalTens() override { return kPtOrdTens; }
    Words CardinalTens() override { return kPtCardTens; }
};

// ---- Italian: one word; ordinals are the cardinal less its last vowel, plus "esimo" ----

constexpr sv kItCard19[] = {u"uno",    u"due",         u"tre",      u"quattro",     u"cinque",
                            u"sei",    u"sette",       u"otto",     u"nove",        u"dieci",
                            u"undici", u"dodici",      u"tredici",  u"quattordici", u"quindici",
                            u"sedici", u"diciassette", u"diciotto", u"diciannove"};
constexpr sv kItCardTens[] = {u"venti",    u"trenta",   u"quaranta", u"cinquanta",
                              u"sessanta", u"settanta", u"ottanta",  u"novanta"};
constexpr sv kItOrd9[] = {u"primo", u"secondo", u"terzo",  u"quarto", u"quinto",
                          u"sesto", u"settimo", u"ottavo", u"nono"};

bool IsItalianVowel(char16_t c) {
    return c == u'a' || c == u'o' || c == u'i' || c == u'e';
}

class ItalianTextualNumber final : public EuropeanTextualNumberProvider {
public:
    std::u16string GetNumberSuffix(int64_t number, bool cardinal) override {
        if (cardinal || number <= 10 || number % 100 == 10)
            return {};
        return u"esimo";
    }
    void AppendHundreds(StringBuilder& b, int32_t digit, bool, const GroupArgs& a) override {
        if (digit != 1)
            AppendWord(b, kItCard19[digit - 1], false);
        AppendWord(b, Hundred(*a.groups, a.groupIndex, a.cardinal), false);
    }
    void AppendHundred(StringBuilder& b, int32_t r, int32_t hundreds, const GroupArgs& a) override {
        if (!a.cardinal && TryAppendOrdinalHundred(b, r, hundreds, *a.groups))
            return;
        GroupArgs cardinal = a;
        cardinal.cardinal = true;
        EuropeanTextualNumberProvider::AppendHundred(b, r, hundreds, cardinal);
        if (!a.cardinal) {
            TrimTrailingVowel(b);
            RemoveTrailingAcuteAccent(b);
        }
    }
    void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t hundreds,
                              const GroupArgs& a) override {
        if (value == 3 && !a.isMultiplier && (hundreds != 0 || a.hasPreceding)) {
            AppendWord(b, u"tr\u00E9", false);
            return;
        }
        GroupArgs cardinal = a;
        cardinal.cardinal = true;
        EuropeanTextualNumberProvider::AppendHundredFirst19(b, value, hundreds, cardinal);
    }
    void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t hundreds,
                            const GroupArgs& a) override {
        if (ones == 1 || ones == 8) {
            sv tensWord = kItCardTens[tens - 2];
            while (!tensWord.empty() && IsItalianVowel(tensWord.back()))
                tensWord.remove_suffix(1);
            AppendWord(b, std::u16string(tensWord).append(kItCard19[ones - 1]), false);
            return;
        }
        if (ones == 3 && !a.isMultiplier) {
            AppendWord(b, std::u16string(kItCardTens[tens - 2]).append(u"tr\u00E9"), false);
            return;
        }
        GroupArgs cardinal = a;
        cardinal.cardinal = true;
        EuropeanTextualNumberProvider::AppendHundredOther(b, tens, ones, hundreds, cardinal);
    }
    sv Separator() override { return u""; }
    sv SeparatorTensOnes() override { return u""; }
    sv SeparatorHundredsTens() override { return u""; }
    sv ThousandsOrdinalSuffix() override { return u""; }
    bool IncludeOneInBigNumbers() override { return false; }
    sv And() override { return u"e"; }
    sv Zero(bool) override { return u"zero"; }
    std::u16string GetBigNumeral(int32_t index, bool cardinal, int32_t value,
                                 const std::vector<int32_t>& groups) override {
        switch (index) {
            case 1:
                if (!cardinal && groups[0] == 0)
                    return u"mill";
                return value == 1 ? u"mille" : u"mila";
            case 2:
                return cardinal ? u"milione" : u"milion";
            case 3:
                return cardinal ? u"miliardo" : u"miliard";
            default:
                throw ArgumentOutOfRangeException(u"thousandIndex");
        }
    }
    Words OrdinalFirst19() override { throw InvalidOperationException(); }
    Words CardinalFirst19() override { return kItCard19; }
    Words OrdinalTens() override { throw InvalidOperationException(); }
    Words CardinalTens() override { return kItCardTens; }

private:
    static sv Hundred(const std::vector<int32_t>& groups, int32_t groupIndex, bool cardinal) {
        if (cardinal)
            return u"cento";
        int32_t v = groups[static_cast<size_t>(groupIndex)];
        int32_t rest = v % 100;
        return rest == 0 || rest == 1 || rest == 8 || rest / 10 == 8 ? sv(u"cent") : sv(u"cento");
    }
    static bool TryAppendOrdinalHundred(StringBuilder& b, int32_t r, int32_t hundreds,
                                        const std::vector<int32_t>& groups) {
        if (groups.size() == 1 && hundreds == 0 && r >= 1 && r < 10) {
            b.Append(kItOrd9[r - 1]);
            return true;
        }
        if (r == 10) {
            b.Append(u"decimo");
            return true;
        }
        return false;
    }
    static void TrimTrailingVowel(StringBuilder& b) {
        int32_t n = b.Length();
        if (n >= 1 && IsItalianVowel(b[n - 1]) && (n == 1 || !IsItalianVowel(b[n - 2])))
            b.SetLength(n - 1);
    }
    static void RemoveTrailingAcuteAccent(StringBuilder& b) {
        if (b.Length() > 0 && b[b.Length() - 1] == u'\u00E9')
            b.SetCharAt(b.Length() - 1, u'e');
    }
};

// ---- Catalan ----

constexpr sv kCaCard19[] = {u"u",      u"dos",   u"tres",   u"quatre", u"cinc",  u"sis",    u"set",
                            u"vuit",   u"nou",   u"deu",    u"onze",   u"dotze", u"tretze", u"catorze",
                            u"quinze", u"setze", u"disset", u"divuit", u"dinou"};
constexpr sv kCaOrd19[] = {u"primer",     u"segon",        u"tercer",       u"quart",        u"cinqu\u00E8",
                           u"sis\u00E8",  u"set\u00E8",    u"vuit\u00E8",   u"nov\u00E8",    u"des\u00E8",
                           u"onz\u00E8",  u"dotz\u00E8",   u"tretz\u00E8",  u"catorz\u00E8", u"quinz\u00E8",
                           u"setz\u00E8", u"disset\u00E8", u"divuit\u00E8", u"dinov\u00E8"};
constexpr sv kCaTens[] = {u"vint",     u"trenta",  u"quaranta", u"cinquanta",
                          u"seixanta", u"setanta", u"vuitanta", u"noranta"};
// The hundreds digit of a multiplier group; the digit 1 takes no word.
constexpr sv kCaMultiplierHundreds[] = {u"",    u"dos", u"tres", u"quatre", u"cinc",
                                        u"sis", u"set", u"vuit", u"nou"};
constexpr sv kCaBig[] = {u"mil", u"mili\u00F3", u"miliard"};

class CatalanTextualNumber final : public EuropeanTextualNumberProvider {
public:
    bool IncludeThousandsWord(int64_t number) override { return number >= 2000; }
    void AppendHundreds(StringBuilder& b, int32_t digit, bool hasTensAfter, const GroupArgs& a) override {
        if (digit > 1) {
            sv word = a.isMultiplier ? kCaMultiplierHundreds[digit - 1] : kCaCard19[digit - 1];
            AppendWord(b, std::u16string(word).append(u"-"), a.hasPreceding);
        }
        if (hasTensAfter)
            AppendWord(b, u"cent", digit == 1);
        else
            AppendWord(b, a.cardinal ? sv(u"cent") : sv(u"cent\u00E8"), a.hasPreceding && digit == 1);
        if (a.cardinal && digit > 1)
            b.Append(u's');
    }
    void AppendHundred(StringBuilder& b, int32_t r, int32_t, const GroupArgs& a) override {
        if (r <= 0)
            return;
        if (r < 20) {
            AppendWord(b, GetFirst19(r, a.cardinal, a.hasPreceding, a.isMultiplier), true);
            return;
        }
        int32_t t = r / 10;
        int32_t o = r % 10;
        AppendWord(b, GetNumeralTen(t, a.cardinal), true);
        if (o == 0)
            return;
        // A multiplier ending in 1 is written as "trenta-un", "vint-i-un" in cardinals too, so
        // 31005 is "trenta-un mil cinc" and not another value.
        bool multiplierOne = a.isMultiplier && o == 1;
        if (!a.isMultiplier)
            b.Append(SeparatorTensOnes());
        else if (a.numberIsCardinal && !multiplierOne)
            b.Append(t == 2 ? sv(u"") : SeparatorHundredsTens());
        else
            b.Append(t == 2 ? SeparatorTensOnes() : sv(u"-"));
        b.Append(GetFirst19(o, a.cardinal, true, a.isMultiplier));
    }
    void AppendThousandsOrdinalSuffix(StringBuilder& b) override {
        if (b.View().ends_with(u"mil"))
            b.Append(u"\u00E8");
    }
    sv SeparatorTensOnes() override { return u"-i-"; }
    sv SeparatorHundredsTens() override { return u" y "; }
    sv ThousandsOrdinalSuffix() override { return u"\u00E8"; }
    bool IncludeOneInBigNumbers() override { return true; }
    sv And() override { return u"coma"; }
    sv Zero(bool cardinal) override { return cardinal ? sv(u"zero") : sv(u""); }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t, const std::vector<int32_t>&) override {
        return BigNumeralAt(kCaBig, index);
    }
    Words OrdinalFirst19() override { return kCaOrd19; }
    Words CardinalFirst19() override { return kCaCard19; }
    Words OrdinalTens() override { return kCaTens; }
    Words CardinalTens() override { return kCaTens; }

private:
    std::u16string GetFirst19(int32_t value, bool cardinal, bool hasPreceding, bool isMultiplier) {
        if (value <= 0)
            return {};
        bool special = value <= 3 && (isMultiplier || hasPreceding);
        std::u16string word(GetNumeralFirst19(value, cardinal || special));
        if (value == 1 && ((!cardinal && hasPreceding) || isMultiplier))
            word.append(u"n");
        if (special && !cardinal && !isMultiplier)
            word.append(u"\u00E8");
        return word;
    }
};

// ---- Romanian ----

constexpr sv kRoFirst19[] = {u"unu",
                             u"doi",
                             u"trei",
                             u"patru",
                             u"cinci",
                             u"\u0219ase",
                             u"\u0219apte",
                             u"opt",
                             u"nou\u0103",
                             u"zece",
                             u"unsprezece",
                             u"doisprezece",
                             u"treisprezece",
                             u"paisprezece",
                             u"cincisprezece",
                             u"\u0219aisprezece",
                             u"\u0219aptesprezece",
                             u"optsprezece",
                             u"nou\u0103sprezece"};
constexpr sv kRoTens[] = {u"dou\u0103zeci", u"treizeci",       u"patruzeci", u"cincizeci",
                          u"\u0219aizeci",  u"\u0219aptezeci", u"optzeci",   u"nou\u0103zeci"};

class RomanianTextualNumber final : public EuropeanTextualNumberProvider {
public:
    std::u16string GetNumberPrefix(int64_t number, bool cardinal) override {
        return UsePrefixAndSuffix(number, cardinal) ? u"al " : u"";
    }
    std::u16string GetNumberSuffix(int64_t number, bool cardinal) override {
        if (!UsePrefixAndSuffix(number, cardinal))
            return {};
        return number < 1000000 ? u"lea" : u"ulea";
    }
    void AppendHundredFirst19(StringBuilder& b, int32_t value, int32_t, const GroupArgs& a) override {
        AppendWord(b, NumeralFirst19(value, a.numberIsCardinal, a.groupIndex, a.hasPreceding), true);
    }
    void AppendHundredOther(StringBuilder& b, int32_t tens, int32_t ones, int32_t,
                            const GroupArgs& a) override {
        std::u16string word(GetNumeralTen(tens, a.cardinal));
        word.append(u" \u0219i ").append(NumeralFirst19(ones, a.numberIsCardinal, 0, true));
        AppendWord(b, word, true);
    }
    void AppendHundreds(StringBuilder& b, int32_t digit, bool, const GroupArgs&) override {
        AppendWord(b, BigNumeralFirst19(digit, 0), true);
        AppendWord(b, digit == 1 ? sv(u"sut\u0103") : sv(u"sute"), true);
    }
    sv SeparatorTensOnes() override { return u" "; }
    sv ThousandsOrdinalSuffix() override { return u""; }
    bool IncludeOneInBigNumbers() override { return true; }
    // The and-word keeps the cedilla form of s (U+015F), the joiner " și " the comma form.
    sv And() override { return u"\u015Fi"; }
    sv Zero(bool) override { return u"zero"; }
    std::u16string GetBigNumeral(int32_t index, bool, int32_t value, const std::vector<int32_t>&) override {
        switch (index) {
            case 1: {
                int32_t rest = value % 100;
                if (rest == 1 || rest == 2)
                    return u"mie";
                return rest == 0 || rest >= 20 ? u"de mii" : u"mii";
            }
            case 2:
                return u"milion";
            case 3:
                return u"miliard";
            default:
                throw ArgumentOutOfRangeException(u"thousandIndex");
        }
    }
    Words OrdinalFirst19() override { return kRoFirst19; }
    Words CardinalFirst19() override { return kRoFirst19; }
    Words OrdinalTens() override { return kRoTens; }
    Words CardinalTens() override { return kRoTens; }

private:
    static bool UsePrefixAndSuffix(int64_t number, bool cardinal) { return !cardinal && number > 1; }
    static sv BigNumeralFirst19(int32_t value, int32_t groupIndex) {
        if (value == 1)
            return groupIndex < 2 ? u"o" : u"un";
        if (value == 2)
            return u"dou\u0103";
        return kRoFirst19[value - 1];
    }
    static sv NumeralFirst19(int32_t value, bool numberIsCardinal, int32_t groupIndex, bool hasPreceding) {
        if (groupIndex > 0)
            return BigNumeralFirst19(value, groupIndex);
        if (!numberIsCardinal && value == 1 && !hasPreceding)
            return u"\u00EEnt\u00E2i";
        if (!numberIsCardinal && value == 8)
            return u"optu";
        return kRoFirst19[value - 1];
    }
};

}  // namespace

namespace TextualNumberProviders {

std::unique_ptr<EuropeanTextualNumberProvider> English() {
    return std::make_unique<EnglishTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> French() {
    return std::make_unique<FrenchTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Spanish() {
    return std::make_unique<SpanishTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Portuguese() {
    return std::make_unique<PortugueseTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Italian() {
    return std::make_unique<ItalianTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Catalan() {
    return std::make_unique<CatalanTextualNumber>();
}
std::unique_ptr<EuropeanTextualNumberProvider> Romanian() {
    return std::make_unique<RomanianTextualNumber>();
}

}  // namespace TextualNumberProviders
}  // namespace Quiren::Numbering
