// The converter interface of the marshalling core, and `JsTypeConverter<T>`, the base of every
// converter for one library type. Library values travel boxed in std::any; a converter for a
// reference type `Ref<T>` also takes a value boxed as `Ref<Object>` when it is a T.
#pragma once

#include <any>

#include "base/core/Object.h"
#include "binding/host/JsValue.h"

namespace Quiren::NodeJs {

class IJsValueConverter {
public:
    virtual ~IJsValueConverter() = default;
    // True, with the boxed library value, when the JavaScript value can be read.
    virtual bool TryConvertFrom(JsValue value, std::any& result) = 0;
    // True, with the JavaScript value, when the boxed library value is of the converter's type.
    virtual bool TryConvertTo(const std::any& value, JsValue& result) = 0;
};

template <typename T>
struct IsRef : std::false_type {};
template <typename U>
struct IsRef<Ref<U>> : std::true_type {
    using Element = U;
};

template <typename T>
class JsTypeConverter : public IJsValueConverter {
public:
    using ValueType = T;
    // Called only with a value of the converter's type; a null reference never reaches it.
    virtual JsValue ConvertTo(const T& value) = 0;

    bool TryConvertTo(const std::any& value, JsValue& result) override {
        result = JsValue();
        if (const T* typed = std::any_cast<T>(&value)) {
            if constexpr (IsRef<T>::value) {
                if (!*typed)
                    return false;
            }
            result = ConvertTo(*typed);
            return true;
        }
        if constexpr (IsRef<T>::value) {
            if (const Ref<Object>* object = std::any_cast<Ref<Object>>(&value)) {
                T typed = DynamicCast<typename IsRef<T>::Element>(*object);
                if (!typed)
                    return false;
                result = ConvertTo(typed);
                return true;
            }
        }
        return false;
    }
};

}  // namespace Quiren::NodeJs
