// The nested namespace objects under `exports`: one plain object per part of a dotted name,
// created on demand and shared by every type of that namespace.
#pragma once

#include "base/core/String.h"
#include "binding/host/JsValue.h"

namespace Quiren::NodeJs {

class JsObjectExt {
public:
    // Walks (creating what is missing) the objects named by the dot-separated parts of `name`
    // below `root` and returns the innermost. An empty part names a property too.
    static JsObject GetOrCreateNamespace(JsObject root, const String& name);
    // A new empty object stored on `parent` under `name`.
    static JsObject NewSubObject(JsObject parent, const String& name);
};

}  // namespace Quiren::NodeJs
