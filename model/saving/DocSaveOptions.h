// Save options of the Word 97-2003 binary formats (DOC and DOT).
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class DocSaveOptions : public SaveOptions {
public:
    // A format outside the family raises the family error.
    explicit DocSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Doc)
        : SaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
    }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Doc || saveFormat == Tarnel::SaveFormat::Dot;
    }
};

}  // namespace Quiren::Tarnel::Saving
