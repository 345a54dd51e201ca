// Save options of OpenDocument text and its templates.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class OdtSaveOptions : public SaveOptions {
public:
    // A format outside the family raises the family error.
    explicit OdtSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Odt)
        : SaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
    }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Odt || saveFormat == Tarnel::SaveFormat::Ott;
    }
};

}  // namespace Quiren::Tarnel::Saving
