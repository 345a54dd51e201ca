// The Word versions a document can be tuned for. Distinct from the compatibility version numbers the settings
// store (9 to 17): the two scales are never mixed.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Settings {

#define QUIREN_MS_WORD_VERSION(X) \
    X(Word2000, 0)                \
    X(Word2002, 1) X(Word2003, 2) X(Word2007, 3) X(Word2010, 4) X(Word2013, 5) X(Word2016, 6) X(Word2019, 7)
QUIREN_ENUM(MsWordVersion, QUIREN_MS_WORD_VERSION)

}  // namespace Quiren::Tarnel::Settings
