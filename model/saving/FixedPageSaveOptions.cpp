#include "model/saving/FixedPageSaveOptions.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

FixedPageSaveOptions::FixedPageSaveOptions(Tarnel::SaveFormat saveFormat)
    : SaveOptions(saveFormat),
      pageSet_(Saving::PageSet::All()),
      metafileRenderingOptions_(MakeRef<Saving::MetafileRenderingOptions>()) {}

FixedPageSaveOptions::~FixedPageSaveOptions() = default;

void FixedPageSaveOptions::SetPageSet(Ref<Saving::PageSet> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    pageSet_ = std::move(value);
}

void FixedPageSaveOptions::SetMetafileRenderingOptions(Ref<Saving::MetafileRenderingOptions> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    metafileRenderingOptions_ = std::move(value);
}

void FixedPageSaveOptions::SetJpegQuality(int32_t value) {
    if (value < 0 || value > 100)
        throw ArgumentOutOfRangeException(u"value");
    jpegQuality_ = value;
}

}  // namespace Quiren::Tarnel::Saving
