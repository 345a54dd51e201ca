// Unique style identifiers made from style names for a save. Built once per save; it does not
// follow later changes of the style collection.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "base/core/String.h"
#include "base/util/StringOrdinalComparer.h"

namespace Quiren::Tarnel {
class StyleCollection;
}

namespace Quiren::Tarnel::WordML {

class NrxStyleIdGenerator {
public:
    // Names with no allowed character get this identifier (made unique like any other).
    static constexpr std::u16string_view kFallbackId = u"a";

    // Generates the identifiers of every style in index order, then those of its aliases.
    explicit NrxStyleIdGenerator(const StyleCollection& styles);

    // The identifier of the style with that index, or null when no style had it.
    [[nodiscard]] String GetStyleId(int32_t istd) const;
    // The identifiers generated for the style's aliases, last alias first; null without aliases.
    [[nodiscard]] const std::vector<String>* GetAliasStyleIds(int32_t istd) const;

private:
    String Generate(const String& name, const String& fallback);

    std::unordered_map<int32_t, String> ids_;
    std::unordered_map<int32_t, std::vector<String>> aliasIds_;
    std::set<String, StringOrdinalIgnoreCaseComparer> used_;
    std::map<String, int32_t, StringOrdinalIgnoreCaseComparer> nextCounter_;
};

}  // namespace Quiren::Tarnel::WordML
