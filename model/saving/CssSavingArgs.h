// What an HTML save tells the caller's style-sheet callback about the external style sheet, and
// what the callback answers: its own stream, whether to keep it open, whether to write at all.
#pragma once

#include "model/saving/UserStreamWrapper.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Saving {

class CssSavingArgs : public UserStreamArgs {
public:
    // The document is borrowed for the callback's duration.
    explicit CssSavingArgs(Tarnel::Document* document) noexcept : document_(document) {}

    [[nodiscard]] Tarnel::Document* Document() const noexcept { return document_; }
    [[nodiscard]] Quiren::Stream* CssStream() const noexcept { return UserStream(); }
    void SetCssStream(Ref<Quiren::Stream> value) noexcept { SetUserStream(std::move(value)); }
    [[nodiscard]] bool KeepCssStreamOpen() const noexcept { return KeepUserStreamOpen(); }
    void SetKeepCssStreamOpen(bool value) noexcept { SetKeepUserStreamOpen(value); }
    [[nodiscard]] bool IsExportNeeded() const noexcept { return isExportNeeded_; }
    void SetIsExportNeeded(bool value) noexcept { isExportNeeded_ = value; }

private:
    Tarnel::Document* document_;  // the saved document, outlives the callback
    bool isExportNeeded_ = true;
};

class ICssSavingCallback : public Object {
public:
    virtual void CssSaving(CssSavingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel::Saving
