#include "base/platform/SystemStringBehaviour.h"

#include "base/core/Exceptions.h"
#include "base/platform/SystemStringAdapter.h"
#include "base/platform/SystemStringBuilderAdapter.h"

namespace Quiren::Common {

SystemStringBehaviour* SystemStringBehaviour::Instance() {
    static SystemStringBehaviour* const instance = [] {
        auto* behaviour = new SystemStringBehaviour();
        behaviour->MakeImmortal();
        return behaviour;
    }();
    return instance;
}

Ref<IString> SystemStringBehaviour::EmptyString() const {
    return SystemStringAdapter::Empty();
}

bool SystemStringBehaviour::IsNullOrEmpty(const IString* s) const {
    if (!s)
        return true;
    auto* plain = dynamic_cast<const SystemStringAdapter*>(s);
    if (!plain)
        throw InvalidCastException();
    return plain->Length() == 0;
}

Ref<IString> SystemStringBehaviour::CreateString(const String& text) const {
    return SystemStringAdapter::Create(text);
}
Ref<IStringBuilder> SystemStringBehaviour::CreateBuilder() const {
    return MakeRef<SystemStringBuilderAdapter>();
}
Ref<IStringBuilder> SystemStringBehaviour::CreateBuilder(int32_t capacity) const {
    return MakeRef<SystemStringBuilderAdapter>(capacity);
}

}  // namespace Quiren::Common
