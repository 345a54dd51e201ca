// Save options of RTF.
#pragma once

#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

class RtfSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Rtf> {
public:
    RtfSaveOptions() noexcept = default;

    [[nodiscard]] bool ExportCompactSize() const noexcept { return exportCompactSize_; }
    void SetExportCompactSize(bool value) noexcept { exportCompactSize_ = value; }
    [[nodiscard]] bool ExportImagesForOldReaders() const noexcept { return exportImagesForOldReaders_; }
    void SetExportImagesForOldReaders(bool value) noexcept { exportImagesForOldReaders_ = value; }
    [[nodiscard]] bool SaveImagesAsWmf() const noexcept { return saveImagesAsWmf_; }
    void SetSaveImagesAsWmf(bool value) noexcept { saveImagesAsWmf_ = value; }
    [[nodiscard]] bool WriteAllCompatibilityOptions() const noexcept { return writeAllCompatibilityOptions_; }
    void SetWriteAllCompatibilityOptions(bool value) noexcept { writeAllCompatibilityOptions_ = value; }
    // Read by the RTF writer, not public.
    [[nodiscard]] bool WriteGlobalSectPr() const noexcept { return writeGlobalSectPr_; }
    void SetWriteGlobalSectPr(bool value) noexcept { writeGlobalSectPr_ = value; }

private:
    bool exportCompactSize_ = false;
    bool exportImagesForOldReaders_ = true;
    bool saveImagesAsWmf_ = false;
    bool writeAllCompatibilityOptions_ = true;
    bool writeGlobalSectPr_ = true;
};

}  // namespace Quiren::Tarnel::Saving
