// The list numbering a paragraph had before a tracked change of its numbering: the number format
// (level placeholders U+0000-U+0008, each followed by at most one literal character) and, per
// placeholder, the number value and number style it showed.
//
// FIXME: stand-in holding what the numbering writers read; tracking of numbering changes fills it.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Revisions {

class ParagraphNumberRevision : public Object {
public:
    ParagraphNumberRevision(String numberFormat, std::vector<int32_t> numberValues,
                            std::vector<int32_t> numberStyles)
        : numberFormat_(std::move(numberFormat)),
          numberValues_(std::move(numberValues)),
          numberStyles_(std::move(numberStyles)) {}

    [[nodiscard]] const String& NumberFormat() const noexcept { return numberFormat_; }
    [[nodiscard]] const std::vector<int32_t>& NumberValues() const noexcept { return numberValues_; }
    [[nodiscard]] const std::vector<int32_t>& NumberStyles() const noexcept { return numberStyles_; }

private:
    String numberFormat_;
    std::vector<int32_t> numberValues_;
    std::vector<int32_t> numberStyles_;
};

}  // namespace Quiren::Tarnel::Revisions
