// Loading progress as the load reports it to a progress callback: the share of the load done so
// far. A callback cancels the load by throwing; the load then ends with that exception.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Loading {

class DocumentLoadingArgs : public Object {
public:
    explicit DocumentLoadingArgs(double estimatedProgress) noexcept : estimatedProgress_(estimatedProgress) {}

    // From 0 to 1.
    [[nodiscard]] double EstimatedProgress() const noexcept { return estimatedProgress_; }

private:
    double estimatedProgress_;
};

class IDocumentLoadingCallback : public Object {
public:
    virtual void Notify(DocumentLoadingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel::Loading
