#include "model/numbering/NumberConverter.h"

#include <unicode/uchar.h>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/platform/SystemPal.h"
#include "model/numbering/NumberConverterCore.h"

namespace Quiren::Tarnel {

using Numbering::NumberConverterCore;
using Numbering::NumberStyleCore;

NumberStyleCore NumberConverter::ToNumberStyleCore(NumberStyle style, const String& customFormat) {
    auto value = static_cast<int32_t>(style);
    if (style == NumberStyle::None)
        return NumberStyleCore::None;
    if (style == NumberStyle::Custom)
        return ToNumberStyleCore(customFormat);
    if (value >= 0 && value <= 22)
        return static_cast<NumberStyleCore>(value + 1);
    if (value >= 23 && value <= 59)
        return static_cast<NumberStyleCore>(value + 4);
    throw ArgumentException(Format(u"Unexpected number style: '{0}'", value));
}

NumberStyleCore NumberConverter::ToNumberStyleCore(const String& customFormat) {
    if (customFormat.IsEmpty())
        return NumberStyleCore::None;
    UChar32 first = customFormat.View()[0];
    if (u_charType(first) == U_LOWERCASE_LETTER)
        return NumberStyleCore::LowercaseLetter;
    if (u_charType(first) == U_UPPERCASE_LETTER)
        return NumberStyleCore::UppercaseLetter;
    if (customFormat == u"001, 002, 003, ...")
        return NumberStyleCore::LeadingZero3;
    if (customFormat == u"0001, 0002, 0003, ...")
        return NumberStyleCore::LeadingZero4;
    if (customFormat == u"00001, 00002, 00003, ...")
        return NumberStyleCore::LeadingZero5;
    throw ArgumentException(Format(u"Unexpected custom number format style: '{0}'", customFormat));
}

int32_t NumberConverter::GetLanguage(const String& customFormat) {
    if (customFormat == u"A, \u00C7, \u011C, ..." || customFormat == u"a, \u00E7, \u011D, ...")
        return 1055;
    if (customFormat == u"\u0391, \u0392, \u0393, ..." || customFormat == u"\u03B1, \u03B2, \u03B3, ...")
        return 1032;
    return 1033;
}

String NumberConverter::NumberToString(int32_t number, NumberStyle style, bool capital) {
    return NumberToString(number, style, String(u""), capital);
}

String NumberConverter::NumberToString(int32_t number, NumberStyle style, const String& customFormat,
                                       bool capital) {
    NumberStyleCore code = ToNumberStyleCore(style, customFormat);
    return NumberConverterCore::NumberToString(number, code, capital, GetLanguage(customFormat));
}

String NumberConverter::NumberToLocalizedString(int64_t number, NumberStyle style, const String& customFormat,
                                                bool capital, int32_t lcid) {
    NumberStyleCore code = ToNumberStyleCore(style, customFormat);
    if (code == NumberStyleCore::UppercaseLetter || code == NumberStyleCore::LowercaseLetter) {
        if (!customFormat.IsEmpty())
            lcid = GetLanguage(customFormat);
        else if (lcid != 1053)
            lcid = 1033;
    }
    return NumberConverterCore::NumberToLocalizedString(number, code, capital, lcid);
}

String NumberConverter::NumberToLocalizedString(int64_t number, NumberStyle style, bool capital,
                                                int32_t lcid) {
    return NumberToLocalizedString(number, style, String(u""), capital, lcid);
}

String NumberConverter::NumberToLocalizedString(int64_t number, NumberStyle style, bool capital) {
    return NumberToLocalizedString(number, style, capital, Common::SystemPal::GetCurrentCulture()->LCID());
}

int32_t NumberConverter::ParseExcelColumnName(const String& name) {
    return NumberConverterCore::ParseExcelColumnName(name);
}

String NumberConverter::ToExcelColumnName(int32_t index) {
    return NumberConverterCore::ToExcelColumnName(index);
}

}  // namespace Quiren::Tarnel
