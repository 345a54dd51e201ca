#include "fields/core/FormField.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Fields {

FormField::FormField(DocumentBase* document, Ref<Fields::FormFieldPr> formFieldPr, Ref<Tarnel::RunPr> runPr)
    : LeafNodeOf(document, 0x01, std::move(runPr)), formFieldPr_(std::move(formFieldPr)) {
    if (!formFieldPr_)
        throw ArgumentNullException(u"formFieldPr");
}

}  // namespace Quiren::Tarnel::Fields
