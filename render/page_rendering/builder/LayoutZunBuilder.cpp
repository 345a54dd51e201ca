#include "render/page_rendering/builder/LayoutZunBuilder.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Rendering {

Ref<ZunPage> LayoutZunBuilder::BuildPage(int32_t /*pageIndex*/) {
    // No page exists before layout: every index is out of range.
    throw ArgumentOutOfRangeException(u"pageIndex");
}

}  // namespace Quiren::Tarnel::Rendering
