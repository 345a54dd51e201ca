#include "base/util/FoundationResource.h"

namespace Quiren::Common {

ByteArray FoundationResourceManager::GetObject(const String& key, const CultureInfo*) const {
    std::span<const uint8_t> data = Detail::FindFoundationResource(key.View());
    if (data.empty())
        return nullptr;
    return ByteArray(data);
}

const FoundationResourceManager& FoundationResource::ResourceManager() noexcept {
    static const FoundationResourceManager manager;
    return manager;
}

}  // namespace Quiren::Common
