// A tracked format change: the attributes as they are after the change, stored under key 10010
// of the collection whose own entries are the attributes before it, with who made it and when.
#pragma once

#include "base/core/Exceptions.h"
#include "base/core/String.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/RevisionBase.h"

namespace Quiren::Tarnel {

class FormatRevision final : public Revisions::RevisionBase, public IComplexAttr {
public:
    // Null attributes raise ArgumentNullException ("revPr"), then a null author ("author"); an
    // empty author is fine. The date is stored as given (the smallest date: none known).
    FormatRevision(Ref<AttrCollection> revPr, const String& author,
                   Quiren::DateTime dateTime = Quiren::DateTime())
        : RevisionBase(author, dateTime), revPr_(std::move(revPr)) {
        if (!revPr_)
            throw ArgumentNullException(u"revPr");
        if (author.IsNull())
            throw ArgumentNullException(u"author");
    }

    // The attributes after the change; a collection of the same class as its owner. The setter
    // takes null without complaint.
    [[nodiscard]] AttrCollection* RevPr() const noexcept { return revPr_.Get(); }
    void SetRevPr(Ref<AttrCollection> value) noexcept { revPr_ = std::move(value); }

    // IComplexAttr: the copy gets a deep clone of the attributes.
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override {
        return MakeRef<FormatRevision>(revPr_->CloneCore(), Author(), DateTime());
    }

private:
    Ref<AttrCollection> revPr_;
};

}  // namespace Quiren::Tarnel
