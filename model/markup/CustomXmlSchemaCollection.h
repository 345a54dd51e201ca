// The schema namespaces a custom XML part declares: an ordered list of texts, duplicates allowed.
#pragma once

#include <cstdint>

#include "base/collections/List.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Markup {

class CustomXmlSchemaCollection final : public Object {
public:
    using Enumerator = Collections::List<String>::Enumerator;

    CustomXmlSchemaCollection() : items_(MakeRef<Collections::List<String>>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    [[nodiscard]] String Item(int32_t index) const { return items_->Item(index); }
    // Null is accepted here, as a stored list may hold it.
    void SetItem(int32_t index, const String& value) { items_->SetItem(index, value); }
    // A null value raises the argument-null error naming "value".
    void Add(const String& value);
    // The position of the first equal text (ordinal), or -1.
    [[nodiscard]] int32_t IndexOf(const String& value) const;
    // Removes the first equal text; nothing happens when there is none.
    void Remove(const String& value);
    void RemoveAt(int32_t index) { items_->RemoveAt(index); }
    void Clear() { items_->Clear(); }
    [[nodiscard]] Ref<CustomXmlSchemaCollection> Clone() const;
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }

private:
    Ref<Collections::List<String>> items_;
};

}  // namespace Quiren::Tarnel::Markup
