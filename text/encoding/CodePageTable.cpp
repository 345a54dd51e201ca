#include "text/encoding/CodePageTable.h"

#include <algorithm>

namespace Quiren::Detail {

namespace {
using K = ConverterKind;

// Code pages that neither ICU nor iconv provides (the Mac Japanese, Chinese, Korean, Arabic,
// Hebrew, Romanian, Thai and Croatian pages, ASMO-708 and 20936) are deliberately absent: asking for
// them gives the unknown-page error.
constexpr CodePageEntry kEntries[] = {
    {37, "IBM037", "ibm-037|cp037|ebcdic-cp-us", K::Icu, "ibm-37_P100-1995"},
    {437, "IBM437", "cp437|437|ibm-437", K::Icu, "ibm-437_P100-1995"},
    {500, "IBM500", "ibm-500|cp500", K::Icu, "ibm-500_P100-1995"},
    {720, "DOS-720", "ibm-720|cp720", K::Icu, "ibm-720_P100-1997"},
    {737, "ibm737", "cp737", K::Icu, "ibm-737_P100-1997"},
    {775, "ibm775", "cp775", K::Icu, "ibm-775_P100-1996"},
    {850, "ibm850", "cp850|850", K::Icu, "ibm-850_P100-1995"},
    {852, "ibm852", "cp852", K::Icu, "ibm-852_P100-1995"},
    {855, "IBM855", "cp855", K::Icu, "ibm-855_P100-1995"},
    {857, "ibm857", "cp857", K::Icu, "ibm-857_P100-1995"},
    {858, "IBM00858", "cp858", K::Icu, "ibm-858_P100-1997"},
    {860, "IBM860", "cp860", K::Icu, "ibm-860_P100-1995"},
    {861, "ibm861", "cp861", K::Icu, "ibm-861_P100-1995"},
    {862, "DOS-862", "cp862", K::Icu, "ibm-862_P100-1995"},
    {863, "IBM863", "cp863", K::Icu, "ibm-863_P100-1995"},
    {864, "IBM864", "cp864", K::Icu, "ibm-864_X110-1999"},
    {865, "IBM865", "cp865", K::Icu, "ibm-865_P100-1995"},
    {866, "cp866", "ibm866", K::Icu, "ibm-866_P100-1995"},
    {869, "ibm869", "cp869", K::Icu, "ibm-869_P100-1995"},
    {870, "IBM870", "cp870", K::Icu, "ibm-870_P100-1995"},
    {874, "windows-874", "tis-620|dos-874|iso-8859-11", K::Icu, "windows-874-2000", true},
    {875, "cp875", "ibm875", K::Icu, "ibm-875_P100-1995"},
    {932, "shift_jis", "shift-jis|sjis|ms_kanji|csshiftjis|x-sjis|windows-31j|cp932", K::Icu,
     "ibm-943_P15A-2003"},
    {936, "gb2312", "gbk|cp936|ms936|windows-936|csgb2312|gb_2312-80|chinese", K::Icu, "windows-936-2000"},
    {949, "ks_c_5601-1987", "korean|ks_c_5601|ks_c_5601-1989|ksc5601|ksc_5601|csksc56011987|cp949", K::Icu,
     "windows-949-2000"},
    {950, "big5", "big5-hkscs|cn-big5|csbig5|x-x-big5|cp950", K::Icu, "windows-950-2000"},
    {1026, "IBM1026", "cp1026", K::Icu, "ibm-1026_P100-1995"},
    {1047, "IBM01047", "cp1047", K::Icu, "ibm-1047_P100-1995"},
    {1140, "IBM01140", "ccsid01140|cp01140", K::Icu, "ibm-1140_P100-1997"},
    {1200, "utf-16", "utf-16le|unicode|ucs-2", K::Icu, "UTF-16LE"},
    {1201, "utf-16BE", "unicodefffe", K::Icu, "UTF-16BE"},
    {1250, "windows-1250", "x-cp1250|cp1250", K::Icu, "ibm-5346_P100-1998", true},
    {1251, "windows-1251", "x-cp1251|cp1251", K::Icu, "ibm-5347_P100-1998", true},
    {1252, "windows-1252", "x-ansi|cp1252", K::Icu, "ibm-5348_P100-1997", true},
    {1253, "windows-1253", "cp1253", K::Icu, "ibm-5349_P100-1998", true},
    {1254, "windows-1254", "cp1254", K::Icu, "ibm-5350_P100-1998", true},
    {1255, "windows-1255", "cp1255", K::Icu, "ibm-9447_P100-2002", true},
    {1256, "windows-1256", "cp1256", K::Icu, "ibm-9448_X100-2005", true},
    {1257, "windows-1257", "cp1257", K::Icu, "ibm-9449_P100-2002", true},
    {1258, "windows-1258", "cp1258", K::Icu, "ibm-5354_P100-1998", true},
    {1361, "Johab", "cp1361", K::Iconv, "JOHAB"},
    {10000, "macintosh", "x-mac-roman|mac-roman", K::Icu, "macos-0_2-10.2"},
    {10006, "x-mac-greek", "", K::Icu, "macos-6_2-10.4"},
    {10007, "x-mac-cyrillic", "", K::Icu, "macos-7_3-10.2"},
    {10017, "x-mac-ukrainian", "", K::Iconv, "MACUKRAINIAN"},
    {10029, "x-mac-ce", "x-mac-centraleurroman", K::Icu, "macos-29-10.2"},
    {10079, "x-mac-icelandic", "", K::Iconv, "MAC-IS"},
    {10081, "x-mac-turkish", "", K::Icu, "macos-35-10.2"},
    {12000, "utf-32", "utf-32le", K::Icu, "UTF-32LE"},
    {12001, "utf-32BE", "", K::Icu, "UTF-32BE"},
    {20127, "us-ascii", "ascii|us|ansi_x3.4-1968|ansi_x3.4-1986|iso646-us|cp367|ibm367|csascii", K::Icu,
     "US-ASCII"},
    {20866, "koi8-r", "koi8|koi|koi8r|cskoi8r", K::Icu, "ibm-878_P100-1996"},
    {21866, "koi8-u", "koi8-ru", K::Icu, "ibm-1168_P100-2002"},
    {28591, "iso-8859-1", "latin1|l1|iso_8859-1|iso8859-1|cp819|ibm819|csisolatin1|iso-ir-100", K::Icu,
     "ISO-8859-1"},
    {28592, "iso-8859-2", "latin2|l2|iso_8859-2|csisolatin2", K::Icu, "ibm-912_P100-1995"},
    {28593, "iso-8859-3", "latin3|l3|iso_8859-3", K::Icu, "ibm-913_P100-2000"},
    {28594, "iso-8859-4", "latin4|l4|iso_8859-4", K::Icu, "ibm-914_P100-1995"},
    {28595, "iso-8859-5", "cyrillic|iso_8859-5|csisolatincyrillic", K::Icu, "ibm-915_P100-1995"},
    {28596, "iso-8859-6", "arabic|iso_8859-6|csisolatinarabic", K::Icu, "ibm-1089_P100-1995"},
    {28597, "iso-8859-7", "greek|greek8|iso_8859-7|csisolatingreek", K::Icu, "ibm-9005_X110-2007"},
    {28598, "iso-8859-8", "hebrew|iso_8859-8|iso-8859-8 visual|csisolatinhebrew", K::Icu,
     "ibm-5012_P100-1999"},
    {28599, "iso-8859-9", "latin5|l5|iso_8859-9|csisolatin5", K::Icu, "ibm-920_P100-1995"},
    {28603, "iso-8859-13", "", K::Icu, "ibm-921_P100-1995"},
    {28605, "iso-8859-15", "latin-9|latin9|l9|iso_8859-15", K::Icu, "ibm-923_P100-1998"},
    {38598, "iso-8859-8-i", "logical", K::Icu, "ibm-5012_P100-1999"},
    {50220, "iso-2022-jp", "", K::Icu, "ISO_2022,locale=ja,version=0"},
    {50221, "csISO2022JP", "", K::Icu, "ISO_2022,locale=ja,version=1"},
    {50222, "iso-2022-jp", "", K::Icu, "ISO_2022,locale=ja,version=2"},
    {50225, "iso-2022-kr", "csiso2022kr", K::Icu, "ISO_2022,locale=ko,version=0"},
    {50227, "x-cp50227", "", K::Icu, "ISO_2022,locale=zh,version=0"},
    {51932, "euc-jp", "cseucpkdfmtjapanese|x-euc|x-euc-jp|extended_unix_code_packed_format_for_japanese",
     K::Icu, "euc-jp-2007"},
    {51936, "EUC-CN", "x-euc-cn", K::Icu, "ibm-1383_P110-1999"},
    {51949, "euc-kr", "cseuckr", K::Icu, "ibm-970_P110_P110-2006_U2"},
    {52936, "hz-gb-2312", "", K::Icu, "HZ"},
    {54936, "GB18030", "", K::Icu, "gb18030"},
    {65000, "utf-7",
     "csunicode11utf7|unicode-1-1-utf-7|unicode-2-0-utf-7|x-unicode-1-1-utf-7|x-unicode-2-0-utf-7", K::Icu,
     "UTF-7"},
    {65001, "utf-8", "unicode-1-1-utf-8|unicode-2-0-utf-8|x-unicode20utf8", K::Icu, "UTF-8"},
};

bool EqualsIgnoreAsciiCase(std::u16string_view a, std::string_view b) noexcept {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char16_t x = a[i];
        char16_t y = static_cast<unsigned char>(b[i]);
        if (x >= u'A' && x <= u'Z')
            x = static_cast<char16_t>(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = static_cast<char16_t>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

bool HasName(const CodePageEntry& entry, std::u16string_view name) noexcept {
    if (EqualsIgnoreAsciiCase(name, entry.webName))
        return true;
    std::string_view aliases = entry.aliases;
    while (!aliases.empty()) {
        size_t bar = aliases.find('|');
        if (EqualsIgnoreAsciiCase(name, aliases.substr(0, bar)))
            return true;
        if (bar == std::string_view::npos)
            break;
        aliases.remove_prefix(bar + 1);
    }
    return false;
}
}  // namespace

std::span<const CodePageEntry> CodePageEntries() noexcept {
    return kEntries;
}

const CodePageEntry* FindCodePage(int32_t codePage) noexcept {
    auto it = std::lower_bound(std::begin(kEntries), std::end(kEntries), codePage,
                               [](const CodePageEntry& e, int32_t cp) { return e.codePage < cp; });
    return it != std::end(kEntries) && it->codePage == codePage ? it : nullptr;
}

const CodePageEntry* FindCodePageByName(std::u16string_view name) noexcept {
    // Surrounding white space is not part of a name.
    while (!name.empty() && (name.front() == u' ' || name.front() == u'\t'))
        name.remove_prefix(1);
    while (!name.empty() && (name.back() == u' ' || name.back() == u'\t'))
        name.remove_suffix(1);
    for (const CodePageEntry& entry : kEntries)
        if (HasName(entry, name))
            return &entry;
    return nullptr;
}

}  // namespace Quiren::Detail
