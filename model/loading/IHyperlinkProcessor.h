// Lets a container format (CHM) rewrite the links of the HTML pages it feeds the HTML reader.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Loading {

class IHyperlinkProcessor : public Object {
public:
    virtual bool IsValidHyperlinkHref(const String& href) = 0;
    virtual String MapHyperlinkHref(const String& href) = 0;
    virtual String MapBookmarkName(const String& name) = 0;
};

}  // namespace Quiren::Tarnel::Loading
