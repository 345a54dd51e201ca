// What a clean-up of a document's style and list tables removes.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class CleanupOptions : public Object {
public:
    CleanupOptions() = default;

    // Styles nothing uses are removed. Default true.
    [[nodiscard]] bool UnusedStyles() const noexcept { return unusedStyles_; }
    void SetUnusedStyles(bool value) noexcept { unusedStyles_ = value; }
    // Lists and list definitions nothing uses are removed. Default true.
    [[nodiscard]] bool UnusedLists() const noexcept { return unusedLists_; }
    void SetUnusedLists(bool value) noexcept { unusedLists_ = value; }
    // Styles that duplicate another are merged into it. Default false.
    [[nodiscard]] bool DuplicateStyle() const noexcept { return duplicateStyle_; }
    void SetDuplicateStyle(bool value) noexcept { duplicateStyle_ = value; }
    // Unused built-in styles go too; otherwise built-in styles count as used. Default false.
    [[nodiscard]] bool UnusedBuiltinStyles() const noexcept { return unusedBuiltinStyles_; }
    void SetUnusedBuiltinStyles(bool value) noexcept { unusedBuiltinStyles_ = value; }

private:
    bool unusedStyles_ = true;
    bool unusedLists_ = true;
    bool duplicateStyle_ = false;
    bool unusedBuiltinStyles_ = false;
};

}  // namespace Quiren::Tarnel
