// The picture an INCLUDEPICTURE or IMPORT field names, for readers that turn such a field into a
// picture without updating it. A plain value; `SourceFullName` is never null.
//
// FIXME: stand-in until the INCLUDEPICTURE field: the first argument of the code is taken as the
// file name, "\d" as the link-only flag; a name built by a nested field is read as its code text.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

class FieldBundle;

class FieldCodeIncludePicture {
public:
    FieldCodeIncludePicture() = default;

    [[nodiscard]] static FieldCodeIncludePicture Parse(const FieldBundle& bundle);

    [[nodiscard]] const String& SourceFullName() const noexcept { return sourceFullName_; }
    void SetSourceFullName(const String& value) { sourceFullName_ = value.IsNull() ? String(u"") : value; }
    [[nodiscard]] bool IsLinkOnly() const noexcept { return isLinkOnly_; }
    void SetIsLinkOnly(bool value) noexcept { isLinkOnly_ = value; }

private:
    String sourceFullName_ = String(u"");
    bool isLinkOnly_ = false;
};

}  // namespace Quiren::Tarnel::Fields
