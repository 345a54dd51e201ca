// What the options of the page writers share beyond the warning callback: the metafile players'
// options and the JPEG quality, and for the writers that save resources beside their output, the
// resources folder and callback.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/String.h"
#include "base/util/IResourceSavingCallbackCore.h"
#include "base/util/NullResourceSavingCallbackCore.h"
#include "model/document/DocumentRenderingContext.h"
#include "render/metafiles/MetafileRenderingOptionsCore.h"
#include "render/pagegraphics/OptionsCore.h"

namespace Quiren::Rendering::Common {

class FixedPageOptionsCore : public OptionsCore {
public:
    // Never null.
    [[nodiscard]] Metafiles::MetafileRenderingOptionsCore* MetafileRenderingOptions() const noexcept {
        return metafileRenderingOptions_.Get();
    }
    // Null raises ArgumentNullException naming "value".
    void SetMetafileRenderingOptions(Ref<Metafiles::MetafileRenderingOptionsCore> value) {
        if (!value)
            throw ArgumentNullException(u"value");
        metafileRenderingOptions_ = std::move(value);
    }

protected:
    // The metafile options start as the defaults over `context` (not null).
    explicit FixedPageOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context)
        : metafileRenderingOptions_(MakeRef<Metafiles::MetafileRenderingOptionsCore>(std::move(context))) {}

private:
    Ref<Metafiles::MetafileRenderingOptionsCore> metafileRenderingOptions_;
};

// The options of the writers that also compress pictures as JPEG (all but PCL).
class FixedPageImageOptionsCore : public FixedPageOptionsCore {
public:
    // 0-100, else ArgumentException naming "value".
    [[nodiscard]] int32_t JpegQuality() const noexcept { return jpegQuality_; }
    void SetJpegQuality(int32_t value) { jpegQuality_ = CheckedJpegQuality(value); }

protected:
    FixedPageImageOptionsCore(Ref<Tarnel::IDocumentRenderingContext> context, int32_t jpegQuality)
        : FixedPageOptionsCore(std::move(context)), jpegQuality_(jpegQuality) {}

private:
    int32_t jpegQuality_;
};

// What the options of the writers that save resources beside their output (fixed XAML, SVG, fixed
// HTML) share: the resources folder, the name the output refers to it by, the generator name and
// the resource-saving callback. Mixed into those options.
class ResourceOptionsCore {
public:
    // Null until set.
    [[nodiscard]] const String& ResourcesFolderPath() const noexcept { return resourcesFolderPath_; }
    void SetResourcesFolderPath(String value) noexcept { resourcesFolderPath_ = std::move(value); }
    [[nodiscard]] const String& ResourcesFolderAlias() const noexcept { return resourcesFolderAlias_; }
    void SetResourcesFolderAlias(String value) noexcept { resourcesFolderAlias_ = std::move(value); }
    // Written into the output when it has text; null by default.
    [[nodiscard]] const String& GeneratorName() const noexcept { return generatorName_; }
    void SetGeneratorName(String value) noexcept { generatorName_ = std::move(value); }
    // Never null: the shared callback that leaves every resource as proposed when none is set.
    [[nodiscard]] Warnings::IResourceSavingCallbackCore* GetResourceSavingCallback() const noexcept {
        return resourceSavingCallback_ ? resourceSavingCallback_.Get()
                                       : Warnings::NullResourceSavingCallbackCore::Instance();
    }
    void SetResourceSavingCallback(Ref<Warnings::IResourceSavingCallbackCore> value) noexcept {
        resourceSavingCallback_ = std::move(value);
    }

protected:
    ResourceOptionsCore() = default;
    ~ResourceOptionsCore() = default;

private:
    String resourcesFolderPath_;
    String resourcesFolderAlias_;
    String generatorName_;
    Ref<Warnings::IResourceSavingCallbackCore> resourceSavingCallback_;
};

}  // namespace Quiren::Rendering::Common
