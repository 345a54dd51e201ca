// The JavaScript environment of the calling thread: its Node-API handle, the flag set when the
// environment is torn down, the value factories, and two process-wide registries (library type ->
// class constructor, delegate type -> conversion functions). Every operation takes the environment
// from the calling thread.
//
// The registries are guarded by a mutex. A second environment in the process (a worker) registers
// the same types again and fails with the registry's duplicate-key error: the module is usable in
// one environment per process.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <typeindex>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "binding/host/JsValue.h"

namespace Quiren::NodeJs {

class JsPropertiesBuilder;

using JsArguments = std::vector<JsValue>;

// The callback of a plain native function made by NewFunction.
class JsFunctionDelegate : public Object {
public:
    using Callback = std::function<JsValue(const JsArguments&)>;
    explicit JsFunctionDelegate(Callback callback) : callback_(std::move(callback)) {}
    JsValue Invoke(const JsArguments& args) const { return callback_(args); }

private:
    Callback callback_;
};

class JsEnv {
public:
    struct DelegateInfo {
        int64_t Id = 0;
        // Converts the arguments, invokes the library delegate, returns the JavaScript result.
        std::function<JsValue(Object& delegate, const JsArguments& args)> Resolver;
        // A library delegate of the type that calls the JavaScript value.
        std::function<Ref<Object>(JsValue value)> Maker;
    };

    // Environment. Setting it a second time on a thread raises "JsEnv should be initialized only
    // once!" and keeps the first; a successful set restarts the thread's delegate ids.
    static napi_env ModuleEnv() noexcept;
    static void SetModuleEnv(napi_env env);
    static bool ModuleEnvExited() noexcept;
    static void SetModuleEnvExited(bool exited) noexcept;
    // Test support: forgets the thread's environment.
    static void ResetThreadForTesting() noexcept;

    // Values.
    static JsObject GetGlobal();
    static JsValue GetUndefined();
    static JsValue GetNull();
    static JsBool NewValue(bool value);
    static JsNumber NewValue(int32_t value);
    static JsNumber NewValue(uint32_t value);
    static JsNumber NewValue(int64_t value);
    static JsNumber NewValue(uint64_t value);
    static JsNumber NewValue(double value);
    static JsString NewValue(const String& value);
    static JsObject NewObject();
    static JsArray NewArray();
    static JsArray NewArray(int32_t length);
    // A Buffer holding a copy. Missing data (no storage) raises the argument-null error naming
    // "NewBuffer: data"; an empty span "NewBuffer: buffer cannot be empty.".
    static JsBuffer NewBuffer(std::span<const uint8_t> data);
    static JsBuffer NewBuffer(const Array<uint8_t>& data);
    // An external holding a strong handle on the object, freed when the external is collected.
    static JsExternal NewExternal(Ref<Object> value);
    static JsFunction NewFunction(JsFunctionDelegate::Callback callback);
    static void AddGCHandleFinalizer(JsValue value, intptr_t handle, intptr_t hint);
    // `new globalThis[name](...args)`; undefined when that is no function.
    static JsValue NewGlobalTypeInstance(const String& name, std::span<const JsValue> args = {});

    // Classes.
    static JsPropertiesBuilder NewStaticClass();
    template <typename T>
    static JsPropertiesBuilder NewClass(const String& name);
    template <typename T, typename Ctor>
    static JsPropertiesBuilder NewClass(const String& name, Ctor&& constructor);
    // "Type constructor should be a function!" for a non-function; a type registered before
    // raises the duplicate-key error and replaces nothing.
    static void RegisterCtor(std::type_index type, JsValue constructor);
    static bool TryGetCtor(std::type_index type, JsFunction& constructor);
    // A new instance of the class registered for exactly T, wrapping `value`; false (and
    // undefined) when T has no class. A null value raises the argument-null error "value".
    template <typename T>
    static bool TryConstruct(const Ref<Object>& value, JsValue& result) {
        return TryConstruct(std::type_index(typeid(T)), value, result);
    }
    static bool TryConstruct(std::type_index type, const Ref<Object>& value, JsValue& result);
    // The constructor callback's side of TryConstruct: when `arg` is the marker TryConstruct
    // passes, takes the object it is constructing for and answers true.
    static bool TryTakeConstructed(JsValue arg, Ref<Object>& value);

    // Delegates. A type registered twice raises the duplicate-key error.
    template <typename T>
    static void RegisterDelegate(decltype(DelegateInfo::Resolver) resolver,
                                 decltype(DelegateInfo::Maker) maker) {
        RegisterDelegate(std::type_index(typeid(T)), std::move(resolver), std::move(maker));
    }
    static void RegisterDelegate(std::type_index type, decltype(DelegateInfo::Resolver) resolver,
                                 decltype(DelegateInfo::Maker) maker);
    template <typename T>
    static bool TryConstructJsFunctionFromDelegate(const Ref<T>& value, JsFunction& function) {
        return TryConstructJsFunctionFromDelegate(std::type_index(typeid(T)), Ref<Object>(value), function);
    }
    static bool TryConstructJsFunctionFromDelegate(std::type_index type, const Ref<Object>& value,
                                                   JsFunction& function);
    // A function made from a library delegate of T gives that delegate back (only when its
    // hidden handle is one of our live delegate handles); any other value goes through the
    // type's maker.
    template <typename T>
    static bool TryGetDelegate(JsValue value, Ref<T>& result) {
        Ref<Object> object;
        bool ok = TryGetDelegate(std::type_index(typeid(T)), value, object);
        result = DynamicCast<T>(object);
        return ok && result;
    }
    static bool TryGetDelegate(std::type_index type, JsValue value, Ref<Object>& result);
};

}  // namespace Quiren::NodeJs

#include "binding/host/JsPropertiesBuilder.h"

namespace Quiren::NodeJs {

template <typename T>
JsPropertiesBuilder JsEnv::NewClass(const String& name) {
    return JsPropertiesBuilder(ModuleEnv(), std::type_index(typeid(T)), name, nullptr);
}

template <typename T, typename Ctor>
JsPropertiesBuilder JsEnv::NewClass(const String& name, Ctor&& constructor) {
    return JsPropertiesBuilder(ModuleEnv(), std::type_index(typeid(T)), name,
                               MakeRef<JsPropertiesBuilder::Constructor>(std::forward<Ctor>(constructor)));
}

}  // namespace Quiren::NodeJs
