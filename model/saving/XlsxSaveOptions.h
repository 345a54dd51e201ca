// Save options of the spreadsheet output.
#pragma once

#include "base/core/Enum.h"
#include "model/saving/CompressionLevel.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_XLSX_SECTION_MODE(X) X(MultipleWorksheets, 0) X(SingleWorksheet, 1)
QUIREN_ENUM(XlsxSectionMode, QUIREN_XLSX_SECTION_MODE)
#define QUIREN_XLSX_DATE_TIME_PARSING_MODE(X) X(UseCurrentLocale, 0) X(Auto, 1)
QUIREN_ENUM(XlsxDateTimeParsingMode, QUIREN_XLSX_DATE_TIME_PARSING_MODE)

class XlsxSaveOptions : public SingleFormatSaveOptions<Tarnel::SaveFormat::Xlsx> {
public:
    XlsxSaveOptions() noexcept = default;

    [[nodiscard]] Saving::CompressionLevel CompressionLevel() const noexcept { return compressionLevel_; }
    void SetCompressionLevel(Saving::CompressionLevel value) noexcept { compressionLevel_ = value; }
    [[nodiscard]] XlsxSectionMode SectionMode() const noexcept { return sectionMode_; }
    void SetSectionMode(XlsxSectionMode value) noexcept { sectionMode_ = value; }
    [[nodiscard]] XlsxDateTimeParsingMode DateTimeParsingMode() const noexcept {
        return dateTimeParsingMode_;
    }
    void SetDateTimeParsingMode(XlsxDateTimeParsingMode value) noexcept { dateTimeParsingMode_ = value; }

private:
    Saving::CompressionLevel compressionLevel_ = Saving::CompressionLevel::Normal;
    XlsxSectionMode sectionMode_ = XlsxSectionMode::MultipleWorksheets;
    XlsxDateTimeParsingMode dateTimeParsingMode_ = XlsxDateTimeParsingMode::UseCurrentLocale;
};

}  // namespace Quiren::Tarnel::Saving
