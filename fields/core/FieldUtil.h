// Questions about field types: the type a field code names (the keyword table), whether a type has
// a result, and the types whose result is never shown.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "fields/core/FieldType.h"

namespace Quiren::Tarnel {
class Node;
class NodeRange;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Fields {

class FieldChar;

class FieldUtil {
public:
    FieldUtil() = delete;
    // Fields whose result is never shown: index entries, TOC entries, referenced documents,
    // table-of-authorities entries and private fields.
    [[nodiscard]] static bool IsDead(FieldType fieldType) noexcept;

    // The type a field code names: trimmed, an empty code is `FieldNone`, a code beginning with
    // "=" `FieldFormula`, otherwise the first word (`GetFirstWord`) looked up in the keyword table
    // without regard to case; an unknown word is `FieldNone`. Null counts as empty.
    [[nodiscard]] static FieldType GetFieldType(const String& fieldCode);
    // The number itself when it is a member of `FieldType`, `FieldNone` otherwise (numbers read from
    // files: 76, 82 and 86 are no members).
    [[nodiscard]] static FieldType GetFieldType(int32_t fieldTypeNumber) noexcept;
    // The type word of a trimmed code: after one optional double quote and one optional backslash,
    // the longest run of word characters, "!" and the characters from "#" to "~". May be empty.
    [[nodiscard]] static String GetFirstWord(const String& fieldCode);
    // The keyword written for the type (the first of its spellings), or null when it has none.
    [[nodiscard]] static String FetchFieldCodeSafe(FieldType fieldType);
    // 0: the field never has a result; 1: it may have one (no type, and the mail-merge record
    // fields); 2: it always has one.
    [[nodiscard]] static int32_t GetSeparatorPresence(FieldType fieldType) noexcept;
    // FIXME: whether the field's result is hidden, once the field engine knows which types
    // produce bookmarks and which fields are bookmark references; false until then.
    [[nodiscard]] static bool IsFieldResultInvisible(const FieldChar* fieldChar) noexcept;

    // Field code parsing.
    // The index of the argument that the parser takes verbatim: 0 for EQ, 1 for GOTOBUTTON and
    // MACROBUTTON, -1 for every other type (a code text names its type by its first word).
    [[nodiscard]] static int32_t GetVerbatimArgumentIndex(FieldType fieldType) noexcept;
    [[nodiscard]] static int32_t GetVerbatimArgumentIndex(const String& fieldCode);
    // Quotes set in a symbol font are plain characters: for TA's "\l" argument...
    [[nodiscard]] static bool IgnoreSymbolicQuotes(FieldType fieldType, const String& switchName);
    // ...and for the first argument of XE and TC (`hasArguments` false).
    [[nodiscard]] static bool IgnoreSymbolicQuotes(FieldType fieldType, bool hasArguments) noexcept;
    // A backslash in the type word is text for every type except the formula field.
    [[nodiscard]] static bool IgnoreSwitchesInFieldType(FieldType fieldType) noexcept {
        return fieldType != FieldType::FieldFormula;
    }
    // The range is not void and its end node is a field end (a nested field's result).
    [[nodiscard]] static bool EndsWithFieldEnd(const NodeRange& range) noexcept;
};

}  // namespace Quiren::Tarnel::Fields
