// The names of the editors that ranges of editing permission grant access to, numbered in the
// order they were first added (the RTF reader keeps one per document it reads).
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Settings {

class PermissionEditorTable final : public Object {
public:
    // The index of `name`: an equal name's (ordinal), or the index it is appended at. A null or
    // empty name raises the argument error naming "editor".
    int32_t Add(const String& name);
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(names_.size()); }
    // The name at `index`; "" outside the table.
    [[nodiscard]] String Item(int32_t index) const;

private:
    std::vector<String> names_;
    std::unordered_map<std::u16string, int32_t> indexes_;
};

}  // namespace Quiren::Tarnel::Settings
