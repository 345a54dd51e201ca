// Turns text into CSS source that reads back as the same text: the inside of quoted strings and
// identifiers. Each operation returns the very same string when nothing needs escaping.
#pragma once

#include "base/core/String.h"

namespace Quiren::Common {

class CssEscape {
public:
    CssEscape() = delete;

    static String EscapeDoubleQuotedString(const String& text) { return EscapeString(text, u'"'); }
    static String EscapeSingleQuotedString(const String& text) { return EscapeString(text, u'\''); }
    // The caller writes the quotes.
    static String EscapeString(const String& text, char16_t quote);
    // Null and empty text are returned as they are.
    static String EscapeIdentifier(const String& text);
    static bool IsValidIdentifier(const String& text);
};

}  // namespace Quiren::Common
