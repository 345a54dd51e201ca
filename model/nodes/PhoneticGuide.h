// The phonetic guide of a run as callers see it: its base text and ruby text. A run makes it on
// first use and keeps it; a handle to it keeps the run alive. It exists also for a run without a
// ruby (both texts empty).
#pragma once

#include "base/core/OwnedObject.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class Ruby;
class Run;

class PhoneticGuide final : public OwnedObject {
public:
    // Owned by `run`, to which the reference count forwards.
    explicit PhoneticGuide(Run* run) noexcept;

    // The run's ruby, or null.
    [[nodiscard]] Tarnel::Ruby* Ruby() const noexcept;
    [[nodiscard]] String BaseText() const;
    [[nodiscard]] String RubyText() const;

private:
    Run* run_;  // not owned: the owner
};

}  // namespace Quiren::Tarnel
