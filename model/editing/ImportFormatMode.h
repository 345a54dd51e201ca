// How styles travel when nodes move between documents.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

// UseDestinationStyles: a style the destination has is used as it is; KeepSourceFormatting: the
// source's styles are copied (renamed when their names are taken); KeepDifferentStyles: copied only
// when they differ from every destination style.
#define QUIREN_IMPORT_FORMAT_MODE(X) \
    X(UseDestinationStyles, 0) X(KeepSourceFormatting, 1) X(KeepDifferentStyles, 2)
QUIREN_ENUM(ImportFormatMode, QUIREN_IMPORT_FORMAT_MODE)

}  // namespace Quiren::Tarnel
