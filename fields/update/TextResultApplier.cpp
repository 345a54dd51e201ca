#include "fields/update/TextResultApplier.h"

#include "base/util/StringUtil.h"
#include "fields/core/Field.h"
#include "model/builder/DocumentBuilder.h"
#include "model/document/Document.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Fields {

namespace {

bool IsWhiteSpaceText(const String& text) {
    for (char16_t c : text.View()) {
        if (!IsWhiteSpace(c))
            return false;
    }
    return true;
}

// The first inline node after the start that shows something and is hidden exactly when the start
// is: its formatting is the field's.
Inline* FindCodeFormattingSource(FieldStart& start) {
    const bool startHidden = start.IsHiddenOrDeleted();
    for (Node* node = start.NextSibling(); node; node = node->NextSibling()) {
        auto* inlineNode = dynamic_cast<Inline*>(node);
        if (!inlineNode)
            continue;
        const bool shows = node->NodeType() == NodeType::Run
                               ? !IsWhiteSpaceText(static_cast<Run*>(node)->Text())
                               : node->GetText().Length() > 0;
        if (shows && inlineNode->IsHiddenOrDeleted() == startHidden)
            return inlineNode;
    }
    return nullptr;
}

}  // namespace

void FieldResultApplier::ApplyResult() {
    TargetField().EnsureSeparator(true);
    TargetField().RemoveFieldResult();
    ApplyResultCore();
}

void TextResultApplier::ApplyResultCore() {
    Fields::Field& field = TargetField();
    FieldEnd* end = field.End();
    Inline* source = FindCodeFormattingSource(*field.Start());
    auto* document = dynamic_cast<Tarnel::Document*>(end->Document());
    if (!document) {
        // Outside a main document (a glossary's, say) the text goes in as one run.
        auto run = MakeRef<Run>(end->Document(), text_);
        if (source)
            run->SetRunPr(AttrCollection::Clone(*source->RunPr()));
        end->ParentNode()->InsertBefore(run, end);
        return;
    }
    auto builder = MakeRef<DocumentBuilder>(document);
    builder->MoveTo(end);
    if (source)
        builder->SetFont(Ref<RunPr>(source->RunPr()), true);
    builder->Write(text_);
}

// Declared with the field, which never writes with a builder itself.
void Field::SetResult(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    EnsureSeparator(false);
    // FIXME: the old result is kept for MERGEFORMAT formatting once result formatting exists.
    BuildResultApplier(value)->ApplyResult();
}

Ref<FieldResultApplier> Field::BuildResultApplier(const String& value) {
    return MakeRef<TextResultApplier>(this, value);
}

void Field::SetFieldCode(const String& text) {
    RemoveFieldCode();
    auto* document = dynamic_cast<Tarnel::Document*>(Document());
    FieldChar* codeEnd = FieldCodeEnd();
    if (!document || !codeEnd || !codeEnd->ParentNode()) {
        if (codeEnd && codeEnd->ParentNode())
            codeEnd->ParentNode()->InsertBefore(MakeRef<Run>(codeEnd->Document(), text), codeEnd);
        return;
    }
    auto builder = MakeRef<DocumentBuilder>(document);
    builder->MoveTo(codeEnd);
    builder->Write(text);
}

}  // namespace Quiren::Tarnel::Fields
