#include "fields/core/RichStringBehaviour.h"

#include "fields/core/RichString.h"
#include "fields/core/RichStringBuilder.h"

namespace Quiren::Tarnel::Fields {

RichStringBehaviour* RichStringBehaviour::Behaviour() {
    static RichStringBehaviour* behaviour = [] {
        auto* b = new RichStringBehaviour();
        b->MakeImmortal();
        return b;
    }();
    return behaviour;
}

Ref<Common::IString> RichStringBehaviour::EmptyString() const {
    return Ref<Common::IString>(RichString::Empty());
}

Ref<Common::IString> RichStringBehaviour::CreateString(const String& text) const {
    return RichString::CreateFromString(text);
}

Ref<Common::IStringBuilder> RichStringBehaviour::CreateBuilder() const {
    return MakeRef<RichStringBuilder>();
}

Ref<Common::IStringBuilder> RichStringBehaviour::CreateBuilder(int32_t capacity) const {
    return MakeRef<RichStringBuilder>(capacity);
}

}  // namespace Quiren::Tarnel::Fields
