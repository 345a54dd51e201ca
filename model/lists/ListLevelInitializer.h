// Fills one list level with the settings of a bullet level, a numbered level or an empty level.
// Lengths are twips.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "model/lists/ListEnums.h"
#include "model/numbering/NumberStyle.h"

namespace Quiren::Tarnel::Lists {

class List;
class ListLevel;

class ListLevelInitializer {
public:
    ListLevelInitializer() = delete;

    static void InitBulletListLevel(ListLevel& level, int32_t levelIndex, const String& fontName,
                                    const String& bulletText, int32_t tab, int32_t left, int32_t first);
    static void InitBulletListLevel(List& list, int32_t levelIndex, const String& fontName,
                                    const String& bulletText, int32_t tab, int32_t left, int32_t first);
    static void InitNumberListLevel(ListLevel& level, int32_t levelIndex, int32_t startAt,
                                    NumberStyle numberStyle, const String& numberFormat,
                                    ListLevelAlignment alignment, int32_t tab, int32_t left, int32_t first,
                                    int32_t paraStyleIstd, ListTrailingCharacter trailingCharacter);
    static void InitNumberListLevel(ListLevel& level, int32_t levelIndex, NumberStyle numberStyle,
                                    const String& numberFormat, ListLevelAlignment alignment, int32_t tab,
                                    int32_t left, int32_t first, int32_t paraStyleIstd,
                                    ListTrailingCharacter trailingCharacter) {
        InitNumberListLevel(level, levelIndex, 1, numberStyle, numberFormat, alignment, tab, left, first,
                            paraStyleIstd, trailingCharacter);
    }
    static void InitNumberListLevel(List& list, int32_t levelIndex, NumberStyle numberStyle,
                                    const String& numberFormat, ListLevelAlignment alignment, int32_t tab,
                                    int32_t left, int32_t first, int32_t paraStyleIstd = 0x2FFF,
                                    ListTrailingCharacter trailingCharacter = ListTrailingCharacter::Tab);
    static void InitNoneListLevel(ListLevel& level, int32_t levelIndex);
};

}  // namespace Quiren::Tarnel::Lists
