#include "model/vba/VbaProject.h"

#include "base/core/Exceptions.h"
#include "base/storage/MemoryStorage.h"

namespace Quiren::Tarnel::Vba {

VbaProject::VbaProject(Ref<Ss::MemoryStorage> storage) : storage_(std::move(storage)) {
    if (!storage_)
        throw ArgumentNullException(u"storage");
}

VbaProject::~VbaProject() = default;

}  // namespace Quiren::Tarnel::Vba
