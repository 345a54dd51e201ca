// Load options for RTF.
#pragma once

#include "model/loading/LoadOptions.h"

namespace Quiren::Tarnel::Loading {

class RtfLoadOptions : public LoadOptions {
public:
    RtfLoadOptions() = default;
    // Copies the common options of any load options.
    explicit RtfLoadOptions(const LoadOptions& options) : LoadOptions(options) {}
    RtfLoadOptions(const RtfLoadOptions& other) = default;

    [[nodiscard]] Ref<LoadOptions> Clone() const override { return MakeRef<RtfLoadOptions>(*this); }

    // Text in 8-bit runs that reads as UTF-8 is taken as UTF-8.
    [[nodiscard]] bool RecognizeUtf8Text() const noexcept { return recognizeUtf8Text_; }
    void SetRecognizeUtf8Text(bool value) noexcept { recognizeUtf8Text_ = value; }

private:
    bool recognizeUtf8Text_ = false;
};

}  // namespace Quiren::Tarnel::Loading
