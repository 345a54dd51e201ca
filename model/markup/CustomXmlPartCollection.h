// The custom XML parts of a document, in document order. Duplicate ids are not prevented; lookups
// by id take the first.
#pragma once

#include <cstdint>

#include "base/collections/List.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/markup/CustomXmlPart.h"

namespace Quiren::Tarnel::Markup {

class CustomXmlPartCollection final : public Object {
public:
    using Enumerator = Collections::List<Ref<CustomXmlPart>>::Enumerator;

    CustomXmlPartCollection() : items_(MakeRef<Collections::List<Ref<CustomXmlPart>>>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    [[nodiscard]] Ref<CustomXmlPart> Item(int32_t index) const { return items_->Item(index); }
    void SetItem(int32_t index, const Ref<CustomXmlPart>& part) { items_->SetItem(index, part); }
    // Appends without checks: neither null nor a duplicate id is refused.
    void Add(const Ref<CustomXmlPart>& part) { items_->Add(part); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    void RemoveAt(int32_t index) { items_->RemoveAt(index); }
    void Clear() { items_->Clear(); }
    // The first part whose id equals `id` exactly (letter case counts), or null.
    [[nodiscard]] Ref<CustomXmlPart> GetById(const String& id) const;
    // A new collection of clones of the parts, in order.
    [[nodiscard]] Ref<CustomXmlPartCollection> Clone() const;
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }

private:
    Ref<Collections::List<Ref<CustomXmlPart>>> items_;
};

}  // namespace Quiren::Tarnel::Markup
