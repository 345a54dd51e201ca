#include "model/revisions/records/ParagraphNumberRevision.h"

namespace Quiren::Tarnel::Revisions {

bool ParagraphNumberRevision::IsNumbering() const {
    if (!wasNumbered_)
        return false;
    for (int32_t style : numberStyles_)
        if (style != kBulletStyle)
            return true;
    return false;
}

int32_t ParagraphNumberRevision::GetHashCode() const {
    uint32_t h = isInsertion_ ? 1u : 0u;
    h = h * 397u ^ (wasNumbered_ ? 1u : 0u);
    for (int32_t value : numberLocations_)
        h = h * 397u ^ static_cast<uint32_t>(value);
    for (int32_t value : numberStyles_)
        h = h * 397u ^ static_cast<uint32_t>(value);
    for (int32_t value : numberValues_)
        h = h * 397u ^ static_cast<uint32_t>(value);
    if (!numberFormat_.IsNull())
        h = h * 397u ^ static_cast<uint32_t>(numberFormat_.GetHashCode());
    return static_cast<int32_t>(h);
}

Ref<Object> ParagraphNumberRevision::DeepCloneComplexAttr() const {
    auto copy = MakeRef<ParagraphNumberRevision>();
    copy->SetAuthor(Author());
    copy->SetDateTime(DateTime());
    copy->numberFormat_ = numberFormat_;
    copy->numberStyles_ = numberStyles_.Clone();
    copy->numberValues_ = numberValues_.Clone();
    copy->numberLocations_ = numberLocations_.Clone();
    copy->wasNumbered_ = wasNumbered_;
    copy->isInsertion_ = isInsertion_;
    return copy;
}

}  // namespace Quiren::Tarnel::Revisions
