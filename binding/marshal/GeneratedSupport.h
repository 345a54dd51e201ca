// What the generated registrations share: the includes they need, the class and enumeration
// registrations, the iterator object, the index spread of `at`/`setAt`, the refusal of a call and
// the conversions of the primitive declaration types.
#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <typeindex>
#include <vector>

#include "base/collections/Delegates.h"
#include "base/core/Enum.h"
#include "base/core/Exceptions.h"
#include "binding/host/JsCallScope.h"
#include "binding/host/JsEnv.h"
#include "binding/host/JsError.h"
#include "binding/host/JsPropertiesBuilder.h"
#include "binding/marshal/JsMarshal.h"
#include "binding/marshal/JsObjectExt.h"
#include "binding/marshal/JsSequence.h"
#include "binding/marshal/WritableStream.h"
#include "drawing/DrColor.h"
#include "text/encoding/Encoding.h"

namespace Quiren::NodeJs::GeneratedSupport {

enum class MemberKind : uint8_t {
    None,
    Constructor,
    StaticProperty,
    Property,
    Method,
    StaticMethod,
    ConstChar,
    ConstString,
    ConstShared,
    Iterator,
};

// One row of a class's constant member table: the wrapper functions of one member (both accessors
// of a property) and, made on first registration and kept for the life of the process, the
// delegates that the class builder takes. A class that inherits the member points at the row of
// the class that declares it, so each wrapper has one delegate however many classes show it.
struct MemberSlot {
    MemberKind kind = MemberKind::None;
    const char16_t* name = u"";
    Ref<Object> (*constructor)(const JsArguments&) = nullptr;
    JsValue (*getter)(Object&) = nullptr;
    void (*setter)(Object&, JsValue) = nullptr;
    JsValue (*staticGetter)() = nullptr;
    void (*staticSetter)(JsValue) = nullptr;
    JsValue (*method)(Object&, const JsArguments&) = nullptr;
    JsValue (*staticMethod)(const JsArguments&) = nullptr;
    const char16_t* readOnly = nullptr;  // the refusal text of a read-only property's setter
    char16_t character = 0;              // a constant character
    String (*text)() = nullptr;          // a constant string, read at registration
    std::atomic<JsMemberDelegate*> first{nullptr};
    std::atomic<JsMemberDelegate*> second{nullptr};
};

// The delegate in `slot`, made by `make` the first time; a thread that loses the race to fill the
// slot drops its own.
template <typename Make>
Ref<JsMemberDelegate> Cached(std::atomic<JsMemberDelegate*>& slot, Make&& make) {
    JsMemberDelegate* present = slot.load(std::memory_order_acquire);
    if (!present) {
        Ref<JsMemberDelegate> made = make();
        if (slot.compare_exchange_strong(present, made.Get(), std::memory_order_acq_rel))
            present = made.Leak();  // the slot keeps the reference for the process
    }
    return Ref<JsMemberDelegate>(present);
}

// Defines the class of `type` from its layout (constructor, static properties, properties,
// methods, static methods, constants, iterator, in that order), freezes it and sets it on its
// namespace. A static class is a sealed plain object of its static members and constants, frozen
// the same way and never entered in the constructor registry.
void RegisterClass(JsObject exports, const String& ns, const String& name, const std::type_info& type,
                   std::span<const MemberSlot* const> layout);
void RegisterStaticClass(JsObject exports, const String& ns, const String& name,
                         std::span<const MemberSlot* const> layout);

// A frozen plain object of the members' names and 32-bit values under `namespace` on `exports`.
void RegisterEnum(JsObject exports, const String& ns, const String& name,
                  std::span<const EnumMember> members);

// Leaves the TypeError of a call that no overload takes pending in JavaScript; answers undefined.
JsValue Refuse(const char16_t* text);

// The argument list of an indexer call: when the first of exactly `count` arguments is an Array,
// its elements (followed by the rest) stand for it.
const JsArguments& SpreadIndex(const JsArguments& args, size_t count, JsArguments& spread);

// The elements of a sequence argument, read once (those that do not convert are skipped).
template <typename T>
Array<T> ToArray(JsSequence<T>& sequence) {
    std::vector<T> values;
    JsSequence<T> walk = sequence.GetEnumerator();
    while (walk.MoveNext())
        values.push_back(walk.Current());
    walk.Dispose();
    return values.empty() ? Array<T>(0) : Array<T>(std::span<const T>(values));
}

// `{ next }` over a library enumerator: each call advances it and answers `{ done, value }`;
// `value` is absent once done.
template <typename Element, typename Enumerator>
JsValue NewIterator(Enumerator enumerator, JsValue (*asValue)(const Element&)) {
    auto state = std::make_shared<Enumerator>(std::move(enumerator));
    JsFunction next = JsEnv::NewFunction([state, asValue](const JsArguments&) -> JsValue {
        bool more = state->MoveNext();
        JsObject step = JsEnv::NewObject();
        step.Set(u"done", JsEnv::NewValue(!more));
        if (more)
            step.Set(u"value", asValue(static_cast<Element>(state->Current())));
        return step;
    });
    JsObject iterator = JsEnv::NewObject();
    iterator.Set(u"next", next);
    return iterator;
}

// Runs `call` and then closes the writable stream, also when `call` throws: closing is what hands
// the bytes to JavaScript, and the stream's handles die with the JavaScript call. When both fail,
// the call's own error is the one that leaves; a null stream is not closed.
template <typename Call>
JsValue CloseAfter(WritableStream* stream, Call&& call) {
    JsValue result;
    try {
        result = call();
    } catch (...) {
        if (stream) {
            try {
                stream->Close();
            } catch (...) {  // NOLINT(bugprone-empty-catch): the call's error wins
            }
        }
        throw;
    }
    if (stream)
        stream->Close();
    return result;
}

// Conversions of the primitive declaration types, compiled once for every generated set.
#define QUIREN_GENERATED_PRIMITIVES(X)                      \
    X(bool, bool)                                           \
    X(int32, int32_t)                                       \
    X(double, double)                                       \
    X(float, float)                                         \
    X(string, String)                                       \
    X(datetime, DateTime)                                   \
    X(any, BoxedObject)                                     \
    X(stream, Ref<Stream>)                                  \
    X(writable, Ref<WritableStream>)                        \
    X(bytes, Array<uint8_t>)                                \
    X(int32_array, Array<int32_t>)                          \
    X(comparer_int32, Ref<Collections::IComparer<int32_t>>) \
    X(color, Drawing::Color)                                \
    X(encoding, Ref<Encoding>)
#define QUIREN_GENERATED_CONVERTERS_(id, type)   \
    bool From_##id(JsValue value, type& result); \
    JsValue To_##id(const type& value);
QUIREN_GENERATED_PRIMITIVES(QUIREN_GENERATED_CONVERTERS_)
#undef QUIREN_GENERATED_CONVERTERS_
// A colour argument handed to the library: members take the public Color or, where the model
// keeps the drawing colour, a DrColor (converted by ColorPal's rules).
struct ColorArgument {
    Drawing::Color value;
    operator Drawing::Color() const noexcept { return value; }
    operator Drawing::DrColor() const noexcept { return Drawing::DrColor(value); }
};
// The sequence form of an integer argument: an Array or an iterable iterator, read once; the
// elements that do not convert are skipped.
bool From_seq_int32(JsValue value, Array<int32_t>& result);
JsValue To_seq_int32(const Array<int32_t>& value);

}  // namespace Quiren::NodeJs::GeneratedSupport
