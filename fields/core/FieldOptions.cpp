#include "fields/core/FieldOptions.h"

#include "model/document/Document.h"

namespace Quiren::Tarnel {

// Declared with the document, which knows the field options only by name.
Fields::FieldOptions* Document::FieldOptions() {
    using Options = ::Quiren::Tarnel::Fields::FieldOptions;
    if (!fieldOptions_)
        fieldOptions_.Reset(new Options(this));
    return static_cast<Options*>(fieldOptions_.Get());
}

}  // namespace Quiren::Tarnel
