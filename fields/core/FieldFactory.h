// Makes the field object of the right class for a field type. The classes of the field families
// live above this folder; each family registers a creator per type at start-up
// (`RegisterReferenceFieldTypes` and its kin, called by the module entry and the test mains).
#pragma once

#include "base/core/Object.h"
#include "fields/core/FieldType.h"

namespace Quiren::Tarnel::Fields {

class Field;
class FieldBundle;
class FieldEnd;
class FieldSeparator;
class FieldStart;

class FieldFactory {
public:
    using Creator = Ref<Field> (*)();

    FieldFactory() = delete;

    // Sets the creator of a type; registering again replaces it. Ignored for a number that is no
    // member of FieldType.
    static void Register(FieldType fieldType, Creator creator) noexcept;
    // Registers the parameterless constructor of T.
    template <typename T>
    static void Register(FieldType fieldType) noexcept {
        Register(fieldType, []() -> Ref<Field> { return MakeRef<T>(); });
    }
    // A new, not yet initialised object of the type's class: `FieldUnknown` for FieldNone and
    // FieldRefNoKeyword; NotSupportedException "Should not reach this line." for
    // FieldCannotParse; ArgumentOutOfRangeException ("fieldType") for a number that is no member.
    // A member whose family was never registered gives a plain `Field`.
    [[nodiscard]] static Ref<Field> CreateField(FieldType fieldType);
    // The object for the start's type, initialised with the three characters (the separator may
    // be null).
    [[nodiscard]] static Ref<Field> CreateField(FieldStart* start, FieldSeparator* separator, FieldEnd* end);
    [[nodiscard]] static Ref<Field> CreateField(const FieldBundle& bundle);
};

}  // namespace Quiren::Tarnel::Fields
