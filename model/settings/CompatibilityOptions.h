// The compatibility options of a document: how closely layout and the writers follow a given
// version of the word processor. Readers and writers store them; layout reads them.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::Settings {

class CompatibilityOptions {
public:
    // The word-processor version number the document was last optimised for (9-17), 0 when
    // not set. Readers store 11, 12, 14 or 15 from a DOCX compatibility mode.
    [[nodiscard]] int32_t MswVersion() const noexcept { return mswVersion_; }
    void SetMswVersion(int32_t value) noexcept { mswVersion_ = value; }
    [[nodiscard]] bool IsWord2013OrLaterCompatible() const noexcept { return mswVersion_ > 14; }

private:
    int32_t mswVersion_ = 0;
};

}  // namespace Quiren::Tarnel::Settings
