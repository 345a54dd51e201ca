#include "binding/host/JsEnv.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "base/core/Exceptions.h"
#include "binding/host/GCHandleExt.h"
#include "binding/host/JsNativeCallbacks.h"
#include "binding/host/JsReference.h"
#include "binding/host/NApiHost.h"

namespace Quiren::NodeJs {

using Runtime::NApiHost;
using Runtime::StatusExt;

namespace {

// The first delegate id of a thread; every id stays far inside the range a JavaScript number
// holds exactly.
constexpr int64_t kFirstDelegateId = 1;

thread_local napi_env moduleEnv = nullptr;
thread_local bool moduleEnvExited = false;
thread_local int64_t nextDelegateId = kFirstDelegateId;
// The object TryConstruct is wrapping, handed to the constructor callback it calls on this thread.
// The marker it passes is one external per environment that points here, made once: an external
// per wrapper (a weak handle, and a queued finalizer when it owns a handle) cost more than the
// rest of the wrapping.
thread_local const Ref<Object>* constructing = nullptr;
thread_local napi_ref constructMarker = nullptr;
thread_local napi_env constructMarkerEnv = nullptr;

struct Registries {
    std::mutex mutex;
    std::unordered_map<std::type_index, std::unique_ptr<JsReference>> constructors;
    std::unordered_map<std::type_index, std::shared_ptr<const JsEnv::DelegateInfo>> delegates;
};

// Never destroyed: the references in it belong to an environment that may already be gone when
// static destructors run.
Registries& GetRegistries() {
    static auto* registries = new Registries();
    return *registries;
}

[[noreturn]] void ThrowDuplicateKey() {
    throw ArgumentException(u"An item with the same key has already been added.");
}

std::shared_ptr<const JsEnv::DelegateInfo> FindDelegate(std::type_index type) {
    Registries& registries = GetRegistries();
    std::lock_guard lock(registries.mutex);
    auto it = registries.delegates.find(type);
    return it == registries.delegates.end() ? nullptr : it->second;
}

// One host call that creates a value, checked, as a typed handle.
template <typename Handle, typename Call>
Handle Make(Call&& call) {
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(call(&result));
    return Handle(result);
}

napi_value ConstructMarker() {
    napi_value marker = nullptr;
    if (constructMarker && constructMarkerEnv == moduleEnv &&
        NApiHost::GetReferenceValue(moduleEnv, constructMarker, &marker) == Runtime::Status::Ok && marker)
        return marker;
    StatusExt::ThrowIfFailed(NApiHost::CreateExternal(moduleEnv, &constructing, nullptr, nullptr, &marker));
    napi_ref reference = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::CreateReference(moduleEnv, marker, 1, &reference));
    constructMarker = reference;
    constructMarkerEnv = moduleEnv;
    return marker;
}

}  // namespace

napi_env JsEnv::ModuleEnv() noexcept {
    return moduleEnv;
}

void JsEnv::SetModuleEnv(napi_env env) {
    if (moduleEnv != nullptr)
        throw InvalidOperationException(u"JsEnv should be initialized only once!");
    moduleEnv = env;
    nextDelegateId = kFirstDelegateId;
}

bool JsEnv::ModuleEnvExited() noexcept {
    return moduleEnvExited;
}
void JsEnv::SetModuleEnvExited(bool exited) noexcept {
    moduleEnvExited = exited;
}

void JsEnv::ResetThreadForTesting() noexcept {
    moduleEnv = nullptr;
    constructMarker = nullptr;
    constructMarkerEnv = nullptr;
    moduleEnvExited = false;
    nextDelegateId = kFirstDelegateId;
}

JsObject JsEnv::GetGlobal() {
    return Make<JsObject>([&](napi_value* result) { return NApiHost::GetGlobal(moduleEnv, result); });
}

JsValue JsEnv::GetUndefined() {
    return Make<JsValue>([&](napi_value* result) { return NApiHost::GetUndefined(moduleEnv, result); });
}

JsValue JsEnv::GetNull() {
    return Make<JsValue>([&](napi_value* result) { return NApiHost::GetNull(moduleEnv, result); });
}

JsBool JsEnv::NewValue(bool value) {
    return value ? JsBool::True() : JsBool::False();
}

JsNumber JsEnv::NewValue(int32_t value) {
    return Make<JsNumber>(
        [&](napi_value* result) { return NApiHost::CreateInt32(moduleEnv, value, result); });
}

JsNumber JsEnv::NewValue(uint32_t value) {
    return Make<JsNumber>(
        [&](napi_value* result) { return NApiHost::CreateUInt32(moduleEnv, value, result); });
}

JsNumber JsEnv::NewValue(int64_t value) {
    return Make<JsNumber>(
        [&](napi_value* result) { return NApiHost::CreateInt64(moduleEnv, value, result); });
}

JsNumber JsEnv::NewValue(uint64_t value) {
    return NewValue(static_cast<double>(value));
}

JsNumber JsEnv::NewValue(double value) {
    return Make<JsNumber>(
        [&](napi_value* result) { return NApiHost::CreateDouble(moduleEnv, value, result); });
}

JsString JsEnv::NewValue(const String& value) {
    return Make<JsString>(
        [&](napi_value* result) { return NApiHost::CreateString(moduleEnv, value, result); });
}

JsObject JsEnv::NewObject() {
    return Make<JsObject>([&](napi_value* result) { return NApiHost::CreateObject(moduleEnv, result); });
}

JsArray JsEnv::NewArray() {
    return Make<JsArray>([&](napi_value* result) { return NApiHost::CreateArray(moduleEnv, result); });
}

JsArray JsEnv::NewArray(int32_t length) {
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(
        NApiHost::CreateArrayWithLength(moduleEnv, static_cast<size_t>(length), &result));
    return JsArray(result);
}

JsBuffer JsEnv::NewBuffer(std::span<const uint8_t> data) {
    if (data.data() == nullptr && data.empty())
        throw ArgumentNullException(u"NewBuffer: data");
    if (data.empty())
        throw ArgumentException(u"NewBuffer: buffer cannot be empty.");
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::CreateBufferCopy(moduleEnv, data, &result));
    return JsBuffer(result);
}

JsBuffer JsEnv::NewBuffer(const Array<uint8_t>& data) {
    if (data.IsNull())
        throw ArgumentNullException(u"NewBuffer: data");
    if (data.Length() == 0)
        throw ArgumentException(u"NewBuffer: buffer cannot be empty.");
    return NewBuffer(std::span<const uint8_t>(data.Data(), static_cast<size_t>(data.Length())));
}

JsExternal JsEnv::NewExternal(Ref<Object> value) {
    intptr_t token = GCHandleExt::Pin(std::move(value));
    napi_value result = nullptr;
    auto status = NApiHost::CreateExternal(moduleEnv, reinterpret_cast<void*>(token),
                                           &JsNativeCallbacks::GCHandleFinalizerCallback, nullptr, &result);
    if (status != Runtime::Status::Ok)
        GCHandleExt::Free(token);
    StatusExt::ThrowIfFailed(status);
    return JsExternal(result);
}

JsFunction JsEnv::NewFunction(JsFunctionDelegate::Callback callback) {
    intptr_t token = GCHandleExt::Pin(MakeRef<JsFunctionDelegate>(std::move(callback)));
    napi_value result = nullptr;
    auto status = NApiHost::CreateFunction(moduleEnv, String::Empty(), &JsNativeCallbacks::FunctionCallback,
                                           reinterpret_cast<void*>(token), &result);
    if (status != Runtime::Status::Ok)
        GCHandleExt::Free(token);
    StatusExt::ThrowIfFailed(status);
    AddGCHandleFinalizer(JsValue(result), token, 1);
    return JsFunction(result);
}

void JsEnv::AddGCHandleFinalizer(JsValue value, intptr_t handle, intptr_t hint) {
    auto status = NApiHost::AddFinalizer(moduleEnv, value.Raw(), reinterpret_cast<void*>(handle),
                                         &JsNativeCallbacks::GCHandleFinalizerCallback,
                                         reinterpret_cast<void*>(hint), nullptr);
    // Without its finalizer the handle would never be freed; free it now rather than leak it.
    if (status != Runtime::Status::Ok)
        GCHandleExt::Free(handle);
    StatusExt::ThrowIfFailed(status);
}

JsValue JsEnv::NewGlobalTypeInstance(const String& name, std::span<const JsValue> args) {
    JsValue constructor = GetGlobal().Get(name);
    if (constructor.GetJsType() != JsValueType::Function)
        return GetUndefined();
    std::vector<napi_value> raw;
    raw.reserve(args.size());
    for (const JsValue& arg : args)
        raw.push_back(arg.Raw());
    napi_value result = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::NewInstance(moduleEnv, constructor.Raw(), raw.size(),
                                                   raw.empty() ? nullptr : raw.data(), &result));
    return JsValue(result);
}

JsPropertiesBuilder JsEnv::NewStaticClass() {
    return JsPropertiesBuilder(moduleEnv, std::nullopt, String(), nullptr);
}

void JsEnv::RegisterCtor(std::type_index type, JsValue constructor) {
    if (constructor.IsMissing() || constructor.GetJsType() != JsValueType::Function)
        throw ArgumentException(u"Type constructor should be a function!");
    Registries& registries = GetRegistries();
    std::lock_guard lock(registries.mutex);
    if (registries.constructors.contains(type))
        ThrowDuplicateKey();
    registries.constructors.emplace(type, std::make_unique<JsReference>(constructor));
}

bool JsEnv::TryGetCtor(std::type_index type, JsFunction& constructor) {
    constructor = JsFunction();
    napi_ref raw = nullptr;
    {
        Registries& registries = GetRegistries();
        std::lock_guard lock(registries.mutex);
        auto it = registries.constructors.find(type);
        if (it == registries.constructors.end())
            return false;
        raw = it->second->Raw();
    }
    napi_value value = nullptr;
    StatusExt::ThrowIfFailed(NApiHost::GetReferenceValue(moduleEnv, raw, &value));
    constructor = JsFunction(value);
    return true;
}

bool JsEnv::TryConstruct(std::type_index type, const Ref<Object>& value, JsValue& result) {
    if (!value)
        throw ArgumentNullException(u"value");
    result = GetUndefined();
    JsFunction constructor;
    if (!TryGetCtor(type, constructor))
        return false;
    JsEscapableScope scope;
    napi_value argv[] = {ConstructMarker()};
    napi_value instance = nullptr;
    const Ref<Object>* outer = constructing;
    constructing = &value;
    Runtime::Status status = NApiHost::NewInstance(moduleEnv, constructor.Raw(), 1, argv, &instance);
    constructing = outer;
    StatusExt::ThrowIfFailed(status);
    result = scope.Escape(JsValue(instance));
    scope.Dispose();
    return true;
}

bool JsEnv::TryTakeConstructed(JsValue arg, Ref<Object>& value) {
    void* data = nullptr;
    if (!constructing || arg.GetJsType() != JsValueType::External ||
        NApiHost::GetValueExternal(moduleEnv, arg.Raw(), &data) != Runtime::Status::Ok ||
        data != &constructing)
        return false;
    value = *constructing;
    constructing = nullptr;
    return true;
}

void JsEnv::RegisterDelegate(std::type_index type, decltype(DelegateInfo::Resolver) resolver,
                             decltype(DelegateInfo::Maker) maker) {
    Registries& registries = GetRegistries();
    std::lock_guard lock(registries.mutex);
    if (registries.delegates.contains(type))
        ThrowDuplicateKey();
    auto info = std::make_shared<DelegateInfo>();
    info->Id = nextDelegateId;
    info->Resolver = std::move(resolver);
    info->Maker = std::move(maker);
    registries.delegates.emplace(type, std::move(info));
    ++nextDelegateId;
}

bool JsEnv::TryConstructJsFunctionFromDelegate(std::type_index type, const Ref<Object>& value,
                                               JsFunction& function) {
    if (!value)
        throw ArgumentNullException(u"value");
    function = JsFunction();
    std::shared_ptr<const DelegateInfo> info = FindDelegate(type);
    if (!info)
        return false;
    Ref<Object> delegate = value;
    JsFunction made =
        NewFunction([info, delegate](const JsArguments& args) { return info->Resolver(*delegate, args); });
    intptr_t token = GCHandleExt::Pin(delegate, GCHandleKind::Delegate);
    try {
        made.SetProperty(u"__zel_delegate_id__", NewValue(info->Id));
        made.SetProperty(u"__zel_delegate_ptr__", NewValue(static_cast<int64_t>(token)));
    } catch (...) {
        GCHandleExt::Free(token);
        throw;
    }
    AddGCHandleFinalizer(made, token, 3);
    function = made;
    return true;
}

bool JsEnv::TryGetDelegate(std::type_index type, JsValue value, Ref<Object>& result) {
    result = nullptr;
    std::shared_ptr<const DelegateInfo> info = FindDelegate(type);
    if (!info)
        return false;
    if (value.HasProperty(u"__zel_delegate_id__") && value.HasProperty(u"__zel_delegate_ptr__")) {
        int64_t id = value.GetProperty(u"__zel_delegate_id__").AsNumber().GetInt64();
        if (id != info->Id)
            return false;
        int64_t token = value.GetProperty(u"__zel_delegate_ptr__").AsNumber().GetInt64();
        // Only one of our live delegate handles is accepted; any other number names nothing.
        result = GCHandleExt::PinnedAsObject(static_cast<intptr_t>(token), GCHandleKind::Delegate);
        return static_cast<bool>(result);
    }
    result = info->Maker(value);
    return static_cast<bool>(result);
}

}  // namespace Quiren::NodeJs
