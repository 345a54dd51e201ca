// Process-wide slots keyed by a format number, each holding a factory that a format module
// registers at start-up. A lock guards the slots; a factory runs outside it. Setting a slot returns
// what it held, so that a caller (a test) can put it back.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <utility>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

template <typename Key, typename Factory>
class FactorySlots {
public:
    Factory Set(Key key, Factory factory) {
        std::lock_guard lock(mutex_);
        auto found = slots_.find(key);
        Factory previous = found == slots_.end() ? Factory() : std::move(found->second);
        if (factory)
            slots_[key] = std::move(factory);
        else if (found != slots_.end())
            slots_.erase(found);
        return previous;
    }

    // An empty factory when the slot is empty.
    [[nodiscard]] Factory Get(Key key) const {
        std::lock_guard lock(mutex_);
        auto found = slots_.find(key);
        return found == slots_.end() ? Factory() : found->second;
    }

private:
    mutable std::mutex mutex_;
    std::map<Key, Factory> slots_;
};

// One slot for a helper object of a later subsystem (a theme provider, a chart inserter, a shape
// validator, ...): its factory, or null from Create while nothing is registered.
template <typename Interface, typename... Args>
class HelperFactory {
public:
    using Factory = std::function<Ref<Interface>(Args...)>;

    Factory Set(Factory factory) {
        std::lock_guard lock(mutex_);
        return std::exchange(factory_, std::move(factory));
    }

    [[nodiscard]] Ref<Interface> Create(Args... args) const {
        Factory factory;
        {
            std::lock_guard lock(mutex_);
            factory = factory_;
        }
        return factory ? factory(std::forward<Args>(args)...) : Ref<Interface>();
    }

private:
    mutable std::mutex mutex_;
    Factory factory_;
};

}  // namespace Quiren::Tarnel
