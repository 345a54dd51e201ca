// The three characters of one field (start, optional separator, end) with the field's type, and the
// search that finds them from any one of them. A plain value; it keeps its characters alive.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"

namespace Quiren::Tarnel::Fields {

class Field;

class FieldBundle {
public:
    // How far into a code the type word is looked for, in nodes. The word stands in the first runs
    // of a code; looking further only costs time, and on hostile input (fields nested thousands
    // deep, each completed in turn) it would cost time quadratic in the nesting.
    static constexpr int32_t kMaxTypeWordNodes = 256;

    FieldBundle() = default;
    FieldBundle(Ref<FieldStart> start, Ref<FieldSeparator> separator, Ref<FieldEnd> end)
        : start_(std::move(start)), separator_(std::move(separator)), end_(std::move(end)) {}

    [[nodiscard]] FieldStart* Start() const noexcept { return start_.Get(); }
    void SetStart(Ref<FieldStart> value) noexcept { start_ = std::move(value); }
    // Null when the field has none.
    [[nodiscard]] FieldSeparator* Separator() const noexcept { return separator_.Get(); }
    void SetSeparator(Ref<FieldSeparator> value) noexcept { separator_ = std::move(value); }
    [[nodiscard]] FieldEnd* End() const noexcept { return end_.Get(); }
    void SetEnd(Ref<FieldEnd> value) noexcept { end_ = std::move(value); }
    // The separator, or the end when there is none.
    [[nodiscard]] FieldChar* FieldCodeEnd() const noexcept;
    [[nodiscard]] bool HasSeparator() const noexcept { return separator_ != nullptr; }

    // Read from the start (`FieldNone`, false without one); written to every character present.
    [[nodiscard]] Fields::FieldType FieldType() const noexcept;
    void SetFieldType(Fields::FieldType value) noexcept;
    [[nodiscard]] bool IsLocked() const noexcept { return start_ && start_->IsLocked(); }
    void SetIsLocked(bool value) noexcept;
    [[nodiscard]] bool IsDirty() const noexcept { return start_ && start_->IsDirty(); }
    void SetIsDirty(bool value) noexcept;

    // The text strictly between the start and the code end; hidden and deleted text count only
    // when the start itself is hidden. With `includeChildFieldCodes` false, nested fields give
    // their results only. Empty when the start or the code end is missing.
    [[nodiscard]] String GetFieldCode() const { return GetFieldCode(true); }
    [[nodiscard]] String GetFieldCode(bool includeChildFieldCodes) const;
    // The runs at nesting depth 0 among the start's following siblings, up to the code end; enough
    // to find the type word. A nested field with a result ends the walk (except inside
    // INCLUDEPICTURE, whose file name is often made by one); hidden or deleted runs are skipped
    // unless the start is so too.
    [[nodiscard]] String GetFieldCodeLimited(bool isStartHiddenOrDeleted) const;
    // The type the code names: from the whole code when the start and the code end have different
    // parents, else from the limited code. Either way only the code's first kMaxTypeWordNodes
    // nodes are read.
    [[nodiscard]] Fields::FieldType ParseFieldType() const;
    // Stores ParseFieldType on every character present.
    void DetermineFieldType();
    // Removes each character present from its parent.
    void RemoveFieldNodes();
    // Dirty when any character is, locked when any is; written to all of them.
    void UpdateDirtyLocked() noexcept;
    [[nodiscard]] Ref<Field> GetField() const;

    // The bundle of the field the character belongs to, found by walking the tree in document
    // order with nested fields counted. Broken structure (a character of another type where this
    // field's should be, a second separator, the edge of the document) raises
    // InvalidOperationException "Invalid document model. Operation can not be completed.";
    // GetFieldBundle also raises it when the end's separator flag disagrees with what was found.
    [[nodiscard]] static FieldBundle GetFieldBundle(FieldChar& fieldChar);
    [[nodiscard]] static FieldBundle GetFieldBundleNoSeparatorCheck(FieldChar& fieldChar);
    // GetFieldBundle without the error: false for broken structure, and when a walk would pass more
    // than `maxNodes` nodes (callers that may ask for every field of a document bound their work).
    [[nodiscard]] static bool TryGetFieldBundle(FieldChar& fieldChar, int32_t maxNodes, FieldBundle& result);
    // No bound on the walk.
    static constexpr int32_t kUnlimitedNodes = -1;

private:
    // GetFieldCode over the code's first nodes only.
    [[nodiscard]] String GetFieldCodeHead() const;
    // The text from the start up to `end`, both excluded, filtered as GetFieldCode filters.
    [[nodiscard]] String CodeText(Node* end, bool includeChildFieldCodes) const;
    enum class Direction { Forward, Backward };
    enum class SearchResult { Found, Broken, TooFar };
    static SearchResult Search(FieldBundle& bundle, FieldChar& fieldChar, int32_t maxNodes);
    static SearchResult FillFieldBundleOneWay(FieldBundle& bundle, FieldChar& origin, Direction direction,
                                              int32_t maxNodes);
    // Calls `visit` with the start, the separator and the end, those present.
    template <typename Visit>
    void ForEachChar(Visit visit) const {
        for (FieldChar* fieldChar :
             {static_cast<FieldChar*>(start_.Get()), static_cast<FieldChar*>(separator_.Get()),
              static_cast<FieldChar*>(end_.Get())}) {
            if (fieldChar)
                visit(*fieldChar);
        }
    }

    Ref<FieldStart> start_;
    Ref<FieldSeparator> separator_;
    Ref<FieldEnd> end_;
};

}  // namespace Quiren::Tarnel::Fields
