// The arguments of one resource-loading request: the URI the loader is about to fetch (the callback
// may change it), the URI as the document wrote it, the kind of resource, and the bytes the callback
// supplies instead of a fetch.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/loading/ResourceType.h"

namespace Quiren::Tarnel::Loading {

class ResourceLoadingArgs : public Object {
public:
    ResourceLoadingArgs(String uri, String originalUri, Loading::ResourceType resourceType) noexcept
        : uri_(std::move(uri)), originalUri_(std::move(originalUri)), resourceType_(resourceType) {}
    // A copy that shares no bytes with `other`.
    ResourceLoadingArgs(const ResourceLoadingArgs& other);

    [[nodiscard]] const String& Uri() const noexcept { return uri_; }
    void SetUri(String value) noexcept { uri_ = std::move(value); }
    [[nodiscard]] const String& OriginalUri() const noexcept { return originalUri_; }
    [[nodiscard]] Loading::ResourceType ResourceType() const noexcept { return resourceType_; }

    // Null until SetData; the callback's bytes are stored as given (null clears them).
    [[nodiscard]] Array<uint8_t> GetData() const noexcept { return data_; }
    void SetData(Array<uint8_t> data) noexcept { data_ = std::move(data); }

    [[nodiscard]] Ref<ResourceLoadingArgs> Clone() const { return MakeRef<ResourceLoadingArgs>(*this); }

private:
    String uri_;
    String originalUri_;
    Loading::ResourceType resourceType_;
    Array<uint8_t> data_;
};

}  // namespace Quiren::Tarnel::Loading
