// The root of every shared library object, and the strong reference `Ref<T>` that owns it.
//
// Ownership is an intrusive, non-atomic reference count: a document and everything in it is used
// by one thread at a time. `Ref<T>` holds a strong reference; a plain `T*` borrows and is never
// stored beyond a call unless its owner is known to outlive the holder.
//
// Classes with special ownership (nodes that pin their document, facades that forward their count
// to the node that owns them) override the two transition hooks: `OnFirstReference` runs when the
// count goes from 0 to 1, `OnLastRelease` when it returns to 0 (by default: delete the object).
//
// Objects reachable from process-wide static tables are immortal: `MakeImmortal` pins them, after
// which reference operations do nothing and `IsImmortal` is true, so classes with mutators can
// refuse changes to a shared instance.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace Quiren {

class String;

class Object {
public:
    Object() noexcept = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Identity semantics by default; value-like classes override all three.
    virtual bool Equals(const Object* other) const { return this == other; }
    virtual int32_t GetHashCode() const;
    virtual String ToString() const;

    void AddRef() const noexcept {
        if (refCount_ == kImmortal)
            return;
        if (refCount_++ == 0)
            const_cast<Object*>(this)->OnFirstReference();
    }
    void Release() const noexcept {
        if (refCount_ == kImmortal)
            return;
        if (--refCount_ == 0)
            const_cast<Object*>(this)->OnLastRelease();
    }
    [[nodiscard]] uint32_t RefCountForTesting() const noexcept { return refCount_; }
    // Exactly one strong reference: its holder may take the object's parts apart (deep trees
    // released without recursion).
    [[nodiscard]] bool HasSingleReference() const noexcept { return refCount_ == 1; }

    // Pins the object for the life of the process (static tables, shared empty instances).
    void MakeImmortal() noexcept { refCount_ = kImmortal; }
    [[nodiscard]] bool IsImmortal() const noexcept { return refCount_ == kImmortal; }

protected:
    virtual void OnFirstReference() noexcept {}
    virtual void OnLastRelease() noexcept { delete this; }

private:
    static constexpr uint32_t kImmortal = 0xFFFFFFFFu;
    mutable uint32_t refCount_ = 0;
};

// A strong, nullable reference to an Object (or subclass). Copying adds a reference; moving
// transfers it. Converts implicitly from a Ref of a derived class and from a raw pointer (which
// is how `Ref<T>(this)` is made).
template <typename T>
class Ref {
public:
    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    Ref(T* p) noexcept : ptr_(p) {
        if (ptr_)
            ptr_->AddRef();
    }
    Ref(const Ref& other) noexcept : Ref(other.ptr_) {}
    Ref(Ref&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) noexcept : Ref(other.Get()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(Ref<U>&& other) noexcept : ptr_(other.Leak()) {}
    ~Ref() {
        if (ptr_)
            ptr_->Release();
    }

    Ref& operator=(const Ref& other) noexcept {
        Ref(other).Swap(*this);
        return *this;
    }
    Ref& operator=(Ref&& other) noexcept {
        Ref(std::move(other)).Swap(*this);
        return *this;
    }
    Ref& operator=(std::nullptr_t) noexcept {
        Ref().Swap(*this);
        return *this;
    }

    [[nodiscard]] T* Get() const noexcept { return ptr_; }
    T* operator->() const noexcept { return ptr_; }
    T& operator*() const noexcept { return *ptr_; }
    explicit operator bool() const noexcept { return ptr_ != nullptr; }
    void Swap(Ref& other) noexcept { std::swap(ptr_, other.ptr_); }

    // Gives up ownership without releasing: the caller takes over the reference.
    [[nodiscard]] T* Leak() noexcept { return std::exchange(ptr_, nullptr); }

    friend bool operator==(const Ref& a, const Ref& b) noexcept { return a.ptr_ == b.ptr_; }
    friend bool operator==(const Ref& a, std::nullptr_t) noexcept { return a.ptr_ == nullptr; }
    friend bool operator==(const Ref& a, const T* b) noexcept { return a.ptr_ == b; }

private:
    T* ptr_ = nullptr;
};

// Creates a shared object already owned by the returned reference.
template <typename T, typename... Args>
[[nodiscard]] Ref<T> MakeRef(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

// dynamic_cast for references: null when the object is not a T.
template <typename T, typename U>
[[nodiscard]] Ref<T> DynamicCast(const Ref<U>& ref) noexcept {
    return Ref<T>(dynamic_cast<T*>(ref.Get()));
}

template <typename T, typename U>
[[nodiscard]] Ref<T> StaticCast(const Ref<U>& ref) noexcept {
    return Ref<T>(static_cast<T*>(ref.Get()));
}

}  // namespace Quiren
