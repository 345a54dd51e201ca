#include "fields/core/FieldCodeParser.h"

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldArgument.h"
#include "fields/core/FieldCode.h"
#include "fields/core/FieldUtil.h"
#include "fields/core/NodeRangeFieldCodeTokenizer.h"
#include "fields/core/TextFieldCodeTokenizer.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Tarnel::Fields {

namespace {

// The longest backslash name tried as a switch, backslash included.
constexpr int32_t kMaxSwitchProbeLength = 3;

}  // namespace

FieldCodeParser::FieldCodeParser(Field& field, const IFieldCodeTokenInfoProvider* provider)
    : tokenizer_(std::make_unique<NodeRangeFieldCodeTokenizer>(field, true)), provider_(provider) {}

FieldCodeParser::FieldCodeParser(const String& codeText, const IFieldCodeTokenInfoProvider* provider)
    : tokenizer_(std::make_unique<TextFieldCodeTokenizer>(codeText, true)), provider_(provider) {}

FieldCodeParser::FieldCodeParser(FieldArgument& argument)
    : tokenizer_(std::make_unique<NodeRangeFieldCodeTokenizer>(argument, true)),
      languageId_(1024),
      languageIdFarEast_(1024),
      languageIdBi_(1024) {
    if (argument.IsSingleFieldResult()) {
        preserveTextChars_ = true;
        startsLiteral_ = true;
    }
}

FieldCodeParser::FieldCodeParser(Node* startNode, Node* endNode)
    : tokenizer_(std::make_unique<NodeRangeFieldCodeTokenizer>(startNode, endNode, true)),
      languageId_(1024),
      languageIdFarEast_(1024),
      languageIdBi_(1024) {}

FieldCodeParser::~FieldCodeParser() = default;

bool FieldCodeParser::IsDoubleQuote(char16_t c) noexcept {
    return c == u'"' || c == u'\x00AB' || c == u'\x00BB' || (c >= u'\x201C' && c <= u'\x201F');
}

Ref<RichString> FieldCodeParser::CurrentRichToken() const {
    return CurrentBuilder().RichText();
}

bool FieldCodeParser::MoveToFirstToken(bool backslashIsText) {
    return ReadToken(false, backslashIsText, false);
}

bool FieldCodeParser::MoveToNextToken(bool verbatim, bool ignoreSymbolicQuotes) {
    return ReadToken(verbatim, false, ignoreSymbolicQuotes);
}

bool FieldCodeParser::ReadToken(bool verbatim, bool backslashIsText, bool ignoreSymbolicQuotes) {
    isCurrentTokenInDoubleQuotes_ = false;
    backslashIsText_ = backslashIsText;
    if (endReached_)
        return false;
    // A switch recognised while the token before it was finished is delivered now.
    if (!isSwitch_ && switchBuilder_.HasContent()) {
        isSwitch_ = true;
        return true;
    }
    tokenBuilder_.Clear();
    switchBuilder_.Clear();
    tokenStarted_ = startsLiteral_;
    isSwitch_ = false;
    if (verbatim) {
        if (ReadVerbatim())
            return true;
        endReached_ = true;
        return tokenBuilder_.HasContent();
    }
    bool escaped = false;
    IFieldCodeTokenizer& tokenizer = *tokenizer_;
    while (!tokenizer.IsEof()) {
        const FieldCodeTokenKind kind = tokenizer.CurrentToken();
        if (kind == FieldCodeTokenKind::TextChar && tokenizer.IsEndOfToken()) {
            tokenizer.MoveToNextToken();
            continue;
        }
        if (HandleKind(kind)) {
            EndSwitchProbe();
            Finalize();
            tokenizer.MoveToNextToken();
            return true;
        }
        if (kind != FieldCodeTokenKind::TextChar) {
            EndSwitchProbe();
            if (kind == FieldCodeTokenKind::ChildFieldStart)
                tokenBuilder_.VisitFieldStart(tokenizer);
            else if (kind == FieldCodeTokenKind::ChildFieldResult ||
                     kind == FieldCodeTokenKind::ChildFieldEnd)
                Append();
        } else {
            const char16_t c = tokenizer.CurrentChar();
            if (HandleChar(escaped, ignoreSymbolicQuotes))
                return true;
            escaped = !preserveTextChars_ && !escaped && c == u'\\';
        }
        tokenizer.MoveToNextToken();
    }
    Finalize();
    endReached_ = true;
    EndSwitchProbe();
    return tokenBuilder_.HasContent();
}

bool FieldCodeParser::ReadVerbatim() {
    IFieldCodeTokenizer& tokenizer = *tokenizer_;
    FieldCodeTokenBuilder whiteSpace;
    bool atStart = true;
    while (!tokenizer.IsEof()) {
        const FieldCodeTokenKind kind = tokenizer.CurrentToken();
        const bool isText = kind == FieldCodeTokenKind::TextChar;
        if (isText && tokenizer.IsEndOfToken()) {
            tokenizer.MoveToNextToken();
            continue;
        }
        const char16_t c = isText ? tokenizer.CurrentChar() : u'\0';
        if (!isText || !IsWhiteSpace(c)) {
            if (atStart && isText && c == u'\\') {
                switchBuilder_.Clear();
                switchBuilder_.AppendToken(tokenizer);
                tokenStarted_ = true;
            } else {
                if (whiteSpace.HasContent())
                    (switchBuilder_.HasContent() ? switchBuilder_ : tokenBuilder_).MergeWith(whiteSpace);
                if (isText)
                    ResolveLanguages();
                Append();
                if (CheckSwitchProbe())
                    return true;
            }
            atStart = false;
        } else if (!atStart) {
            whiteSpace.AppendToken(tokenizer);
        }
        tokenizer.MoveToNextToken();
    }
    Finalize();
    return false;
}

bool FieldCodeParser::HandleKind(FieldCodeTokenKind kind) {
    switch (kind) {
        case FieldCodeTokenKind::TextChar:
            return false;
        case FieldCodeTokenKind::OtherNode:
            Append();
            return false;
        case FieldCodeTokenKind::ParagraphBreak: {
            if (tokenizer_->IsEndOfToken())
                return false;
            Node* paragraph = tokenizer_->CurrentNode();
            Node* previous = paragraph ? paragraph->PreviousSibling() : nullptr;
            Ref<Tarnel::RunPr> runPr;
            if (previous && previous->NodeType() == NodeType::Paragraph)
                runPr = Ref<Tarnel::RunPr>(static_cast<Paragraph*>(previous)->ParagraphBreakRunPr());
            return HandleBreak(u'\r', std::move(runPr));
        }
        case FieldCodeTokenKind::SectionBreak:
            if (tokenizer_->IsEndOfToken())
                return false;
            return HandleBreak(u'\f', nullptr);
        case FieldCodeTokenKind::ChildFieldStart:
            return tokenStarted_ && !inDoubleQuotes_;
        case FieldCodeTokenKind::ChildFieldResult:
            preserveTextChars_ = true;
            return false;
        case FieldCodeTokenKind::ChildFieldEnd:
            preserveTextChars_ = false;
            return !inDoubleQuotes_;
    }
    throw ArgumentOutOfRangeException(u"kind");
}

bool FieldCodeParser::HandleBreak(char16_t c, Ref<Tarnel::RunPr> runPr) {
    if (IsTextCharPreserved()) {
        tokenBuilder_.AppendChar(c, std::move(runPr));
        return false;
    }
    return tokenStarted_;
}

void FieldCodeParser::ResolveLanguages() {
    if (languagesResolved_)
        return;
    languagesResolved_ = true;
    languageId_ = tokenizer_->CurrentLocaleId();
    languageIdFarEast_ = tokenizer_->CurrentLocaleIdFarEast();
    languageIdBi_ = tokenizer_->CurrentLocaleIdBi();
    bidi_ = tokenizer_->CurrentBidi();
    Node* node = tokenizer_->CurrentNode();
    if (dynamic_cast<Inline*>(node))
        languageNode_ = Ref<Node>(node);
}

bool FieldCodeParser::HandleChar(bool escaped, bool ignoreSymbolicQuotes) {
    ResolveLanguages();
    const char16_t c = tokenizer_->CurrentChar();
    if (IsWhiteSpace(c)) {
        if (IsTextCharPreserved()) {
            Append();
            return false;
        }
        if (!tokenStarted_)
            return false;
        EndSwitchProbe();
        Finalize();
        return true;
    }
    if (IsDoubleQuote(c)) {
        const bool symbolic = ignoreSymbolicQuotes && [&] {
            const String font = tokenizer_->CurrentFontName();
            return !font.IsNull() && FontUtil::IsSymbolic(font);
        }();
        if (!symbolic)
            return HandleQuote(escaped);
    }
    if (c == u'\\') {
        EndSwitchProbe();
        if (escaped || IsTextCharPreserved() || backslashIsText_) {
            Append();
            return false;
        }
        if (tokenBuilder_.HasContent())
            tokenBuilder_.FinalizeToken(*tokenizer_);
        switchBuilder_.Clear();
        switchBuilder_.AppendToken(*tokenizer_);
        tokenStarted_ = true;
        return false;
    }
    Append();
    return CheckSwitchProbe();
}

bool FieldCodeParser::HandleQuote(bool escaped) {
    Node* node = tokenizer_->CurrentNode();
    // A closing quote in another table cell level than the opening one is dropped.
    if (inDoubleQuotes_ &&
        NodeUtil::GetNestingLevel(openingQuoteNode_.Get()) != NodeUtil::GetNestingLevel(node))
        return false;
    EndSwitchProbe();
    if (!tokenStarted_) {
        Append();
        isCurrentTokenInDoubleQuotes_ = true;
        inDoubleQuotes_ = true;
        openingQuoteNode_ = Ref<Node>(node);
        return false;
    }
    if (escaped || preserveTextChars_) {
        Append();
        return false;
    }
    if (inDoubleQuotes_) {
        Append();
        inDoubleQuotes_ = false;
        openingQuoteNode_ = nullptr;
        tokenizer_->MoveToNextToken();
        Finalize();
        return true;
    }
    // A quote inside an unquoted token begins the next token.
    Finalize();
    return true;
}

void FieldCodeParser::Append() {
    (switchBuilder_.HasContent() ? switchBuilder_ : tokenBuilder_).AppendToken(*tokenizer_);
    tokenStarted_ = true;
}

bool FieldCodeParser::CheckSwitchProbe() {
    if (!switchBuilder_.HasContent())
        return false;
    if (switchBuilder_.Length() > kMaxSwitchProbeLength) {
        EndSwitchProbe();
        return false;
    }
    if (!provider_ ||
        provider_->GetSwitchType(switchBuilder_.Text().ToLowerInvariant()) == FieldSwitchType::None)
        return false;
    isSwitch_ = !tokenBuilder_.HasContent();
    tokenizer_->MoveToNextToken();
    switchBuilder_.FinalizeToken(*tokenizer_);
    return true;
}

void FieldCodeParser::Finalize() {
    (switchBuilder_.HasContent() ? switchBuilder_ : tokenBuilder_).FinalizeToken(*tokenizer_);
}

String FieldCodeParser::GetFieldType(Node* startNode, Node* endNode) {
    FieldCodeParser parser(startNode, endNode);
    return parser.MoveToFirstToken(true) ? parser.CurrentToken() : String(u"");
}

namespace {

int32_t IndexInParsedCode(FieldArgument& argument) {
    Field* field = argument.GetField();
    if (!field || !field->HasFieldCodeCache())
        return -1;
    const auto& arguments = field->FieldCodeCache()->Arguments();
    for (size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].Get() == &argument)
            return static_cast<int32_t>(i);
    }
    return -1;
}

}  // namespace

bool FieldCodeParser::IsVerbatimArgument(FieldArgument& argument) {
    const int32_t index = IndexInParsedCode(argument);
    return index >= 0 && index == FieldUtil::GetVerbatimArgumentIndex(argument.GetField()->Type());
}

bool FieldCodeParser::IsIgnoreSymbolicQuotesArgument(FieldArgument& argument) {
    const int32_t index = IndexInParsedCode(argument);
    return index >= 0 && FieldUtil::IgnoreSymbolicQuotes(argument.GetField()->Type(), index > 0);
}

String FieldCodeParser::GetArgumentTextByRange(FieldArgument& argument) {
    FieldCodeParser parser(argument);
    if (!parser.MoveToNextToken(IsVerbatimArgument(argument), IsIgnoreSymbolicQuotesArgument(argument)))
        return String(u"");
    String text = parser.CurrentToken();
    if (parser.MoveToNextToken(false, false))
        throw InvalidOperationException();
    return text;
}

Ref<RichString> FieldCodeParser::GetArgumentRichTextByRange(FieldArgument& argument) {
    FieldCodeParser parser(argument);
    if (!parser.MoveToNextToken(IsVerbatimArgument(argument), IsIgnoreSymbolicQuotesArgument(argument)))
        return Ref<RichString>(RichString::Empty());
    Ref<RichString> text = parser.CurrentRichToken();
    if (parser.MoveToNextToken(false, false))
        throw InvalidOperationException();
    return text;
}

}  // namespace Quiren::Tarnel::Fields
