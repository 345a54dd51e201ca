// A saved copy of a collection's direct attributes, stored as an attribute value (key 9999).
#pragma once

#include "model/formatting/AttrCollection.h"

namespace Quiren::Tarnel {

class AttrCollectionBackup final : public Object {
public:
    explicit AttrCollectionBackup(Ref<AttrCollection> pr) noexcept : pr_(std::move(pr)) {}

    [[nodiscard]] AttrCollection* Pr() const noexcept { return pr_.Get(); }

    // Object: two backups are equal when their collections are.
    bool Equals(const Object* other) const override {
        auto* backup = dynamic_cast<const AttrCollectionBackup*>(other);
        if (!backup)
            return false;
        if (!pr_ || !backup->pr_)
            return pr_ == backup->pr_;
        return AttrCollection::Equals(*pr_, *backup->pr_, {});
    }
    int32_t GetHashCode() const override { return pr_ ? pr_->GetHashCode() : 0; }

private:
    Ref<AttrCollection> pr_;
};

}  // namespace Quiren::Tarnel
