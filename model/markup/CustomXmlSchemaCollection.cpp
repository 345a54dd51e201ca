#include "model/markup/CustomXmlSchemaCollection.h"

#include "base/util/ArgumentUtil.h"

namespace Quiren::Tarnel::Markup {

void CustomXmlSchemaCollection::Add(const String& value) {
    ArgumentUtil::CheckNotNull(value, u"value");
    items_->Add(value);
}

int32_t CustomXmlSchemaCollection::IndexOf(const String& value) const {
    for (int32_t i = 0; i < items_->Count(); ++i) {
        const String item = items_->Item(i);
        if (item.IsNull() == value.IsNull() && item == value)
            return i;
    }
    return -1;
}

void CustomXmlSchemaCollection::Remove(const String& value) {
    int32_t index = IndexOf(value);
    if (index >= 0)
        items_->RemoveAt(index);
}

Ref<CustomXmlSchemaCollection> CustomXmlSchemaCollection::Clone() const {
    Ref<CustomXmlSchemaCollection> copy = MakeRef<CustomXmlSchemaCollection>();
    for (int32_t i = 0; i < items_->Count(); ++i)
        copy->items_->Add(items_->Item(i));
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
