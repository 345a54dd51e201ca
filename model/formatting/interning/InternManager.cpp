#include "model/formatting/interning/InternManager.h"

#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

void InternManager::Add(DocumentBase& document) {
    auto* manager = dynamic_cast<InternManager*>(document.InternManager());
    if (!manager) {
        auto created = MakeRef<InternManager>();
        manager = created.Get();
        document.SetInternManager(std::move(created));
    }
    manager->removing_ = false;
    document.Accept(*manager);
}

void InternManager::Remove(DocumentBase& document) {
    Ref<InternManager> manager(dynamic_cast<InternManager*>(document.InternManager()));
    if (!manager)
        return;
    manager->removing_ = true;
    document.Accept(*manager);
    document.SetInternManager(nullptr);
}

void InternManager::Process(AttrCollection& collection) {
    if (removing_)
        Remove(collection);
    else
        Add(collection);
}

}  // namespace Quiren::Tarnel
