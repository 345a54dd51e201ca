// Follows field nesting while a caller walks nodes in document order: whether the walk is inside
// a field, inside a field's code or its result, how deep, and which start opened the innermost
// field. Only field characters count; deleted ones are skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Tarnel {
class Node;
}

namespace Quiren::Tarnel::Fields {

class FieldStart;

enum class FieldCharCounterOptions : int32_t {
    None = 0,
    // The walk begins inside the result of a field whose start lies before it.
    StartInsideField = 1,
    // Closing characters without an opening one are ignored.
    IgnoreUnbalanced = 2,
};

class FieldCharCounter {
public:
    FieldCharCounter() = default;
    explicit FieldCharCounter(bool startInsideField)
        : FieldCharCounter(startInsideField ? FieldCharCounterOptions::StartInsideField
                                            : FieldCharCounterOptions::None) {}
    explicit FieldCharCounter(FieldCharCounterOptions options);

    // Without IgnoreUnbalanced, an end with no open field raises InvalidOperationException.
    void VisitNode(Node* node);
    // A field character that is not a deleted revision.
    [[nodiscard]] static bool IsValidFieldChar(const Node* node);

    [[nodiscard]] bool IsInFieldCode() const noexcept { return codeCount_ != 0; }
    [[nodiscard]] bool IsInField() const noexcept { return !starts_.empty(); }
    [[nodiscard]] bool IsInFieldResult() const noexcept { return IsInField() && !IsInFieldCode(); }
    // The innermost open field's start; null outside a field or in the field the walk began in.
    [[nodiscard]] FieldStart* CurrentField() const noexcept {
        return starts_.empty() ? nullptr : starts_.back();
    }
    [[nodiscard]] int32_t FieldsDepth() const noexcept { return static_cast<int32_t>(starts_.size()); }

private:
    void ReduceEnteredFieldCodeCount() noexcept;
    void ReduceEnteredFieldCount();

    // Borrowed: the walk's tree outlives the counter. A null entry is the field the walk began in.
    std::vector<FieldStart*> starts_;
    int32_t codeCount_ = 0;
    bool ignoreUnbalanced_ = false;
};

}  // namespace Quiren::Tarnel::Fields
