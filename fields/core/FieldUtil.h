// Questions about field types that the tree's walks ask.
#pragma once

#include "fields/core/FieldType.h"

namespace Quiren::Tarnel {
class Node;
}

namespace Quiren::Tarnel::Fields {

class FieldChar;

class FieldUtil {
public:
    FieldUtil() = delete;
    // Fields whose result is never shown: index entries, TOC entries, referenced documents,
    // table-of-authorities entries and private fields.
    [[nodiscard]] static bool IsDead(FieldType fieldType) noexcept;
    // FIXME: whether the field's result is hidden, once the field engine knows which types
    // produce bookmarks and which fields are bookmark references; false until then.
    [[nodiscard]] static bool IsFieldResultInvisible(const FieldChar* fieldChar) noexcept;
};

}  // namespace Quiren::Tarnel::Fields
