// The members of FieldCodeUpdater that write text with a document builder.
#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCode.h"
#include "fields/core/FieldCodeUpdater.h"
#include "model/builder/DocumentBuilder.h"

namespace Quiren::Tarnel::Fields {

namespace {

Ref<DocumentBuilder> BuilderFor(FieldCode& code) {
    Field* field = code.GetField();
    auto* document = field ? dynamic_cast<Document*>(field->Start()->Document()) : nullptr;
    if (!document)
        throw InvalidOperationException();
    return MakeRef<DocumentBuilder>(document);
}

// The node a range begins with, for moving a builder before it.
Node* StartNodeOf(const NodeRange& range) {
    const DocumentPosition& start = range.Start();
    if (start.Node() && start.Node()->NodeType() != NodeType::Run && start.IsEnd() &&
        !start.Node()->IsComposite())
        return start.Node()->NextSibling() ? start.Node()->NextSibling() : start.Node();
    return start.Node();
}

void WriteArgumentText(DocumentBuilder& builder, bool leadingSpace, const String& text, bool raw) {
    if (leadingSpace)
        builder.Write(u" ");
    builder.Write(text.IsNull() ? String(u"\"\"") : FieldCodeUpdater::EncodeArgument(text, raw, false));
}

}  // namespace

void FieldCodeUpdater::AppendSwitch(FieldCode& code, const String& switchName, const String& argument) {
    Ref<DocumentBuilder> builder = BuilderFor(code);
    if (FieldSwitch::IsPictureSwitch(switchName) && !code.Switches().empty()) {
        builder->MoveTo(StartNodeOf(code.Switches().front()->Range()));
        builder->Write(switchName);
        if (!argument.IsNull()) {
            builder->Write(u" ");
            builder->Write(EncodeArgument(argument));
        }
        builder->Write(u" ");
        return;
    }
    builder->MoveTo(code.GetField()->FieldCodeEnd());
    builder->Write(u" ");
    builder->Write(switchName);
    if (!argument.IsNull()) {
        builder->Write(u" ");
        builder->Write(EncodeArgument(argument));
    }
}

void FieldCodeUpdater::AppendArguments(FieldCode& code, std::span<const String> texts, bool lastArgumentRaw) {
    Ref<DocumentBuilder> builder = BuilderFor(code);
    bool placed = false;
    if (!code.Switches().empty()) {
        const auto& elements = code.Elements();
        if (code.Arguments().empty()) {
            builder->MoveTo(StartNodeOf(code.Switches().front()->Range()));
            placed = true;
        } else {
            FieldArgument* last = code.Arguments().back().Get();
            for (size_t i = 0; i + 1 < elements.size(); ++i) {
                if (elements[i].Argument.Get() == last) {
                    builder->MoveTo(StartNodeOf(elements[i + 1].Switch->Range()));
                    placed = true;
                    break;
                }
            }
        }
    }
    if (!placed)
        builder->MoveTo(code.GetField()->FieldCodeEnd());
    for (size_t i = 0; i < texts.size(); ++i) {
        const bool raw = lastArgumentRaw && i + 1 == texts.size();
        WriteArgumentText(*builder, !placed, texts[i], raw);
        if (placed && !raw)
            builder->Write(u" ");
    }
}

void FieldCodeUpdater::UpdateArgument(FieldCode& code, FieldArgument& argument, const String& text,
                                      bool raw) {
    Ref<DocumentBuilder> builder = BuilderFor(code);
    const NodeRange& complete = argument.CompleteFieldRange();
    NodeRange range = complete.IsVoid() ? argument.Range() : complete;
    builder->MoveTo(StartNodeOf(range));
    WriteArgumentText(*builder, false, text, raw);
    if (!range.IsVoid() && !range.IsEmpty())
        range.Remove();
}

void FieldCodeUpdater::AppendTrailingSpace(FieldCode& code) {
    Ref<DocumentBuilder> builder = BuilderFor(code);
    builder->MoveTo(code.GetField()->FieldCodeEnd());
    builder->Write(u" ");
}

}  // namespace Quiren::Tarnel::Fields
