// The identity provider of a person of the people part.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::WordML {

#define QUIREN_CONTACT_IDENTITY_PROVIDER(X) X(None, 0) X(AD, 1) X(WindowsLive, 2)
QUIREN_ENUM(ContactIdentityProvider, QUIREN_CONTACT_IDENTITY_PROVIDER)

}  // namespace Quiren::Tarnel::WordML
