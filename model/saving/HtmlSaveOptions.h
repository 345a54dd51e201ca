// Save options of HTML, MHTML and the e-book formats (EPUB, AZW3, MOBI). Text in fonts that cover
// several scripts is given an unambiguous font by default.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class HtmlSaveOptions : public SaveOptions {
public:
    // A format outside the family raises the family error.
    explicit HtmlSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Html)
        : SaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
        SetUpdateAmbiguousTextFont(true);
    }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat >= Tarnel::SaveFormat::Html && saveFormat <= Tarnel::SaveFormat::Mobi;
    }
};

}  // namespace Quiren::Tarnel::Saving
