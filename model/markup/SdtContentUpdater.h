// Refreshes what a content control that is not bound to XML shows after one of its properties
// changed: the selected list item, the check box state. Stateless.
//
// FIXME: the date display (formatted in the control's locale) comes with the later content-control
// features; a date control keeps its content until then.
#pragma once

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag;

class SdtContentUpdater {
public:
    SdtContentUpdater() = delete;

    // Nothing for a control bound to XML or inside a glossary; lists show their selected item,
    // check boxes their state's symbol.
    static void UpdateNonBoundDataContent(StructuredDocumentTag& sdt);
    // Without a selected item nothing; otherwise one run of the item's display text replaces the
    // control's runs and the placeholder is no longer shown.
    static void UpdateSelectedItemContent(StructuredDocumentTag& sdt);
};

}  // namespace Quiren::Tarnel::Markup
