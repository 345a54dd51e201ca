// A revision that records how a paragraph was numbered before a tracked change: whether it was a
// list item, the label format and, per level, the number style, value and location.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/RevisionBase.h"

namespace Quiren::Tarnel::Revisions {

class ParagraphNumberRevision : public RevisionBase, public IComplexAttr {
public:
    static constexpr int32_t kLevelCount = 9;
    // The number style of bullets.
    static constexpr int32_t kBulletStyle = 23;

    // Empty author, the smallest date, nine zero styles, values and locations, empty format.
    ParagraphNumberRevision()
        : RevisionBase(String(u""), Quiren::DateTime()),
          numberStyles_(kLevelCount),
          numberValues_(kLevelCount),
          numberLocations_(kLevelCount) {}

    [[nodiscard]] bool WasNumbered() const noexcept { return wasNumbered_; }
    void SetWasNumbered(bool value) noexcept { wasNumbered_ = value; }
    // The number itself was inserted.
    [[nodiscard]] bool IsInsertion() const noexcept { return isInsertion_; }
    void SetIsInsertion(bool value) noexcept { isInsertion_ = value; }
    // The paragraph was numbered, and not with bullets only.
    [[nodiscard]] bool IsNumbering() const;
    // Writers keep the mark only while it is active.
    [[nodiscard]] bool IsActive() const { return isInsertion_ || IsNumbering(); }
    [[nodiscard]] const String& NumberFormat() const noexcept { return numberFormat_; }
    void SetNumberFormat(const String& value) { numberFormat_ = value; }
    // Nine entries each, written in place.
    [[nodiscard]] Array<int32_t>& NumberStyles() noexcept { return numberStyles_; }
    [[nodiscard]] Array<int32_t>& NumberValues() noexcept { return numberValues_; }
    // Per level, the position of that level's number inside the number text.
    [[nodiscard]] Array<int32_t>& NumberLocations() noexcept { return numberLocations_; }

    // A hash of the content (the record's equality stays identity).
    [[nodiscard]] int32_t GetHashCode() const override;

    // IComplexAttr: a copy with arrays of its own, so that filling one never changes the other.
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override;

private:
    String numberFormat_ = String(u"");
    Array<int32_t> numberStyles_;
    Array<int32_t> numberValues_;
    Array<int32_t> numberLocations_;
    bool wasNumbered_ = false;
    bool isInsertion_ = false;
};

}  // namespace Quiren::Tarnel::Revisions
