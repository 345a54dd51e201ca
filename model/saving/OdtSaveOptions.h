// Save options of OpenDocument text and its templates.
#pragma once

#include "base/core/Enum.h"
#include "model/saving/SaveOptions.h"

namespace Quiren::Tarnel::Saving {

#define QUIREN_ODT_SAVE_MEASURE_UNIT(X) X(Centimeters, 0) X(Inches, 1)
QUIREN_ENUM(OdtSaveMeasureUnit, QUIREN_ODT_SAVE_MEASURE_UNIT)

class OdtSaveOptions : public SaveOptions {
public:
    // A format outside the family raises the family error.
    explicit OdtSaveOptions(Tarnel::SaveFormat saveFormat = Tarnel::SaveFormat::Odt)
        : SaveOptions(saveFormat) {
        SetSaveFormat(saveFormat);
    }

    // Null or empty means no encryption.
    [[nodiscard]] const String& Password() const noexcept { return password_; }
    void SetPassword(String value) noexcept { password_ = std::move(value); }
    [[nodiscard]] OdtSaveMeasureUnit MeasureUnit() const noexcept { return measureUnit_; }
    void SetMeasureUnit(OdtSaveMeasureUnit value) noexcept { measureUnit_ = value; }
    [[nodiscard]] bool IsStrictSchema11() const noexcept { return isStrictSchema11_; }
    void SetIsStrictSchema11(bool value) noexcept { isStrictSchema11_ = value; }

protected:
    [[nodiscard]] bool IsSaveFormatAllowed(Tarnel::SaveFormat saveFormat) const noexcept override {
        return saveFormat == Tarnel::SaveFormat::Odt || saveFormat == Tarnel::SaveFormat::Ott;
    }

private:
    String password_;
    OdtSaveMeasureUnit measureUnit_ = OdtSaveMeasureUnit::Centimeters;
    bool isStrictSchema11_ = false;
};

}  // namespace Quiren::Tarnel::Saving
