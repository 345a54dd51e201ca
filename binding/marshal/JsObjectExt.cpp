#include "binding/marshal/JsObjectExt.h"

#include "binding/host/JsEnv.h"

namespace Quiren::NodeJs {

JsObject JsObjectExt::GetOrCreateNamespace(JsObject root, const String& name) {
    JsObject current = root;
    std::u16string_view rest = name.View();
    while (true) {
        size_t dot = rest.find(u'.');
        String part(rest.substr(0, dot));
        current = current.Has(part) ? current.Get(part).ToObject() : NewSubObject(current, part);
        if (dot == std::u16string_view::npos)
            return current;
        rest = rest.substr(dot + 1);
    }
}

JsObject JsObjectExt::NewSubObject(JsObject parent, const String& name) {
    JsObject child = JsEnv::NewObject();
    parent.Set(name, child);
    return child;
}

}  // namespace Quiren::NodeJs
