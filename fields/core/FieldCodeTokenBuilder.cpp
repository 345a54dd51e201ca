#include "fields/core/FieldCodeTokenBuilder.h"

#include "fields/core/RichString.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

void FieldCodeTokenBuilder::Append(char16_t c, Ref<Tarnel::RunPr> runPr) {
    if (!text_)
        text_ = std::make_unique<StringBuilder>();
    if (!runPr) {
        if (!emptyRunPr_)
            emptyRunPr_ = Tarnel::RunPr::Create();
        runPr = emptyRunPr_;
    }
    text_->Append(c);
    runPrs_.push_back(std::move(runPr));
}

void FieldCodeTokenBuilder::AppendToken(const IFieldCodeTokenizer& tokenizer) {
    if (!HasContent())
        startPosition_ = tokenizer.GetCurrentPosition();
    if (tokenizer.CurrentToken() != FieldCodeTokenKind::TextChar)
        return;
    Node* node = tokenizer.CurrentNode();
    Ref<Tarnel::RunPr> runPr = node && node->NodeType() == NodeType::Run
                                   ? Ref<Tarnel::RunPr>(static_cast<Run*>(node)->RunPr())
                                   : nullptr;
    Append(tokenizer.CurrentChar(), std::move(runPr));
}

void FieldCodeTokenBuilder::AppendChar(char16_t c, Ref<Tarnel::RunPr> runPr) {
    Append(c, std::move(runPr));
}

void FieldCodeTokenBuilder::VisitFieldStart(const IFieldCodeTokenizer& tokenizer) {
    if (startPosition_.IsVoid() && tokenizer.CurrentNode())
        completeFieldStart_ = DocumentPosition::CreatePositionBefore(tokenizer.CurrentNode());
}

void FieldCodeTokenBuilder::FinalizeToken(const IFieldCodeTokenizer& tokenizer) {
    if (startPosition_.IsVoid())
        return;
    endPosition_ = tokenizer.GetCurrentPosition();
    if (!completeFieldStart_.IsVoid() && tokenizer.CurrentToken() == FieldCodeTokenKind::ChildFieldEnd &&
        tokenizer.CurrentNode())
        completeFieldEnd_ = DocumentPosition::CreatePositionAfter(tokenizer.CurrentNode());
}

void FieldCodeTokenBuilder::MergeWith(FieldCodeTokenBuilder& other) {
    if (!other.HasContent())
        return;
    if (!HasContent())
        startPosition_ = other.startPosition_;
    endPosition_ = other.endPosition_;
    if (other.text_ && other.text_->Length() > 0) {
        if (!text_)
            text_ = std::make_unique<StringBuilder>();
        text_->Append(other.text_->View());
        runPrs_.insert(runPrs_.end(), other.runPrs_.begin(), other.runPrs_.end());
    }
    other.Clear();
}

void FieldCodeTokenBuilder::Clear() {
    if (text_)
        text_->Clear();
    runPrs_.clear();
    emptyRunPr_ = nullptr;
    startPosition_ = DocumentPosition();
    endPosition_ = DocumentPosition();
    completeFieldStart_ = DocumentPosition();
    completeFieldEnd_ = DocumentPosition();
}

Ref<RichString> FieldCodeTokenBuilder::RichText() const {
    if (runPrs_.empty())
        return Ref<RichString>(RichString::Empty());
    return MakeRef<RichString>(text_->ToString(), runPrs_);
}

}  // namespace Quiren::Tarnel::Fields
