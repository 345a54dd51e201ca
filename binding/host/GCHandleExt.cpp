#include "binding/host/GCHandleExt.h"

#include <mutex>
#include <vector>

#include "base/core/Exceptions.h"

namespace Quiren::NodeJs {

namespace {

// Bit 52 marks our tokens: above every user-space address, below 2^53 so a JavaScript number
// holds the token exactly. Bits 32-51 carry the slot's generation, bits 0-31 the slot number + 1.
constexpr uint64_t kTokenTag = uint64_t{1} << 52;
constexpr uint64_t kGenerationMask = (uint64_t{1} << 20) - 1;

struct Slot {
    Ref<Object> value;
    uint32_t generation = 0;
    GCHandleKind kind = GCHandleKind::Object;
    bool live = false;
};

struct HandleTable {
    std::mutex mutex;
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    size_t live = 0;
};

HandleTable& Table() {
    static auto* table = new HandleTable();  // outlives every finalizer run at process exit
    return *table;
}

// The slot a token names, or null; the caller holds the lock.
Slot* Find(HandleTable& table, intptr_t token) {
    auto bits = static_cast<uint64_t>(token);
    if ((bits & ~((kTokenTag << 1) - 1)) != 0 || (bits & kTokenTag) == 0)
        return nullptr;
    uint64_t index = (bits & 0xFFFFFFFFu);
    if (index == 0 || index > table.slots.size())
        return nullptr;
    Slot& slot = table.slots[index - 1];
    if (!slot.live || slot.generation != ((bits >> 32) & kGenerationMask))
        return nullptr;
    return &slot;
}

}  // namespace

intptr_t GCHandleExt::Pin(Ref<Object> value, GCHandleKind kind) {
    if (!value)
        throw ArgumentNullException(u"value");
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    uint32_t index;
    if (!table.freeSlots.empty()) {
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        if (table.slots.size() >= 0xFFFFFFFEu)
            throw OutOfMemoryException();
        table.slots.emplace_back();
        index = static_cast<uint32_t>(table.slots.size() - 1);
    }
    Slot& slot = table.slots[index];
    slot.value = std::move(value);
    slot.kind = kind;
    slot.live = true;
    ++table.live;
    uint64_t bits = kTokenTag | (uint64_t{slot.generation} << 32) | (uint64_t{index} + 1);
    return static_cast<intptr_t>(bits);
}

Ref<Object> GCHandleExt::PinnedAsObject(intptr_t token) {
    if (token == 0)
        return nullptr;
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    Slot* slot = Find(table, token);
    return slot ? slot->value : nullptr;
}

Ref<Object> GCHandleExt::PinnedAsObject(intptr_t token, GCHandleKind kind) {
    if (token == 0)
        return nullptr;
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    Slot* slot = Find(table, token);
    return slot && slot->kind == kind ? slot->value : nullptr;
}

void GCHandleExt::Free(intptr_t token) noexcept {
    Ref<Object> released;
    {
        HandleTable& table = Table();
        std::lock_guard lock(table.mutex);
        Slot* slot = Find(table, token);
        if (!slot)
            return;
        released = std::move(slot->value);
        slot->live = false;
        slot->generation = static_cast<uint32_t>((slot->generation + 1) & kGenerationMask);
        --table.live;
        try {
            table.freeSlots.push_back(static_cast<uint32_t>(slot - table.slots.data()));
        } catch (...) {
            // The slot is lost for reuse; nothing else depends on it.
        }
    }
    // The object's destructor may free handles of its own, so it runs outside the lock.
}

size_t GCHandleExt::LiveCountForTesting() {
    HandleTable& table = Table();
    std::lock_guard lock(table.mutex);
    return table.live;
}

}  // namespace Quiren::NodeJs
