#include "model/rw/PlainTextDocument.h"

#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"

namespace Quiren::Tarnel {

namespace {

Ref<Loading::LoadOptions> TextOnlyOptions(const Loading::LoadOptions* loadOptions) {
    Ref<Loading::LoadOptions> options = loadOptions ? loadOptions->Clone() : MakeRef<Loading::LoadOptions>();
    options->SetLoadMode(PlainTextDocument::kTextOnlyLoadMode);
    return options;
}

}  // namespace

PlainTextDocument::PlainTextDocument(const String& fileName, const Loading::LoadOptions* loadOptions)
    : document_(MakeRef<Document>(fileName, TextOnlyOptions(loadOptions).Get())) {
    TakeText();
}

PlainTextDocument::PlainTextDocument(Quiren::Stream* stream, const Loading::LoadOptions* loadOptions)
    : document_(MakeRef<Document>(stream, TextOnlyOptions(loadOptions).Get())) {
    TakeText();
}

PlainTextDocument::~PlainTextDocument() = default;

void PlainTextDocument::TakeText() {
    text_ = document_->GetText();
}

Properties::BuiltInDocumentProperties* PlainTextDocument::BuiltInDocumentProperties() const {
    return document_->BuiltInDocumentProperties();
}

Properties::CustomDocumentProperties* PlainTextDocument::CustomDocumentProperties() const {
    return document_->CustomDocumentProperties();
}

}  // namespace Quiren::Tarnel
