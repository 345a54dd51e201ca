// The hyphenator of one language as the dictionary registry keeps it. Layout provides the real
// one (built from a dictionary's entry lines) through `Hyphenation::SetHyphenatorFactory`; until
// it does, the registry keeps a stand-in that holds the lines.
#pragma once

#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {
class Encoding;
}

namespace Quiren::Tarnel {

class IWarningCallback;

class IHyphenator : public Object {
public:
    // True only for the shared empty hyphenator of a language registered without a dictionary.
    [[nodiscard]] virtual bool IsNull() const noexcept = 0;
};

// Builds a hyphenator from a dictionary's entry lines, in file order, and the encoding the file
// was read with; reports oddities of the dictionary to `warnings` (may be null). Raises an error
// for a dictionary it cannot use.
using HyphenatorFactory = Ref<IHyphenator> (*)(const std::vector<String>& lines, const Encoding& encoding,
                                               IWarningCallback* warnings);

}  // namespace Quiren::Tarnel
