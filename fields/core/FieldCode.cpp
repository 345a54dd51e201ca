#include "fields/core/FieldCode.h"

#include <algorithm>
#include <cmath>

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCodeParser.h"
#include "fields/core/FieldCodeUpdater.h"
#include "fields/core/FieldUtil.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

FieldCode::FieldCode(Field* field, const IFieldCodeTokenInfoProvider* provider, Fields::FieldType type)
    : field_(field),
      provider_(provider),
      type_(type),
      verbatimArgumentIndex_(FieldUtil::GetVerbatimArgumentIndex(type)),
      backslashIsTextInTypeWord_(FieldUtil::IgnoreSwitchesInFieldType(type)) {}

Ref<FieldCode> FieldCode::Create(Field& field) {
    Ref<FieldCode> code(
        new FieldCode(&field, dynamic_cast<const IFieldCodeTokenInfoProvider*>(&field), field.Type()));
    code->ParseField();
    return code;
}

// Declared with the field, whose header knows its code only as a cache.
FieldCode* Field::FieldCodeCache() {
    if (!fieldCodeCache_)
        ParseFieldCode();
    return fieldCodeCache_.Get();
}

void Field::ParseFieldCode() {
    fieldCodeCache_ = FieldCode::Create(*this);
}

Ref<FieldCode> FieldCode::Create(const String& codeText, const IFieldCodeTokenInfoProvider* provider) {
    Ref<FieldCode> code(new FieldCode(nullptr, provider, FieldUtil::GetFieldType(codeText)));
    FieldCodeParser parser(codeText, code.Get());
    code->Parse(parser);
    code->languageId_ = 1024;
    return code;
}

void FieldCode::ParseField() {
    if (!field_)
        return;
    FieldCodeParser parser(*field_, this);
    Parse(parser);
    languageId_ = parser.LanguageId();
    languageIdFarEast_ = parser.LanguageIdFarEast();
    languageIdBi_ = parser.LanguageIdBi();
    bidi_ = parser.Bidi();
    languageNode_ = Ref<Node>(parser.LanguageNode());
}

void FieldCode::Parse(FieldCodeParser& parser) {
    arguments_.clear();
    switches_.clear();
    elements_.clear();
    fieldType_ = parser.MoveToFirstToken(backslashIsTextInTypeWord_) ? parser.CurrentToken() : String(u"");
    Ref<FieldSwitch> pending;
    for (;;) {
        const bool verbatim = !pending && static_cast<int32_t>(arguments_.size()) == verbatimArgumentIndex_;
        if (!parser.MoveToNextToken(verbatim, IgnoreSymbolicQuotesArgument(pending.Get())))
            break;
        if (parser.IsSwitch() || IsUnknownSwitchToken(parser)) {
            if (pending) {
                if (FieldSwitch::IsFormattingSwitch(pending->Name()))
                    parseErrorMessage_ = u"Error! Switch argument not specified.";
                AddSwitch(std::move(pending));
            }
            pending = nullptr;
            const String name = parser.CurrentToken();
            if (GetSwitchType(name.ToLowerInvariant()) == FieldSwitchType::None)
                continue;
            if (FieldSwitch::IsPictureSwitch(name)) {
                const auto has = [&](bool picture) {
                    return std::any_of(switches_.begin(), switches_.end(), [&](const Ref<FieldSwitch>& s) {
                        return picture ? s->IsPicture() : s->IsFormatting();
                    });
                };
                if (has(true))
                    parseErrorMessage_ = u"Error! Too many picture switches defined.";
                else if (has(false))
                    parseErrorMessage_ = u"Error! Picture switch must be first formatting switch.";
            }
            pending = MakeRef<FieldSwitch>(name, parser.GetCurrentNodeRange(), nullptr);
            continue;
        }
        auto argument = MakeRef<FieldArgument>(
            field_, parser.CurrentToken(), parser.CurrentRichToken(), parser.GetCurrentNodeRange(),
            parser.GetCompleteFieldNodeRange(), parser.IsCurrentTokenInDoubleQuotes());
        if (pending && GetSwitchType(pending->InvariantName()) == FieldSwitchType::WithArgument) {
            AddSwitch(pending->Clone(std::move(argument)));
            pending = nullptr;
            continue;
        }
        if (pending)
            AddSwitch(std::move(pending));
        pending = nullptr;
        AddArgument(std::move(argument));
    }
    if (pending)
        AddSwitch(std::move(pending));
}

bool FieldCode::IsUnknownSwitchToken(const FieldCodeParser& parser) const {
    // A short unquoted backslash name that the field type does not know is a switch of no kind and
    // dropped: left as text it would stand as a positional argument (HYPERLINK \x "y" must keep "y"
    // as its address). Codes without a switch table keep such tokens as arguments.
    if (!provider_ || parser.IsCurrentTokenInDoubleQuotes())
        return false;
    const String text = parser.CurrentToken();
    if (text.Length() < 2 || text.Length() > kMaxUnknownSwitchLength || text[0] != u'\\')
        return false;
    for (int32_t i = 1; i < text.Length(); ++i) {
        if (text[i] == u'\\' || FieldCodeParser::IsDoubleQuote(text[i]) || IsWhiteSpace(text[i]))
            return false;
    }
    return true;
}

void FieldCode::AddSwitch(Ref<FieldSwitch> fieldSwitch) {
    elements_.push_back(FieldCodeElement{fieldSwitch, nullptr});
    switches_.push_back(std::move(fieldSwitch));
}

void FieldCode::AddArgument(Ref<FieldArgument> argument) {
    elements_.push_back(FieldCodeElement{nullptr, argument});
    arguments_.push_back(std::move(argument));
}

bool FieldCode::IgnoreSymbolicQuotesArgument(const FieldSwitch* pendingSwitch) const {
    const Fields::FieldType type = FieldUtil::GetFieldType(fieldType_);
    if (pendingSwitch)
        return FieldUtil::IgnoreSymbolicQuotes(type, pendingSwitch->Name());
    return FieldUtil::IgnoreSymbolicQuotes(type, !arguments_.empty());
}

FieldSwitchType FieldCode::GetSwitchType(const String& switchName) const {
    if (FieldSwitch::IsFormattingSwitch(switchName))
        return FieldSwitchType::WithArgument;
    return provider_ ? provider_->GetSwitchType(switchName.ToLowerInvariant()) : FieldSwitchType::None;
}

FieldArgument* FieldCode::GetArgument(int32_t index) const noexcept {
    return HasArgument(index) ? arguments_[static_cast<size_t>(index)].Get() : nullptr;
}

FieldSwitch* FieldCode::GetSwitch(int32_t index) const noexcept {
    return index >= 0 && index < static_cast<int32_t>(switches_.size())
               ? switches_[static_cast<size_t>(index)].Get()
               : nullptr;
}

String FieldCode::GetArgumentAsString(int32_t index, bool trimQuotes, bool emptyWhenAbsent) const {
    FieldArgument* argument = GetArgument(index);
    if (argument)
        return argument->GetNormalizedText(trimQuotes);
    return emptyWhenAbsent ? String(u"") : String();
}

bool FieldCode::HasSwitch(const String& name) const {
    return GetSwitch(name) != nullptr;
}

FieldSwitch* FieldCode::GetSwitch(const String& name) const {
    for (auto it = switches_.rbegin(); it != switches_.rend(); ++it) {
        if ((*it)->HasName(name))
            return it->Get();
    }
    return nullptr;
}

FieldArgument* FieldCode::GetSwitchArgument(const String& name) const {
    FieldSwitch* fieldSwitch = GetSwitch(name);
    return fieldSwitch ? fieldSwitch->Argument() : nullptr;
}

std::vector<Ref<FieldArgument>> FieldCode::GetSwitchArguments(const String& name) const {
    std::vector<Ref<FieldArgument>> result;
    for (const auto& fieldSwitch : switches_) {
        if (fieldSwitch->HasName(name) && fieldSwitch->HasArgument())
            result.emplace_back(fieldSwitch->Argument());
    }
    return result;
}

String FieldCode::GetSwitchArgumentAsString(const String& name, bool emptyWhenAbsent) const {
    FieldArgument* argument = GetSwitchArgument(name);
    if (argument)
        return argument->GetNormalizedText();
    return emptyWhenAbsent ? String(u"") : String();
}

Ref<RichString> FieldCode::GetSwitchArgumentAsRichString(const String& name, bool emptyWhenAbsent) const {
    FieldArgument* argument = GetSwitchArgument(name);
    if (argument)
        return argument->GetNormalizedRichText();
    return emptyWhenAbsent ? Ref<RichString>(RichString::Empty()) : nullptr;
}

std::vector<String> FieldCode::GetSwitchArgumentsAsStrings(const String& name) const {
    std::vector<String> result;
    for (const auto& argument : GetSwitchArguments(name)) {
        String text = argument->GetNormalizedText();
        if (!text.IsNull())
            result.push_back(std::move(text));
    }
    return result;
}

std::optional<int32_t> FieldCode::GetSwitchArgumentAsInt32(const String& name) const {
    FieldSwitch* fieldSwitch = GetSwitch(name);
    if (!fieldSwitch)
        throw InvalidOperationException();
    if (!fieldSwitch->HasArgument())
        return std::nullopt;
    const auto value = Common::FormatterPal::ParseNullableInt(fieldSwitch->GetArgumentNormalizedText());
    if (!value.HasValue())
        return std::nullopt;
    return value.Value();
}

double FieldCode::GetSwitchArgumentAsDouble(const String& name) const {
    const String text = GetSwitchArgumentAsString(name);
    if (text.IsNull())
        return -1;
    const double value = Common::FormatterPal::TryParseDoubleCurrent(text);
    return std::isnan(value) ? -1 : value;
}

Font* FieldCode::LanguageFont() const {
    auto* node = dynamic_cast<Inline*>(languageNode_.Get());
    return node ? node->Font() : nullptr;
}

NodeRange FieldCode::GetArgumentRange(const FieldArgument* argument) const {
    if (argument)
        return argument->Range();
    if (!field_ || !field_->Start())
        return NodeRange();
    auto run = MakeRef<Run>(field_->Start()->Document());
    return NodeRange(DocumentPosition(run.Get(), 0), DocumentPosition(run.Get(), 0));
}

NodeRange FieldCode::GetArgumentRange(int32_t index) const {
    return GetArgumentRange(GetArgument(index));
}

NodeRange FieldCode::GetSwitchArgumentRange(const String& name) const {
    return GetArgumentRange(GetSwitchArgument(name));
}

void FieldCode::SetLanguageId(int32_t value) {
    if (Font* font = LanguageFont()) {
        languageId_ = value;
        font->SetLocaleId(value);
    }
}

void FieldCode::SetLanguageIdBi(int32_t value) {
    if (Font* font = LanguageFont()) {
        languageIdBi_ = value;
        font->SetLocaleIdBi(value);
    }
}

void FieldCode::SetBidi(bool value) {
    if (Font* font = LanguageFont()) {
        bidi_ = value;
        font->SetBidi(value);
    }
}

}  // namespace Quiren::Tarnel::Fields
