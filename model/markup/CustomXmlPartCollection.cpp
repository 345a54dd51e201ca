#include "model/markup/CustomXmlPartCollection.h"

namespace Quiren::Tarnel::Markup {

Ref<CustomXmlPart> CustomXmlPartCollection::GetById(const String& id) const {
    for (int32_t i = 0; i < Count(); ++i) {
        Ref<CustomXmlPart> part = items_->Item(i);
        if (part && part->Id() == id)
            return part;
    }
    return nullptr;
}

Ref<CustomXmlPartCollection> CustomXmlPartCollection::Clone() const {
    Ref<CustomXmlPartCollection> copy = MakeRef<CustomXmlPartCollection>();
    for (int32_t i = 0; i < Count(); ++i) {
        Ref<CustomXmlPart> part = items_->Item(i);
        copy->Add(part ? part->Clone() : nullptr);
    }
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
