#include "model/validation/ValidationFonts.h"

#include <atomic>

namespace Quiren::Tarnel {

namespace {

// Written at start-up (or by a test), read by every pass.
std::atomic<IValidationFonts*> validationFonts{nullptr};

}  // namespace

IValidationFonts* GetValidationFonts() noexcept {
    return validationFonts.load();
}

IValidationFonts* SetValidationFonts(IValidationFonts* fonts) noexcept {
    return validationFonts.exchange(fonts);
}

}  // namespace Quiren::Tarnel
