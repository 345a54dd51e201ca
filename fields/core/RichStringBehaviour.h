// The factory through which generic string code (pictures, case conversion) makes rich strings.
#pragma once

#include "base/platform/IString.h"

namespace Quiren::Tarnel::Fields {

class RichStringBehaviour final : public Common::IStringBehaviour {
public:
    // The shared instance (immortal, stateless).
    [[nodiscard]] static RichStringBehaviour* Behaviour();

    [[nodiscard]] Ref<Common::IString> EmptyString() const override;
    [[nodiscard]] bool IsNullOrEmpty(const Common::IString* s) const override {
        return !s || s->Length() == 0;
    }
    // Every character holds one new empty RunPr.
    [[nodiscard]] Ref<Common::IString> CreateString(const String& text) const override;
    [[nodiscard]] Ref<Common::IStringBuilder> CreateBuilder() const override;
    [[nodiscard]] Ref<Common::IStringBuilder> CreateBuilder(int32_t capacity) const override;
};

}  // namespace Quiren::Tarnel::Fields
