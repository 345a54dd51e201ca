// The fixed-XAML writer's options for one save, filled from the public options by
// `XamlFixedSaveOptions::ToCore`.
#pragma once

#include <utility>

#include "render/fixed/FixedPageOptionsCore.h"

namespace Quiren::Rendering::Xaml {

class XamlOptionsCore : public Common::FixedPageImageOptionsCore, public Common::ResourceOptionsCore {
public:
    // JPEG quality 95; the metafile options start as the defaults over `context` (not null).
    explicit XamlOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : FixedPageImageOptionsCore(std::move(context), 95) {}
};

}  // namespace Quiren::Rendering::Xaml
