// How the document is shown when it opens: view, zoom and a few display switches. Plain values,
// no range checks (any stored zoom is written back as read).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/settings/SettingsEnums.h"

namespace Quiren::Tarnel::Settings {

class ViewOptions final : public Object {
public:
    [[nodiscard]] Settings::ViewType ViewType() const noexcept { return viewType_; }
    void SetViewType(Settings::ViewType value) noexcept { viewType_ = value; }
    [[nodiscard]] Settings::ZoomType ZoomType() const noexcept { return zoomType_; }
    void SetZoomType(Settings::ZoomType value) noexcept { zoomType_ = value; }
    [[nodiscard]] int32_t ZoomPercent() const noexcept { return zoomPercent_; }
    void SetZoomPercent(int32_t value) noexcept { zoomPercent_ = value; }
    [[nodiscard]] bool DoNotDisplayPageBoundaries() const noexcept { return doNotDisplayPageBoundaries_; }
    void SetDoNotDisplayPageBoundaries(bool value) noexcept { doNotDisplayPageBoundaries_ = value; }
    // Set by the document when its background shape is set or cleared.
    [[nodiscard]] bool DisplayBackgroundShape() const noexcept { return displayBackgroundShape_; }
    void SetDisplayBackgroundShape(bool value) noexcept { displayBackgroundShape_ = value; }
    [[nodiscard]] bool FormsDesign() const noexcept { return formsDesign_; }
    void SetFormsDesign(bool value) noexcept { formsDesign_ = value; }

    [[nodiscard]] Ref<ViewOptions> Clone() const {
        auto copy = MakeRef<ViewOptions>();
        copy->CopyFrom(*this);
        return copy;
    }

private:
    void CopyFrom(const ViewOptions& other) noexcept {
        viewType_ = other.viewType_;
        zoomType_ = other.zoomType_;
        zoomPercent_ = other.zoomPercent_;
        doNotDisplayPageBoundaries_ = other.doNotDisplayPageBoundaries_;
        displayBackgroundShape_ = other.displayBackgroundShape_;
        formsDesign_ = other.formsDesign_;
    }

    Settings::ViewType viewType_ = Settings::ViewType::Normal;
    Settings::ZoomType zoomType_ = Settings::ZoomType::None;
    int32_t zoomPercent_ = 100;
    bool doNotDisplayPageBoundaries_ = false;
    bool displayBackgroundShape_ = false;
    bool formsDesign_ = false;
};

}  // namespace Quiren::Tarnel::Settings
