#include "render/page_rendering/builder/LayoutZunBuilder.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Rendering {

Ref<ZunPage> LayoutZunBuilder::BuildPage(int32_t /*pageIndex*/) {
    // No page exists before layout: every index is out of range.
    throw ArgumentOutOfRangeException(u"pageIndex");
}

Ref<ZunPage> LayoutZunBuilder::BuildBookletPage(const Layout::BookletSignature& /*signature*/,
                                                Quiren::Drawing::SizeF sheetSize, int32_t /*paperTray*/) {
    return MakeRef<ZunPage>(-1, sheetSize);
}

}  // namespace Quiren::Tarnel::Rendering
