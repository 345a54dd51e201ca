// What a fixed-page save tells the caller's resource callback about one resource (image, font,
// style sheet) and what the callback may change; and the adapter through which the page writers,
// which know no document, reach that callback.
#pragma once

#include "base/core/String.h"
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

// The page writers' side of one resource: what they propose and what they get back.
struct ResourceSavingArgsCore {
    String fileName;
    String uri;
    Ref<Quiren::Stream> stream;
    bool keepStreamOpen = false;
};

// Calls the caller's resource callback, when there is one, and copies its answers back: the file
// name, the URI only when the callback set it, the stream and the keep-open flag.
class ResourceSavingCallbackCoreAdapter : public Object {
public:
    // Both may be null; the document is borrowed for the save.
    ResourceSavingCallbackCoreAdapter(Ref<IResourceSavingCallback> callback,
                                      Tarnel::Document* document) noexcept
        : callback_(std::move(callback)), document_(document) {}

    void ResourceSaving(ResourceSavingArgsCore& core) {
        if (!callback_)
            return;
        ResourceSavingArgs args(document_, core.fileName, core.uri);
        callback_->ResourceSaving(args);
        core.fileName = args.ResourceFileName();
        if (args.IsResourceFileUriSet())
            core.uri = args.ResourceFileUri();
        core.stream = Ref<Quiren::Stream>(args.ResourceStream());
        core.keepStreamOpen = args.KeepResourceStreamOpen();
    }

private:
    Ref<IResourceSavingCallback> callback_;
    Tarnel::Document* document_;  // the saved document, outlives the save
};

}  // namespace Quiren::Tarnel::Saving
