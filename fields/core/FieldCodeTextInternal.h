// A field code split from its text alone, shared by the field-code records: the field name, the
// positional arguments and the switches. Tokens are separated by white space; a token in double
// quotes keeps its blanks; a backslash escapes the next character inside a token and starts a
// switch at a token's beginning. Never fails: an unclosed quote ends at the end of the text.
//
// FIXME: stand-in until the field code parser, which reads the code from the document's nodes
// (nested fields, rich text, every switch table and the formatting switches' own rules).
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "base/core/String.h"

namespace Quiren::Tarnel::Fields::Detail {

class FieldCodeText {
public:
    // `switchesWithArgument`: the switch letters (lower case) that take the next token as their
    // argument. The formatting switches "\*", "\@" and "\#" take one and are dropped; any other
    // switch takes none. Switch letters compare without regard to case.
    FieldCodeText(const String& code, std::u16string_view switchesWithArgument);

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] const std::vector<String>& Arguments() const noexcept { return arguments_; }
    // The first positional argument, or "".
    [[nodiscard]] String FirstArgument() const {
        return arguments_.empty() ? String(u"") : arguments_.front();
    }
    [[nodiscard]] bool HasSwitch(char16_t letter) const noexcept;
    // The argument of the switch's last occurrence; "" when the switch or its argument is missing.
    [[nodiscard]] String SwitchArgument(char16_t letter) const;

private:
    String name_ = String(u"");
    std::vector<String> arguments_;
    std::vector<std::pair<char16_t, String>> switches_;
};

}  // namespace Quiren::Tarnel::Fields::Detail
