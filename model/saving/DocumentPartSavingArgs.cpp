#include "model/saving/DocumentPartSavingArgs.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Saving {

namespace {
bool IsPlainFileName(const String& name) {
    if (name == u"." || name == u"..")
        return false;
    for (char16_t c : name.View())
        if (c == u'/' || c == u'\\' || c == u':')
            return false;
    return true;
}
}  // namespace

void DocumentPartSavingArgs::SetDocumentPartFileName(String value) {
    if (value.IsNull() || value.Length() == 0)
        throw ArgumentException(u"The argument cannot be null or empty string.", u"value");
    if (!IsPlainFileName(value))
        throw ArgumentException(u"DocumentPartFileName must be a file name without path.");
    documentPartFileName_ = std::move(value);
}

}  // namespace Quiren::Tarnel::Saving
