#include "model/warnings/WarningCallbackCoreAdapter.h"

#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {

namespace {

WarningType ToWarningType(int32_t kindCode) noexcept {
    switch (kindCode) {
        case 0:
            return WarningType::DataLoss;
        case 1:
            return WarningType::MajorFormattingLoss;
        case 3:
            return WarningType::FontSubstitution;
        case 4:
            return WarningType::UnexpectedContent;
        default:
            return WarningType::MinorFormattingLoss;
    }
}

WarningSource ToWarningSource(int32_t sourceCode) noexcept {
    switch (sourceCode) {
        case 1:
            return WarningSource::Shapes;
        case 2:
            return WarningSource::DrawingML;
        case 3:
            return WarningSource::Metafile;
        case 4:
            return WarningSource::Xps;
        case 5:
            return WarningSource::Pdf;
        case 6:
            return WarningSource::Image;
        case 11:
            return WarningSource::Svm;
        case 12:
            return WarningSource::Font;
        default:
            return WarningSource::Unknown;
    }
}

}  // namespace

void WarningCallbackCoreAdapter::Warn(int32_t kindCode, int32_t sourceCode, const String& description) {
    WarningUtil::Warn(callback_.Get(), ToWarningType(kindCode), ToWarningSource(sourceCode), description);
}

void WarningCallbackCoreAdapter::Warn(int32_t kindCode, int32_t sourceCode, const String& format,
                                      const FormatArg& argument) {
    if (callback_)
        Warn(kindCode, sourceCode, FormatString(format.View(), {argument}));
}

}  // namespace Quiren::Tarnel
