// The XPS writer's options for one save, filled from the public XPS options by
// `XpsSaveOptions::ToCore`.
#pragma once

#include <cstdint>
#include <utility>

#include "model/document/DocumentRenderingContext.h"
#include "render/fixed/FixedPageOptionsCore.h"
#include "render/pagegraphics/OutlineOptionsCore.h"

namespace Quiren::Rendering::Xps {

class XpsOptionsCore : public Common::FixedPageImageOptionsCore {
public:
    // JPEG quality 95; the metafile options start as the defaults over `context` (not null).
    explicit XpsOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : FixedPageImageOptionsCore(std::move(context), 95) {}

    // Never null: setting null stores new default options.
    [[nodiscard]] Common::OutlineOptionsCore* OutlineOptions() const noexcept {
        return outlineOptions_.Get();
    }
    void SetOutlineOptions(Ref<Common::OutlineOptionsCore> value) {
        outlineOptions_ = value ? std::move(value) : MakeRef<Common::OutlineOptionsCore>();
    }
    // The OpenXPS namespaces and relationship types instead of the original ones.
    [[nodiscard]] bool IsOpenXps() const noexcept { return isOpenXps_; }
    void SetIsOpenXps(bool value) noexcept { isOpenXps_ = value; }

private:
    Ref<Common::OutlineOptionsCore> outlineOptions_ = MakeRef<Common::OutlineOptionsCore>();
    bool isOpenXps_ = false;
};

}  // namespace Quiren::Rendering::Xps
