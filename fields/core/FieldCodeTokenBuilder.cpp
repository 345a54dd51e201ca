#include "fields/core/FieldCodeTokenBuilder.h"

#include "fields/core/RichString.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

void FieldCodeTokenBuilder::Append(char16_t c, Ref<Tarnel::RunPr> runPr) {
    if (!text_) {
        text_ = std::make_unique<StringBuilder>();
        richText_ = std::make_unique<RichStringBuilder>();
    }
    text_->Append(c);
    richText_->Append(c, std::move(runPr));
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
        if (!text_) {
            text_ = std::make_unique<StringBuilder>();
            richText_ = std::make_unique<RichStringBuilder>();
        }
        text_->Append(other.text_->View());
        for (int32_t i = 0; i < other.richText_->Length(); ++i)
            richText_->Append(static_cast<Common::IChar*>(other.richText_->At(i)));
    }
    other.Clear();
}

void FieldCodeTokenBuilder::Clear() {
    if (text_) {
        text_->Clear();
        richText_->Clear();
    }
    startPosition_ = DocumentPosition();
    endPosition_ = DocumentPosition();
    completeFieldStart_ = DocumentPosition();
    completeFieldEnd_ = DocumentPosition();
}

Ref<RichString> FieldCodeTokenBuilder::RichText() const {
    if (!richText_)
        return Ref<RichString>(RichString::Empty());
    return richText_->ToRichString();
}

}  // namespace Quiren::Tarnel::Fields
