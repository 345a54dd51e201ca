// The keyboard customisations a document template carries: key assignments (KeyMap) and the
// commands with arguments they may run (AllocatedCommand). Plain records that the binary
// reader fills and writer writes.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/FieldProperty.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

#define QUIREN_KEY_MAP_TYPE(X) \
    X(Nil, 0) X(Mask, 1) X(Allocated, 2) X(Fixed, 3) X(Macro, 4) X(Character, 5) X(WllMacro, 6)
QUIREN_ENUM(KeyMapType, QUIREN_KEY_MAP_TYPE)

class KeyMap : public Object {
    QUIREN_FIELD_PROPERTY(KeyMapType, Type, KeyMapType::Nil)
    // Key codes of the first and second keystroke, and the character codes they produce.
    QUIREN_FIELD_PROPERTY(int32_t, KcmPrimary, 0)
    QUIREN_FIELD_PROPERTY(int32_t, KcmSecondary, 0)
    QUIREN_FIELD_PROPERTY(int32_t, ChmPrimary, 0)
    QUIREN_FIELD_PROPERTY(int32_t, ChmSecondary, 0)
    // Null unless the key runs a macro.
    QUIREN_FIELD_PROPERTY(String, MacroName, String())
    QUIREN_FIELD_PROPERTY(int32_t, AllocatedCommandIndex, 0)
    QUIREN_FIELD_PROPERTY(int32_t, FixedCommand, 0)
    QUIREN_FIELD_PROPERTY(int32_t, CommandArgument, 0)
    QUIREN_FIELD_PROPERTY(char16_t, Character, 0)
};

class AllocatedCommand : public Object {
    QUIREN_FIELD_PROPERTY(int32_t, BaseCommand, 0)
    QUIREN_FIELD_PROPERTY(ByteArray, ArgumentValue, ByteArray(0))
};

}  // namespace Quiren::Tarnel
