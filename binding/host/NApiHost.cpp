#include "binding/host/NApiHost.h"

#include <dlfcn.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

namespace Quiren::NodeJs::Runtime {

namespace {

struct Slots {
#define QUIREN_NAPI_SLOT_(name) decltype(&::name) name = nullptr;
    QUIREN_NAPI_FUNCTIONS(QUIREN_NAPI_SLOT_)
#undef QUIREN_NAPI_SLOT_
};

Slots slots;

// Names and messages go to Node-API as NUL-terminated UTF-8: on the stack when the worst case
// (three bytes per UTF-16 unit) fits, on the heap otherwise. A null string gives a null pointer.
class Utf8Arg {
public:
    explicit Utf8Arg(const String& text) {
        if (text.IsNull())
            return;
        size_t worst = static_cast<size_t>(text.Length()) * 3 + 1;
        char* out = stack_;
        if (worst > sizeof(stack_)) {
            heap_.resize(worst);
            out = heap_.data();
        }
        length_ = Encode(text.View(), out);
        out[length_] = '\0';
        ptr_ = out;
    }
    Utf8Arg(const Utf8Arg&) = delete;
    Utf8Arg& operator=(const Utf8Arg&) = delete;
    [[nodiscard]] const char* Ptr() const noexcept { return ptr_; }
    [[nodiscard]] size_t Length() const noexcept { return length_; }

private:
    static size_t Encode(std::u16string_view units, char* out) {
        size_t n = 0;
        for (size_t i = 0; i < units.size(); ++i) {
            uint32_t c = units[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                units[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (units[i + 1] - 0xDC00);
                ++i;
            } else if (c >= 0xD800 && c <= 0xDFFF) {
                c = 0xFFFD;
            }
            if (c < 0x80) {
                out[n++] = static_cast<char>(c);
            } else if (c < 0x800) {
                out[n++] = static_cast<char>(0xC0 | (c >> 6));
                out[n++] = static_cast<char>(0x80 | (c & 0x3F));
            } else if (c < 0x10000) {
                out[n++] = static_cast<char>(0xE0 | (c >> 12));
                out[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out[n++] = static_cast<char>(0x80 | (c & 0x3F));
            } else {
                out[n++] = static_cast<char>(0xF0 | (c >> 18));
                out[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
                out[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
                out[n++] = static_cast<char>(0x80 | (c & 0x3F));
            }
        }
        return n;
    }

    char stack_[256];
    std::string heap_;
    const char* ptr_ = nullptr;
    size_t length_ = 0;
};

// Polling interval of the start-up wait for a debugger: short enough to go on at once after the
// attach, long enough not to spin a core.
constexpr auto kDebuggerPollInterval = std::chrono::milliseconds(50);

// Node-API's one-byte boolean, read back as true for any non-zero byte (never loaded as a bool,
// which would be undefined for bytes other than 0 and 1).
class ByteBool {
public:
    explicit ByteBool(bool* out) noexcept : out_(out) {}
    ByteBool(const ByteBool&) = delete;
    ByteBool& operator=(const ByteBool&) = delete;
    ~ByteBool() {
        unsigned char byte = 0;
        std::memcpy(&byte, &storage_, 1);
        *out_ = byte != 0;
    }
    bool* Ptr() noexcept { return &storage_; }

private:
    bool* out_;
    bool storage_ = false;
};

void* ResolveFromMainProgram(void* handle, const char* name) {
    return dlsym(handle, name);
}

}  // namespace

#define QUIREN_NAPI_CALL_BOOL_(slot, wrapper, result, ...)                                         \
    if (!slots.slot)                                                                               \
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost." wrapper); \
    ByteBool out(result);                                                                          \
    return static_cast<Status>(slots.slot(__VA_ARGS__, out.Ptr()))

#define QUIREN_NAPI_CALL_(slot, wrapper, ...)                                                      \
    if (!slots.slot)                                                                               \
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost." wrapper); \
    return static_cast<Status>(slots.slot(__VA_ARGS__))

void NApiHost::Init() {
    if (std::getenv("QUIREN_NODE_HOST_DEBUG") != nullptr)
        WaitForDebugger([] { return IsDebuggerPresent(); });
    // The global scope of the main program: no file is named or loaded.
    void* handle = dlopen(nullptr, RTLD_LAZY);
    if (!handle)
        throw ArgumentException(u"The host program's symbol table is not available.", u"hModule");
    Init([handle](const char* name) { return ResolveFromMainProgram(handle, name); });
}

void NApiHost::Init(const Resolver& resolver) {
#define QUIREN_NAPI_RESOLVE_(name)                                                        \
    {                                                                                     \
        void* address = resolver(#name);                                                  \
        if (!address)                                                                     \
            throw InvalidOperationException(                                              \
                Format(u"Unable to find an entry point named '{0}' in the host process.", \
                       String::FromAscii(#name)));                                        \
        slots.name = reinterpret_cast<decltype(&::name)>(address);                        \
    }
    QUIREN_NAPI_FUNCTIONS(QUIREN_NAPI_RESOLVE_)
#undef QUIREN_NAPI_RESOLVE_
}

void NApiHost::ResetForTesting() {
    slots = Slots();
}

bool NApiHost::IsSlotFilledForTesting(const char* name) {
#define QUIREN_NAPI_FILLED_(n)      \
    if (std::strcmp(name, #n) == 0) \
        return slots.n != nullptr;
    QUIREN_NAPI_FUNCTIONS(QUIREN_NAPI_FILLED_)
#undef QUIREN_NAPI_FILLED_
    return false;
}

bool NApiHost::IsDebuggerPresent(const char* statusPath) {
    std::ifstream in(statusPath);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("TracerPid:", 0) != 0)
            continue;
        const char* p = line.c_str() + 10;
        while (*p == ' ' || *p == '\t')
            ++p;
        return *p != '\0' && std::strtol(p, nullptr, 10) != 0;
    }
    return false;
}

void NApiHost::WaitForDebugger(const std::function<bool()>& isPresent) {
    while (!isPresent())
        std::this_thread::sleep_for(kDebuggerPollInterval);
}

Status NApiHost::GetBoolean(napi_env env, bool value, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_boolean, u"GetBoolean", env, value ? 1 : 0, result);
}
Status NApiHost::GetGlobal(napi_env env, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_global, u"GetGlobal", env, result);
}
Status NApiHost::GetNull(napi_env env, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_null, u"GetNull", env, result);
}
Status NApiHost::GetUndefined(napi_env env, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_undefined, u"GetUndefined", env, result);
}
Status NApiHost::CreateInt32(napi_env env, int32_t value, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_int32, u"CreateInt32", env, value, result);
}
Status NApiHost::CreateUInt32(napi_env env, uint32_t value, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_uint32, u"CreateUInt32", env, value, result);
}
Status NApiHost::CreateInt64(napi_env env, int64_t value, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_int64, u"CreateInt64", env, value, result);
}
Status NApiHost::CreateDouble(napi_env env, double value, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_double, u"CreateDouble", env, value, result);
}
Status NApiHost::CreateString(napi_env env, const String& value, napi_value* result) {
    if (!slots.napi_create_string_utf16)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.CreateString");
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    // The string's own UTF-16 storage, without a copy; the empty string still needs a pointer.
    const char16_t* data = value.Data() ? value.Data() : u"";
    return static_cast<Status>(
        slots.napi_create_string_utf16(env, data, static_cast<size_t>(value.Length()), result));
}
Status NApiHost::GetValueInt32(napi_env env, napi_value value, int32_t* result) {
    QUIREN_NAPI_CALL_(napi_get_value_int32, u"GetValueInt32", env, value, result);
}
Status NApiHost::GetValueUInt32(napi_env env, napi_value value, uint32_t* result) {
    QUIREN_NAPI_CALL_(napi_get_value_uint32, u"GetValueUInt32", env, value, result);
}
Status NApiHost::GetValueInt64(napi_env env, napi_value value, int64_t* result) {
    QUIREN_NAPI_CALL_(napi_get_value_int64, u"GetValueInt64", env, value, result);
}
Status NApiHost::GetValueBool(napi_env env, napi_value value, bool* result) {
    if (!slots.napi_get_value_bool)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.GetValueBool");
    ByteBool out(result);
    return static_cast<Status>(slots.napi_get_value_bool(env, value, out.Ptr()));
}
Status NApiHost::GetValueDouble(napi_env env, napi_value value, double* result) {
    QUIREN_NAPI_CALL_(napi_get_value_double, u"GetValueDouble", env, value, result);
}
Status NApiHost::GetValueStringUtf16(napi_env env, napi_value value, char16_t* buf, size_t bufsize,
                                     size_t* result) {
    QUIREN_NAPI_CALL_(napi_get_value_string_utf16, u"GetValueStringUtf16", env, value, buf, bufsize, result);
}
Status NApiHost::GetValueExternal(napi_env env, napi_value value, void** result) {
    QUIREN_NAPI_CALL_(napi_get_value_external, u"GetValueExternal", env, value, result);
}
Status NApiHost::GetArrayLength(napi_env env, napi_value value, uint32_t* result) {
    QUIREN_NAPI_CALL_(napi_get_array_length, u"GetArrayLength", env, value, result);
}
Status NApiHost::GetBufferInfo(napi_env env, napi_value value, void** data, size_t* length) {
    QUIREN_NAPI_CALL_(napi_get_buffer_info, u"GetBufferInfo", env, value, data, length);
}
Status NApiHost::IsArray(napi_env env, napi_value value, bool* result) {
    QUIREN_NAPI_CALL_BOOL_(napi_is_array, u"IsArray", result, env, value);
}
Status NApiHost::IsBuffer(napi_env env, napi_value value, bool* result) {
    QUIREN_NAPI_CALL_BOOL_(napi_is_buffer, u"IsBuffer", result, env, value);
}
Status NApiHost::AddEnvCleanupHook(napi_env env, void (*fun)(void*), void* arg) {
    QUIREN_NAPI_CALL_(napi_add_env_cleanup_hook, u"AddEnvCleanupHook", env, fun, arg);
}
Status NApiHost::CreateObject(napi_env env, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_object, u"CreateObject", env, result);
}
Status NApiHost::CreateExternal(napi_env env, void* data, napi_finalize finalizeCb, void* finalizeHint,
                                napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_external, u"CreateExternal", env, data, finalizeCb, finalizeHint, result);
}
Status NApiHost::CreateArray(napi_env env, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_array, u"CreateArray", env, result);
}
Status NApiHost::CreateArrayWithLength(napi_env env, size_t length, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_array_with_length, u"CreateArrayWithLength", env, length, result);
}
Status NApiHost::CreateBufferCopy(napi_env env, std::span<const uint8_t> data, napi_value* result) {
    if (!slots.napi_create_buffer_copy)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.CreateBufferCopy");
    auto status =
        static_cast<Status>(slots.napi_create_buffer_copy(env, data.size(), data.data(), nullptr, result));
    if (status != Status::Ok)
        *result = nullptr;
    return status;
}
Status NApiHost::TypeOf(napi_env env, napi_value value, napi_valuetype* result) {
    QUIREN_NAPI_CALL_(napi_typeof, u"TypeOf", env, value, result);
}
Status NApiHost::CoerceToNumber(napi_env env, napi_value value, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_coerce_to_number, u"CoerceToNumber", env, value, result);
}
Status NApiHost::CoerceToObject(napi_env env, napi_value value, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_coerce_to_object, u"CoerceToObject", env, value, result);
}
Status NApiHost::StrictEquals(napi_env env, napi_value lhs, napi_value rhs, bool* result) {
    QUIREN_NAPI_CALL_BOOL_(napi_strict_equals, u"StrictEquals", result, env, lhs, rhs);
}
Status NApiHost::GetProperty(napi_env env, napi_value object, napi_value key, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_property, u"GetProperty", env, object, key, result);
}
Status NApiHost::HasProperty(napi_env env, napi_value object, napi_value key, bool* result) {
    QUIREN_NAPI_CALL_BOOL_(napi_has_property, u"HasProperty", result, env, object, key);
}
Status NApiHost::SetNamedProperty(napi_env env, napi_value object, const String& name, napi_value value) {
    if (!slots.napi_set_named_property)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.SetNamedProperty");
    Utf8Arg utf8(name);
    return static_cast<Status>(slots.napi_set_named_property(env, object, utf8.Ptr(), value));
}
Status NApiHost::GetNamedProperty(napi_env env, napi_value object, const String& name, napi_value* result) {
    if (!slots.napi_get_named_property)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.GetNamedProperty");
    Utf8Arg utf8(name);
    return static_cast<Status>(slots.napi_get_named_property(env, object, utf8.Ptr(), result));
}
Status NApiHost::HasNamedProperty(napi_env env, napi_value object, const String& name, bool* result) {
    if (!slots.napi_has_named_property)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.HasNamedProperty");
    Utf8Arg utf8(name);
    ByteBool out(result);
    return static_cast<Status>(slots.napi_has_named_property(env, object, utf8.Ptr(), out.Ptr()));
}
Status NApiHost::Freeze(napi_env env, napi_value object) {
    QUIREN_NAPI_CALL_(napi_object_freeze, u"Freeze", env, object);
}
Status NApiHost::Seal(napi_env env, napi_value object) {
    QUIREN_NAPI_CALL_(napi_object_seal, u"Seal", env, object);
}
Status NApiHost::DefineProperties(napi_env env, napi_value object, size_t count,
                                  const napi_property_descriptor* properties) {
    QUIREN_NAPI_CALL_(napi_define_properties, u"DefineProperties", env, object, count, properties);
}
Status NApiHost::GetElement(napi_env env, napi_value object, uint32_t index, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_element, u"GetElement", env, object, index, result);
}
Status NApiHost::SetElement(napi_env env, napi_value object, uint32_t index, napi_value value) {
    QUIREN_NAPI_CALL_(napi_set_element, u"SetElement", env, object, index, value);
}
Status NApiHost::DefineClass(napi_env env, const String& name, napi_callback constructor, void* data,
                             size_t count, const napi_property_descriptor* properties, napi_value* result) {
    if (!slots.napi_define_class)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.DefineClass");
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    // The UTF-8 byte count: for the ASCII class names it equals the character count, and a
    // non-ASCII name is not cut short.
    Utf8Arg utf8(name);
    return static_cast<Status>(slots.napi_define_class(env, utf8.Ptr(), utf8.Length(), constructor, data,
                                                       count, properties, result));
}
Status NApiHost::Wrap(napi_env env, napi_value object, void* nativeObject, napi_finalize finalizeCb,
                      void* finalizeHint, napi_ref* result) {
    QUIREN_NAPI_CALL_(napi_wrap, u"Wrap", env, object, nativeObject, finalizeCb, finalizeHint, result);
}
Status NApiHost::Unwrap(napi_env env, napi_value object, void** result) {
    QUIREN_NAPI_CALL_(napi_unwrap, u"Unwrap", env, object, result);
}
Status NApiHost::AddFinalizer(napi_env env, napi_value object, void* data, napi_finalize finalizeCb,
                              void* finalizeHint, napi_ref* result) {
    QUIREN_NAPI_CALL_(napi_add_finalizer, u"AddFinalizer", env, object, data, finalizeCb, finalizeHint,
                      result);
}
Status NApiHost::GetCallbackInfo(napi_env env, napi_callback_info info, size_t* argc, napi_value* argv,
                                 napi_value* thisArg, void** data) {
    QUIREN_NAPI_CALL_(napi_get_cb_info, u"GetCallbackInfo", env, info, argc, argv, thisArg, data);
}
Status NApiHost::GetNewTarget(napi_env env, napi_callback_info info, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_new_target, u"GetNewTarget", env, info, result);
}
Status NApiHost::NewInstance(napi_env env, napi_value constructor, size_t argc, const napi_value* argv,
                             napi_value* result) {
    QUIREN_NAPI_CALL_(napi_new_instance, u"NewInstance", env, constructor, argc, argv, result);
}
Status NApiHost::CallFunction(napi_env env, napi_value recv, napi_value func, size_t argc,
                              const napi_value* argv, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_call_function, u"CallFunction", env, recv, func, argc, argv, result);
}
Status NApiHost::CreateFunction(napi_env env, const String& name, napi_callback cb, void* data,
                                napi_value* result) {
    if (!slots.napi_create_function)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.CreateFunction");
    if (name.IsNull())
        throw ArgumentNullException(u"name");
    Utf8Arg utf8(name);
    return static_cast<Status>(slots.napi_create_function(env, utf8.Ptr(), utf8.Length(), cb, data, result));
}
Status NApiHost::ThrowError(napi_env env, const String& code, const String& message) {
    if (!slots.napi_throw_error)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.ThrowError");
    Utf8Arg utf8Code(code);
    Utf8Arg utf8Message(message);
    return static_cast<Status>(slots.napi_throw_error(env, utf8Code.Ptr(), utf8Message.Ptr()));
}
Status NApiHost::ThrowTypeError(napi_env env, const String& code, const String& message) {
    if (!slots.napi_throw_type_error)
        throw InvalidOperationException(u"Uninitialized Quiren.NodeJs.Runtime.NApiHost.ThrowTypeError");
    Utf8Arg utf8Code(code);
    Utf8Arg utf8Message(message);
    return static_cast<Status>(slots.napi_throw_type_error(env, utf8Code.Ptr(), utf8Message.Ptr()));
}
Status NApiHost::GetLastErrorInfo(napi_env env, const napi_extended_error_info** result) {
    QUIREN_NAPI_CALL_(napi_get_last_error_info, u"GetLastErrorInfo", env, result);
}
Status NApiHost::GetAndClearLastException(napi_env env, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_and_clear_last_exception, u"GetAndClearLastException", env, result);
}
Status NApiHost::IsExceptionPending(napi_env env, bool* result) {
    QUIREN_NAPI_CALL_BOOL_(napi_is_exception_pending, u"IsExceptionPending", result, env);
}
Status NApiHost::CreateTypeError(napi_env env, napi_value code, napi_value message, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_type_error, u"CreateTypeError", env, code, message, result);
}
Status NApiHost::CreateError(napi_env env, napi_value code, napi_value message, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_create_error, u"CreateError", env, code, message, result);
}
Status NApiHost::Throw(napi_env env, napi_value error) {
    QUIREN_NAPI_CALL_(napi_throw, u"Throw", env, error);
}
Status NApiHost::CreateReference(napi_env env, napi_value value, uint32_t initialRefcount, napi_ref* result) {
    QUIREN_NAPI_CALL_(napi_create_reference, u"CreateReference", env, value, initialRefcount, result);
}
Status NApiHost::DeleteReference(napi_env env, napi_ref ref) {
    QUIREN_NAPI_CALL_(napi_delete_reference, u"DeleteReference", env, ref);
}
Status NApiHost::GetReferenceValue(napi_env env, napi_ref ref, napi_value* result) {
    QUIREN_NAPI_CALL_(napi_get_reference_value, u"GetReferenceValue", env, ref, result);
}
Status NApiHost::OpenEscapableScope(napi_env env, napi_escapable_handle_scope* result) {
    QUIREN_NAPI_CALL_(napi_open_escapable_handle_scope, u"OpenEscapableScope", env, result);
}
Status NApiHost::CloseEscapableScope(napi_env env, napi_escapable_handle_scope scope) {
    QUIREN_NAPI_CALL_(napi_close_escapable_handle_scope, u"CloseEscapableScope", env, scope);
}
Status NApiHost::EscapeHandle(napi_env env, napi_escapable_handle_scope scope, napi_value escapee,
                              napi_value* result) {
    QUIREN_NAPI_CALL_(napi_escape_handle, u"EscapeHandle", env, scope, escapee, result);
}

String ExtendedErrorInfoExt::GetErrorMessageString(const napi_extended_error_info* info) {
    if (!info || !info->error_message)
        return String::Empty();
    return String::FromUtf8(info->error_message);
}

}  // namespace Quiren::NodeJs::Runtime
