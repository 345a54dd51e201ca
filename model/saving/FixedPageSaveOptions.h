// The abstract base of the options of the fixed-page formats (PDF, XPS, fixed XAML, SVG, fixed
// HTML, PostScript, PCL and the raster images): which pages, colour mode, JPEG quality, metafile
// drawing and output optimisation. Owns its page set and metafile options.
#pragma once

#include <cstdint>

#include "base/core/Stream.h"
#include "model/saving/ColorMode.h"
#include "model/saving/MetafileRenderingOptions.h"
#include "model/saving/NumeralFormat.h"
#include "model/saving/PageSet.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class FixedPageSaveOptions : public SaveOptions {
public:
    [[nodiscard]] bool OptimizeOutput() const noexcept { return optimizeOutput_; }
    void SetOptimizeOutput(bool value) noexcept { optimizeOutput_ = value; }
    [[nodiscard]] Saving::ColorMode ColorMode() const noexcept { return colorMode_; }
    void SetColorMode(Saving::ColorMode value) noexcept { colorMode_ = value; }
    // Never null (as is the next); setting null raises ArgumentNullException naming "value".
    [[nodiscard]] Saving::PageSet* PageSet() const noexcept { return pageSet_.Get(); }
    void SetPageSet(Ref<Saving::PageSet> value);
    [[nodiscard]] Saving::MetafileRenderingOptions* MetafileRenderingOptions() const noexcept {
        return metafileRenderingOptions_.Get();
    }
    void SetMetafileRenderingOptions(Ref<Saving::MetafileRenderingOptions> value);
    // 0-100, else ArgumentOutOfRangeException naming "value".
    [[nodiscard]] int32_t JpegQuality() const noexcept { return jpegQuality_; }
    void SetJpegQuality(int32_t value);
    [[nodiscard]] bool CreateOutlinesForHeadingsInTables() const noexcept { return outlinesInTables_; }
    void SetCreateOutlinesForHeadingsInTables(bool value) noexcept { outlinesInTables_ = value; }
    // The digit shapes numbers are drawn with; any value is stored.
    [[nodiscard]] Saving::NumeralFormat NumeralFormat() const noexcept { return numeralFormat_; }
    void SetNumeralFormat(Saving::NumeralFormat value) noexcept { numeralFormat_ = value; }
    // Complex-script shaping is done for PDF and XPS only.
    [[nodiscard]] virtual bool IsShapingSupported() const noexcept { return false; }

    // ---- read by the layout, not public ----
    // The numeral format as the layout options keep it; a save whose value differs from the
    // layout's drops the page layout.
    [[nodiscard]] int32_t GetNumeralFormatInternal() const noexcept {
        return static_cast<int32_t>(numeralFormat_);
    }
    // Where the layout writes its export when asked for one; null by default. Set only through
    // the internal setter: comparing options never changes it.
    [[nodiscard]] Quiren::Stream* LayoutExportStream() const noexcept { return layoutExportStream_.Get(); }
    void SetLayoutExportStreamInternal(Ref<Quiren::Stream> value) noexcept {
        layoutExportStream_ = std::move(value);
    }

    // Object: identity, as for every options object.
    bool Equals(const Object* other) const override { return Object::Equals(other); }

protected:
    explicit FixedPageSaveOptions(Tarnel::SaveFormat saveFormat);
    ~FixedPageSaveOptions() override;

private:
    bool optimizeOutput_ = false;
    Saving::ColorMode colorMode_ = Saving::ColorMode::Normal;
    Ref<Saving::PageSet> pageSet_;
    Ref<Saving::MetafileRenderingOptions> metafileRenderingOptions_;
    int32_t jpegQuality_ = 95;
    bool outlinesInTables_ = false;
    Saving::NumeralFormat numeralFormat_ = Saving::NumeralFormat::European;
    Ref<Quiren::Stream> layoutExportStream_;
};

}  // namespace Quiren::Tarnel::Saving
