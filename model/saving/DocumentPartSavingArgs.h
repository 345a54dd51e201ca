// What a split HTML save tells the caller's callback about one of the files it writes, and what
// the callback may change: that file's name (a plain name, never a path) and its stream.
#pragma once

#include "base/core/String.h"
#include "model/saving/UserStreamWrapper.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Saving {

class DocumentPartSavingArgs : public UserStreamArgs {
public:
    // The name is taken as the writer proposes it; only the callback's changes are checked.
    DocumentPartSavingArgs(Tarnel::Document* document, String documentPartFileName) noexcept
        : document_(document), documentPartFileName_(std::move(documentPartFileName)) {}

    [[nodiscard]] Tarnel::Document* Document() const noexcept { return document_; }
    [[nodiscard]] const String& DocumentPartFileName() const noexcept { return documentPartFileName_; }
    // A null or empty name raises ArgumentException naming "value"; a name holding a folder
    // separator, or one that is "." or "..", raises ArgumentException "DocumentPartFileName must be
    // a file name without path.", so no output file lands outside the caller's folder.
    void SetDocumentPartFileName(String value);
    [[nodiscard]] Quiren::Stream* DocumentPartStream() const noexcept { return UserStream(); }
    void SetDocumentPartStream(Ref<Quiren::Stream> value) noexcept { SetUserStream(std::move(value)); }
    [[nodiscard]] bool KeepDocumentPartStreamOpen() const noexcept { return KeepUserStreamOpen(); }
    void SetKeepDocumentPartStreamOpen(bool value) noexcept { SetKeepUserStreamOpen(value); }

private:
    Tarnel::Document* document_;  // the saved document, outlives the callback
    String documentPartFileName_;
};

class IDocumentPartSavingCallback : public Object {
public:
    virtual void DocumentPartSaving(DocumentPartSavingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel::Saving
