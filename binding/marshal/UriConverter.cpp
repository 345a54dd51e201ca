#include "binding/marshal/UriConverter.h"

#include <optional>

#include "base/util/UriUtil.h"
#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

bool UriConverter::TryConvertFrom(JsValue value, std::any& result) {
    result.reset();
    JsValue candidate = value;
    JsValueType type = value.GetJsType();
    if (type == JsValueType::Object) {
        if (!value.AsObject().TryGet(u"href", JsValueType::String, candidate))
            return false;
    } else if (type != JsValueType::String) {
        return false;
    }
    std::optional<String> absolute = UriUtil::TryNativeEscape(candidate.AsString().GetValue());
    if (!absolute)
        return false;
    // Split at the fragment mark ourselves: the one-argument URI form trims quotes off the
    // fragment, which would change the URI.
    int32_t hash = absolute->IndexOf(u'#');
    result = hash < 0 ? URI::Create(*absolute, String::Empty())
                      : URI::Create(absolute->Substring(0, hash), absolute->Substring(hash + 1));
    return true;
}

JsValue UriConverter::ConvertTo(const Ref<URI>& value) {
    JsValue args[] = {JsEnv::NewValue(UriUtil::HrefToUri(value->FullUri()))};
    return JsEnv::NewGlobalTypeInstance(u"URL", args);
}

}  // namespace Quiren::NodeJs
