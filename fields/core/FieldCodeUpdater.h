// Writes changes of a parsed field code back into the code's runs: encodes argument text the way the
// parser reads it back, and inserts and removes switch and argument text at the right places.
//
// The members that write text use a document builder and are defined in fields/update (the builder
// sits above the field engine core); the encoder and the removals are defined here. Each writing
// member expects the code's elements to be isolated in runs of their own (FieldCode does that).
#pragma once

#include <span>

#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

class FieldArgument;
class FieldCode;
class FieldSwitch;

class FieldCodeUpdater {
public:
    FieldCodeUpdater() = delete;

    // A backslash before every double quote (straight or typographic) and every backslash; then,
    // unless `noQuotes`, the whole in straight quotes when `forceQuotes`, when the text is empty or
    // when it holds white space. Null counts as empty.
    [[nodiscard]] static String EncodeArgument(const String& text) {
        return EncodeArgument(text, false, false);
    }
    [[nodiscard]] static String EncodeArgument(const String& text, bool forceQuotes) {
        return EncodeArgument(text, false, forceQuotes);
    }
    [[nodiscard]] static String EncodeArgument(const String& text, bool noQuotes, bool forceQuotes);

    // A picture switch ("\#", "\@") before the first switch, any other at the end of the code.
    // `argument` null: the switch alone.
    static void AppendSwitch(FieldCode& code, const String& switchName, const String& argument);
    // Removes the switch's nodes with its argument's.
    static void RemoveSwitch(FieldSwitch& fieldSwitch);
    // After the last argument (before the first switch), else at the end of the code. Null texts
    // are written as "". `lastArgumentRaw`: the last text is written without quoting.
    static void AppendArguments(FieldCode& code, std::span<const String> texts, bool lastArgumentRaw);
    // Writes the encoded text in place of the argument's nodes (its whole nested field when it
    // begins with one, quotes included).
    static void UpdateArgument(FieldCode& code, FieldArgument& argument, const String& text, bool raw);
    static void RemoveArgument(FieldArgument& argument);
    // One space before the code end.
    static void AppendTrailingSpace(FieldCode& code);
};

}  // namespace Quiren::Tarnel::Fields
