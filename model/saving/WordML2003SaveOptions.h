// Save options of WordprocessingML 2003 XML.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class WordML2003SaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::WordML> {
public:
    WordML2003SaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
