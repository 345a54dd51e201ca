// One parsed argument of a field code (also the argument of a switch): the raw token as written,
// quotes and escaping backslashes included, as plain and as rich text, and the nodes it covers.
// The decoded value comes from GetNormalizedText.
//
// The field is not owned: an argument belongs to a parsed code that its field keeps, so the field
// outlives it (a code parsed from text has no field).
#pragma once

#include "base/core/Object.h"
#include "fields/core/RichString.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

class Field;

class FieldArgument final : public Object {
public:
    // A null text (or rich text) is read again from the range on first use.
    FieldArgument(Field* field, String text, Ref<RichString> richText, NodeRange range,
                  NodeRange completeRange, bool isInDoubleQuotes)
        : field_(field),
          range_(std::move(range)),
          completeFieldRange_(std::move(completeRange)),
          text_(std::move(text)),
          richText_(std::move(richText)),
          isInDoubleQuotes_(isInDoubleQuotes) {}

    [[nodiscard]] Field* GetField() const noexcept { return field_; }
    [[nodiscard]] const NodeRange& Range() const noexcept { return range_; }
    // For the isolation of a code's elements, which re-points ranges into split runs.
    [[nodiscard]] NodeRange& RangeForUpdate() noexcept { return range_; }
    // The whole nested field that begins the token, else void.
    [[nodiscard]] const NodeRange& CompleteFieldRange() const noexcept { return completeFieldRange_; }
    [[nodiscard]] bool IsInDoubleQuotes() const noexcept { return isInDoubleQuotes_; }
    // The raw token. Re-reading from the nodes raises InvalidOperationException when the range no
    // longer holds exactly one token.
    [[nodiscard]] String Text();
    [[nodiscard]] Ref<RichString> RichText();
    // The token decoded: enclosing quotes (when `trimQuotes` and the token opened them) and escaping
    // backslashes removed. A nested field's result is returned as it is.
    [[nodiscard]] String GetNormalizedText(bool trimQuotes = true);
    [[nodiscard]] Ref<RichString> GetNormalizedRichText(bool trimQuotes = true);
    // The range ends on a field end: the argument is a nested field's result.
    [[nodiscard]] bool IsSingleFieldResult() const noexcept;
    // A field start lies in the range.
    [[nodiscard]] bool ContainsChildFields() const noexcept;
    // Forgets the cached texts; a range standing on a nested field's end becomes that field's
    // result range.
    void InvalidateText();
    [[nodiscard]] Ref<FieldArgument> Clone(NodeRange range) const {
        return MakeRef<FieldArgument>(field_, text_, richText_, std::move(range), completeFieldRange_,
                                      isInDoubleQuotes_);
    }

private:
    Field* field_ = nullptr;  // not owned
    NodeRange range_;
    NodeRange completeFieldRange_;
    String text_;
    Ref<RichString> richText_;
    bool isInDoubleQuotes_ = false;
};

}  // namespace Quiren::Tarnel::Fields
