// The process-wide table of Node-API functions. The module is never linked against Node: at the
// first registration `Init` finds every function by name in the host process and keeps its
// address; the rest of the binding reaches Node-API only through the wrappers here. Types come
// from the real Node-API headers through `decltype`, which references no symbol.
//
// A wrapper takes its function's parameters (environment first), converts the binding's own types
// (strings to UTF-8 or UTF-16, booleans to bytes), calls the slot and returns the status unchecked.
// A wrapper whose slot is empty throws "Uninitialized Quiren.NodeJs.Runtime.NApiHost.<name>".
#pragma once

#include <node_api.h>

#include <cstdint>
#include <functional>
#include <span>

#include "base/core/String.h"
#include "binding/host/Status.h"

namespace Quiren::NodeJs::Runtime {

// The 76 names, in resolution order.
#define QUIREN_NAPI_FUNCTIONS(X)                                                                             \
    X(napi_get_boolean)                                                                                      \
    X(napi_get_global) X(napi_get_null) X(napi_get_undefined) X(napi_create_int32) X(napi_create_uint32) X(  \
        napi_create_int64) X(napi_create_double) X(napi_create_string_utf16) X(napi_create_buffer)           \
        X(napi_create_buffer_copy) X(napi_get_value_int32) X(napi_get_value_uint32) X(                       \
            napi_get_value_int64) X(napi_get_value_double) X(napi_get_value_bool) X(napi_get_value_external) \
            X(napi_get_value_string_utf16) X(napi_get_array_length) X(napi_is_array) X(napi_is_buffer) X(    \
                napi_create_object) X(napi_create_symbol) X(napi_create_array)                               \
                X(napi_create_array_with_length) X(napi_create_external) X(napi_typeof) X(                   \
                    napi_coerce_to_bool) X(napi_coerce_to_number) X(napi_coerce_to_object)                   \
                    X(napi_coerce_to_string) X(napi_strict_equals) X(napi_set_property) X(                   \
                        napi_get_property) X(napi_has_property) X(napi_set_named_property)                   \
                        X(napi_get_named_property) X(napi_has_named_property) X(napi_object_freeze) X(       \
                            napi_object_seal) X(napi_define_properties) X(napi_get_property_names)           \
                            X(napi_get_all_property_names) X(napi_get_element) X(napi_set_element) X(        \
                                napi_has_element) X(napi_define_class) X(napi_wrap) X(napi_unwrap)           \
                                X(napi_add_finalizer) X(napi_create_function) X(napi_call_function) X(       \
                                    napi_new_instance) X(napi_get_new_target) X(napi_get_cb_info)            \
                                    X(napi_throw_error) X(napi_throw_type_error) X(napi_get_last_error_info) \
                                        X(napi_get_and_clear_last_exception) X(napi_is_exception_pending)    \
                                            X(napi_create_error) X(napi_create_type_error) X(napi_throw)     \
                                                X(napi_create_reference) X(napi_delete_reference)            \
                                                    X(napi_get_reference_value) X(napi_open_handle_scope)    \
                                                        X(napi_close_handle_scope)                           \
                                                            X(napi_open_escapable_handle_scope)              \
                                                                X(napi_close_escapable_handle_scope) X(      \
                                                                    napi_escape_handle) X(napi_get_version)  \
                                                                    X(napi_get_node_version)                 \
                                                                        X(napi_get_buffer_info)              \
                                                                            X(napi_get_arraybuffer_info)     \
                                                                                X(napi_add_env_cleanup_hook)

class NApiHost {
public:
    // Finds a symbol by name; null when the host has none.
    using Resolver = std::function<void*(const char* name)>;

    // Waits for a debugger when QUIREN_NODE_HOST_DEBUG exists, then resolves all 76 names from the
    // host's main program. A missing name throws an error naming it; the slots before it stay
    // filled, the rest empty.
    static void Init();
    // The same resolution through another resolver (tests use a fake host).
    static void Init(const Resolver& resolver);
    // Empties every slot, so a test can start from an unresolved table.
    static void ResetForTesting();
    [[nodiscard]] static bool IsSlotFilledForTesting(const char* name);

    // Whether a debugger is attached: TracerPid of the given status file (default
    // /proc/self/status) is present and not 0. An unreadable file answers false.
    static bool IsDebuggerPresent(const char* statusPath = "/proc/self/status");
    // Polls `isPresent` with a short sleep until it answers true.
    static void WaitForDebugger(const std::function<bool()>& isPresent);

    static Status GetBoolean(napi_env env, bool value, napi_value* result);
    static Status GetGlobal(napi_env env, napi_value* result);
    static Status GetNull(napi_env env, napi_value* result);
    static Status GetUndefined(napi_env env, napi_value* result);
    static Status CreateInt32(napi_env env, int32_t value, napi_value* result);
    static Status CreateUInt32(napi_env env, uint32_t value, napi_value* result);
    static Status CreateInt64(napi_env env, int64_t value, napi_value* result);
    static Status CreateDouble(napi_env env, double value, napi_value* result);
    // A null string is refused (argument-null "value").
    static Status CreateString(napi_env env, const String& value, napi_value* result);
    static Status GetValueInt32(napi_env env, napi_value value, int32_t* result);
    static Status GetValueUInt32(napi_env env, napi_value value, uint32_t* result);
    static Status GetValueInt64(napi_env env, napi_value value, int64_t* result);
    static Status GetValueBool(napi_env env, napi_value value, bool* result);
    static Status GetValueDouble(napi_env env, napi_value value, double* result);
    static Status GetValueStringUtf16(napi_env env, napi_value value, char16_t* buf, size_t bufsize,
                                      size_t* result);
    static Status GetValueExternal(napi_env env, napi_value value, void** result);
    static Status GetArrayLength(napi_env env, napi_value value, uint32_t* result);
    static Status GetBufferInfo(napi_env env, napi_value value, void** data, size_t* length);
    static Status IsArray(napi_env env, napi_value value, bool* result);
    static Status IsBuffer(napi_env env, napi_value value, bool* result);
    static Status AddEnvCleanupHook(napi_env env, void (*fun)(void*), void* arg);
    static Status CreateObject(napi_env env, napi_value* result);
    static Status CreateExternal(napi_env env, void* data, napi_finalize finalizeCb, void* finalizeHint,
                                 napi_value* result);
    static Status CreateArray(napi_env env, napi_value* result);
    static Status CreateArrayWithLength(napi_env env, size_t length, napi_value* result);
    static Status CreateBufferCopy(napi_env env, std::span<const uint8_t> data, napi_value* result);
    static Status TypeOf(napi_env env, napi_value value, napi_valuetype* result);
    static Status CoerceToNumber(napi_env env, napi_value value, napi_value* result);
    static Status CoerceToObject(napi_env env, napi_value value, napi_value* result);
    static Status StrictEquals(napi_env env, napi_value lhs, napi_value rhs, bool* result);
    static Status GetProperty(napi_env env, napi_value object, napi_value key, napi_value* result);
    static Status HasProperty(napi_env env, napi_value object, napi_value key, bool* result);
    static Status SetNamedProperty(napi_env env, napi_value object, const String& name, napi_value value);
    static Status GetNamedProperty(napi_env env, napi_value object, const String& name, napi_value* result);
    static Status HasNamedProperty(napi_env env, napi_value object, const String& name, bool* result);
    static Status Freeze(napi_env env, napi_value object);
    static Status Seal(napi_env env, napi_value object);
    static Status DefineProperties(napi_env env, napi_value object, size_t count,
                                   const napi_property_descriptor* properties);
    static Status GetElement(napi_env env, napi_value object, uint32_t index, napi_value* result);
    static Status SetElement(napi_env env, napi_value object, uint32_t index, napi_value value);
    static Status DefineClass(napi_env env, const String& name, napi_callback constructor, void* data,
                              size_t count, const napi_property_descriptor* properties, napi_value* result);
    static Status Wrap(napi_env env, napi_value object, void* nativeObject, napi_finalize finalizeCb,
                       void* finalizeHint, napi_ref* result);
    static Status Unwrap(napi_env env, napi_value object, void** result);
    static Status AddFinalizer(napi_env env, napi_value object, void* data, napi_finalize finalizeCb,
                               void* finalizeHint, napi_ref* result);
    static Status GetCallbackInfo(napi_env env, napi_callback_info info, size_t* argc, napi_value* argv,
                                  napi_value* thisArg, void** data);
    static Status GetNewTarget(napi_env env, napi_callback_info info, napi_value* result);
    static Status NewInstance(napi_env env, napi_value constructor, size_t argc, const napi_value* argv,
                              napi_value* result);
    static Status CallFunction(napi_env env, napi_value recv, napi_value func, size_t argc,
                               const napi_value* argv, napi_value* result);
    static Status CreateFunction(napi_env env, const String& name, napi_callback cb, void* data,
                                 napi_value* result);
    static Status ThrowError(napi_env env, const String& code, const String& message);
    static Status ThrowTypeError(napi_env env, const String& code, const String& message);
    static Status GetLastErrorInfo(napi_env env, const napi_extended_error_info** result);
    static Status GetAndClearLastException(napi_env env, napi_value* result);
    static Status IsExceptionPending(napi_env env, bool* result);
    static Status CreateTypeError(napi_env env, napi_value code, napi_value message, napi_value* result);
    static Status CreateError(napi_env env, napi_value code, napi_value message, napi_value* result);
    static Status Throw(napi_env env, napi_value error);
    static Status CreateReference(napi_env env, napi_value value, uint32_t initialRefcount, napi_ref* result);
    static Status DeleteReference(napi_env env, napi_ref ref);
    static Status GetReferenceValue(napi_env env, napi_ref ref, napi_value* result);
    static Status OpenEscapableScope(napi_env env, napi_escapable_handle_scope* result);
    static Status CloseEscapableScope(napi_env env, napi_escapable_handle_scope scope);
    static Status EscapeHandle(napi_env env, napi_escapable_handle_scope scope, napi_value escapee,
                               napi_value* result);
};

class ExtendedErrorInfoExt {
public:
    // The record's message; a null record or null message reads as the empty string.
    static String GetErrorMessageString(const napi_extended_error_info* info);
};

}  // namespace Quiren::NodeJs::Runtime
