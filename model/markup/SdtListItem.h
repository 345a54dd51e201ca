// The items of a drop-down list or combo box content control.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag;

// One item: the text shown and the value stored. An item made without a value shows and stores
// its display text.
class SdtListItem final : public Object {
public:
    // Null display text or value raises the argument-null error naming "displayText" or "value".
    SdtListItem(const String& displayText, const String& value);
    // An item whose value is its display text.
    explicit SdtListItem(const String& value);

    [[nodiscard]] const String& DisplayText() const noexcept { return displayText_; }
    [[nodiscard]] const String& Value() const noexcept { return value_; }
    // False for an item made without a value of its own.
    [[nodiscard]] bool HasValue() const noexcept { return hasValue_; }

private:
    String displayText_;
    String value_;
    bool hasValue_ = true;
};

// The items in order, the selected one and the last value the list held. Owned by the control
// properties of its content control; `ParentSdt` is a back-link the owner keeps alive.
class SdtListItemCollection final : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] SdtListItem* Item(int32_t index) const;
    // Null raises the argument-null error naming "item".
    void Add(const Ref<SdtListItem>& item);
    // The index of the first item whose value equals `value` exactly, or -1.
    [[nodiscard]] int32_t IndexOfItemValue(const String& value) const;
    // The selected item, or null.
    [[nodiscard]] SdtListItem* SelectedValue() const noexcept { return selected_.Get(); }
    // Selects without touching the control's shown content (readers); null clears the selection.
    void SetSelectedValueInternal(const Ref<SdtListItem>& item) noexcept { selected_ = item; }
    // Never null; the empty text while none is kept.
    [[nodiscard]] const String& LastItemValue() const noexcept { return lastItemValue_; }
    // Null raises the argument-null error naming "value".
    // FIXME: refreshes the control's content when an item is selected once content editing exists.
    void SetLastItemValue(const String& value);
    [[nodiscard]] StructuredDocumentTag* ParentSdt() const noexcept { return parentSdt_; }
    void SetParentSdt(StructuredDocumentTag* value) noexcept { parentSdt_ = value; }
    // The items shared, the selection kept, no parent.
    [[nodiscard]] Ref<SdtListItemCollection> Clone() const;

private:
    std::vector<Ref<SdtListItem>> items_;
    Ref<SdtListItem> selected_;
    String lastItemValue_ = u"";
    StructuredDocumentTag* parentSdt_ = nullptr;  // the content control that owns the list
};

}  // namespace Quiren::Tarnel::Markup
