// The tokenizer over a field code held as plain text (a HYPERLINK or LINK code being parsed from a
// string): every position is a character; there are no nodes, positions or nested fields.
#pragma once

#include "fields/core/IFieldCodeTokenizer.h"

namespace Quiren::Tarnel::Fields {

class TextFieldCodeTokenizer final : public IFieldCodeTokenizer {
public:
    // Null counts as empty. With `moveToFirst` the tokenizer stands on the first character.
    TextFieldCodeTokenizer(const String& text, bool moveToFirst) : text_(text.IsNull() ? String(u"") : text) {
        if (moveToFirst)
            MoveToNextToken();
    }

    bool MoveToNextToken() override {
        if (index_ < text_.Length())
            ++index_;
        return !IsEof();
    }
    [[nodiscard]] DocumentPosition GetCurrentPosition() const override { return DocumentPosition(); }
    [[nodiscard]] FieldCodeTokenKind CurrentToken() const override { return FieldCodeTokenKind::TextChar; }
    [[nodiscard]] bool IsEndOfToken() const override { return false; }
    [[nodiscard]] char16_t CurrentChar() const override {
        return IsEof() || index_ < 0 ? u'\0' : text_[index_];
    }
    [[nodiscard]] Node* CurrentNode() const override { return nullptr; }
    [[nodiscard]] bool IsEof() const override { return index_ >= text_.Length(); }
    [[nodiscard]] int32_t CurrentLocaleId() const override { return 1024; }
    [[nodiscard]] int32_t CurrentLocaleIdFarEast() const override { return 1024; }
    [[nodiscard]] int32_t CurrentLocaleIdBi() const override { return 1024; }
    [[nodiscard]] bool CurrentBidi() const override { return false; }
    [[nodiscard]] String CurrentFontName() const override { return String(); }

private:
    String text_;
    int32_t index_ = -1;
};

}  // namespace Quiren::Tarnel::Fields
