// Collects the texts of the warnings a validator raises, for the validator tests.
#pragma once

#include <string>
#include <vector>

#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Testing {

class WarningTexts final : public IWarningCallback {
public:
    void Warning(WarningInfo* info) override {
        texts.push_back(info->Description().ToUtf8());
        types.push_back(info->WarningType());
    }
    std::vector<std::string> texts;
    std::vector<WarningType> types;
};

}  // namespace Quiren::Tarnel::Testing
