// The field of the HTML ActiveX control type, which has no keyword (`FieldType::FieldHtmlActiveX`).
//
// FIXME: stand-in until its own update: the base field's behaviour throughout.
#pragma once

#include "fields/core/Field.h"

namespace Quiren::Tarnel::Fields {

class FieldHtmlActiveX : public Field {
public:
    FieldHtmlActiveX() = default;
};

}  // namespace Quiren::Tarnel::Fields
