#include "formats/wordml/DocxDopEnum.h"

#include "base/collections/StringToIntBidirectionalMap.h"

namespace Quiren::Tarnel::WordML {
namespace {

using Map = Collections::StringToIntBidirectionalMap;
using Row = Map::Row;

constexpr Row kEditorTypes[] = {
    {u"administrators", 1}, {u"contributors", 2}, {u"current", 3}, {u"editors", 4},
    {u"everyone", 5},       {u"none", 6},         {u"owners", 7},
};
constexpr Row kDisplacedByTypes[] = {{u"next", 0}, {u"prev", 1}};

constexpr int32_t kEditorTypeUnspecified = 0;
constexpr int32_t kDisplacedByNone = 2;

// Built on the first use from any thread; read-only afterwards.
struct DopTableSet {
    Ref<Map> editorTypes = Map::CreateImmortal(kEditorTypes);
    Ref<Map> displacedByTypes = Map::CreateImmortal(kDisplacedByTypes);
};

const DopTableSet& DopTables() {
    static const DopTableSet tables;
    return tables;
}

}  // namespace

int32_t DocxDopEnum::DocxToEditorType(const String& token) {
    return DopTables().editorTypes->GetValue(token, kEditorTypeUnspecified);
}

String DocxDopEnum::EditorTypeToDocx(int32_t value) {
    return DopTables().editorTypes->GetValue(value, String(u""));
}

int32_t DocxDopEnum::DocxToDisplacedByType(const String& token) {
    return DopTables().displacedByTypes->GetValue(token, kDisplacedByNone);
}

String DocxDopEnum::DisplacedByTypeToDocx(int32_t value) {
    return DopTables().displacedByTypes->GetValue(value, String(u""));
}

}  // namespace Quiren::Tarnel::WordML
