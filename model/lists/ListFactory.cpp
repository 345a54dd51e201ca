#include "model/lists/ListFactory.h"

#include "base/core/Exceptions.h"
#include "model/formatting/TabStop.h"
#include "model/formatting/TabStopCollection.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLevelInitializer.h"

namespace Quiren::Tarnel::Lists {

namespace {

constexpr char16_t kBulletSymbol = u'\xF0B7';
constexpr char16_t kBulletSquare = u'\xF0A7';
constexpr char16_t kBulletDiamonds = u'\xF076';
constexpr char16_t kBulletArrowHead = u'\xF0D8';
constexpr char16_t kBulletTick = u'\xF0FC';
constexpr char16_t kBulletSymbol2 = u'\xF0A8';
constexpr int32_t kNoStyle = 0x2FFF;

String Chars(std::u16string text) {
    return String(std::move(text));
}

String Bullet(char16_t c) {
    return Chars(std::u16string(1, c));
}

// The format "<prefix><placeholder n><suffix>".
String Placeholder(const char16_t* prefix, int32_t n, const char16_t* suffix) {
    std::u16string s(prefix);
    s.push_back(static_cast<char16_t>(n));
    s += suffix;
    return Chars(std::move(s));
}

// Placeholders 0..n, each followed by `separator`, the last one by `last`.
String Chain(int32_t n, const char16_t* separator, const char16_t* last) {
    std::u16string s;
    for (int32_t i = 0; i <= n; ++i) {
        s.push_back(static_cast<char16_t>(i));
        s += i == n ? last : separator;
    }
    return Chars(std::move(s));
}

struct BulletRow {
    char16_t bullet;
    const char16_t* font;
};

constexpr BulletRow kSingleBullets[] = {{kBulletSymbol, u"Symbol"},       {u'o', u"Courier New"},
                                        {kBulletSquare, u"Wingdings"},    {kBulletDiamonds, u"Wingdings"},
                                        {kBulletArrowHead, u"Wingdings"}, {kBulletTick, u"Wingdings"}};

struct NumberRow {
    NumberStyle style;
    const char16_t* suffix;
    ListLevelAlignment alignment;
};

// Level 0 of the numbered templates 6-12.
constexpr NumberRow kNumberLevel0[] = {
    {NumberStyle::Arabic, u".", ListLevelAlignment::Left},
    {NumberStyle::Arabic, u")", ListLevelAlignment::Left},
    {NumberStyle::UppercaseRoman, u".", ListLevelAlignment::Right},
    {NumberStyle::UppercaseLetter, u".", ListLevelAlignment::Left},
    {NumberStyle::LowercaseLetter, u")", ListLevelAlignment::Left},
    {NumberStyle::LowercaseLetter, u".", ListLevelAlignment::Left},
    {NumberStyle::LowercaseRoman, u".", ListLevelAlignment::Right},
};

ListLevel& LevelOf(List& list, int32_t index) {
    return *list.ListLevels()->Item(index);
}

void SetLevel0Bullet(List& list, char16_t bullet, const char16_t* font) {
    ListLevel& level = LevelOf(list, 0);
    level.SetNumberFormat(Bullet(bullet));
    level.RunPr()->SetNameAscii(String(std::u16string_view(font)));
    level.RunPr()->SetNameOther(String(std::u16string_view(font)));
}

List* CreateBulletDefault(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::HybridMultiLevel);
    static constexpr BulletRow kCycle[] = {
        {kBulletSymbol, u"Symbol"}, {u'o', u"Courier New"}, {kBulletSquare, u"Wingdings"}};
    for (int32_t n = 0; n < 9; ++n) {
        const BulletRow& row = kCycle[n % 3];
        ListLevelInitializer::InitBulletListLevel(*list, n, String(std::u16string_view(row.font)),
                                                  Bullet(row.bullet), 720 * (n + 1), 720 * (n + 1), -360);
    }
    return list;
}

List* CreateNumberDefault(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    static constexpr NumberStyle kStyles[] = {NumberStyle::Arabic, NumberStyle::LowercaseLetter,
                                              NumberStyle::LowercaseRoman};
    for (int32_t n = 0; n < 9; ++n) {
        bool roman = n % 3 == 2;
        ListLevelInitializer::InitNumberListLevel(
            *list, n, kStyles[n % 3], Placeholder(u"", n, u"."),
            roman ? ListLevelAlignment::Right : ListLevelAlignment::Left, 720 * (n + 1), 720 * (n + 1),
            roman ? -180 : -360);
    }
    return list;
}

List* CreateOutlineNumbers(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    static constexpr NumberStyle kStyles[] = {NumberStyle::Arabic, NumberStyle::LowercaseLetter,
                                              NumberStyle::LowercaseRoman};
    for (int32_t n = 0; n < 9; ++n) {
        String format = n < 3   ? Placeholder(u"", n, u")")
                        : n < 6 ? Placeholder(u"(", n, u")")
                                : Placeholder(u"", n, u".");
        ListLevelInitializer::InitNumberListLevel(*list, n, kStyles[n % 3], format, ListLevelAlignment::Left,
                                                  360 * (n + 1), 360 * (n + 1), -360);
    }
    return list;
}

List* CreateOutlineLegal(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    static constexpr int32_t kTab[] = {360, 792, 1440, 1800, 2520, 2880, 3600, 3960, 4680};
    static constexpr int32_t kLeft[] = {360, 792, 1224, 1728, 2232, 2736, 3240, 3744, 4320};
    static constexpr int32_t kFirst[] = {-360, -432, -504, -648, -792, -936, -1080, -1224, -1440};
    for (int32_t n = 0; n < 9; ++n)
        ListLevelInitializer::InitNumberListLevel(*list, n, NumberStyle::Arabic, Chain(n, u".", u"."),
                                                  ListLevelAlignment::Left, kTab[n], kLeft[n], kFirst[n]);
    return list;
}

List* CreateOutlineBullets(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    static constexpr BulletRow kRows[] = {
        {kBulletDiamonds, u"Wingdings"}, {kBulletArrowHead, u"Wingdings"}, {kBulletSquare, u"Wingdings"},
        {kBulletSymbol, u"Symbol"},      {kBulletSymbol2, u"Symbol"},      {kBulletArrowHead, u"Wingdings"},
        {kBulletSquare, u"Wingdings"},   {kBulletSymbol, u"Symbol"},       {kBulletSymbol2, u"Symbol"}};
    for (int32_t n = 0; n < 9; ++n)
        ListLevelInitializer::InitBulletListLevel(*list, n, String(std::u16string_view(kRows[n].font)),
                                                  Bullet(kRows[n].bullet), 360 * (n + 1), 360 * (n + 1),
                                                  -360);
    return list;
}

struct HeadingRow {
    NumberStyle style;
    const char16_t* prefix;
    const char16_t* suffix;
    ListLevelAlignment alignment;
    int32_t tab, left, first;
};

List* CreateOutlineHeadingsArticleSection(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    constexpr auto L = ListLevelAlignment::Left;
    constexpr auto R = ListLevelAlignment::Right;
    static constexpr HeadingRow kRows[] = {{NumberStyle::UppercaseRoman, u"Article ", u".", L, 1800, 0, 0},
                                           {NumberStyle::LeadingZero, u"", u"", L, 1800, 0, 0},
                                           {NumberStyle::LowercaseLetter, u"(", u")", L, 720, 720, -432},
                                           {NumberStyle::LowercaseRoman, u"(", u")", R, 864, 864, -144},
                                           {NumberStyle::Arabic, u"", u")", L, 1008, 1008, -432},
                                           {NumberStyle::LowercaseLetter, u"", u")", L, 1152, 1152, -432},
                                           {NumberStyle::LowercaseRoman, u"", u")", R, 1296, 1296, -288},
                                           {NumberStyle::LowercaseLetter, u"", u".", L, 1440, 1440, -432},
                                           {NumberStyle::LowercaseRoman, u"", u".", R, 1584, 1584, -144}};
    for (int32_t n = 0; n < 9; ++n) {
        const HeadingRow& row = kRows[n];
        String format =
            n == 1 ? Chars(u"Section " + std::u16string(1, u'\0') + u"." + std::u16string(1, u'\x01'))
                   : Placeholder(row.prefix, n, row.suffix);
        ListLevelInitializer::InitNumberListLevel(LevelOf(*list, n), n, row.style, format, row.alignment,
                                                  row.tab, row.left, row.first, n + 1,
                                                  ListTrailingCharacter::Tab);
    }
    LevelOf(*list, 1).SetIsLegal(true);
    return list;
}

List* CreateOutlineHeadingsLegal(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    for (int32_t n = 0; n < 9; ++n) {
        int32_t indent = 432 + 144 * n;
        ListLevelInitializer::InitNumberListLevel(LevelOf(*list, n), n, NumberStyle::Arabic,
                                                  Chain(n, u".", u""), ListLevelAlignment::Left, indent,
                                                  indent, -indent, n + 1, ListTrailingCharacter::Tab);
    }
    return list;
}

List* CreateOutlineHeadingsNumbers(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    constexpr auto L = ListLevelAlignment::Left;
    static constexpr HeadingRow kRows[] = {{NumberStyle::UppercaseRoman, u"", u".", L, 360, 0, 0},
                                           {NumberStyle::UppercaseLetter, u"", u".", L, 1080, 720, 0},
                                           {NumberStyle::Arabic, u"", u".", L, 1800, 1440, 0},
                                           {NumberStyle::LowercaseLetter, u"", u")", L, 2520, 2160, 0},
                                           {NumberStyle::Arabic, u"(", u")", L, 3240, 2880, 0},
                                           {NumberStyle::LowercaseLetter, u"(", u")", L, 3960, 3600, 0},
                                           {NumberStyle::LowercaseRoman, u"(", u")", L, 4680, 4320, 0},
                                           {NumberStyle::LowercaseLetter, u"(", u")", L, 5400, 5040, 0},
                                           {NumberStyle::LowercaseRoman, u"(", u")", L, 6120, 5760, 0}};
    for (int32_t n = 0; n < 9; ++n) {
        const HeadingRow& row = kRows[n];
        ListLevelInitializer::InitNumberListLevel(
            LevelOf(*list, n), n, row.style, Placeholder(row.prefix, n, row.suffix), row.alignment, row.tab,
            row.left, row.first, n + 1, ListTrailingCharacter::Tab);
    }
    return list;
}

List* CreateOutlineHeadingsChapter(ListCollection& lists) {
    List* list = lists.AddEmpty(ListType::MultiLevel);
    ListLevelInitializer::InitNumberListLevel(LevelOf(*list, 0), 0, NumberStyle::Arabic,
                                              Placeholder(u"Chapter ", 0, u""), ListLevelAlignment::Left, 0,
                                              0, 0, 1, ListTrailingCharacter::Space);
    for (int32_t n = 1; n < 9; ++n)
        ListLevelInitializer::InitNumberListLevel(LevelOf(*list, n), n, NumberStyle::None, String(u""),
                                                  ListLevelAlignment::Left, 0, 0, 0, n + 1,
                                                  ListTrailingCharacter::Nothing);
    return list;
}

}  // namespace

List* ListFactory::CreateList(ListCollection& lists, ListTemplate listTemplate) {
    auto value = static_cast<int32_t>(listTemplate);
    if (value >= 0 && value <= 5) {
        List* list = CreateBulletDefault(lists);
        if (value > 0)
            SetLevel0Bullet(*list, kSingleBullets[value].bullet, kSingleBullets[value].font);
        return list;
    }
    if (value >= 6 && value <= 12) {
        List* list = CreateNumberDefault(lists);
        const NumberRow& row = kNumberLevel0[value - 6];
        ListLevel& level = LevelOf(*list, 0);
        level.SetNumberStyle(row.style);
        level.SetNumberFormat(Placeholder(u"", 0, row.suffix));
        level.SetAlignment(row.alignment);
        return list;
    }
    switch (listTemplate) {
        case ListTemplate::OutlineNumbers:
            return CreateOutlineNumbers(lists);
        case ListTemplate::OutlineLegal:
            return CreateOutlineLegal(lists);
        case ListTemplate::OutlineBullets:
            return CreateOutlineBullets(lists);
        case ListTemplate::OutlineHeadingsArticleSection:
            return CreateOutlineHeadingsArticleSection(lists);
        case ListTemplate::OutlineHeadingsLegal:
            return CreateOutlineHeadingsLegal(lists);
        case ListTemplate::OutlineHeadingsNumbers:
            return CreateOutlineHeadingsNumbers(lists);
        case ListTemplate::OutlineHeadingsChapter:
            return CreateOutlineHeadingsChapter(lists);
        default:
            throw ArgumentException(u"template");
    }
}

List* ListFactory::CreateSingleLevelList(ListCollection& lists, ListTemplate listTemplate) {
    auto value = static_cast<int32_t>(listTemplate);
    if (value < 0 || value > 12)
        throw ArgumentException(u"Unable to apply the outline template to a single level list.", u"template");
    List* list = lists.AddEmpty(ListType::SingleLevel);
    if (value <= 5) {
        ListLevelInitializer::InitBulletListLevel(*list, 0,
                                                  String(std::u16string_view(kSingleBullets[value].font)),
                                                  Bullet(kSingleBullets[value].bullet), 720, 720, -360);
        return list;
    }
    const NumberRow& row = kNumberLevel0[value - 6];
    ListLevelInitializer::InitNumberListLevel(*list, 0, row.style, Placeholder(u"", 0, row.suffix),
                                              row.alignment, 720, 720, -360);
    return list;
}

String ListFactory::StandardBulletToFont(char16_t c) {
    switch (c) {
        case u'o':
            return String(u"Courier New");
        case kBulletDiamonds:
        case kBulletSquare:
        case kBulletArrowHead:
        case kBulletTick:
            return String(u"Wingdings");
        case kBulletSymbol2:
        case kBulletSymbol:
            return String(u"Symbol");
        default:
            return String();
    }
}

// Level initialisation.

namespace {

void SetIndents(ListLevel& level, int32_t left, int32_t first) {
    level.ParaPr()->SetLeftIndent(left);
    level.ParaPr()->SetFirstLineIndent(first);
}

Ref<TabStopCollection> NewTabs(bool hasTolerances) {
    auto tabs = MakeRef<TabStopCollection>();
    if (hasTolerances)
        tabs->SetHasTolerances(true);
    return tabs;
}

}  // namespace

void ListLevelInitializer::InitBulletListLevel(ListLevel& level, int32_t levelIndex, const String& fontName,
                                               const String& bulletText, int32_t tab, int32_t left,
                                               int32_t first) {
    level.SetStartAt(1);
    level.SetNumberStyle(NumberStyle::Bullet);
    level.SetNumberFormat(bulletText);
    level.SetAlignment(ListLevelAlignment::Left);
    level.SetTrailingCharacter(ListTrailingCharacter::Tab);
    level.SetLegacySpace(-first);
    level.SetLegacyPrev(true);
    level.SetParaStyleIstd(kNoStyle);
    level.SetRestartAfterLevelSafe(levelIndex - 1);
    if (!String::IsNullOrEmpty(fontName)) {
        level.RunPr()->SetNameAscii(fontName);
        level.RunPr()->SetNameOther(fontName);
    }
    SetIndents(level, left, first);
    Ref<TabStopCollection> tabs = NewTabs(true);
    tabs->Add(TabStop::FromTwips(tab, TabAlignment::List, TabLeader::None));
    level.ParaPr()->SetTabStops(tabs);
}

void ListLevelInitializer::InitBulletListLevel(List& list, int32_t levelIndex, const String& fontName,
                                               const String& bulletText, int32_t tab, int32_t left,
                                               int32_t first) {
    InitBulletListLevel(*list.ListLevels()->Item(levelIndex), levelIndex, fontName, bulletText, tab, left,
                        first);
}

void ListLevelInitializer::InitNumberListLevel(ListLevel& level, int32_t levelIndex, int32_t startAt,
                                               NumberStyle numberStyle, const String& numberFormat,
                                               ListLevelAlignment alignment, int32_t tab, int32_t left,
                                               int32_t first, int32_t paraStyleIstd,
                                               ListTrailingCharacter trailingCharacter) {
    level.SetStartAt(startAt);
    level.SetNumberStyle(numberStyle);
    level.SetNumberFormat(numberFormat);
    level.SetAlignment(alignment);
    level.SetTrailingCharacter(trailingCharacter);
    level.SetLegacySpace(-first);
    level.SetLegacyPrev(true);
    level.SetParaStyleIstd(paraStyleIstd);
    level.SetRestartAfterLevelSafe(levelIndex - 1);
    SetIndents(level, left, first);
    Ref<TabStopCollection> tabs = NewTabs(true);
    if (trailingCharacter == ListTrailingCharacter::Tab)
        tabs->Add(TabStop::FromTwips(tab, TabAlignment::List, TabLeader::None));
    level.ParaPr()->SetTabStops(tabs);
}

void ListLevelInitializer::InitNumberListLevel(List& list, int32_t levelIndex, NumberStyle numberStyle,
                                               const String& numberFormat, ListLevelAlignment alignment,
                                               int32_t tab, int32_t left, int32_t first,
                                               int32_t paraStyleIstd,
                                               ListTrailingCharacter trailingCharacter) {
    InitNumberListLevel(*list.ListLevels()->Item(levelIndex), levelIndex, numberStyle, numberFormat,
                        alignment, tab, left, first, paraStyleIstd, trailingCharacter);
}

void ListLevelInitializer::InitNoneListLevel(ListLevel& level, int32_t levelIndex) {
    level.SetStartAt(0);
    level.SetNumberStyle(NumberStyle::None);
    level.SetNumberFormat(String(u""));
    level.SetAlignment(ListLevelAlignment::Left);
    level.SetTrailingCharacter(ListTrailingCharacter::Tab);
    level.SetIsLegal(false);
    level.SetLegacySpace(0);
    level.SetLegacyIndent(0);
    level.SetLegacyPrev(false);
    level.SetIsTentative(false);
    level.SetLegacyPrevSpace(false);
    level.SetRestartAfterLevelSafe(levelIndex - 1);
    level.RunPr()->Clear();
    level.ParaPr()->Clear();
    Ref<TabStopCollection> tabs = NewTabs(false);
    tabs->Add(TabStop::FromTwips(360, TabAlignment::List, TabLeader::None));
    level.ParaPr()->SetTabStops(tabs);
}

}  // namespace Quiren::Tarnel::Lists
