// What a fixed-page save tells the caller's resource callback about one resource (image, font,
// style sheet) and what the callback may change; and the adapter through which the page writers,
// which know no document, reach that callback.
#pragma once

#include "base/core/String.h"
#include "base/util/IResourceSavingCallbackCore.h"
#include "base/util/ResourceSavingArgsCore.h"
#include "model/saving/UserStreamWrapper.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Saving {

class ResourceSavingArgs : public UserStreamArgs {
public:
    ResourceSavingArgs(Tarnel::Document* document, String resourceFileName, String resourceFileUri) noexcept
        : document_(document),
          resourceFileName_(std::move(resourceFileName)),
          resourceFileUri_(std::move(resourceFileUri)) {}

    [[nodiscard]] Tarnel::Document* Document() const noexcept { return document_; }
    [[nodiscard]] const String& ResourceFileName() const noexcept { return resourceFileName_; }
    void SetResourceFileName(String value) noexcept { resourceFileName_ = std::move(value); }
    [[nodiscard]] const String& ResourceFileUri() const noexcept { return resourceFileUri_; }
    void SetResourceFileUri(String value) noexcept {
        resourceFileUri_ = std::move(value);
        uriSet_ = true;
    }
    // The callback assigned the URI.
    [[nodiscard]] bool IsResourceFileUriSet() const noexcept { return uriSet_; }
    [[nodiscard]] Quiren::Stream* ResourceStream() const noexcept { return UserStream(); }
    void SetResourceStream(Ref<Quiren::Stream> value) noexcept { SetUserStream(std::move(value)); }
    [[nodiscard]] bool KeepResourceStreamOpen() const noexcept { return KeepUserStreamOpen(); }
    void SetKeepResourceStreamOpen(bool value) noexcept { SetKeepUserStreamOpen(value); }

private:
    Tarnel::Document* document_;  // the saved document, outlives the callback
    String resourceFileName_;
    String resourceFileUri_;
    bool uriSet_ = false;
};

class IResourceSavingCallback : public Object {
public:
    virtual void ResourceSaving(ResourceSavingArgs& args) = 0;
};

// The page writers' resource callback over the caller's public one: calls it, when there is one,
// with the proposed file name and URI, and copies its answers back: the file name (a changed name
// goes through the writers' check, so a name with a path is refused with "ResourceFileName must be
// a file name without path." and no resource lands outside the resources folder), the URI only
// when the callback set it, the stream and the keep-open flag.
class ResourceSavingCallbackCoreAdapter : public Warnings::IResourceSavingCallbackCore {
public:
    // Both may be null; the document is borrowed for the save.
    ResourceSavingCallbackCoreAdapter(Ref<IResourceSavingCallback> callback,
                                      Tarnel::Document* document) noexcept
        : callback_(std::move(callback)), document_(document) {}

    // Warnings::IResourceSavingCallbackCore:
    void ResourceSaving(Warnings::ResourceSavingArgsCore& core) override {
        if (!callback_)
            return;
        ResourceSavingArgs args(document_, core.ResourceFileName(), core.ResourceFileUri());
        callback_->ResourceSaving(args);
        if (args.ResourceFileName() != core.ResourceFileName())
            core.SetResourceFileName(args.ResourceFileName());
        if (args.IsResourceFileUriSet())
            core.SetResourceFileUri(args.ResourceFileUri());
        core.SetResourceStream(Ref<Quiren::Stream>(args.ResourceStream()));
        core.SetKeepResourceStreamOpen(args.KeepResourceStreamOpen());
    }

private:
    Ref<IResourceSavingCallback> callback_;
    Tarnel::Document* document_;  // the saved document, outlives the save
};

}  // namespace Quiren::Tarnel::Saving
