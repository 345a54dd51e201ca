#include "model/nodes/QuirenResource.h"

#include <mutex>
#include <unordered_map>

namespace Quiren::Tarnel {

namespace {

struct Registry {
    std::mutex lock;
    std::unordered_map<String, std::span<const uint8_t>> entries;
};

Registry& TheRegistry() {
    static Registry* registry = new Registry();  // process lifetime, never destroyed
    return *registry;
}

}  // namespace

void QuirenResource::Register(const String& entryName, std::span<const uint8_t> bytes) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.entries.insert_or_assign(entryName, bytes);
}

bool QuirenResource::TryGet(const String& entryName, std::span<const uint8_t>& bytes) {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    auto found = registry.entries.find(entryName);
    if (found == registry.entries.end())
        return false;
    bytes = found->second;
    return true;
}

}  // namespace Quiren::Tarnel
