// Options of an import between documents, beside its format mode.
//
// FIXME: the options themselves (smart style behaviour, source numbering, text boxes, headers and
// footers, merging pasted lists, forced style copying) come with the importer of styles and lists;
// until then an options object changes nothing.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class ImportFormatOptions : public Object {
public:
    ImportFormatOptions() = default;
};

}  // namespace Quiren::Tarnel
