#include "model/markup/CustomPartCollection.h"

namespace Quiren::Tarnel::Markup {

Ref<CustomPartCollection> CustomPartCollection::Clone() const {
    Ref<CustomPartCollection> copy = MakeRef<CustomPartCollection>();
    for (int32_t i = 0; i < Count(); ++i) {
        Ref<CustomPart> part = items_->Item(i);
        copy->Add(part ? part->Clone() : nullptr);
    }
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
