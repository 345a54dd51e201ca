// Save options of flow XAML, alone or packed with its images.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class XamlFlowSaveOptions : public SaveOptions {
public:
    // A format outside the family raises the family error.
    explicit XamlFlowSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::XamlFlow)
        : SaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
    }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::XamlFlow || saveFormat == Tarnel::SaveFormat::XamlFlowPack;
    }
};

}  // namespace Quiren::Tarnel::Saving
