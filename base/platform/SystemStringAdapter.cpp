#include "base/platform/SystemStringAdapter.h"

#include "base/core/Exceptions.h"

namespace Quiren::Common {

SystemStringAdapter* SystemStringAdapter::Empty() {
    static SystemStringAdapter* const empty = [] {
        auto* adapter = new SystemStringAdapter(u"");
        adapter->MakeImmortal();
        return adapter;
    }();
    return empty;
}

Ref<SystemStringAdapter> SystemStringAdapter::Create(const String& text) {
    if (text.IsNull())
        throw ArgumentNullException(u"value");
    if (text.IsEmpty())
        return Empty();
    return MakeRef<SystemStringAdapter>(text);
}

IChar* SystemStringAdapter::Item(int32_t index) const {
    if (index < 0 || index >= value_.Length())
        throw IndexOutOfRangeException();
    // Character adapters are interned per unit, so the shared one is the position's own; no
    // per-string cache is needed to hand out the same object on every read.
    return SystemCharAdapter::Create(value_[index]);
}

Ref<IString> SystemStringAdapter::Replace(std::u16string_view oldText, std::u16string_view newText) const {
    return Create(value_.Replace(oldText, newText));
}

Ref<IString> SystemStringAdapter::Remove(int32_t start, int32_t count) const {
    if (start < 0 || count < 0 || start > value_.Length() - count)
        throw ArgumentOutOfRangeException(u"count");
    return Create(value_.Substring(0, start) + value_.Substring(start + count));
}

}  // namespace Quiren::Common
