#include "model/numbering/TextualNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "base/core/Exceptions.h"
#include "base/platform/SystemPal.h"

namespace Quiren::Numbering {
namespace {

String S(const char16_t* text) {
    return String(std::u16string_view(text));
}

struct Row {
    int64_t number;
    const char16_t* cardinal;
    const char16_t* ordinal;
};

void CheckLanguage(int32_t lcid, std::initializer_list<Row> rows) {
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "lcid " << lcid << " number " << r.number);
        if (r.cardinal) {
            EXPECT_EQ(TextualNumber::ToFullString(r.number, true, false, lcid), S(r.cardinal));
        }
        if (r.ordinal) {
            EXPECT_EQ(TextualNumber::ToFullString(r.number, false, false, lcid), S(r.ordinal));
        }
    }
}

TEST(TextualNumberTest, English) {
    CheckLanguage(
        1033,
        {
            {0, u"zero", u"zero"},
            {1, u"one", u"first"},
            {21, nullptr, u"twenty-first"},
            {71, u"seventy-one", nullptr},
            {80, u"eighty", nullptr},
            {91, u"ninety-one", nullptr},
            {100, nullptr, u"one hundredth"},
            {101, u"one hundred one", u"one hundred first"},
            {1000, nullptr, u"one thousandth"},
            {1001, u"one thousand one", nullptr},
            {2000, u"two thousand", nullptr},
            {1000000, u"one million", nullptr},
            {1000005, u"one million five", nullptr},
            {1000100, nullptr, u"one million one hundredth"},
            {1234567, u"one million two hundred thirty-four thousand five hundred sixty-seven", nullptr},
            {999999999999,
             u"nine hundred ninety-nine billion nine hundred ninety-nine million nine "
             u"hundred ninety-nine thousand nine hundred ninety-nine",
             nullptr},
        });
    EXPECT_EQ(TextualNumber::ToFullString(21, true, true, 1033), u"Twenty-one");
    EXPECT_EQ(TextualNumber::ToFullString(21, false, true, 1033), u"Twenty-first");
}

TEST(TextualNumberTest, DollarText) {
    struct Case {
        double amount;
        const char16_t* expected;
    } cases[] = {
        {123.45, u"one hundred twenty-three and 45/100"},
        {7, u"seven and 00/100"},
        {0.5, u"zero and 50/100"},
        {2.999, u"two and 100/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(TextualNumber::ToDollarText(c.amount), S(c.expected));
    }
    EXPECT_EQ(TextualNumber::ToDollarText(3.25, 1036), u"trois et 25/100");
    for (double bad : {std::nan(""), std::numeric_limits<double>::infinity(), -1e300, 9.3e18}) {
        SCOPED_TRACE(bad);
        try {
            TextualNumber::ToDollarText(bad);
            FAIL();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"amount");
        }
    }
}

TEST(TextualNumberTest, RangeEndsBeforeAnyTextIsMade) {
    EXPECT_THROW(TextualNumber::ToFullString(1000000000000, true, false, 1033), IndexOutOfRangeException);
    EXPECT_THROW(TextualNumber::ToFullString(1000000000000, false, false, 1031), IndexOutOfRangeException);
    for (int32_t lcid : {1040, 1048, 1045, 1029, 1050}) {
        SCOPED_TRACE(lcid);
        try {
            TextualNumber::ToFullString(1000000000001, true, false, lcid);
            FAIL();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), u"thousandIndex");
        }
    }
    EXPECT_THROW(TextualNumber::ToFullString(INT64_MAX, true, false, 1033), IndexOutOfRangeException);
    EXPECT_THROW(TextualNumber::ToFullString(-1, true, false, 1033), ArgumentOutOfRangeException);
}

TEST(TextualNumberTest, ProviderChoice) {
    auto cardinal21 = [](int32_t lcid) { return TextualNumber::ToFullString(21, true, false, lcid); };
    EXPECT_EQ(cardinal21(1036), u"vingt et un");
    EXPECT_EQ(cardinal21(3084), u"vingt et un");
    EXPECT_EQ(cardinal21(2064), u"twenty-one");
    EXPECT_EQ(cardinal21(0), u"twenty-one");  // the invariant culture of the tests
    {
        Common::CultureScope scope(u"de-DE");
        EXPECT_EQ(cardinal21(0), u"Einundzwanzig");
        EXPECT_EQ(TextualNumber::ToDollarText(1.5), u"Eins und 50/100");
    }
    for (const char16_t* name : {u"it-CH", u"cs", u"pl", u"hr", u"ro", u"eu", u"", u"xx"}) {
        SCOPED_TRACE(S(name).ToUtf8());
        auto provider = TextualNumber::GetTextualNumberProvider(S(name));
        EXPECT_EQ(provider->And(), u"and");
    }
    EXPECT_EQ(TextualNumber::GetTextualNumberProvider(S(u"fy-NL"))->And(), u"et");
    EXPECT_EQ(TextualNumber::GetTextualNumberProvider(S(u"es-ES_tradnl"))->And(), u"con");
}

TEST(TextualNumberTest, AcceptanceAcrossLanguages) {
    struct Case {
        int64_t number;
        bool cardinal;
        int32_t lcid;
        const char16_t* expected;
    } cases[] = {
        {71, true, 1036, u"soixante et onze"},
        {80, false, 1036, u"quatre-vingti\u00E8me"},
        {2000, false, 3082, u"dosmil\u00E9simo"},
        {23, false, 1040, u"ventitreesimo"},
        {21000, true, 1048, u"dou\u0103zeci \u0219i unu de mii"},
        {2000000000, true, 1031, u"Zweimilliarde"},
        {22, true, 1043, u"twee\u00EBntwintig"},
        {8, false, 1043, u"achtste"},
        {2001, true, 1045, u"dwa tysi\u0105ce jeden"},
        {5000, false, 1045, u"pi\u0119ciotysi\u0119czny"},
        {80, false, 2070, u"octog\u00E9simo"},
        {31005, true, 1027, u"trenta-un mil cinc"},
        {100, false, 1027, u"cent\u00E8"},
        {2000, true, 1050, u"dvije tisu\u0107e"},
        {71, true, 1069, u"hirurogeita hamaika"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lcid << " " << c.number);
        EXPECT_EQ(TextualNumber::ToFullString(c.number, c.cardinal, false, c.lcid), S(c.expected));
    }
}

TEST(TextualNumberTest, French) {
    CheckLanguage(1036, {
                            {0, u"z\u00E9ro", nullptr},
                            {1, u"un", u"premier"},
                            {17, u"dix-sept", nullptr},
                            {21, u"vingt et un", u"vingt et uni\u00E8me"},
                            {70, u"soixante-dix", nullptr},
                            {71, u"soixante et onze", u"soixante et onzi\u00E8me"},
                            {77, u"soixante-dix-sept", nullptr},
                            {80, u"quatre-vingts", u"quatre-vingti\u00E8me"},
                            {91, u"quatre-vingt-onze", u"quatre-vingt-onzi\u00E8me"},
                            {101, u"cent un", u"cent uni\u00E8me"},
                            {180, u"cent quatre-vingts", u"cent quatre-vingti\u00E8me"},
                            {200, u"deux cents", u"deux centi\u00E8me"},
                            {1000, u"mille", u"milli\u00E8me"},
                            {1001, u"mille un", u"mille uni\u00E8me"},
                            {2000, u"deux mille", u"deux milli\u00E8me"},
                            {80000, u"quatre-vingts mille", u"quatre-vingt milli\u00E8me"},
                            {200000, u"deux cents mille", nullptr},
                            {1000000, u"million", u"millioni\u00E8me"},
                            {2000000, u"deux million", u"deux millioni\u00E8me"},
                        });
    EXPECT_THROW(TextualNumber::GetTextualNumberProvider(1036)->CardinalTens(), NotImplementedException);
}

TEST(TextualNumberTest, Spanish) {
    CheckLanguage(3082, {
                            {21, u"veintiuno", u"vig\u00E9simo primero"},
                            {71, u"setenta y uno", u"septuag\u00E9simo primero"},
                            {80, u"ochenta", u"octog\u00E9simo"},
                            {91, u"noventa y uno", u"nonag\u00E9simo primero"},
                            {100, u"ciento", u"cent\u00E9simo"},
                            {101, u"ciento uno", u"cent\u00E9simo primero"},
                            {800, nullptr, u"octingent\u00E9simo"},
                            {1000, u"mil", u"mil\u00E9simo"},
                            {1001, u"mil uno", u"mil primero"},
                            {2000, u"dos mil", u"dosmil\u00E9simo"},
                            {21000, u"veintiuno mil", u"veintiunomil\u00E9simo"},
                            {1000000, u"mill\u00F3n", u"mill\u00F3n\u00E9simo"},
                            {2000000, u"dos mill\u00F3n", u"dosmill\u00F3n\u00E9simo"},
                        });
}

TEST(TextualNumberTest, Portuguese) {
    CheckLanguage(2070, {
                            {21, u"vinte e um", u"vig\u00E9simo primeiro"},
                            {71, u"setenta e um", u"septuag\u00E9simo primeiro"},
                            {80, u"oitenta", u"octog\u00E9simo"},
                            {91, u"noventa e um", u"nonag\u00E9simo primeiro"},
                            {100, u"cem", u"cent\u00E9simo"},
                            {101, u"cento e um", u"cent\u00E9simo primeiro"},
                            {121, u"cento e vinte e um", nullptr},
                            {180, u"cento oitenta", u"cent\u00E9simo octog\u00E9simo"},
                            {400, nullptr, u"quadringent\u00E9simo"},
                            {700, nullptr, u"septingent\u00E9simo"},
                            {800, nullptr, u"octingent\u00E9simo"},
                            {1001, u"mil e um", u"mil primeiro"},
                            {1100, nullptr, u"milcent\u00E9simo"},
                            {2000, u"dois mil", u"dois mil\u00E9simo"},
                            {1000000, u"milh\u00E3o", u"milh\u00E3o\u00E9simo"},
                        });
}

TEST(TextualNumberTest, Italian) {
    CheckLanguage(1040, {
                            {3, u"tre", u"terzo"},
                            {10, u"dieci", u"decimo"},
                            {11, nullptr, u"undicesimo"},
                            {21, u"ventuno", u"ventunesimo"},
                            {23, u"ventitr\u00E9", u"ventitreesimo"},
                            {71, u"settantuno", u"settantunesimo"},
                            {80, u"ottanta", u"ottantesimo"},
                            {91, u"novantuno", u"novantunesimo"},
                            {100, nullptr, u"centesimo"},
                            {101, u"centouno", u"centunesimo"},
                            {103, u"centotr\u00E9", u"centotreesimo"},
                            {110, u"centodieci", u"centodecimo"},
                            {180, u"centoottanta", u"centottantesimo"},
                            {1000, u"mille", u"millesimo"},
                            {1001, u"milleuno", u"milleunesimo"},
                            {2000, u"duemila", u"duemillesimo"},
                            {1000000, u"milione", u"milionesimo"},
                            {2000000, u"duemilione", u"duemilionesimo"},
                        });
}

TEST(TextualNumberTest, Catalan) {
    CheckLanguage(1027, {
                            {0, u"zero", u""},
                            {1, u"u", u"primer"},
                            {12, nullptr, u"dotz\u00E8"},
                            {20, u"vint", u"vint"},
                            {21, u"vint-i-u", u"vint-i-un\u00E8"},
                            {100, u"cent", u"cent\u00E8"},
                            {101, u"cent u", u"cent un\u00E8"},
                            {200, u"dos-cents", u"dos-cent\u00E8"},
                            {1000, u"mil", u"mil\u00E8"},
                            {1001, u"mil u", u"mil un\u00E8"},
                            {2000, u"dos mil", u"dos mil\u00E8"},
                            {20000, u"vint mil", u"vint mil\u00E8"},
                            {21000, u"vint-i-un mil", u"vint-i-un mil\u00E8"},
                            {31000, u"trenta-un mil", nullptr},
                            {31005, u"trenta-un mil cinc", u"trenta-un mil cinqu\u00E8"},
                            {400000, u"quatre-cents mil", u"quatre-cents mil\u00E8"},
                            {1000000, u"un mili\u00F3", u"un mili\u00F3"},
                        });
}

TEST(TextualNumberTest, Romanian) {
    CheckLanguage(1048,
                  {
                      {1, u"unu", u"\u00EEnt\u00E2i"},
                      {2, u"doi", u"al doilea"},
                      {8, u"opt", u"al optulea"},
                      {21, u"dou\u0103zeci \u0219i unu", u"al dou\u0103zeci \u0219i unulea"},
                      {80, u"optzeci", u"al optzecilea"},
                      {100, u"o sut\u0103", u"al o sut\u0103lea"},
                      {101, u"o sut\u0103 unu", u"al o sut\u0103 unulea"},
                      {200, u"dou\u0103 sute", u"al dou\u0103 sutelea"},
                      {1000, u"o mie", u"al o mielea"},
                      {2000, u"dou\u0103 mie", u"al dou\u0103 mielea"},
                      {3000, u"trei mii", u"al trei miilea"},
                      {21000, u"dou\u0103zeci \u0219i unu de mii", u"al dou\u0103zeci \u0219i unu de miilea"},
                      {1000000, u"un milion", u"al un milionulea"},
                      {2000000, u"dou\u0103 milion", u"al dou\u0103 milionulea"},
                  });
    EXPECT_EQ(TextualNumber::GetTextualNumberProvider(1048)->And(), u"\u015Fi");
}

TEST(TextualNumberTest, German) {
    CheckLanguage(1031, {
                            {0, u"Null", u"Nullte"},
                            {1, u"Eins", u"Erste"},
                            {7, nullptr, u"Siebente"},
                            {21, u"Einundzwanzig", u"Einundzwanzigste"},
                            {71, u"Einundsiebzig", u"Einundsiebzigste"},
                            {80, u"Achtzig", u"Achtzigste"},
                            {91, u"Einundneunzig", u"Einundneunzigste"},
                            {100, u"Hundert", u"Hundertste"},
                            {101, u"Hunderteins", u"Hunderterste"},
                            {200, u"Zweihundert", u"Zweihundertste"},
                            {1000, u"Eintausend", u"Eintausendste"},
                            {1001, u"Eintausendeins", u"Eintausenderste"},
                            {2000, u"Zweitausend", u"Zweitausendste"},
                            {1000000, u"Einmillion", u"Einmillionste"},
                            {2000000000, u"Zweimilliarde", u"Zweimilliardeste"},
                        });
}

TEST(TextualNumberTest, Dutch) {
    CheckLanguage(1043, {
                            {1, u"\u00E9\u00E9n", u"eerste"},
                            {8, u"acht", u"achtste"},
                            {20, u"twintig", u"twintig"},
                            {21, u"\u00E9\u00E9nentwintig", u"\u00E9\u00E9nentwintigste"},
                            {22, u"twee\u00EBntwintig", u"twee\u00EBntwintigste"},
                            {80, u"tachtig", u"tachtig"},
                            {91, u"\u00E9\u00E9nennegentig", u"\u00E9\u00E9nennegentigste"},
                            {100, u"\u00E9\u00E9nhonderd", u"\u00E9\u00E9nhonderd"},
                            {101, u"\u00E9\u00E9nhonderd\u00E9\u00E9n", u"\u00E9\u00E9nhonderdeerste"},
                            {1000, u"duizend", u"duizendste"},
                            {1001, u"\u00E9\u00E9nduizend\u00E9\u00E9n", u"\u00E9\u00E9nduizendeerste"},
                            {2000, u"tweeduizend", u"tweeduizendste"},
                            {21000, u"\u00E9\u00E9nentwintig duizend", u"\u00E9\u00E9nentwintigduizendste"},
                            {250000, u"tweehonderdvijftig duizend", u"tweehonderdvijftigduizendste"},
                            {1000000, u"\u00E9\u00E9nmiljoen", u"\u00E9\u00E9nmiljoenste"},
                        });
}

TEST(TextualNumberTest, Basque) {
    CheckLanguage(1069, {
                            {0, u"zero", u"nulua"},
                            {1, u"bat", u"lehenengo"},
                            {2, u"bi", u"bigarren"},
                            {13, u"hamairu", nullptr},
                            {21, u"hogeita bat", u"hogeita batgarren"},
                            {45, u"berrogeita bost", u"berrogeita bostgarren"},
                            {71, u"hirurogeita hamaika", u"hirurogeita hamaikagarren"},
                            {80, u"laurogei", u"laurogeigarren"},
                            {101, u"ehun eta bat", u"ehun eta batgarren"},
                            {1000, u"mila", u"milagarren"},
                            {1001, u"mila eta bat", u"mila eta batgarren"},
                            {2000, u"bi mila", u"bi milagarren"},
                            {1000000, u"bat milioi", u"bat milioigarren"},
                        });
}

TEST(TextualNumberTest, Polish) {
    CheckLanguage(1045, {
                            {21, u"dwadzie\u015Bcia jeden", u"dwudziesty pierwszy"},
                            {80, u"osiemdziesi\u0105t", u"osiemdziesi\u0105ty"},
                            {100, u"sto", u"setny"},
                            {101, u"sto jeden", u"sto pierwszy"},
                            {200, u"dwie\u015Bcie", u"dwusetny"},
                            {250, u"dwie\u015Bcie pi\u0119\u0107dziesi\u0105t",
                             u"dwie\u015Bcie pi\u0119\u0107dziesi\u0105ty"},
                            {1000, u"tysi\u0105c", u"tysi\u0105czny"},
                            {1001, u"tysi\u0105c jeden", u"tysi\u0105c pierwszy"},
                            {2000, u"dwa tysi\u0105ce", u"dwutysi\u0119czny"},
                            {2001, u"dwa tysi\u0105ce jeden", u"dwa tysi\u0105ce pierwszy"},
                            {5000, u"pi\u0119\u0107 tysi\u0119cy", u"pi\u0119ciotysi\u0119czny"},
                            {6000, nullptr, u"sze\u015Bciotysi\u0119czny"},
                            {8000, nullptr, u"o\u015Bmiotysi\u0119czny"},
                            {9000, nullptr, u"dziewi\u0119ciotysi\u0119czny"},
                            {10000, nullptr, u"dziesi\u0119ciotysi\u0119czny"},
                            {22000, u"dwadzie\u015Bcia dwa tysi\u0105ce", u"dwudziestodwutysi\u0119czny"},
                            {50000, nullptr, u"pi\u0119\u0107dziesi\u0119ciotysi\u0119czny"},
                            {90000, nullptr, u"dziewi\u0119\u0107dziesi\u0119ciotysi\u0119czny"},
                            {100000, u"sto tysi\u0119cy", u"stutysi\u0119czny"},
                            {600000, nullptr, u"sze\u015B\u0107settysi\u0119czny"},
                            {1000000, u"milion", u"milionowy"},
                            {2000000, u"dwa milion", u"dwumilionowy"},
                        });
}

TEST(TextualNumberTest, Czech) {
    CheckLanguage(1029, {
                            {1, u"jedna", u"prvn\u00ED"},
                            {21, u"dvacet jedna", u"dvac\u00E1t\u00FD prvn\u00ED"},
                            {100, u"sto", u"st\u00FD"},
                            {101, u"sto jedna", u"st\u00FD prvn\u00ED"},
                            {200, u"dv\u011B st\u011B", u"dvoust\u00FD"},
                            {1000, u"tis\u00EDc", u"tis\u00EDc\u00ED"},
                            {2000, u"dva tis\u00EDce", u"druh\u00FD tis\u00EDc\u00ED"},
                            {5000, u"p\u011Bt tis\u00EDc", u"p\u00E1t\u00FD tis\u00EDc\u00ED"},
                            {100000, u"jednastotis\u00EDc", u"st\u00FD tis\u00EDc\u00ED"},
                            {200000, u"dvastotis\u00EDce", u"dvoust\u00FD tis\u00EDc\u00ED"},
                            {1000000, u"mili\u00F3n\u016F", u"mili\u00F3n\u016F"},
                            {2000000, u"dva mili\u00F3n\u016F", u"druh\u00FD mili\u00F3n\u016F"},
                        });
}

TEST(TextualNumberTest, Croatian) {
    CheckLanguage(1050, {
                            {21, u"dvadeset jedan", u"dvadeseti prvi"},
                            {100, u"sto", u"stoti"},
                            {101, u"sto jedan", u"sto prvi"},
                            {200, u"dvjesto", u"dvjestoti"},
                            {600, u"\u0161esto", u"\u0161eststoti"},
                            {1000, u"tisu\u0107u", u"tisu\u0107iti"},
                            {1001, u"tisu\u0107u jedan", u"tisu\u0107u prvi"},
                            {2000, u"dvije tisu\u0107e", u"dvije tisu\u0107iti"},
                            {5000, u"pet tisu\u0107a", u"pet tisu\u0107iti"},
                            {21000, u"dvadeset jedan tisu\u0107u", u"dvadeset jedan tisu\u0107iti"},
                            {31000, u"trideset jedan tisu\u0107u", u"trideset jedan tisu\u0107iti"},
                            {1000000, u"milijun", u"milijun"},
                            {2000000, u"dvije milijun", u"dvije milijun"},
                        });
}

}  // namespace
}  // namespace Quiren::Numbering
