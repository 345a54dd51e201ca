// The composite formatter: fills "{0}", "{1,5}", "{0:X2}" placeholders the way the library's
// fixed texts are written. "{{" and "}}" stand for braces.
//
// Arguments are integers, doubles, strings, characters and booleans. Formats, all invariant:
//   integers: "" or "G" plain, "D<n>" zero-padded, "X<n>"/"x<n>" hexadecimal (two's complement of
//             the argument's own width for negatives);
//   doubles:  "" or "R" the shortest text that reads back to the same value ("NaN", "Infinity",
//             "-Infinity"), "F<n>" fixed with n decimals;
//   booleans: "True"/"False".
// Culture-aware formatting of user-facing numbers is not done here. A malformed format, an index
// past the arguments or a format a kind does not know raises the format error.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/core/String.h"

namespace Quiren {

class FormatArg {
public:
    enum class Kind : uint8_t { Int, UInt, Double, Text, Char, Bool };
    FormatArg(int32_t v) noexcept : kind_(Kind::Int), bytes_(4), i_(v) {}
    FormatArg(int64_t v) noexcept : kind_(Kind::Int), bytes_(8), i_(v) {}
    FormatArg(int16_t v) noexcept : kind_(Kind::Int), bytes_(2), i_(v) {}
    FormatArg(int8_t v) noexcept : kind_(Kind::Int), bytes_(1), i_(v) {}
    FormatArg(uint32_t v) noexcept : kind_(Kind::UInt), bytes_(4), u_(v) {}
    FormatArg(uint64_t v) noexcept : kind_(Kind::UInt), bytes_(8), u_(v) {}
    FormatArg(uint16_t v) noexcept : kind_(Kind::UInt), bytes_(2), u_(v) {}
    FormatArg(uint8_t v) noexcept : kind_(Kind::UInt), bytes_(1), u_(v) {}
    FormatArg(double v) noexcept : kind_(Kind::Double), d_(v) {}
    FormatArg(float v) noexcept : kind_(Kind::Double), isFloat_(true), d_(v) {}
    FormatArg(bool v) noexcept : kind_(Kind::Bool), i_(v) {}
    FormatArg(char16_t v) noexcept : kind_(Kind::Char), i_(v) {}
    FormatArg(const String& v) noexcept : kind_(Kind::Text), text_(v.View()) {}
    FormatArg(std::u16string_view v) noexcept : kind_(Kind::Text), text_(v) {}
    template <size_t N>
    FormatArg(const char16_t (&v)[N]) noexcept : kind_(Kind::Text), text_(v, N - 1) {}

    // Appends the argument's text in the given format (the text after ':').
    void AppendTo(std::u16string& out, std::u16string_view format) const;

private:
    Kind kind_;
    uint8_t bytes_ = 8;
    bool isFloat_ = false;
    union {
        int64_t i_;
        uint64_t u_;
        double d_;
    };
    std::u16string_view text_;
};

// Formats into a new string.
String FormatString(std::u16string_view format, std::initializer_list<FormatArg> args);

template <typename... Args>
String Format(std::u16string_view format, const Args&... args) {
    return FormatString(format, {FormatArg(args)...});
}

// Invariant text of numbers, shared by the formatter and by callers that need the same forms.
// The shortest invariant text that reads back to the same double: plain digits while the decimal
// exponent lies in [-4, 15), otherwise "1E-05" / "1.5E+20" (at least two exponent digits).
std::u16string DoubleToShortestString(double value, bool isFloat = false);

}  // namespace Quiren
