// Reads a field code one token at a time: the type word, switches (a backslash and a short name the
// field type knows, recognised even without white space around it), switch arguments and plain
// arguments. Tokens keep their raw form: quotes and escaping backslashes stay in the text and are
// removed by the token decoder.
//
// The syntax: tokens are separated by white space; double quotes (straight or typographic) group
// text with white space into one token and may span paragraphs; a backslash before a quote or a
// backslash makes it literal; a nested field outside quotes is a token of its own whose text is the
// nested field's visible result, read literally. Nothing here recurses: nested fields are events of
// the tokenizer, and an unterminated quote simply runs to the end of the code.
#pragma once

#include <memory>

#include "fields/core/FieldCodeTokenBuilder.h"
#include "fields/core/IFieldCodeTokenInfoProvider.h"
#include "fields/core/IFieldCodeTokenizer.h"

namespace Quiren::Tarnel::Fields {

class Field;
class FieldArgument;

class FieldCodeParser {
public:
    // Over the field's code; `provider` (may be null) decides which names are switches.
    FieldCodeParser(Field& field, const IFieldCodeTokenInfoProvider* provider);
    // Over a code held as text.
    FieldCodeParser(const String& codeText, const IFieldCodeTokenInfoProvider* provider);
    // Over one argument's nodes, to read it again; no switches. A nested field's result is one
    // literal token.
    explicit FieldCodeParser(FieldArgument& argument);
    // Over the nodes strictly between the two; no switches.
    FieldCodeParser(Node* startNode, Node* endNode);
    FieldCodeParser(const FieldCodeParser&) = delete;
    FieldCodeParser& operator=(const FieldCodeParser&) = delete;
    ~FieldCodeParser();

    // The first token; with `backslashIsText` a backslash never starts a switch in it.
    bool MoveToFirstToken(bool backslashIsText);
    // The next token; false when there is none. `verbatim`: the rest of the code up to a switch is
    // one token with inner white space kept. `ignoreSymbolicQuotes`: quotes set in a symbol font
    // are plain characters.
    bool MoveToNextToken(bool verbatim, bool ignoreSymbolicQuotes);

    [[nodiscard]] String CurrentToken() const { return CurrentBuilder().Text(); }
    [[nodiscard]] Ref<RichString> CurrentRichToken() const;
    [[nodiscard]] NodeRange GetCurrentNodeRange() const { return CurrentBuilder().GetNodeRange(); }
    [[nodiscard]] NodeRange GetCompleteFieldNodeRange() const {
        return CurrentBuilder().GetCompleteFieldNodeRange();
    }
    [[nodiscard]] bool IsSwitch() const noexcept { return isSwitch_; }
    [[nodiscard]] bool IsCurrentTokenInDoubleQuotes() const noexcept { return isCurrentTokenInDoubleQuotes_; }
    // -1 until a text character was read (1024 for the argument and two-node parsers).
    [[nodiscard]] int32_t LanguageId() const noexcept { return languageId_; }
    [[nodiscard]] int32_t LanguageIdFarEast() const noexcept { return languageIdFarEast_; }
    [[nodiscard]] int32_t LanguageIdBi() const noexcept { return languageIdBi_; }
    [[nodiscard]] bool Bidi() const noexcept { return bidi_; }
    // The inline node of the first text character, or null.
    [[nodiscard]] Node* LanguageNode() const noexcept { return languageNode_.Get(); }

    // U+0022, U+00AB, U+00BB and U+201C-U+201F.
    [[nodiscard]] static bool IsDoubleQuote(char16_t c) noexcept;
    // The first token between the two nodes; "" when there is none.
    [[nodiscard]] static String GetFieldType(Node* startNode, Node* endNode);
    [[nodiscard]] static bool IsVerbatimArgument(FieldArgument& argument);
    [[nodiscard]] static bool IsIgnoreSymbolicQuotesArgument(FieldArgument& argument);
    // The argument's single token read again from its nodes: "" (or the empty rich string) when it
    // holds none; InvalidOperationException when it holds more than one.
    [[nodiscard]] static String GetArgumentTextByRange(FieldArgument& argument);
    [[nodiscard]] static Ref<RichString> GetArgumentRichTextByRange(FieldArgument& argument);

private:
    bool ReadToken(bool verbatim, bool backslashIsText, bool ignoreSymbolicQuotes);
    bool ReadVerbatim();
    // Each returns whether the current token is complete.
    bool HandleKind(FieldCodeTokenKind kind);
    bool HandleBreak(char16_t c, Ref<Tarnel::RunPr> runPr);
    bool HandleChar(bool escaped, bool ignoreSymbolicQuotes);
    bool HandleQuote(bool escaped);
    // Appends the character or position to the open switch probe, else to the token.
    void Append();
    // True when the switch probe now names a known switch (the tokenizer has moved past it).
    bool CheckSwitchProbe();
    void EndSwitchProbe() { tokenBuilder_.MergeWith(switchBuilder_); }
    void Finalize();
    void ResolveLanguages();
    [[nodiscard]] const FieldCodeTokenBuilder& CurrentBuilder() const noexcept {
        return isSwitch_ ? switchBuilder_ : tokenBuilder_;
    }
    [[nodiscard]] bool IsTextCharPreserved() const noexcept { return inDoubleQuotes_ || preserveTextChars_; }

    Ref<Node> languageNode_;
    std::unique_ptr<IFieldCodeTokenizer> tokenizer_;
    const IFieldCodeTokenInfoProvider* provider_ = nullptr;  // not owned
    FieldCodeTokenBuilder tokenBuilder_;
    FieldCodeTokenBuilder switchBuilder_;
    Ref<Node> openingQuoteNode_;
    int32_t languageId_ = -1;
    int32_t languageIdFarEast_ = -1;
    int32_t languageIdBi_ = -1;
    bool isSwitch_ = false;
    bool bidi_ = false;
    bool isCurrentTokenInDoubleQuotes_ = false;
    bool tokenStarted_ = false;
    bool inDoubleQuotes_ = false;
    bool preserveTextChars_ = false;
    bool backslashIsText_ = false;
    bool endReached_ = false;
    bool languagesResolved_ = false;
    // A nested field's result read again: the whole range is one literal token.
    bool startsLiteral_ = false;
};

}  // namespace Quiren::Tarnel::Fields
