// A storage of the lazy compound-file reader: named `CompoundStream`s and nested storages.
#pragma once

#include <map>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/storage/CompoundStream.h"
#include "base/storage/DirEntry.h"
#include "base/storage/MemoryStorageNameComparer.h"

namespace Quiren::Ss {

// Lookups ignore letter case (`MemoryStorageNameComparer`).
class CompoundStorage : public Object {
public:
    explicit CompoundStorage(const Clsid& clsid) : clsid_(clsid) {}

    // A name equal to one present raises the argument error.
    void Add(const String& name, const Ref<CompoundStream>& stream);
    void Add(const String& name, const Ref<CompoundStorage>& storage);
    // The stream rewound to 0, or null when absent or a storage.
    [[nodiscard]] Ref<CompoundStream> GetStream(const String& name) const;
    // As `GetStream`; absent raises "Cannot find stream '{0}' in the storage.".
    [[nodiscard]] Ref<CompoundStream> FetchStream(const String& name) const;
    [[nodiscard]] Ref<CompoundStorage> GetStorage(const String& name) const;
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(values_.size()); }
    // Every name, streams and storages alike, in lookup order.
    [[nodiscard]] std::vector<String> Names() const;
    [[nodiscard]] const Clsid& GetClsid() const { return clsid_; }

private:
    struct Value {
        Ref<CompoundStream> stream;
        Ref<CompoundStorage> storage;
    };
    void AddValue(const String& name, Value value);

    std::map<String, Value, MemoryStorageNameComparer> values_;
    Clsid clsid_{};
};

}  // namespace Quiren::Ss
