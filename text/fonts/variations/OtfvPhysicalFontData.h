// The descriptor of one named instance of a variable font: the file and the instance's name.
#pragma once

#include "base/core/String.h"
#include "text/fontsources/data/IFontData.h"

namespace Quiren::Fonts {

class OtfvPhysicalFontData : public PhysicalFontData {
public:
    OtfvPhysicalFontData(Ref<IFontData> fileData, String instanceName)
        : PhysicalFontData(std::move(fileData)), instanceName_(std::move(instanceName)) {}

    // The subfamily name of the named instance.
    [[nodiscard]] const String& InstanceName() const noexcept { return instanceName_; }
    [[nodiscard]] bool IsVariation() const override { return true; }

private:
    String instanceName_;
};

}  // namespace Quiren::Fonts
