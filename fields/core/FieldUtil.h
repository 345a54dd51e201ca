// Questions about field types, answered from fixed type sets so that readers, writers, the update
// engine and the field classes agree: the type a field code names (the keyword table), whether a
// type has a result or a separator, which types need a laid-out document; and small operations the
// field classes share (bookmark lookup, result node ranges, opening the file a field names).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "fields/core/FieldType.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel {
class Bookmark;
class BookmarkStart;
class Node;
class NodeRange;
namespace Loading {
class IResourceLoadingCallback;
}
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Fields {

class Field;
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
    // A word character: a letter, a decimal digit, connector punctuation or a non-spacing mark.
    [[nodiscard]] static bool IsWordChar(char16_t c) noexcept;
    // The keyword; InvalidOperationException "Field type '{0}' is invalid or not supported." with
    // the member name for a type without one.
    [[nodiscard]] static String FetchFieldCode(FieldType fieldType);
    // The member name ("FieldTOCEntry" for 9); InvalidOperationException naming the number for a
    // number that is no member.
    [[nodiscard]] static String FieldTypeToString(FieldType fieldType);

    // Type sets.
    [[nodiscard]] static bool IsFormField(FieldType fieldType) noexcept;
    [[nodiscard]] static bool IsComputedByLayout(FieldType fieldType) noexcept;
    [[nodiscard]] static bool RequiresLayoutDocumentOnUpdate(FieldType fieldType) noexcept;
    [[nodiscard]] static bool IsUpdatedWithLayoutInHeaderFooter(FieldType fieldType) noexcept;
    [[nodiscard]] static bool IsUpdatedWithoutLayoutInHeaderFooter(FieldType fieldType) noexcept {
        return !IsUpdatedWithLayoutInHeaderFooter(fieldType);
    }
    [[nodiscard]] static bool ProducesBookmarkAsResult(FieldType fieldType) noexcept;
    // SET and ASK: their result is a bookmark, never shown.
    [[nodiscard]] static bool IsFieldResultInvisible(FieldType fieldType) noexcept;
    [[nodiscard]] static bool HasConstantFieldResultVisibility(FieldType fieldType) noexcept;
    [[nodiscard]] static bool AlwaysConsidersLocale(FieldType fieldType) noexcept;
    [[nodiscard]] static bool DisableResultSpellChecking(FieldType fieldType) noexcept;
    [[nodiscard]] static bool PreserveEscapingBackslashesInResult(FieldType fieldType) noexcept;
    [[nodiscard]] static bool PreserveDoubleQuotesInResult(FieldType fieldType) noexcept;
    [[nodiscard]] static bool RequiresUpdateFieldsInResult(FieldType fieldType) noexcept;
    [[nodiscard]] static bool IsImageFieldResult(FieldType fieldType) noexcept;
    [[nodiscard]] static bool CanHavePrivateData(FieldType fieldType) noexcept;

    // Field-level questions.
    // The types whose result keeps the formatting it had (NOTEREF: FIXME, false until NOTEREF
    // knows whether it inserts the reference mark).
    [[nodiscard]] static bool RetainOriginalFormatting(Field& field);
    // IsLocked, except that a locked PAGE or NUMPAGES in a header or footer counts as unlocked.
    [[nodiscard]] static bool GetEffectiveFieldLocked(Field& field);
    // By type for the types of constant visibility; an unknown field's result is hidden unless the
    // field is a bookmark reference.
    [[nodiscard]] static bool IsFieldResultInvisible(Field& field);
    // The same for the field of a character (false when its structure is broken).
    [[nodiscard]] static bool IsFieldResultInvisible(const FieldChar* fieldChar);
    // The bookmark is the result of a SET or ASK field: the node before it, past annotation nodes,
    // is such a field's separator.
    [[nodiscard]] static bool IsDynamicBookmark(const BookmarkStart* bookmarkStart);
    // 1 (join to the previous sibling) for an INDEX field with a column count above 0, else 2.
    // FIXME: INDEX's column switch comes with INDEX; 2 for every field until then.
    [[nodiscard]] static int32_t GetFieldResultRemovalNodeJoinMode(Field& field);
    // 0, except INCLUDETEXT and INCLUDE whose separator and end lie in different sections: 1.
    [[nodiscard]] static int32_t GetFieldOldResultRemovalNodeJoinMode(Field& field);

    // Shared operations.
    // The bookmark of that name among the bookmarks of the field's document; null for none.
    [[nodiscard]] static Ref<Bookmark> GetCachedBookmark(Field& field, const String& name);
    // From the innermost first node of `first` to the innermost last node of `last`, both included;
    // an empty paragraph met on the way gets an empty run to stand for it.
    [[nodiscard]] static NodeRange BuildFieldResultNodeRange(Node* first, Node* last);
    // The file or URL a field names: "http" and "https" URIs are downloaded; anything else is a
    // local path opened for reading when it is a regular file. A missing file, and anything that is
    // no regular file (a FIFO or a device, which could block or never end), gives null.
    [[nodiscard]] static Ref<Stream> OpenStream(const String& path);
    // The callback (may be null) is asked first: Default goes on as above, Skip gives null,
    // UserProvided a memory stream over its data; another answer raises
    // ArgumentOutOfRangeException.
    [[nodiscard]] static Ref<Stream> OpenStream(const String& path,
                                                Loading::IResourceLoadingCallback* callback);
    // The local path of a URI ("file" URIs decoded, plain paths as they are); null for null and for
    // a URI of another scheme.
    [[nodiscard]] static String GetLocalPathSafely(const String& uri);
    // An absolute URI whose scheme is "http" or "https", in any case.
    [[nodiscard]] static bool IsUriHttpOrHttps(const String& uri);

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
