// The drawn content of one laid-out page, as the fixed-page writers receive it.
//
// FIXME: a minimal stand-in until the page graphics land: it carries the page's index and size
// only, no drawing.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/drawing/SizeF.h"

namespace Quiren::Tarnel::Rendering {

class ZunPage : public Object {
public:
    // `pageIndex` is zero-based in the document; the size is in points.
    ZunPage(int32_t pageIndex, Quiren::Drawing::SizeF size) noexcept : pageIndex_(pageIndex), size_(size) {}

    [[nodiscard]] int32_t PageIndex() const noexcept { return pageIndex_; }
    [[nodiscard]] Quiren::Drawing::SizeF Size() const noexcept { return size_; }

private:
    int32_t pageIndex_;
    Quiren::Drawing::SizeF size_;
};

}  // namespace Quiren::Tarnel::Rendering
