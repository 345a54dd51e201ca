// The properties of a form field read ahead of the field they belong to.
//
// FIXME: stand-in; the form-field readers give it its members.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Fields {

class FormFieldPr : public Object {};

}  // namespace Quiren::Tarnel::Fields
