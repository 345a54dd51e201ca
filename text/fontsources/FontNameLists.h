// Font name lists as the settings files write them: names joined with ", ".
#pragma once

#include <string_view>
#include <vector>

#include "base/core/String.h"
#include "base/core/StringBuilder.h"
#include "base/util/StringViewUtil.h"

namespace Quiren::FontNameLists {

inline String Join(const std::vector<String>& names) {
    StringBuilder text;
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text.Append(u", ");
        text.Append(names[i]);
    }
    return text.ToString();
}

// The text split at every comma, each piece trimmed; blank pieces kept or dropped.
inline std::vector<String> Split(const String& text, bool keepBlank) {
    std::vector<String> names;
    std::u16string_view rest = text.View();
    while (true) {
        size_t comma = rest.find(u',');
        std::u16string_view name = StringViewUtil::Trim(rest.substr(0, comma));
        if (keepBlank || !name.empty())
            names.emplace_back(name);
        if (comma == std::u16string_view::npos)
            return names;
        rest.remove_prefix(comma + 1);
    }
}

}  // namespace Quiren::FontNameLists
