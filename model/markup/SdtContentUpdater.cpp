#include "model/markup/SdtContentUpdater.h"

#include "model/markup/SdtContentHelper.h"
#include "model/markup/SdtControlProperties.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Markup {

void SdtContentUpdater::UpdateNonBoundDataContent(StructuredDocumentTag& sdt) {
    if (!sdt.XmlMapping()->IsEmpty() || sdt.Document()->NodeType() == NodeType::GlossaryDocument)
        return;
    switch (sdt.GetSdtType()) {
        case SdtType::DropDownList:
        case SdtType::ComboBox:
            UpdateSelectedItemContent(sdt);
            break;
        case SdtType::Checkbox:
            SdtContentHelper::UpdateCheckboxContent(sdt);
            break;
        default:
            break;
    }
}

void SdtContentUpdater::UpdateSelectedItemContent(StructuredDocumentTag& sdt) {
    SdtListItem* selected = sdt.ListItems()->SelectedValue();
    if (!selected)
        return;
    sdt.SetIsShowingPlaceholderText(false);
    const String& text = selected->DisplayText();
    auto run = MakeRef<Run>(sdt.Document(), text.IsNull() ? String(u"") : text);
    SdtContentHelper::InsertContent(sdt, run.Get(), true);
}

}  // namespace Quiren::Tarnel::Markup
