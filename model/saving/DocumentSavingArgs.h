// Saving progress as the save reports it to a progress callback: the share of the save done so
// far. A callback cancels the save by throwing; the save then ends with that exception.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Saving {

class DocumentSavingArgs : public Object {
public:
    explicit DocumentSavingArgs(double estimatedProgress) noexcept : estimatedProgress_(estimatedProgress) {}

    // From 0 to 1.
    [[nodiscard]] double EstimatedProgress() const noexcept { return estimatedProgress_; }

private:
    double estimatedProgress_;
};

class IDocumentSavingCallback : public Object {
public:
    virtual void Notify(DocumentSavingArgs& args) = 0;
};

}  // namespace Quiren::Tarnel::Saving
