// The field whose code starts with no known keyword. When its first word names a bookmark it works
// as a reference to that bookmark; mail merge may also treat it as a merge field of that name.
//
// FIXME: stand-in until the REF field: a bookmark reference whose bookmark exists keeps its result
// on update, where it will show the bookmark's content.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldUnknown : public Field {
public:
    FieldUnknown() = default;

    // The type word of the code: the first word, which names a bookmark for a bookmark reference.
    [[nodiscard]] String BookmarkName();
    // Whether the field works as a bookmark reference.
    [[nodiscard]] bool IsBookmarkRef();
    // The same for a field given by its start and code end.
    [[nodiscard]] static bool IsBookmarkRef(FieldStart* start, FieldChar* codeEnd);
    // The word must be what a code of that type starts with (no keyword for an unknown field,
    // FieldRefNoKeyword counting as FieldNone), none of the names reserved by other features,
    // and a run of word characters whose first is not a digit.
    [[nodiscard]] static bool IsBookmarkRef(const String& word, FieldType fieldType);

    // What mail merge asks of a field that can stand in for a merge field.
    [[nodiscard]] String GetMergeFieldName() { return BookmarkName(); }
    [[nodiscard]] bool CanWorkAsMergeField();
    [[nodiscard]] bool IsMergeValueRequired() const noexcept { return true; }

    // Field:
    [[nodiscard]] FieldUpdateStage GetUpdateStage() override;
    [[nodiscard]] Ref<FieldUpdateAction> UpdateCore() override;
};

}  // namespace Quiren::Tarnel::Fields
