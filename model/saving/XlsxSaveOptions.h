// Save options of the spreadsheet output.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class XlsxSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Xlsx> {
public:
    XlsxSaveOptions() noexcept = default;
};

}  // namespace Quiren::Tarnel::Saving
