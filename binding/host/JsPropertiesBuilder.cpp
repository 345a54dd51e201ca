#include "binding/host/JsPropertiesBuilder.h"

#include "base/core/Exceptions.h"
#include "binding/host/GCHandleExt.h"
#include "binding/host/JsEnv.h"
#include "binding/host/JsNativeCallbacks.h"
#include "binding/host/NApiHost.h"

namespace Quiren::NodeJs {

using Runtime::NApiHost;
using Runtime::StatusExt;

namespace {

// Node-API's attribute bits; the builder never sets configurable.
constexpr int kWritable = napi_writable;
constexpr int kEnumerable = napi_enumerable;
constexpr int kStatic = napi_static;

void RequireName(const String& name) {
    if (name.IsEmpty())
        throw ArgumentException(u"Value cannot be null or empty.", u"name");
}

void RequireDelegate(const Ref<JsMemberDelegate>& delegate, const char16_t* paramName) {
    if (!delegate)
        throw ArgumentNullException(String(std::u16string_view(paramName)));
}

}  // namespace

JsPropertiesBuilder::JsPropertiesBuilder(napi_env env, std::optional<std::type_index> type, String className,
                                         Ref<Constructor> constructor)
    : className_(std::move(className)),
      type_(type),
      constructor_(std::move(constructor)),
      handles_(MakeRef<JsHandleList>()),
      env_(env) {}

JsPropertiesBuilder& JsPropertiesBuilder::Add(const String& name, Ref<JsMemberDelegate> method,
                                              Ref<JsMemberDelegate> getter, Ref<JsMemberDelegate> setter,
                                              JsValue value, int attributes) {
    PropertyDescriptor member;
    member.Name = JsEnv::NewValue(name);
    member.Method = std::move(method);
    member.Getter = std::move(getter);
    member.Setter = std::move(setter);
    member.Value = value;
    member.Attributes = static_cast<napi_property_attributes>(attributes);
    members_.push_back(std::move(member));
    return *this;
}

JsPropertiesBuilder& JsPropertiesBuilder::AddMethod(const String& name, Ref<JsMemberDelegate> method) {
    RequireName(name);
    RequireDelegate(method, u"method");
    return Add(name, std::move(method), nullptr, nullptr, JsValue(), kWritable);
}

JsPropertiesBuilder& JsPropertiesBuilder::AddStaticMethod(const String& name, Ref<JsMemberDelegate> method) {
    RequireName(name);
    RequireDelegate(method, u"method");
    return Add(name, std::move(method), nullptr, nullptr, JsValue(), kStatic | kWritable);
}

JsPropertiesBuilder& JsPropertiesBuilder::AddProperty(const String& name, Ref<JsMemberDelegate> getter,
                                                      Ref<JsMemberDelegate> setter) {
    RequireName(name);
    RequireDelegate(getter, u"getter");
    RequireDelegate(setter, u"setter");
    return Add(name, nullptr, std::move(getter), std::move(setter), JsValue(), kEnumerable);
}

JsPropertiesBuilder& JsPropertiesBuilder::AddStaticProperty(const String& name, Ref<JsMemberDelegate> getter,
                                                            Ref<JsMemberDelegate> setter) {
    RequireName(name);
    RequireDelegate(getter, u"getter");
    RequireDelegate(setter, u"setter");
    return Add(name, nullptr, std::move(getter), std::move(setter), JsValue(),
               kStatic | kEnumerable | kWritable);
}

JsPropertiesBuilder& JsPropertiesBuilder::AddIterator(Ref<JsMemberDelegate> iter) {
    RequireDelegate(iter, u"iter");
    PropertyDescriptor member;
    member.Name = JsValue::SymbolIterator();
    member.Method = std::move(iter);
    member.Attributes = static_cast<napi_property_attributes>(kWritable);
    members_.push_back(std::move(member));
    return *this;
}

JsPropertiesBuilder& JsPropertiesBuilder::AddConst(const String& name, std::function<JsValue()> factory) {
    return Add(name, nullptr, MakeRef<StaticGetter>(std::move(factory)), nullptr, JsValue(),
               kStatic | kEnumerable);
}

JsPropertiesBuilder& JsPropertiesBuilder::AddConst(const String& name, Ref<JsMemberDelegate> getter) {
    RequireName(name);
    RequireDelegate(getter, u"getter");
    return Add(name, nullptr, std::move(getter), nullptr, JsValue(), kStatic | kEnumerable);
}

JsPropertiesBuilder& JsPropertiesBuilder::AddConst(const String& name, char16_t value) {
    return Add(name, nullptr, nullptr, nullptr, JsEnv::NewValue(String(value, 1)), kStatic | kEnumerable);
}

JsPropertiesBuilder& JsPropertiesBuilder::AddConst(const String& name, const String& value) {
    return Add(name, nullptr, nullptr, nullptr, JsEnv::NewValue(value), kStatic | kEnumerable);
}

void* JsPropertiesBuilder::PinAndTrack(Ref<Object> value) {
    intptr_t token = GCHandleExt::Pin(std::move(value));
    try {
        handles_->Tokens.push_back(token);
    } catch (...) {
        GCHandleExt::Free(token);
        throw;
    }
    return reinterpret_cast<void*>(token);
}

napi_property_descriptor JsPropertiesBuilder::ToPropertyDescriptor(const PropertyDescriptor& member) {
    napi_property_descriptor d{};
    d.utf8name = nullptr;
    d.name = member.Name.Raw();
    d.attributes = member.Attributes;
    if (member.Method) {
        d.method = &JsNativeCallbacks::MethodCallback;
        d.data = PinAndTrack(member.Method);
    } else if (member.Getter && !member.Setter) {
        d.getter = &JsNativeCallbacks::GetterCallback;
        d.data = PinAndTrack(member.Getter);
    } else if (member.Getter && member.Setter) {
        d.getter = &JsNativeCallbacks::GetterCallback;
        d.setter = &JsNativeCallbacks::SetterCallback;
        d.data = PinAndTrack(MakeRef<FullProperty>(member.Setter, member.Getter));
    } else if (!member.Value.IsMissing()) {
        d.value = member.Value.Raw();
    } else {
        throw NotSupportedException(u"Unknown property kind");
    }
    return d;
}

std::vector<napi_property_descriptor> JsPropertiesBuilder::Descriptors() {
    std::vector<napi_property_descriptor> descriptors;
    descriptors.reserve(members_.size());
    for (const PropertyDescriptor& member : members_)
        descriptors.push_back(ToPropertyDescriptor(member));
    return descriptors;
}

void JsPropertiesBuilder::AttachHandleList(JsValue target) {
    intptr_t token = GCHandleExt::Pin(handles_);
    auto status = NApiHost::AddFinalizer(env_, target.Raw(), reinterpret_cast<void*>(token),
                                         &JsNativeCallbacks::TypeFinalizerCallback, nullptr, nullptr);
    if (status != Runtime::Status::Ok)
        GCHandleExt::Free(token);
    StatusExt::ThrowIfFailed(status);
    handlesAttached_ = true;
}

JsValue JsPropertiesBuilder::Build() {
    try {
        return IsStaticClass() ? BuildObjectWithProperties() : BuildClass();
    } catch (...) {
        // Until the handle list is attached nothing else frees the handles made for the members.
        if (!handlesAttached_) {
            for (intptr_t token : handles_->Tokens)
                GCHandleExt::Free(token);
            handles_->Tokens.clear();
        }
        throw;
    }
}

JsValue JsPropertiesBuilder::BuildClass() {
    if (!type_)
        throw ArgumentNullException(u"type");
    void* data = constructor_ ? PinAndTrack(constructor_) : nullptr;
    std::vector<napi_property_descriptor> descriptors = Descriptors();
    // The host would give prototype members a receiver check that throws for a foreign `this`;
    // they are defined on the prototype afterwards instead, so such a call reaches the callback
    // (which answers undefined).
    std::vector<napi_property_descriptor> statics;
    std::vector<napi_property_descriptor> instance;
    for (const napi_property_descriptor& d : descriptors)
        ((d.attributes & kStatic) ? statics : instance).push_back(d);
    napi_value constructor = nullptr;
    StatusExt::ThrowIfFailed(
        NApiHost::DefineClass(env_, className_, &JsNativeCallbacks::NativeConstructorCallback, data,
                              statics.size(), statics.empty() ? nullptr : statics.data(), &constructor));
    AttachHandleList(JsValue(constructor));
    if (!instance.empty()) {
        JsValue prototype = JsValue(constructor).GetProperty(u"prototype");
        StatusExt::ThrowIfFailed(
            NApiHost::DefineProperties(env_, prototype.Raw(), instance.size(), instance.data()));
    }
    JsValue(constructor).Seal();
    JsEnv::RegisterCtor(*type_, JsValue(constructor));
    return JsFunction(constructor);
}

JsValue JsPropertiesBuilder::BuildObjectWithProperties() {
    JsObject object = JsEnv::NewObject();
    std::vector<napi_property_descriptor> descriptors = Descriptors();
    StatusExt::ThrowIfFailed(NApiHost::DefineProperties(env_, object.Raw(), descriptors.size(),
                                                        descriptors.empty() ? nullptr : descriptors.data()));
    AttachHandleList(object);
    object.Seal();
    return object;
}

}  // namespace Quiren::NodeJs
