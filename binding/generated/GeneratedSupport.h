// What the generated registrations share: the includes they need, the enumeration registration,
// the iterator object, the index spread of `at`/`setAt` and the materialising of sequences.
#pragma once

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

namespace Quiren::NodeJs::GeneratedSupport {

// A frozen plain object of the members' names and 32-bit values under `namespace` on `exports`.
inline void RegisterEnum(JsObject exports, const String& ns, const String& name,
                         std::span<const EnumMember> members) {
    JsObject object = JsObjectExt::NewSubObject(JsObjectExt::GetOrCreateNamespace(exports, ns), name);
    for (const EnumMember& member : members)
        object.Set(String(member.name), member.value);
    object.Freeze();
}

// The argument list of an indexer call: when the first of exactly `count` arguments is an Array,
// its elements (followed by the rest) stand for it.
inline const JsArguments& SpreadIndex(const JsArguments& args, size_t count, JsArguments& spread) {
    int32_t length = 0;
    if (args.size() != count || !args[0].TryGetArrayLength(length))
        return args;
    JsArray array = args[0].AsArray();
    spread.reserve(static_cast<size_t>(length) + count - 1);
    for (int32_t i = 0; i < length; ++i)
        spread.push_back(array.Get(i));
    spread.insert(spread.end(), args.begin() + 1, args.end());
    return spread;
}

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
JsValue NewIterator(Enumerator enumerator) {
    auto state = std::make_shared<Enumerator>(std::move(enumerator));
    JsFunction next = JsEnv::NewFunction([state](const JsArguments&) -> JsValue {
        bool more = state->MoveNext();
        JsObject step = JsEnv::NewObject();
        step.Set(u"done", JsEnv::NewValue(!more));
        if (more)
            step.Set(u"value", JsMarshal::AsValue(static_cast<Element>(state->Current())));
        return step;
    });
    JsObject iterator = JsEnv::NewObject();
    iterator.Set(u"next", next);
    return iterator;
}

}  // namespace Quiren::NodeJs::GeneratedSupport
