#include "base/storage/CompoundFile.h"

#include "base/core/Exceptions.h"

namespace Quiren::Ss {

CompoundFile::CompoundFile(Stream* stream) : structure_(std::make_shared<CompoundFileStructure>()) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    structure_->Load(stream);
}

std::shared_ptr<const ChainData> CompoundFile::MiniStream() {
    if (!miniStreamRead_) {
        miniStreamRead_ = true;
        miniStream_ = std::make_shared<const ChainData>(
            structure_->ReadMiniStream(CompoundFileStructure::ChainMode::Lazy, hasMiniStream_));
    }
    return miniStream_;
}

Ref<CompoundStorage> CompoundFile::Root() {
    if (root_)
        return root_;
    Ref<CompoundStorage> root;
    structure_->WalkTree([&](DirEntry& entry, void* parent) -> void* {
        auto* parentStorage = static_cast<CompoundStorage*>(parent);
        if (entry.type == DirEntry::kTypeStream) {
            std::shared_ptr<const ChainData> mini;
            if (!structure_->header.IsBigEnoughForFat(entry.size))
                mini = MiniStream();
            parentStorage->Add(entry.name,
                               CompoundStream::Create(structure_, mini, entry.startSector, entry.size,
                                                      mini && !hasMiniStream_ && entry.size > 0));
            return nullptr;
        }
        Ref<CompoundStorage> storage = MakeRef<CompoundStorage>(entry.clsid);
        if (!parentStorage) {
            root = storage;
        } else {
            parentStorage->Add(entry.name, storage);
        }
        return storage.Get();
    });
    root_ = root ? root : MakeRef<CompoundStorage>(Clsid{});
    return root_;
}

}  // namespace Quiren::Ss
