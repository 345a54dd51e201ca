// The resources carried inside the module (blank template, built-in styles, themes, preset shape
// definitions, page border art, pictures), by entry name: the dotted file name with "." replaced
// by "_" (Blank.doc is the entry Blank_doc). Areas that embed resources register them at start-up.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/core/String.h"

namespace Quiren::Tarnel {

class QuirenResource {
public:
    QuirenResource() = delete;

    // Registers bytes that live for the process under an entry name; a later registration of the
    // same name replaces the earlier one. Thread-safe.
    static void Register(const String& entryName, std::span<const uint8_t> bytes);
    // The bytes of an entry; false when there is none.
    static bool TryGet(const String& entryName, std::span<const uint8_t>& bytes);
};

}  // namespace Quiren::Tarnel
