// The package parts of a document that no reader understood (see CustomPart), in the order read:
// a part's descendants stand before the part.
#pragma once

#include <cstdint>

#include "base/collections/List.h"
#include "base/core/Object.h"
#include "model/markup/CustomPart.h"

namespace Quiren::Tarnel::Markup {

class CustomPartCollection final : public Object {
public:
    using Enumerator = Collections::List<Ref<CustomPart>>::Enumerator;

    CustomPartCollection() : items_(MakeRef<Collections::List<Ref<CustomPart>>>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    [[nodiscard]] Ref<CustomPart> Item(int32_t index) const { return items_->Item(index); }
    void SetItem(int32_t index, const Ref<CustomPart>& part) { items_->SetItem(index, part); }
    // Appends without checks.
    void Add(const Ref<CustomPart>& part) { items_->Add(part); }
    // Outside 0..Count-1 raises the argument-out-of-range error.
    void RemoveAt(int32_t index) { items_->RemoveAt(index); }
    void Clear() { items_->Clear(); }
    // A new collection of clones of the parts, in order.
    [[nodiscard]] Ref<CustomPartCollection> Clone() const;
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }

private:
    Ref<Collections::List<Ref<CustomPart>>> items_;
};

}  // namespace Quiren::Tarnel::Markup
