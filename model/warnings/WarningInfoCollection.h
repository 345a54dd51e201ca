// A list of warnings that is itself a warning callback: set it on a document or on options and
// read what was reported, in order.
#pragma once

#include <cstdint>

#include "base/collections/List.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel {

class WarningInfoCollection : public IWarningCallback {
public:
    using List = Collections::List<Ref<WarningInfo>>;
    // Fails on its next step once the collection has changed.
    using Enumerator = List::Enumerator;

    WarningInfoCollection() : items_(MakeRef<List>()) {}

    [[nodiscard]] int32_t Count() const noexcept { return items_->Count(); }
    // Raises ArgumentOutOfRangeException outside 0..Count-1; null for a null entry.
    [[nodiscard]] Ref<WarningInfo> Item(int32_t index) const { return items_->Item(index); }
    void Clear() { items_->Clear(); }
    [[nodiscard]] Enumerator GetEnumerator() { return items_->GetEnumerator(); }

    // IWarningCallback: appends the record, null included.
    void Warning(WarningInfo* info) override { items_->Add(Ref<WarningInfo>(info)); }

private:
    Ref<List> items_;
};

}  // namespace Quiren::Tarnel
