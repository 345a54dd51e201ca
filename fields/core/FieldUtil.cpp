#include "fields/core/FieldUtil.h"

#include "fields/core/FieldChar.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "fields/core/FormField.h"
#include "model/nodes/NodeTextCollector.h"

namespace Quiren::Tarnel::Fields {

bool FieldUtil::IsDead(FieldType fieldType) noexcept {
    switch (fieldType) {
        case FieldType::FieldIndexEntry:
        case FieldType::FieldTOCEntry:
        case FieldType::FieldRefDoc:
        case FieldType::FieldTOAEntry:
        case FieldType::FieldPrivate:
            return true;
        default:
            return false;
    }
}

bool FieldUtil::IsFieldResultInvisible(const FieldChar*) noexcept {
    return false;
}

}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel {

// Declared with the text collector, which knows the field characters only by node type.
bool NodeTextCollector::IsDeadFieldChar(const Node* fieldChar) noexcept {
    const auto* typed = dynamic_cast<const Fields::FieldChar*>(fieldChar);
    return typed && Fields::FieldUtil::IsDead(typed->FieldType());
}

bool NodeTextCollector::FieldEndHasSeparator(const Node* fieldEnd) noexcept {
    const auto* typed = dynamic_cast<const Fields::FieldEnd*>(fieldEnd);
    return typed && typed->HasSeparator();
}

bool NodeTextCollector::IsFieldResultInvisible(const Node* fieldChar) noexcept {
    return Fields::FieldUtil::IsFieldResultInvisible(dynamic_cast<const Fields::FieldChar*>(fieldChar));
}

Fields::FieldStart* Node::AsFieldStart() {
    return As<Fields::FieldStart>(this);
}

Fields::FieldSeparator* Node::AsFieldSeparator() {
    return As<Fields::FieldSeparator>(this);
}

Fields::FieldEnd* Node::AsFieldEnd() {
    return As<Fields::FieldEnd>(this);
}

Fields::FormField* Node::AsFormField() {
    return As<Fields::FormField>(this);
}

}  // namespace Quiren::Tarnel
