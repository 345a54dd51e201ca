#include "formats/wordml/DocxNumberingEnum.h"

#include "formats/wordml/TokenInternal.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::WordML {

using Detail::IsToken;
using Detail::ReadToken;
using Detail::Spelling;
using Detail::WriteToken;
using Lists::ListLevelAlignment;
using Lists::ListTrailingCharacter;
using Lists::ListType;

namespace {

constexpr Spelling kTrailingCharacters[] = {{0, u"tab"}, {1, u"space"}, {2, u"nothing"}};
constexpr Spelling kListTypes[] = {{0, u"singleLevel"}, {1, u"multilevel"}, {2, u"hybridMultilevel"}};

}  // namespace

ListLevelAlignment DocxNumberingEnum::DocxToListLevelAlignment(const String& token,
                                                               Saving::OoxmlComplianceInfo* record) {
    if (IsToken(token, u"center"))
        return ListLevelAlignment::Center;
    if (IsToken(token, u"right"))
        return ListLevelAlignment::Right;
    const bool isStart = IsToken(token, u"start");
    const bool isEnd = IsToken(token, u"end");
    if ((isStart || isEnd) && record)
        record->MarkAsIsoTransitional();
    return isEnd ? ListLevelAlignment::Right : ListLevelAlignment::Left;
}

String DocxNumberingEnum::ListLevelAlignmentToDocx(ListLevelAlignment value, bool isoForm) {
    switch (value) {
        case ListLevelAlignment::Left:
            return isoForm ? String(u"start") : String(u"left");
        case ListLevelAlignment::Center:
            return u"center";
        case ListLevelAlignment::Right:
            return isoForm ? String(u"end") : String(u"right");
    }
    return u"";
}

ListTrailingCharacter DocxNumberingEnum::DocxToListTrailingCharacter(const String& token) {
    return static_cast<ListTrailingCharacter>(ReadToken(kTrailingCharacters, token, 0));
}

String DocxNumberingEnum::ListTrailingCharacterToDocx(ListTrailingCharacter value) {
    return WriteToken(kTrailingCharacters, static_cast<int32_t>(value), true, u"");
}

ListType DocxNumberingEnum::DocxToListType(const String& token) {
    return static_cast<ListType>(ReadToken(kListTypes, token, 2));
}

String DocxNumberingEnum::ListTypeToDocx(ListType value) {
    return WriteToken(kListTypes, static_cast<int32_t>(value), true, u"");
}

}  // namespace Quiren::Tarnel::WordML
