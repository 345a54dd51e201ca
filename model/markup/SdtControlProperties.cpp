#include "model/markup/SdtControlProperties.h"

namespace Quiren::Tarnel::Markup {

Ref<SdtControlProperties> SdtDropDownList::Clone() const {
    auto copy = MakeRef<SdtDropDownList>();
    copy->CopyItemsFrom(*this);
    return copy;
}

Ref<SdtControlProperties> SdtComboBox::Clone() const {
    auto copy = MakeRef<SdtComboBox>();
    copy->CopyItemsFrom(*this);
    return copy;
}

}  // namespace Quiren::Tarnel::Markup
