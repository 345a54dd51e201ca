#include "fields/reference/FormFieldPr.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Fields {

String FormFieldPr::Truncate(const String& text, int32_t limit) {
    if (text.IsNull() || text.Length() <= limit)
        return text;
    int32_t length = limit;
    // A high surrogate left alone at the cut would make the text unwritable.
    if (length > 0 && text[length - 1] >= 0xD800 && text[length - 1] <= 0xDBFF)
        --length;
    return text.Substring(0, length);
}

String FormFieldPr::Checked(const String& value, int32_t limit) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    return Truncate(value, limit);
}

}  // namespace Quiren::Tarnel::Fields
