// Collects one token of a field code: its characters as plain and as rich text, and the document
// positions where it begins and ends. When the token begins with a whole nested field, the
// positions before that field's start and after its end are kept too, so the field can be
// addressed as a unit.
#pragma once

#include <memory>
#include <vector>

#include "base/core/StringBuilder.h"
#include "fields/core/IFieldCodeTokenizer.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/NodeRange.h"

namespace Quiren::Tarnel::Fields {

class RichString;

class FieldCodeTokenBuilder {
public:
    // Records the start position when the token is empty; a TextChar position also appends its
    // character, formatted with the run's own RunPr (a new empty one for any other node).
    void AppendToken(const IFieldCodeTokenizer& tokenizer);
    // A character that is not in the document text (a paragraph or section break).
    void AppendChar(char16_t c, Ref<Tarnel::RunPr> runPr);
    // A nested field beginning the token: its start is remembered.
    void VisitFieldStart(const IFieldCodeTokenizer& tokenizer);
    void FinalizeToken(const IFieldCodeTokenizer& tokenizer);
    // Takes over the other builder's content and clears it.
    void MergeWith(FieldCodeTokenBuilder& other);
    void Clear();

    [[nodiscard]] bool HasContent() const noexcept {
        return Length() > 0 || !startPosition_.IsVoid() || !endPosition_.IsVoid();
    }
    [[nodiscard]] String Text() const { return text_ ? text_->ToString() : String(u""); }
    [[nodiscard]] Ref<RichString> RichText() const;
    [[nodiscard]] int32_t Length() const noexcept { return text_ ? text_->Length() : 0; }
    [[nodiscard]] const DocumentPosition& StartPosition() const noexcept { return startPosition_; }
    [[nodiscard]] const DocumentPosition& EndPosition() const noexcept { return endPosition_; }
    [[nodiscard]] NodeRange GetNodeRange() const { return NodeRange(startPosition_, endPosition_); }
    [[nodiscard]] NodeRange GetCompleteFieldNodeRange() const {
        return NodeRange(completeFieldStart_, completeFieldEnd_);
    }

private:
    void Append(char16_t c, Ref<Tarnel::RunPr> runPr);

    DocumentPosition startPosition_;
    DocumentPosition endPosition_;
    std::unique_ptr<StringBuilder> text_;
    // The formatting of each character of text_ (the rich text is made from both on request).
    std::vector<Ref<Tarnel::RunPr>> runPrs_;
    // Shared by the characters that come from no run in one token.
    Ref<Tarnel::RunPr> emptyRunPr_;
    DocumentPosition completeFieldStart_;
    DocumentPosition completeFieldEnd_;
};

}  // namespace Quiren::Tarnel::Fields
