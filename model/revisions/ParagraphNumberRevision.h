// A revision that records how a paragraph was numbered before a tracked change: whether it was a
// list item, the label format and, per level, the number style and value.
//
// FIXME: a stand-in record until tracked revisions exist; it holds the values and nothing else.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Revisions {

class ParagraphNumberRevision : public Object {
public:
    static constexpr int32_t kLevelCount = 9;

    // Empty author, nine zero styles, values and locations, empty format.
    ParagraphNumberRevision()
        : numberStyles_(kLevelCount), numberValues_(kLevelCount), numberLocations_(kLevelCount) {}

    [[nodiscard]] const String& Author() const noexcept { return author_; }
    void SetAuthor(const String& value) { author_ = value; }
    [[nodiscard]] Quiren::DateTime DateTime() const noexcept { return dateTime_; }
    void SetDateTime(Quiren::DateTime value) noexcept { dateTime_ = value; }
    [[nodiscard]] bool WasNumbered() const noexcept { return wasNumbered_; }
    void SetWasNumbered(bool value) noexcept { wasNumbered_ = value; }
    // FIXME: plain flags until the numbering revisions set them: numbering was inserted, and the
    // revision concerns numbering at all.
    [[nodiscard]] bool IsInsertion() const noexcept { return isInsertion_; }
    void SetIsInsertion(bool value) noexcept { isInsertion_ = value; }
    [[nodiscard]] bool IsNumbering() const noexcept { return isNumbering_; }
    void SetIsNumbering(bool value) noexcept { isNumbering_ = value; }
    // Whether the revision is still to be written.
    // FIXME: a plain flag, set by nobody yet, until tracked revisions decide when one is spent.
    [[nodiscard]] bool IsActive() const noexcept { return isActive_; }
    void SetIsActive(bool value) noexcept { isActive_ = value; }
    [[nodiscard]] const String& NumberFormat() const noexcept { return numberFormat_; }
    void SetNumberFormat(const String& value) { numberFormat_ = value; }
    // Nine entries each, written in place.
    [[nodiscard]] Array<int32_t>& NumberStyles() noexcept { return numberStyles_; }
    [[nodiscard]] Array<int32_t>& NumberValues() noexcept { return numberValues_; }
    // Per level, the length of the number format up to and including its placeholder.
    [[nodiscard]] Array<int32_t>& NumberLocations() noexcept { return numberLocations_; }

private:
    String author_ = String(u"");
    Quiren::DateTime dateTime_;
    String numberFormat_ = String(u"");
    Array<int32_t> numberStyles_;
    Array<int32_t> numberValues_;
    Array<int32_t> numberLocations_;
    bool wasNumbered_ = false;
    bool isInsertion_ = false;
    bool isNumbering_ = false;
    bool isActive_ = true;
};

}  // namespace Quiren::Tarnel::Revisions
