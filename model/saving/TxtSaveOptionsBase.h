// The abstract base of the options of the plain-text and Markdown outputs. The text writers give
// it its members.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class TxtSaveOptionsBase : public SaveOptions {
protected:
    explicit TxtSaveOptionsBase(Tarnel::SaveFormat saveFormat) noexcept : SaveOptions(saveFormat) {}
};

}  // namespace Quiren::Tarnel::Saving
