#include "fields/core/FieldCodeTextInternal.h"

#include "base/core/StringBuilder.h"

namespace Quiren::Tarnel::Fields::Detail {

namespace {

char16_t LowerAscii(char16_t c) noexcept {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool IsFormattingSwitch(char16_t letter) noexcept {
    return letter == u'*' || letter == u'@' || letter == u'#';
}

struct Token {
    String text;
    // A switch: its letter; 0 for a plain token.
    char16_t switchLetter = 0;
};

class Tokenizer {
public:
    explicit Tokenizer(std::u16string_view text) : text_(text) {}

    bool Next(Token& token) {
        while (pos_ < text_.size() && IsWhiteSpace(text_[pos_]))
            ++pos_;
        if (pos_ >= text_.size())
            return false;
        token = Token();
        if (text_[pos_] == u'\\' && pos_ + 1 < text_.size() && !IsWhiteSpace(text_[pos_ + 1])) {
            token.switchLetter = LowerAscii(text_[pos_ + 1]);
            // The letter alone: an argument may follow without a blank ("\*MERGEFORMAT").
            pos_ += 2;
            return true;
        }
        token.text = text_[pos_] == u'"' ? ReadQuoted() : ReadPlain();
        return true;
    }

private:
    String ReadQuoted() {
        StringBuilder out;
        ++pos_;
        while (pos_ < text_.size() && text_[pos_] != u'"')
            AppendEscaped(out);
        if (pos_ < text_.size())
            ++pos_;
        return out.ToString();
    }

    String ReadPlain() {
        StringBuilder out;
        while (pos_ < text_.size() && !IsWhiteSpace(text_[pos_]))
            AppendEscaped(out);
        return out.ToString();
    }

    void AppendEscaped(StringBuilder& out) {
        if (text_[pos_] == u'\\' && pos_ + 1 < text_.size())
            ++pos_;
        out.Append(text_[pos_++]);
    }

    std::u16string_view text_;
    size_t pos_ = 0;
};

}  // namespace

FieldCodeText::FieldCodeText(const String& code, std::u16string_view switchesWithArgument) {
    Tokenizer tokenizer(code.IsNull() ? std::u16string_view() : code.View());
    Token token;
    if (!tokenizer.Next(token))
        return;
    name_ = token.text.IsNull() ? String(u"") : token.text;
    bool more = tokenizer.Next(token);
    while (more) {
        if (token.switchLetter == 0) {
            arguments_.push_back(token.text);
            more = tokenizer.Next(token);
            continue;
        }
        const char16_t letter = token.switchLetter;
        const bool takesArgument =
            IsFormattingSwitch(letter) || switchesWithArgument.find(letter) != std::u16string_view::npos;
        String argument = u"";
        more = tokenizer.Next(token);
        if (takesArgument && more && token.switchLetter == 0) {
            argument = token.text;
            more = tokenizer.Next(token);
        }
        if (!IsFormattingSwitch(letter))
            switches_.emplace_back(letter, argument);
    }
}

bool FieldCodeText::HasSwitch(char16_t letter) const noexcept {
    for (const auto& entry : switches_) {
        if (entry.first == LowerAscii(letter))
            return true;
    }
    return false;
}

String FieldCodeText::SwitchArgument(char16_t letter) const {
    String argument = u"";
    for (const auto& entry : switches_) {
        if (entry.first == LowerAscii(letter))
            argument = entry.second;
    }
    return argument;
}

}  // namespace Quiren::Tarnel::Fields::Detail
