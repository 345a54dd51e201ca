#include "fields/core/GeneralFormat.h"

#include <unicode/uchar.h>

#include <string_view>

namespace Quiren::Tarnel::Fields {

namespace {

struct GeneralFormatName {
    GeneralFormat format;
    std::u16string_view text;
};

// clang-format off
constexpr GeneralFormatName kGeneralFormatNames[] = {
    {GeneralFormat::Aiueo, u"AIUEO"},
    {GeneralFormat::UppercaseAlphabetic, u"ALPHABETIC"},
    {GeneralFormat::LowercaseAlphabetic, u"alphabetic"},
    {GeneralFormat::Arabic, u"Arabic"},
    {GeneralFormat::ArabicAbjad, u"ARABICABJAD"},
    {GeneralFormat::ArabicAlpha, u"ARABICALPHA"},
    {GeneralFormat::ArabicDash, u"ArabicDash"},
    {GeneralFormat::BahtText, u"BAHTTEXT"},
    {GeneralFormat::CardText, u"CardText"},
    {GeneralFormat::ChineseNum1, u"CHINESENUM1"},
    {GeneralFormat::ChineseNum2, u"CHINESENUM2"},
    {GeneralFormat::ChineseNum3, u"CHINESENUM3"},
    {GeneralFormat::Chosung, u"CHOSUNG"},
    {GeneralFormat::CircleNum, u"CIRCLENUM"},
    {GeneralFormat::DBChar, u"DBCHAR"},
    {GeneralFormat::DBNum1, u"DBNUM1"},
    {GeneralFormat::DBNum2, u"DBNUM2"},
    {GeneralFormat::DBNum3, u"DBNUM3"},
    {GeneralFormat::DBNum4, u"DBNUM4"},
    {GeneralFormat::DollarText, u"DollarText"},
    {GeneralFormat::Ganada, u"GANADA"},
    {GeneralFormat::GB1, u"GB1"},
    {GeneralFormat::GB2, u"GB2"},
    {GeneralFormat::GB3, u"GB3"},
    {GeneralFormat::GB4, u"GB4"},
    {GeneralFormat::Hebrew1, u"HEBREW1"},
    {GeneralFormat::Hebrew2, u"HEBREW2"},
    {GeneralFormat::Hex, u"Hex"},
    {GeneralFormat::HindiArabic, u"HINDIARABIC"},
    {GeneralFormat::HindiCardText, u"HINDICARDTEXT"},
    {GeneralFormat::HindiLetter1, u"HINDILETTER1"},
    {GeneralFormat::HindiLetter2, u"HINDILETTER2"},
    {GeneralFormat::Iroha, u"IROHA"},
    {GeneralFormat::KanjiNum1, u"KANJINUM1"},
    {GeneralFormat::KanjiNum2, u"KANJINUM2"},
    {GeneralFormat::KanjiNum3, u"KANJINUM3"},
    {GeneralFormat::Ordinal, u"Ordinal"},
    {GeneralFormat::OrdText, u"OrdText"},
    {GeneralFormat::UppercaseRoman, u"Roman"},
    {GeneralFormat::LowercaseRoman, u"roman"},
    {GeneralFormat::SBChar, u"SBCHAR"},
    {GeneralFormat::ThaiArabic, u"THAIARABIC"},
    {GeneralFormat::ThaiCardText, u"THAICARDTEXT"},
    {GeneralFormat::ThaiLetter, u"THAILETTER"},
    {GeneralFormat::VietCardText, u"VIETCARDTEXT"},
    {GeneralFormat::Zodiac1, u"ZODIAC1"},
    {GeneralFormat::Zodiac2, u"ZODIAC2"},
    {GeneralFormat::Zodiac3, u"ZODIAC3"},
    {GeneralFormat::Caps, u"Caps"},
    {GeneralFormat::FirstCap, u"FirstCap"},
    {GeneralFormat::Lower, u"Lower"},
    {GeneralFormat::Upper, u"Upper"},
    {GeneralFormat::CharFormat, u"CHARFORMAT"},
    {GeneralFormat::MergeFormat, u"MERGEFORMAT"},
    {GeneralFormat::MergeFormatInet, u"MERGEFORMATINET"},
};
// clang-format on

}  // namespace

String GeneralFormatUtil::GeneralFormatToString(GeneralFormat format) {
    for (const GeneralFormatName& name : kGeneralFormatNames) {
        if (name.format == format)
            return String(name.text);
    }
    return String();
}

GeneralFormat GeneralFormatUtil::StringToGeneralFormat(const String& text) {
    if (text.IsNull() || text.IsEmpty())
        return GeneralFormat::None;
    const String lower = text.ToLowerInvariant();
    const bool lowerFirst = u_islower(text[0]) != 0;
    if (lower == u"alphabetic")
        return lowerFirst ? GeneralFormat::LowercaseAlphabetic : GeneralFormat::UppercaseAlphabetic;
    if (lower == u"roman")
        return lowerFirst ? GeneralFormat::LowercaseRoman : GeneralFormat::UppercaseRoman;
    const String upper = text.ToUpperInvariant();
    for (const GeneralFormatName& name : kGeneralFormatNames) {
        if (String(name.text).ToUpperInvariant() == upper)
            return name.format;
    }
    return GeneralFormat::None;
}

}  // namespace Quiren::Tarnel::Fields
