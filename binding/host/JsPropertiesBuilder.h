// Builds what JavaScript sees of a library class: a class with a native constructor, prototype
// methods and accessors, static members and constants, an iterator; or, with no name and no
// constructor, a plain sealed object of static members. Each member becomes a Node-API property
// descriptor whose callback is a shared native callback and whose data is a strong handle to the
// member's delegate; the handles are kept in one list that the class (or object) frees when it is
// collected. A builder is filled and built within one native call, once.
#pragma once

#include <node_api.h>

#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "base/core/Object.h"
#include "binding/host/JsValue.h"

namespace Quiren::NodeJs {

using JsArguments = std::vector<JsValue>;

// The member delegates; the native callbacks tell the kinds apart by `kind`.
class JsMemberDelegate : public Object {
public:
    enum class Kind : uint8_t {
        Constructor,
        Method,
        VoidMethod,
        StaticMethod,
        VoidStaticMethod,
        Getter,
        Setter,
        StaticGetter,
        StaticSetter,
        FullProperty,
    };
    [[nodiscard]] Kind MemberKind() const noexcept { return kind_; }
    [[nodiscard]] bool IsMethodKind() const noexcept {
        return kind_ == Kind::Method || kind_ == Kind::VoidMethod || kind_ == Kind::StaticMethod ||
               kind_ == Kind::VoidStaticMethod;
    }

protected:
    explicit JsMemberDelegate(Kind kind) noexcept : kind_(kind) {}

private:
    Kind kind_;
};

// The tokens of the strong handles made for one class or static object.
class JsHandleList : public Object {
public:
    std::vector<intptr_t> Tokens;
};

class JsPropertiesBuilder {
public:
    template <JsMemberDelegate::Kind K, typename Signature>
    class Delegate : public JsMemberDelegate {
    public:
        using Function = std::function<Signature>;
        explicit Delegate(Function function) : JsMemberDelegate(K), function_(std::move(function)) {}
        template <typename... Args>
        auto operator()(Args&&... args) const {
            return function_(std::forward<Args>(args)...);
        }

    private:
        Function function_;
    };
    // A new library object, or null when the arguments were refused (a TypeError is then pending).
    using Constructor = Delegate<JsMemberDelegate::Kind::Constructor, Ref<Object>(const JsArguments&)>;
    using Method = Delegate<JsMemberDelegate::Kind::Method, JsValue(Object& self, const JsArguments&)>;
    using VoidMethod = Delegate<JsMemberDelegate::Kind::VoidMethod, void(Object& self, const JsArguments&)>;
    using StaticMethod = Delegate<JsMemberDelegate::Kind::StaticMethod, JsValue(const JsArguments&)>;
    using VoidStaticMethod = Delegate<JsMemberDelegate::Kind::VoidStaticMethod, void(const JsArguments&)>;
    using Getter = Delegate<JsMemberDelegate::Kind::Getter, JsValue(Object& self)>;
    using Setter = Delegate<JsMemberDelegate::Kind::Setter, void(Object& self, JsValue value)>;
    using StaticGetter = Delegate<JsMemberDelegate::Kind::StaticGetter, JsValue()>;
    using StaticSetter = Delegate<JsMemberDelegate::Kind::StaticSetter, void(JsValue value)>;

    // The callback data of a property with both accessors.
    class FullProperty : public JsMemberDelegate {
    public:
        FullProperty(Ref<JsMemberDelegate> setter, Ref<JsMemberDelegate> getter)
            : JsMemberDelegate(Kind::FullProperty),
              SetterDelegate(std::move(setter)),
              GetterDelegate(std::move(getter)) {}
        Ref<JsMemberDelegate> SetterDelegate;
        Ref<JsMemberDelegate> GetterDelegate;
    };

    struct PropertyDescriptor {
        JsValue Name;
        Ref<JsMemberDelegate> Method;
        Ref<JsMemberDelegate> Getter;
        Ref<JsMemberDelegate> Setter;
        JsValue Value;
        napi_property_attributes Attributes = napi_default;
    };

    // Made through JsEnv::NewClass / NewStaticClass.
    JsPropertiesBuilder(napi_env env, std::optional<std::type_index> type, String className,
                        Ref<Constructor> constructor);

    // Null or empty name: argument error "name"; null delegate: argument-null "method".
    JsPropertiesBuilder& AddMethod(const String& name, Ref<JsMemberDelegate> method);
    JsPropertiesBuilder& AddStaticMethod(const String& name, Ref<JsMemberDelegate> method);
    // Both accessors are required ("getter", "setter"); a read-only property has a refusing setter.
    JsPropertiesBuilder& AddProperty(const String& name, Ref<JsMemberDelegate> getter,
                                     Ref<JsMemberDelegate> setter);
    JsPropertiesBuilder& AddStaticProperty(const String& name, Ref<JsMemberDelegate> getter,
                                           Ref<JsMemberDelegate> setter);
    // Under Symbol.iterator on the prototype; null refused naming "iter".
    JsPropertiesBuilder& AddIterator(Ref<JsMemberDelegate> iter);
    // Read-only enumerable statics: a factory called on every read, a one-character string, a string.
    JsPropertiesBuilder& AddConst(const String& name, std::function<JsValue()> factory);
    JsPropertiesBuilder& AddConst(const String& name, char16_t value);
    JsPropertiesBuilder& AddConst(const String& name, const String& value);
    // A read-only enumerable static with a getter only, whose delegate the caller keeps for reuse.
    JsPropertiesBuilder& AddConst(const String& name, Ref<JsMemberDelegate> getter);

    [[nodiscard]] bool IsStaticClass() const noexcept { return !constructor_ && className_.IsEmpty(); }
    // The sealed constructor (registered for the type) or the sealed static object.
    JsValue Build();

private:
    JsPropertiesBuilder& Add(const String& name, Ref<JsMemberDelegate> method, Ref<JsMemberDelegate> getter,
                             Ref<JsMemberDelegate> setter, JsValue value, int attributes);
    napi_property_descriptor ToPropertyDescriptor(const PropertyDescriptor& member);
    void* PinAndTrack(Ref<Object> value);
    std::vector<napi_property_descriptor> Descriptors();
    void AttachHandleList(JsValue target);
    JsValue BuildClass();
    JsValue BuildObjectWithProperties();

    String className_;
    std::optional<std::type_index> type_;
    Ref<Constructor> constructor_;
    std::vector<PropertyDescriptor> members_;
    Ref<JsHandleList> handles_;
    napi_env env_ = nullptr;
    bool handlesAttached_ = false;
};

}  // namespace Quiren::NodeJs
