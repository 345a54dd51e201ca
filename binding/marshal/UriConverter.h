// URIs across the boundary: a string, or an object whose "href" is a string (a WHATWG URL), comes
// in when it parses as an absolute URI and is kept in its escaped absolute form; a new URL goes out.
// A relative reference or a text that does not parse does not convert.
#pragma once

#include "base/util/URI.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class UriConverter : public JsTypeConverter<Ref<URI>> {
public:
    bool TryConvertFrom(JsValue value, std::any& result) override;
    // The URL of the URI's absolute form (a Windows or UNC path becomes a file URL). A text the
    // host's URL constructor refuses raises its JavaScript error.
    JsValue ConvertTo(const Ref<URI>& value) override;
};

}  // namespace Quiren::NodeJs
