// The arguments of one resource-saving call: where an external resource of the output is stored
// (a bare file name in the resources folder, or a stream the callback supplies) and the URI by
// which the output refers to it. The validating setters raise the argument error and keep the
// previous value; the constructor stores what the writer built without validation.
#pragma once

#include "base/core/Stream.h"
#include "base/core/String.h"

namespace Quiren::Warnings {

class ResourceSavingArgsCore {
public:
    ResourceSavingArgsCore(const String& resourceFileName, const String& resourceFileUri)
        : resourceFileName_(resourceFileName), resourceFileUri_(resourceFileUri) {}
    ResourceSavingArgsCore(const ResourceSavingArgsCore&) = delete;
    ResourceSavingArgsCore& operator=(const ResourceSavingArgsCore&) = delete;

    [[nodiscard]] const String& ResourceFileName() const noexcept { return resourceFileName_; }
    // Null or empty: "The argument cannot be null or empty string." ("ResourceFileName"); a value
    // with a slash, a backslash or a drive prefix: "ResourceFileName must be a file name without path.".
    void SetResourceFileName(const String& value);

    [[nodiscard]] const String& ResourceFileUri() const noexcept { return resourceFileUri_; }
    // Null or empty: the argument error ("ResourceFileUri"). Any assignment, even of the same value,
    // makes HasUserResourceFileUri true.
    void SetResourceFileUri(const String& value);
    [[nodiscard]] bool HasUserResourceFileUri() const noexcept { return hasUserResourceFileUri_; }

    // A stream the callback supplies instead of a file; null (allowed) means none.
    [[nodiscard]] const Ref<Stream>& ResourceStream() const noexcept { return resourceStream_; }
    void SetResourceStream(Ref<Stream> value) noexcept { resourceStream_ = std::move(value); }
    [[nodiscard]] bool HasUserStream() const noexcept { return resourceStream_ != nullptr; }

    [[nodiscard]] bool KeepResourceStreamOpen() const noexcept { return keepResourceStreamOpen_; }
    void SetKeepResourceStreamOpen(bool value) noexcept { keepResourceStreamOpen_ = value; }

private:
    String resourceFileName_;
    String resourceFileUri_;
    Ref<Stream> resourceStream_;
    bool hasUserResourceFileUri_ = false;
    bool keepResourceStreamOpen_ = false;
};

}  // namespace Quiren::Warnings
