// The caller's chance to supply a hyphenation dictionary when layout meets a language that has
// none registered.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel {

class IHyphenationCallback : public Object {
public:
    // Asked with the language's tag ("de-CH"); may register a dictionary through `Hyphenation`.
    virtual void RequestDictionary(const String& language) = 0;
};

}  // namespace Quiren::Tarnel
