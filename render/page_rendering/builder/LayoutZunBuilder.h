// Turns the laid-out pages of a document into page graphics, one page at a time.
//
// FIXME: a minimal stand-in until layout and the page builder land. With no page layout the
// document has no pages to give, so `PageCount` is 0; writers and tests derive from it to supply
// pages.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/drawing/SizeF.h"
#include "layout/pagination/BookletSignature.h"
#include "render/pagegraphics/ZunPage.h"

namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Rendering {

class LayoutZunBuilder : public Object {
public:
    // The document is borrowed for the save.
    explicit LayoutZunBuilder(Tarnel::Document& document) noexcept : document_(&document) {}

    [[nodiscard]] Tarnel::Document& Document() const noexcept { return *document_; }
    // The number of laid-out pages.
    [[nodiscard]] virtual int32_t PageCount() const { return 0; }
    // The page graphics of a page in 0..PageCount-1; another index raises
    // ArgumentOutOfRangeException naming "pageIndex".
    [[nodiscard]] virtual Ref<ZunPage> BuildPage(int32_t pageIndex);
    // One booklet sheet side of `sheetSize` points showing the signature's two pages (an index at
    // or past PageCount is a blank half), printed from `paperTray`. A composed side has no page
    // index of its own: its `PageIndex` is -1. The stand-in gives the blank side, as it has no
    // pages to place on it.
    [[nodiscard]] virtual Ref<ZunPage> BuildBookletPage(const Layout::BookletSignature& signature,
                                                        Quiren::Drawing::SizeF sheetSize, int32_t paperTray);

private:
    Tarnel::Document* document_;  // the saved document, outlives the builder
};

}  // namespace Quiren::Tarnel::Rendering
