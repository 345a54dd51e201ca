// The factory of plain strings; one shared instance.
#pragma once

#include "base/platform/IString.h"

namespace Quiren::Common {

class SystemStringBehaviour final : public IStringBehaviour {
public:
    static SystemStringBehaviour* Instance();

    [[nodiscard]] Ref<IString> EmptyString() const override;
    // Only plain strings are accepted; another kind raises the invalid-cast error.
    [[nodiscard]] bool IsNullOrEmpty(const IString* s) const override;
    [[nodiscard]] Ref<IString> CreateString(const String& text) const override;
    [[nodiscard]] Ref<IStringBuilder> CreateBuilder() const override;
    [[nodiscard]] Ref<IStringBuilder> CreateBuilder(int32_t capacity) const override;
};

}  // namespace Quiren::Common
