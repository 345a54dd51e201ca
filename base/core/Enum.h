// Enumerations with a table of their names and values, from one X-macro, so that names and values
// cannot drift. Declare the members once and make the enumeration with QUIREN_ENUM:
//
//     #define QUIREN_LOAD_FORMAT(X) X(Auto, 0) X(Doc, 10) X(Unknown, 255)
//     QUIREN_ENUM(LoadFormat, QUIREN_LOAD_FORMAT)
//
// gives `enum class LoadFormat : int32_t { Auto = 0, Doc = 10, Unknown = 255 }` and a constexpr
// table that `Enum::Members<LoadFormat>()` returns in declaration order (aliases and negative
// values included). Values outside the named set are storable; `Enum::GetName` answers null for them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "base/core/String.h"

namespace Quiren {

struct EnumMember {
    std::u16string_view name;
    int32_t value;
};

#define QUIREN_ENUM_VALUE_(name, value) name = value,
#define QUIREN_ENUM_ENTRY_(name, value) ::Quiren::EnumMember{u## #name, value},

// Declares `enum class Name : int32_t` and its member table in the current namespace.
#define QUIREN_ENUM(Name, MEMBERS)                                                               \
    enum class Name : int32_t { MEMBERS(QUIREN_ENUM_VALUE_) };                                   \
    inline constexpr ::Quiren::EnumMember Name##Members_[] = {MEMBERS(QUIREN_ENUM_ENTRY_)};      \
    constexpr std::span<const ::Quiren::EnumMember> QuirenEnumMembers(const Name*) noexcept {   \
        return Name##Members_;                                                                   \
    }                                                                                            \
    constexpr std::u16string_view QuirenEnumTypeName(const Name*) noexcept { return u## #Name; }

namespace Enum {

template <typename E>
constexpr std::span<const EnumMember> Members() noexcept {
    return QuirenEnumMembers(static_cast<const E*>(nullptr));
}

template <typename E>
constexpr std::u16string_view TypeName() noexcept {
    return QuirenEnumTypeName(static_cast<const E*>(nullptr));
}

// The first member name declared for the value; null when no member has it.
template <typename E>
String GetName(E value) {
    for (const auto& m : Members<E>())
        if (m.value == static_cast<int32_t>(value)) return String(m.name);
    return String();
}

template <typename E>
constexpr bool IsDefined(E value) noexcept {
    for (const auto& m : Members<E>())
        if (m.value == static_cast<int32_t>(value)) return true;
    return false;
}

// Finds a member by name (ordinal, or ignoring case); false when none has that name.
template <typename E>
bool TryParse(std::u16string_view name, bool ignoreCase, E& result) noexcept {
    for (const auto& m : Members<E>()) {
        bool same = m.name.size() == name.size();
        for (size_t i = 0; same && i < name.size(); ++i)
            same = ignoreCase ? ToUpperInvariant(m.name[i]) == ToUpperInvariant(name[i]) : m.name[i] == name[i];
        if (same) {
            result = static_cast<E>(m.value);
            return true;
        }
    }
    return false;
}

}  // namespace Enum
}  // namespace Quiren
