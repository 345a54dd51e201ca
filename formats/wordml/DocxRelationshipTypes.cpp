#include "formats/wordml/DocxRelationshipTypes.h"

#include <string_view>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::WordML {

namespace {

struct RelationshipTypeRow {
    std::u16string_view transitional;
    std::u16string_view strict;
};

constexpr RelationshipTypeRow kTypeRows[] = {
#include "formats/wordml/DocxRelationshipTypeRows.inc"
};
static_assert(std::size(kTypeRows) == DocxRelationshipTypes::kCount);

}  // namespace

String DocxRelationshipTypes::GetType(DocxRelationshipType value, bool isStrict) {
    auto index = static_cast<int32_t>(value);
    if (index < 0 || index >= kCount)
        throw IndexOutOfRangeException();
    return String(isStrict ? kTypeRows[index].strict : kTypeRows[index].transitional);
}

}  // namespace Quiren::Tarnel::WordML
