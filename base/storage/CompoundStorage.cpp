#include "base/storage/CompoundStorage.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

namespace Quiren::Ss {

void CompoundStorage::Add(const String& name, const Ref<CompoundStream>& stream) {
    AddValue(name, {stream, nullptr});
}

void CompoundStorage::Add(const String& name, const Ref<CompoundStorage>& storage) {
    AddValue(name, {nullptr, storage});
}

void CompoundStorage::AddValue(const String& name, Value value) {
    if (name.IsNull())
        throw ArgumentNullException(u"key");
    if (!values_.emplace(name, std::move(value)).second) {
        throw ArgumentException(u"An item with the same key has already been added.");
    }
}

Ref<CompoundStream> CompoundStorage::GetStream(const String& name) const {
    auto it = values_.find(name);
    if (it == values_.end() || !it->second.stream)
        return nullptr;
    it->second.stream->SetPosition(0);
    return it->second.stream;
}

Ref<CompoundStream> CompoundStorage::FetchStream(const String& name) const {
    Ref<CompoundStream> stream = GetStream(name);
    if (!stream)
        throw InvalidOperationException(Format(u"Cannot find stream '{0}' in the storage.", name));
    return stream;
}

Ref<CompoundStorage> CompoundStorage::GetStorage(const String& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? nullptr : it->second.storage;
}

std::vector<String> CompoundStorage::Names() const {
    std::vector<String> names;
    names.reserve(values_.size());
    for (const auto& [name, value] : values_)
        names.push_back(name);
    return names;
}

}  // namespace Quiren::Ss
