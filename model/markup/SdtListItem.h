// The items of a drop-down list or combo box content control.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag;

// One item: the text shown and the value stored. Items have no equality of their own: a
// collection finds an item by identity.
class SdtListItem final : public Object {
public:
    // An item without value or display text, for readers (which set the display text and, when
    // the file has one, the value).
    SdtListItem() = default;
    // The display text is kept as given; a null or empty value raises ArgumentException "The
    // argument cannot be null or empty string." naming "value".
    SdtListItem(const String& displayText, const String& value);
    // An item whose display text is its value; the value is checked as above.
    explicit SdtListItem(const String& value);

    [[nodiscard]] const String& DisplayText() const noexcept { return displayText_; }
    void SetDisplayText(const String& value) { displayText_ = value; }
    // Null for an item read without a value.
    [[nodiscard]] const String& Value() const noexcept { return value_; }
    void SetValueInternal(const String& value) { value_ = value; }
    [[nodiscard]] bool HasValue() const noexcept { return !value_.IsNull(); }
    [[nodiscard]] Ref<SdtListItem> Clone() const;

private:
    String displayText_;
    String value_;
};

// The items in order, the selected one and the last value the file held. Owned by the control
// properties of its content control; the parent control is a back-link the owner keeps alive.
// Changing the selection refreshes what the parent control shows (unless it is bound to XML).
class SdtListItemCollection final : public Object {
public:
    // Walks the items in order; it keeps the collection alive and stops early when items are
    // removed meanwhile.
    class Enumerator {
    public:
        explicit Enumerator(Ref<SdtListItemCollection> items) noexcept : items_(std::move(items)) {}
        bool MoveNext() noexcept { return ++index_ < items_->Count(); }
        [[nodiscard]] const Ref<SdtListItem>& Current() const {
            return items_->items_.at(static_cast<size_t>(index_));
        }

    private:
        Ref<SdtListItemCollection> items_;
        int32_t index_ = -1;
    };
    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(Ref<SdtListItemCollection>(this)); }

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] SdtListItem* Item(int32_t index) const;
    // Appends; the selection and the shown content stay. Null raises the argument-null error
    // naming "item".
    void Add(const Ref<SdtListItem>& item);
    // Removes the item at `index`, keeping the selected item selected (none when it was the one
    // removed), and refreshes the parent control. ArgumentOutOfRangeException ("index") outside
    // 0..Count-1, before anything changes.
    void RemoveAt(int32_t index);
    // Removes every item, clears the selection and refreshes the parent control.
    void Clear();
    // The index of the first item whose value equals `value` exactly (null matches an item
    // without value), or -1.
    [[nodiscard]] int32_t IndexOfItemValue(const String& value) const;
    // The selected item, or null.
    [[nodiscard]] SdtListItem* SelectedValue() const noexcept {
        return selectedIndex_ < 0 ? nullptr : items_[static_cast<size_t>(selectedIndex_)].Get();
    }
    [[nodiscard]] int32_t SelectedIndex() const noexcept { return selectedIndex_; }
    // Selects one of the items (null for none) and refreshes the parent control unless it already
    // shows that item's text. An item that is not one of these raises ArgumentException "Can not
    // find such LastValue in this collection.", the selection unchanged.
    void SetSelectedValue(SdtListItem* item);
    // The same without the refresh (readers); an item that is not one of these selects none.
    void SetSelectedValueInternal(const SdtListItem* item) noexcept;
    // Null while none was read.
    [[nodiscard]] const String& LastItemValue() const noexcept { return lastItemValue_; }
    // Stores the value and refreshes the parent control.
    void SetLastItemValue(const String& value);
    [[nodiscard]] StructuredDocumentTag* ParentSdt() const noexcept { return parentSdt_; }
    void SetParentSdt(StructuredDocumentTag* value) noexcept { parentSdt_ = value; }
    // Copies of the items; the selection, last value and parent kept as they are (the copying
    // control points the parent at itself).
    [[nodiscard]] Ref<SdtListItemCollection> Clone() const;

private:
    [[nodiscard]] int32_t IndexOfItem(const SdtListItem* item) const noexcept;
    void UpdateParentContent();

    std::vector<Ref<SdtListItem>> items_;
    String lastItemValue_;
    StructuredDocumentTag* parentSdt_ = nullptr;  // the content control that owns the list
    int32_t selectedIndex_ = -1;
};

}  // namespace Quiren::Tarnel::Markup
