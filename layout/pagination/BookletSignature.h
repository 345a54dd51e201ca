// One printed side of a booklet sheet: the two laid-out pages shown on it, left (or upper) and
// right (or lower). An index at or past the document's page count stands for a blank page.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Layout {

class BookletSignature {
public:
    // A negative index raises ArgumentOutOfRangeException naming "page0" or "page1" with the
    // message "Page index is out of range.".
    BookletSignature(int32_t page0, int32_t page1);

    [[nodiscard]] int32_t Page0() const noexcept { return page0_; }
    [[nodiscard]] int32_t Page1() const noexcept { return page1_; }

    friend bool operator==(const BookletSignature&, const BookletSignature&) = default;

private:
    int32_t page0_;
    int32_t page1_;
};

}  // namespace Quiren::Tarnel::Layout
