// Options of an import between documents, beside its format mode.
//
// FIXME: only the options the node importer reads exist (forced style copying, source
// numbering); smart style behaviour, text boxes, headers and footers and merged pasted lists come
// with the document inserter.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class ImportFormatOptions : public Object {
public:
    ImportFormatOptions() = default;

    // KeepSourceFormatting: copy the source styles (renamed where the destination has a namesake)
    // even when destination styles would look the same. Default false.
    [[nodiscard]] bool ForceCopyStyles() const noexcept { return forceCopyStyles_; }
    void SetForceCopyStyles(bool value) noexcept { forceCopyStyles_ = value; }
    // Imported lists never reuse a destination list or list definition. Default false.
    [[nodiscard]] bool KeepSourceNumbering() const noexcept { return keepSourceNumbering_; }
    void SetKeepSourceNumbering(bool value) noexcept { keepSourceNumbering_ = value; }

private:
    bool forceCopyStyles_ = false;
    bool keepSourceNumbering_ = false;
};

}  // namespace Quiren::Tarnel
