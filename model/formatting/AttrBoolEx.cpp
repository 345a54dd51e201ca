#include "model/formatting/AttrBoolEx.h"

#include "base/core/Exceptions.h"
#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel {

namespace {

[[noreturn]] void ThrowNotPlain() {
    throw InvalidOperationException(u"Not expected other boolex values here.");
}

}  // namespace

bool AttrBoolEx::ToBool() const {
    if (!IsPlain())
        ThrowNotPlain();
    return value_ == kTrue;
}

AttrBoolEx AttrBoolEx::Invert() const {
    if (!IsPlain())
        ThrowNotPlain();
    return FromBool(value_ == kFalse);
}

void AttrBoolEx::CheckKnown(const char16_t* text) const {
    if (value_ != kSameAsInherited && value_ != kOppositeOfInherited)
        throw InvalidOperationException(String(std::u16string_view(text)));
}

AttrBoolEx AttrBoolEx::ResolveFetchAttr(const AttrCollection& collection, int32_t key) const {
    if (IsPlain())
        return *this;
    CheckKnown(u"Unknown boolex value.");
    AttrBoolEx inherited = collection.FetchAttr(key).AsBoolEx();
    if (value_ == kSameAsInherited)
        return inherited;
    if (inherited.value_ == kOppositeOfInherited)
        return FromBool(true);
    return inherited.Invert();
}

}  // namespace Quiren::Tarnel
