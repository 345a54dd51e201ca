// A tracked format change: the attributes as they are after the change, stored under key 10010
// of the collection whose own entries are the attributes before it. The revision model extends
// this record (date, edit session) when it arrives.
#pragma once

#include "base/core/Exceptions.h"
#include "base/core/String.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/IComplexAttr.h"

namespace Quiren::Tarnel {

class FormatRevision final : public Object, public IComplexAttr {
public:
    // Null attributes raise ArgumentNullException ("revPr"), a null author ("author").
    FormatRevision(Ref<AttrCollection> revPr, const String& author)
        : revPr_(std::move(revPr)), author_(author) {
        if (!revPr_)
            throw ArgumentNullException(u"revPr");
        if (author_.IsNull())
            throw ArgumentNullException(u"author");
    }

    // The attributes after the change; a collection of the same class as its owner.
    [[nodiscard]] AttrCollection* RevPr() const noexcept { return revPr_.Get(); }
    [[nodiscard]] const String& Author() const noexcept { return author_; }

    // IComplexAttr:
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override {
        return MakeRef<FormatRevision>(revPr_->CloneCore(), author_);
    }

private:
    Ref<AttrCollection> revPr_;
    String author_;
};

}  // namespace Quiren::Tarnel
