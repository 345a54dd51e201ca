// A run's East Asian layout: vertical text and two lines in one (with its brackets: 0 none,
// 1 round, 2 square, 3 angle, 4 curly). Stored values are replaced, never edited, so there is no
// change notification.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel {

class FarEastLayout final : public Object, public IComplexAttr, public ICustomEquality {
public:
    FarEastLayout() noexcept = default;

    [[nodiscard]] bool Vertical() const noexcept { return vertical_; }
    void SetVertical(bool value) noexcept { vertical_ = value; }
    [[nodiscard]] bool Combine() const noexcept { return combine_; }
    void SetCombine(bool value) noexcept { combine_ = value; }
    [[nodiscard]] int32_t CombineBrackets() const noexcept { return combineBrackets_; }
    void SetCombineBrackets(int32_t value) noexcept { combineBrackets_ = value; }
    [[nodiscard]] bool VerticalCompress() const noexcept { return verticalCompress_; }
    void SetVerticalCompress(bool value) noexcept { verticalCompress_ = value; }
    [[nodiscard]] int32_t FarEastLayoutId() const noexcept { return farEastLayoutId_; }
    void SetFarEastLayoutId(int32_t value) noexcept { farEastLayoutId_ = value; }

    // Object: exactly a FarEastLayout with all five properties equal.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;

    // ICustomEquality: the layout that shows. The id never counts; compression only for vertical
    // text, brackets only for combined text.
    bool HasSameValue(const Object* other) const override;

    // IComplexAttr:
    bool IsInheritedComplexAttr() const override { return false; }
    Ref<Object> DeepCloneComplexAttr() const override;

private:
    bool vertical_ = false;
    bool combine_ = false;
    int32_t combineBrackets_ = 0;
    bool verticalCompress_ = false;
    int32_t farEastLayoutId_ = 0;
};

}  // namespace Quiren::Tarnel
