// An in-memory storage of a compound file: named streams and nested storages in name order.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/core/Object.h"
#include "base/core/Stream.h"
#include "base/core/String.h"
#include "base/storage/DirEntry.h"
#include "base/storage/MemoryStorageNameComparer.h"

namespace Quiren::Ss {

class MemoryStorage;

// One value of a storage: exactly one of the two is set.
struct StorageValue {
    Ref<Stream> stream;
    Ref<MemoryStorage> storage;
};

// Names compare by `MemoryStorageNameComparer` (by length, then ignoring case), so lookups ignore
// letter case and two names equal under it cannot live in one storage. The storage owns its
// values. Stream values are in-memory streams, or any readable, seekable stream (loading gives a
// read-only stream for a stream whose chain ended early, its missing bytes reading as zeros).
class MemoryStorage : public Object {
public:
    MemoryStorage() = default;
    explicit MemoryStorage(const Clsid& clsid) : clsid_(clsid) {}

    // A name equal to one present raises the argument error "An item with the same key has
    // already been added."; a null name or value the argument-null error.
    void Add(const String& name, const Ref<Stream>& stream);
    void Add(const String& name, const Ref<MemoryStorage>& storage);
    // Replaces or adds the value under the name.
    void Set(const String& name, StorageValue value);
    bool Remove(const String& name);
    [[nodiscard]] bool Contains(const String& name) const { return values_.count(name) != 0; }
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(values_.size()); }

    // Name order; an index outside raises the argument-out-of-range error "index".
    [[nodiscard]] String GetKey(int32_t index) const;
    [[nodiscard]] const StorageValue& GetByIndex(int32_t index) const;

    // The stream under the name with its position set to 0, or null (absent, or a storage).
    [[nodiscard]] Ref<Stream> GetStreamZeroPositioned(const String& name) const;
    [[nodiscard]] Ref<Stream> GetStreamSafe(const String& name) const;
    // As above; absent raises the invalid-operation error "Cannot find stream '{0}' in the storage.".
    [[nodiscard]] Ref<Stream> FetchStream(const String& name) const;
    [[nodiscard]] Ref<MemoryStorage> GetStorageSafe(const String& name) const;
    // Absent raises the invalid-operation error "Cannot find storage '{0}'.".
    [[nodiscard]] Ref<MemoryStorage> FetchStorage(const String& name) const;

    [[nodiscard]] const Clsid& GetClsid() const { return clsid_; }
    void SetClsid(const Clsid& clsid) { clsid_ = clsid; }

    using Map = std::map<String, StorageValue, MemoryStorageNameComparer>;
    [[nodiscard]] const Map& Values() const { return values_; }

private:
    void AddValue(const String& name, StorageValue value);
    const StorageValue* Find(const String& name) const;
    void BuildIndex() const;

    Map values_;
    Clsid clsid_{};
    // Positional access, rebuilt after a change.
    mutable std::vector<Map::const_iterator> index_;
    mutable bool indexValid_ = false;
};

}  // namespace Quiren::Ss
