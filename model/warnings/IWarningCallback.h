// The caller's sink for warnings, set on a document or on load or save options.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class WarningInfo;

class IWarningCallback : public Object {
public:
    // `info` may be null; an implementation that keeps it takes its own reference.
    virtual void Warning(WarningInfo* info) = 0;
};

}  // namespace Quiren::Tarnel
