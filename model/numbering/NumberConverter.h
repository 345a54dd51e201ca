// Numbers to text in the public number styles: maps a style and an optional custom number format
// to the internal style code and the language, then converts with `NumberConverterCore`.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/numbering/NumberStyle.h"
#include "model/numbering/NumberStyleCore.h"

namespace Quiren::Tarnel {

class NumberConverter {
public:
    NumberConverter() = delete;

    // Converts in the language of the custom format (English without one). A style outside the
    // enumeration raises the argument error "Unexpected number style: '{0}'"; an unrecognised
    // custom format "Unexpected custom number format style: '{0}'".
    static String NumberToString(int32_t number, NumberStyle style, bool capital);
    static String NumberToString(int32_t number, NumberStyle style, const String& customFormat, bool capital);
    // Converts in the given language (the current culture's without one); letters only come from
    // the English, Swedish, Turkish and Greek alphabets.
    static String NumberToLocalizedString(int64_t number, NumberStyle style, const String& customFormat,
                                          bool capital, int32_t lcid);
    static String NumberToLocalizedString(int64_t number, NumberStyle style, bool capital, int32_t lcid);
    static String NumberToLocalizedString(int64_t number, NumberStyle style, bool capital);

    static Numbering::NumberStyleCore ToNumberStyleCore(NumberStyle style, const String& customFormat);
    static Numbering::NumberStyleCore ToNumberStyleCore(const String& customFormat);
    // 1055 for the Turkish custom letters, 1032 for the Greek ones, else 1033.
    static int32_t GetLanguage(const String& customFormat);

    static int32_t ParseExcelColumnName(const String& name);
    static String ToExcelColumnName(int32_t index);
};

}  // namespace Quiren::Tarnel
