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
    if (chars_.empty())
        chars_.resize(static_cast<size_t>(value_.Length()), nullptr);
    SystemCharAdapter*& slot = chars_[static_cast<size_t>(index)];
    if (!slot)
        slot = SystemCharAdapter::Create(value_[index]);
    return slot;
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
