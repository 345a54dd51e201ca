// What running an external program returned: its standard output and error texts, whether it
// succeeded, and the error that kept it from running to completion.
#pragma once

#include <memory>

#include "base/core/Exceptions.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {

class ProcessExecutionResult : public Object {
public:
    // Immutable after construction.
    ProcessExecutionResult(String output, bool successful, String standardError,
                           std::shared_ptr<const Exception> failure) noexcept
        : output_(std::move(output)),
          standardError_(std::move(standardError)),
          failure_(std::move(failure)),
          successful_(successful) {}

    // Everything the program wrote to its standard output; null when it could not be run.
    [[nodiscard]] const String& Output() const noexcept { return output_; }
    // The program ran and exited with code 0.
    [[nodiscard]] bool Successful() const noexcept { return successful_; }
    // Everything it wrote to its standard error; null when it could not be run.
    [[nodiscard]] const String& StandardError() const noexcept { return standardError_; }
    // Why it could not be started or did not finish; null otherwise.
    [[nodiscard]] const std::shared_ptr<const Exception>& Failure() const noexcept { return failure_; }

private:
    String output_;
    String standardError_;
    std::shared_ptr<const Exception> failure_;
    bool successful_ = false;
};

}  // namespace Quiren
