// An object owned by another object (a document's style table, a node's facade) whose reference
// count forwards to its owner: while anybody references it, its owner is referenced too, so a
// handle to a part keeps the whole alive without a cycle. The owner frees its parts through
// `OwnedPtr` when the owner goes; if the owner gives a part up while it is still referenced, the
// part stops forwarding and frees itself with its last reference.
#pragma once

#include <utility>

#include "base/core/Object.h"

namespace Quiren {

class OwnedObject : public Object {
public:
    // Called by the owner instead of delete.
    static void Disown(OwnedObject* part) noexcept {
        if (!part)
            return;
        if (!part->referenced_) {
            delete part;
            return;
        }
        const Object* owner = std::exchange(part->owner_, nullptr);
        if (owner)
            owner->Release();
    }

    [[nodiscard]] const Object* Owner() const noexcept { return owner_; }

protected:
    explicit OwnedObject(const Object* owner) noexcept : owner_(owner) {}

    // Object:
    void OnFirstReference() noexcept override {
        referenced_ = true;
        if (owner_)
            owner_->AddRef();
    }
    void OnLastRelease() noexcept override {
        referenced_ = false;
        if (!owner_) {
            delete this;
            return;
        }
        owner_->Release();
    }

private:
    const Object* owner_ = nullptr;  // not owned: the owner outlives this object or disowns it
    bool referenced_ = false;
};

// The owner's handle to a part: frees it (or lets it go) when reset or destroyed.
template <typename T>
class OwnedPtr {
public:
    OwnedPtr() noexcept = default;
    explicit OwnedPtr(T* part) noexcept : part_(part) {}
    OwnedPtr(const OwnedPtr&) = delete;
    OwnedPtr& operator=(const OwnedPtr&) = delete;
    OwnedPtr(OwnedPtr&& other) noexcept : part_(std::exchange(other.part_, nullptr)) {}
    OwnedPtr& operator=(OwnedPtr&& other) noexcept {
        if (this != &other)
            Reset(std::exchange(other.part_, nullptr));
        return *this;
    }
    ~OwnedPtr() { Reset(); }

    void Reset(T* part = nullptr) noexcept { OwnedObject::Disown(std::exchange(part_, part)); }
    [[nodiscard]] T* Get() const noexcept { return part_; }
    T* operator->() const noexcept { return part_; }
    explicit operator bool() const noexcept { return part_ != nullptr; }

private:
    T* part_ = nullptr;
};

}  // namespace Quiren
