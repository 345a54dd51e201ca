// One warning raised while loading, saving or rendering a document: what kind of loss, which
// part of the library noticed it and a text for people. Immutable.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/warnings/WarningSource.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {

class WarningInfo : public Object {
public:
    WarningInfo(Tarnel::WarningType warningType, Tarnel::WarningSource source, String description) noexcept
        : warningType_(warningType), source_(source), description_(std::move(description)) {}

    [[nodiscard]] Tarnel::WarningType WarningType() const noexcept { return warningType_; }
    [[nodiscard]] Tarnel::WarningSource Source() const noexcept { return source_; }
    [[nodiscard]] const String& Description() const noexcept { return description_; }

    // The member name of a source ("Docx", "WordML", ...); a value that names no member raises
    // ArgumentOutOfRangeException.
    [[nodiscard]] static String WarningSourceToString(Tarnel::WarningSource source);

private:
    Tarnel::WarningType warningType_;
    Tarnel::WarningSource source_;
    String description_;
};

}  // namespace Quiren::Tarnel
