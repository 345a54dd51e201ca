#include "base/storage/MemoryStorage.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/Stream.h"

namespace Quiren::Ss {

void MemoryStorage::Add(const String& name, const Ref<Stream>& stream) {
    if (!stream)
        throw ArgumentNullException(u"value");
    AddValue(name, StorageValue{stream, nullptr});
}

void MemoryStorage::Add(const String& name, const Ref<MemoryStorage>& storage) {
    if (!storage)
        throw ArgumentNullException(u"value");
    AddValue(name, StorageValue{nullptr, storage});
}

void MemoryStorage::AddValue(const String& name, StorageValue value) {
    if (name.IsNull())
        throw ArgumentNullException(u"key");
    auto [it, inserted] = values_.emplace(name, std::move(value));
    if (!inserted)
        throw ArgumentException(u"An item with the same key has already been added.");
    indexValid_ = false;
}

void MemoryStorage::Set(const String& name, StorageValue value) {
    if (name.IsNull())
        throw ArgumentNullException(u"key");
    if (!value.stream == !value.storage)
        throw ArgumentException(u"Exactly one value is expected.", u"value");
    values_[name] = std::move(value);
    indexValid_ = false;
}

bool MemoryStorage::Remove(const String& name) {
    indexValid_ = false;
    return values_.erase(name) != 0;
}

void MemoryStorage::BuildIndex() const {
    if (indexValid_)
        return;
    index_.clear();
    index_.reserve(values_.size());
    for (auto it = values_.begin(); it != values_.end(); ++it)
        index_.push_back(it);
    indexValid_ = true;
}

String MemoryStorage::GetKey(int32_t index) const {
    BuildIndex();
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return index_[static_cast<size_t>(index)]->first;
}

const StorageValue& MemoryStorage::GetByIndex(int32_t index) const {
    BuildIndex();
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return index_[static_cast<size_t>(index)]->second;
}

const StorageValue* MemoryStorage::Find(const String& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : &it->second;
}

Ref<Stream> MemoryStorage::GetStreamSafe(const String& name) const {
    const StorageValue* value = Find(name);
    return value ? value->stream : nullptr;
}

Ref<Stream> MemoryStorage::GetStreamZeroPositioned(const String& name) const {
    Ref<Stream> stream = GetStreamSafe(name);
    if (stream)
        stream->SetPosition(0);
    return stream;
}

Ref<Stream> MemoryStorage::FetchStream(const String& name) const {
    Ref<Stream> stream = GetStreamZeroPositioned(name);
    if (!stream)
        throw InvalidOperationException(Format(u"Cannot find stream '{0}' in the storage.", name));
    return stream;
}

Ref<MemoryStorage> MemoryStorage::GetStorageSafe(const String& name) const {
    const StorageValue* value = Find(name);
    return value ? value->storage : nullptr;
}

Ref<MemoryStorage> MemoryStorage::FetchStorage(const String& name) const {
    Ref<MemoryStorage> storage = GetStorageSafe(name);
    if (!storage)
        throw InvalidOperationException(Format(u"Cannot find storage '{0}'.", name));
    return storage;
}

}  // namespace Quiren::Ss
