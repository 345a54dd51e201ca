// The callable objects that the generic list takes: an action on one element, a comparison of two,
// a test of one, and the comparer interface. They are library objects, so the binding can hand a
// JavaScript function over as one and give the same object back. `Create` wraps a C++ callable.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "base/core/Object.h"

namespace Quiren::Collections {

template <typename T>
class Action : public Object {
public:
    virtual void Invoke(T obj) = 0;
    static Ref<Action> Create(std::function<void(T)> f);
};

template <typename T>
class Comparison : public Object {
public:
    virtual int32_t Invoke(T x, T y) = 0;
    static Ref<Comparison> Create(std::function<int32_t(T, T)> f);
};

template <typename T>
class Predicate : public Object {
public:
    virtual bool Invoke(T obj) = 0;
    static Ref<Predicate> Create(std::function<bool(T)> f);
};

template <typename T>
class IComparer : public Object {
public:
    virtual int32_t Compare(T x, T y) = 0;
};

namespace Detail {

template <typename Base, typename R, typename... A>
class FunctionDelegate final : public Base {
public:
    explicit FunctionDelegate(std::function<R(A...)> f) : f_(std::move(f)) {}
    R Invoke(A... args) override { return f_(args...); }

private:
    std::function<R(A...)> f_;
};

}  // namespace Detail

template <typename T>
Ref<Action<T>> Action<T>::Create(std::function<void(T)> f) {
    return MakeRef<Detail::FunctionDelegate<Action<T>, void, T>>(std::move(f));
}
template <typename T>
Ref<Comparison<T>> Comparison<T>::Create(std::function<int32_t(T, T)> f) {
    return MakeRef<Detail::FunctionDelegate<Comparison<T>, int32_t, T, T>>(std::move(f));
}
template <typename T>
Ref<Predicate<T>> Predicate<T>::Create(std::function<bool(T)> f) {
    return MakeRef<Detail::FunctionDelegate<Predicate<T>, bool, T>>(std::move(f));
}

}  // namespace Quiren::Collections
