// What a writer needs to sign the document it saves. The signing subsystem gives it its members.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::DigitalSignatures {

class DigitalSignatureDetails : public Object {
public:
    DigitalSignatureDetails() noexcept = default;
};

}  // namespace Quiren::Tarnel::DigitalSignatures
