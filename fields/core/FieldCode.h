// The parsed form of one field's code: the type word, the arguments and switches in source order,
// the code's language, and the parse error, if any. Field classes read their properties through it
// and write them back through it: a change is made in the code's runs by the field code updater and
// the code is parsed again in place.
//
// The field is not owned (the field keeps its parsed code as its cache, so it outlives it); a code
// parsed from text has no field and cannot be changed. Parse errors are recorded, never raised.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "base/core/Object.h"
#include "fields/core/FieldArgument.h"
#include "fields/core/FieldSwitch.h"
#include "fields/core/FieldType.h"
#include "fields/core/IFieldCodeTokenInfoProvider.h"

namespace Quiren::Tarnel {
class Font;
}

namespace Quiren::Tarnel::Fields {

class Field;
class FieldCodeParser;

// One argument or one switch (with its argument) in source order.
struct FieldCodeElement {
    Ref<FieldSwitch> Switch;
    Ref<FieldArgument> Argument;
    [[nodiscard]] bool IsSwitch() const noexcept { return Switch != nullptr; }
};

class FieldCode final : public Object, public IFieldCodeTokenInfoProvider {
public:
    // Parses the field's code now; the field's class is the switch provider when it is one.
    [[nodiscard]] static Ref<FieldCode> Create(Field& field);
    // Parses a code held as text with the given provider (may be null).
    [[nodiscard]] static Ref<FieldCode> Create(const String& codeText,
                                               const IFieldCodeTokenInfoProvider* provider);

    // Reading.
    [[nodiscard]] Field* GetField() const noexcept { return field_; }
    // The raw first word ("" for an empty code).
    [[nodiscard]] const String& FieldType() const noexcept { return fieldType_; }
    void SetFieldType(const String& value) { fieldType_ = value; }
    [[nodiscard]] const String& ParseErrorMessage() const noexcept { return parseErrorMessage_; }
    void SetParseErrorMessage(const String& value) { parseErrorMessage_ = value; }
    [[nodiscard]] bool HasParseError() const noexcept { return !parseErrorMessage_.IsNull(); }
    [[nodiscard]] const std::vector<Ref<FieldArgument>>& Arguments() const noexcept { return arguments_; }
    [[nodiscard]] const std::vector<Ref<FieldSwitch>>& Switches() const noexcept { return switches_; }
    [[nodiscard]] const std::vector<FieldCodeElement>& Elements() const noexcept { return elements_; }
    [[nodiscard]] bool HasArgument(int32_t index) const noexcept {
        return index >= 0 && index < static_cast<int32_t>(arguments_.size());
    }
    // Null when absent.
    [[nodiscard]] FieldArgument* GetArgument(int32_t index) const noexcept;
    [[nodiscard]] FieldSwitch* GetSwitch(int32_t index) const noexcept;
    // The decoded text; when absent "" with `emptyWhenAbsent`, else null.
    [[nodiscard]] String GetArgumentAsString(int32_t index, bool trimQuotes = true,
                                             bool emptyWhenAbsent = false) const;
    // Names compare without regard to case; a repeated switch counts by its last occurrence.
    [[nodiscard]] bool HasSwitch(const String& name) const;
    [[nodiscard]] FieldSwitch* GetSwitch(const String& name) const;
    [[nodiscard]] FieldArgument* GetSwitchArgument(const String& name) const;
    [[nodiscard]] std::vector<Ref<FieldArgument>> GetSwitchArguments(const String& name) const;
    [[nodiscard]] String GetSwitchArgumentAsString(const String& name, bool emptyWhenAbsent = false) const;
    [[nodiscard]] Ref<RichString> GetSwitchArgumentAsRichString(const String& name,
                                                                bool emptyWhenAbsent = false) const;
    [[nodiscard]] std::vector<String> GetSwitchArgumentsAsStrings(const String& name) const;
    // InvalidOperationException for an absent switch; null when the argument is missing or is no
    // integer (white space and a sign allowed).
    [[nodiscard]] std::optional<int32_t> GetSwitchArgumentAsInt32(const String& name) const;
    // -1 when the switch is absent or its argument is no number in the current culture.
    [[nodiscard]] double GetSwitchArgumentAsDouble(const String& name) const;
    // The argument's nodes; for a missing one an empty range at a new empty run of the field's
    // document that is in no tree (void for a code parsed from text).
    [[nodiscard]] NodeRange GetArgumentRange(int32_t index) const;
    [[nodiscard]] NodeRange GetSwitchArgumentRange(const String& name) const;
    [[nodiscard]] int32_t LanguageId() const noexcept { return languageId_; }
    [[nodiscard]] int32_t LanguageIdFarEast() const noexcept { return languageIdFarEast_; }
    [[nodiscard]] int32_t LanguageIdBi() const noexcept { return languageIdBi_; }
    [[nodiscard]] bool Bidi() const noexcept { return bidi_; }
    // The run of the code's first text character, or null. Setting a language without it is ignored.
    [[nodiscard]] Node* LanguageNode() const noexcept { return languageNode_.Get(); }
    void SetLanguageId(int32_t value);
    void SetLanguageIdBi(int32_t value);
    void SetBidi(bool value);

    // Changing (codes parsed from a field only; others raise InvalidOperationException). Each
    // change rewrites the code's runs, then parses the code again in place.
    // A null value for the last argument removes it; otherwise the argument's text is replaced,
    // or missing arguments up to the index are appended (null ones written as "").
    void SetArgument(int32_t index, const String& value);
    // Adds the switch without argument when absent (flag set), or removes every occurrence.
    void SetSwitch(const String& name, bool flag);
    // Replaces the argument of every occurrence (`occurrence` -1) or of the given one; null
    // removes the switch; an absent switch is appended with the text (a picture switch before
    // the first switch, any other at the end of the code).
    void SetSwitch(const String& name, const String& text, int32_t occurrence = -1);
    // Numbers as the switch's argument: an integer in decimal, a double with 15 significant digits
    // in the invariant culture (negative zero as 0).
    void SetSwitch(const String& name, int32_t value);
    void SetSwitch(const String& name, double value);
    // The text read as an integer (-2147483648 when it is none) or a double (NaN when it is none).
    void SetSwitchAsInt32(const String& name, const String& text);
    void SetSwitchAsDouble(const String& name, const String& text);
    // A literal text is a text, not a flag.
    void SetSwitch(const String& name, const char16_t* text) {
        SetSwitch(name, String(std::u16string_view(text)));
    }
    // REF or PAGEREF with "\h" whose last switch is "\*" with an argument ending the code gets a
    // space before the code end.
    void EnsureTrailingSpaceIfNeeded();
    // Splits runs so that every element occupies whole runs of its own.
    void IsolateElements();
    // Parses the field's code again, replacing the three lists.
    void ParseField();

    // IFieldCodeTokenInfoProvider: the formatting switches for every type, then the provider's.
    [[nodiscard]] FieldSwitchType GetSwitchType(const String& switchName) const override;

private:
    FieldCode(Field* field, const IFieldCodeTokenInfoProvider* provider, Fields::FieldType type);
    void Parse(FieldCodeParser& parser);
    // The longest backslash name a field type can know, backslash included.
    static constexpr int32_t kMaxUnknownSwitchLength = 3;
    [[nodiscard]] bool IsUnknownSwitchToken(const FieldCodeParser& parser) const;
    [[nodiscard]] NodeRange GetArgumentRange(const FieldArgument* argument) const;
    void AddSwitch(Ref<FieldSwitch> fieldSwitch);
    void AddArgument(Ref<FieldArgument> argument);
    [[nodiscard]] bool IgnoreSymbolicQuotesArgument(const FieldSwitch* pendingSwitch) const;
    void CheckChangeable() const;
    // The font of the language node, or null.
    [[nodiscard]] Font* LanguageFont() const;
    void InitializeUpdate();
    void FinalizeUpdate();

    String fieldType_ = String(u"");
    String parseErrorMessage_;
    Field* field_ = nullptr;                                 // not owned
    const IFieldCodeTokenInfoProvider* provider_ = nullptr;  // not owned
    Fields::FieldType type_ = Fields::FieldType::FieldNone;
    std::vector<Ref<FieldArgument>> arguments_;
    std::vector<Ref<FieldSwitch>> switches_;
    std::vector<FieldCodeElement> elements_;
    Ref<Node> languageNode_;
    int32_t languageIdFarEast_ = 0;
    int32_t verbatimArgumentIndex_ = -1;
    int32_t languageId_ = 0;
    int32_t languageIdBi_ = 0;
    bool backslashIsTextInTypeWord_ = true;
    bool bidi_ = false;
};

}  // namespace Quiren::Tarnel::Fields
