// Turns the laid-out pages of a document into page graphics, one page at a time.
//
// FIXME: a minimal stand-in until layout and the page builder land. With no page layout the
// document has no pages to give, so `PageCount` is 0; writers and tests derive from it to supply
// pages.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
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

private:
    Tarnel::Document* document_;  // the saved document, outlives the builder
};

}  // namespace Quiren::Tarnel::Rendering
