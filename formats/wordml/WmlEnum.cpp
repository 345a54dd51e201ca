#include "formats/wordml/WmlEnum.h"

#include "base/collections/StringToIntBidirectionalMap.h"

namespace Quiren::Tarnel::WordML {

namespace {

using Map = Collections::StringToIntBidirectionalMap;
using Row = Map::Row;

constexpr Row kFontFamilies[] = {
#include "formats/wordml/tables/WmlFontFamily.inc"
};
constexpr Row kNumberStyles[] = {
#include "formats/wordml/tables/WmlNumberStyle.inc"
};
constexpr Row kLineStyles[] = {
#include "formats/wordml/tables/WmlLineStyle.inc"
};
constexpr Row kStyleTypes[] = {
#include "formats/wordml/tables/WmlStyleType.inc"
};
constexpr Row kFootnoteSeparators[] = {
#include "formats/wordml/tables/WmlFootnoteSeparator.inc"
};
constexpr Row kEndnoteSeparators[] = {
#include "formats/wordml/tables/WmlEndnoteSeparator.inc"
};
static_assert(std::size(kNumberStyles) == 61 && std::size(kLineStyles) == 190);

constexpr int32_t kLineStyleHairline = 5;

struct WmlTables {
    Ref<Map> fontFamilies = Map::CreateImmortal(kFontFamilies);
    Ref<Map> numberStyles = Map::CreateImmortal(kNumberStyles);
    Ref<Map> lineStyles = Map::CreateImmortal(kLineStyles);
    Ref<Map> styleTypes = Map::CreateImmortal(kStyleTypes);
    Ref<Map> footnoteSeparators = Map::CreateImmortal(kFootnoteSeparators);
    Ref<Map> endnoteSeparators = Map::CreateImmortal(kEndnoteSeparators);
};

// Built on the first use from any thread; read-only afterwards.
const WmlTables& GetWmlTables() {
    static const WmlTables tables;
    return tables;
}

}  // namespace

int32_t WmlEnum::WmlToFontFamily(const String& token) {
    return GetWmlTables().fontFamilies->GetValue(token, 0);
}

String WmlEnum::FontFamilyToWml(int32_t value) {
    return GetWmlTables().fontFamilies->GetValue(value, u"");
}

int32_t WmlEnum::WmlToNumberStyle(const String& token) {
    return GetWmlTables().numberStyles->GetValue(token, 0);
}

String WmlEnum::NumberStyleToWml(int32_t value) {
    return GetWmlTables().numberStyles->GetValue(value, u"");
}

int32_t WmlEnum::WmlToLineStyle(const String& token) {
    return GetWmlTables().lineStyles->GetValue(token, 0);
}

String WmlEnum::LineStyleToWml(int32_t value) {
    if (value == kLineStyleHairline)
        return u"single";
    return GetWmlTables().lineStyles->GetValue(value, u"none");
}

int32_t WmlEnum::WmlToStyleType(const String& token) {
    return GetWmlTables().styleTypes->GetValue(token, 1);
}

String WmlEnum::StyleTypeToWml(int32_t value) {
    return GetWmlTables().styleTypes->GetValue(value, u"paragraph");
}

int32_t WmlEnum::WmlToFootnoteSeparatorType(const String& token, bool isEndnote) {
    const WmlTables& tables = GetWmlTables();
    return (isEndnote ? tables.endnoteSeparators : tables.footnoteSeparators)->GetValue(token, -1);
}

String WmlEnum::FootnoteSeparatorTypeToWml(int32_t value, bool isEndnote) {
    const WmlTables& tables = GetWmlTables();
    return (isEndnote ? tables.endnoteSeparators : tables.footnoteSeparators)->GetValue(value, u"");
}

}  // namespace Quiren::Tarnel::WordML
