// A revision that records the number a numbering field showed before a tracked change: who changed
// it, when, and the original result text. Kept on the run formatting of the field's end.
#pragma once

#include "model/formatting/IComplexAttr.h"
#include "model/formatting/RevisionBase.h"

namespace Quiren::Tarnel::Revisions {

class FieldNumberRevision : public RevisionBase, public IComplexAttr {
public:
    // A null author or original text is kept as "".
    FieldNumberRevision(const String& author, Quiren::DateTime dateTime, const String& original)
        : RevisionBase(author.IsNull() ? String(u"") : author, dateTime),
          original_(original.IsNull() ? String(u"") : original) {}

    [[nodiscard]] const String& Original() const noexcept { return original_; }

    // IComplexAttr:
    [[nodiscard]] bool IsInheritedComplexAttr() const override { return false; }
    [[nodiscard]] Ref<Object> DeepCloneComplexAttr() const override {
        return MakeRef<FieldNumberRevision>(Author(), DateTime(), original_);
    }

private:
    String original_;
};

}  // namespace Quiren::Tarnel::Revisions
