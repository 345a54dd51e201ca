// Simplifies the page graphics of one page before a writer draws it, when the save options ask for
// optimised output.
//
// FIXME: a stand-in until the page graphics land: a `ZunPage` carries no drawing yet, so there is
// nothing to merge or drop and `Optimize` leaves the page as it is.
#pragma once

#include "render/pagegraphics/ZunPage.h"

namespace Quiren::Tarnel::Rendering {

class ZunOptimizer {
public:
    ZunOptimizer() = delete;

    // `balanceSingleByteDoubleByteWidth` is the document's compatibility option of that name:
    // text runs mixing narrow and wide characters keep their widths when merged.
    static void Optimize(ZunPage& /*page*/, bool /*balanceSingleByteDoubleByteWidth*/) noexcept {}
};

}  // namespace Quiren::Tarnel::Rendering
