// The field-type questions that the field code parser asks.
#include "base/util/StringUtil.h"
#include "fields/core/FieldUtil.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

int32_t FieldUtil::GetVerbatimArgumentIndex(FieldType fieldType) noexcept {
    switch (fieldType) {
        case FieldType::FieldEquation:
            return 0;
        case FieldType::FieldGoToButton:
        case FieldType::FieldMacroButton:
            return 1;
        default:
            return -1;
    }
}

int32_t FieldUtil::GetVerbatimArgumentIndex(const String& fieldCode) {
    return GetVerbatimArgumentIndex(GetFieldType(fieldCode));
}

bool FieldUtil::IgnoreSymbolicQuotes(FieldType fieldType, const String& switchName) {
    return fieldType == FieldType::FieldTOAEntry && switchName == u"\\l";
}

bool FieldUtil::IgnoreSymbolicQuotes(FieldType fieldType, bool hasArguments) noexcept {
    return !hasArguments &&
           (fieldType == FieldType::FieldIndexEntry || fieldType == FieldType::FieldTOCEntry);
}

bool FieldUtil::EndsWithFieldEnd(const NodeRange& range) noexcept {
    return !range.IsVoid() && range.End().Node()->NodeType() == NodeType::FieldEnd;
}

}  // namespace Quiren::Tarnel::Fields
