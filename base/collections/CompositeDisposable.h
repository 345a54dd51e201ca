// Releases a fixed group of disposable objects in one call.
#pragma once

#include <span>
#include <vector>

#include "base/core/Object.h"

namespace Quiren::Common {

// An object that holds something to release early, before its last reference goes.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

class CompositeDisposable : public IDisposable {
public:
    // Copies the pointers; the objects are borrowed and must outlive this object.
    explicit CompositeDisposable(std::span<IDisposable* const> disposables)
        : disposables_(disposables.begin(), disposables.end()) {}

    // Disposes each object in order, skipping null entries. An error ends the walk (the later
    // objects stay undisposed) and passes to the caller. Each call disposes the whole list again.
    void Dispose() override;

private:
    std::vector<IDisposable*> disposables_;  // borrowed
};

}  // namespace Quiren::Common
