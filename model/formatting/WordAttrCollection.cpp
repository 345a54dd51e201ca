#include "model/formatting/WordAttrCollection.h"

#include <algorithm>

#include "base/core/Exceptions.h"
#include "model/formatting/AttrCollectionBackup.h"
#include "model/formatting/FormatRevision.h"

namespace Quiren::Tarnel {

namespace {
// The style keys of run and paragraph attributes: a change that sets one replaced the style.
constexpr int32_t kRunStyleKey = 50;
constexpr int32_t kParagraphStyleKey = 1000;
}  // namespace

Tarnel::FormatRevision* WordAttrCollection::FormatRevision() const {
    AttrValue value = GetDirectAttr(kFormatRevisionKey);
    if (value.IsNull())
        return nullptr;
    auto* revision = value.As<Tarnel::FormatRevision>();
    if (!revision)
        throw InvalidCastException();
    return revision;
}

void WordAttrCollection::SetFormatRevision(Ref<Tarnel::FormatRevision> value) {
    SetAttr(kFormatRevisionKey, AttrValue::FromObject(std::move(value)));
}

bool WordAttrCollection::HasFormatRevision() const {
    Tarnel::FormatRevision* revision = FormatRevision();
    return revision && revision->RevPr()->Count() > 0;
}

bool WordAttrCollection::HasEmptyFormatRevision() const {
    Tarnel::FormatRevision* revision = FormatRevision();
    return revision && revision->RevPr()->Count() == 0;
}

AttrValue WordAttrCollection::GetDirectAttrValueVersion(int32_t key, int32_t version) const {
    Tarnel::FormatRevision* revision = version == 1 || version == 2 ? FormatRevision() : nullptr;
    if (revision && version == 2)
        return revision->RevPr()->GetDirectAttr(key);
    if (revision && revision->RevPr()->Count() > 0) {
        AttrCollection& revPr = *revision->RevPr();
        AttrValue revised = revPr.GetDirectAttr(key);
        if (!revised.IsNull())
            return revised;
        if (revPr.ContainsKey(kParagraphStyleKey) || revPr.ContainsKey(kRunStyleKey))
            return AttrValue();
    }
    return GetDirectAttr(key);
}

AttrValue WordAttrCollection::GetAttr(int32_t key, int32_t version, bool fetch) const {
    AttrValue value = GetDirectAttrValueVersion(key, version);
    if (!value.IsNull() || !fetch)
        return value;
    const AttrCollection& defaults = GetDefaults();
    int32_t index = defaults.IndexOfKey(key);
    return index < 0 ? AttrValue() : defaults.GetByIndex(index);
}

void WordAttrCollection::SetAttr(int32_t key, AttrValue value, RevisionsView view) {
    Tarnel::FormatRevision* revision = FormatRevision();
    if (revision && view == RevisionsView::Final)
        revision->RevPr()->SetAttr(key, std::move(value));
    else
        SetAttr(key, std::move(value));
}

void WordAttrCollection::Remove(int32_t key, RevisionsView view) {
    Tarnel::FormatRevision* revision = FormatRevision();
    if (revision && view == RevisionsView::Final)
        revision->RevPr()->Remove(key);
    else
        Remove(key);
}

void WordAttrCollection::AcceptFormatRevisionCore(int32_t styleKey, std::span<const int32_t> keysToKeep) {
    Tarnel::FormatRevision* revision = FormatRevision();
    if (!revision)
        return;
    Ref<AttrCollection> revPr(revision->RevPr());  // outlives the removal of the revision
    if (styleKey >= 0 && revPr->ContainsKey(styleKey) && !keysToKeep.empty())
        Clear(keysToKeep);
    Remove(kFormatRevisionKey);
    revPr->ExpandTo(this);
}

void WordAttrCollection::Clear(std::span<const int32_t> keysToKeep) {
    if (keysToKeep.empty()) {
        Clear();
        return;
    }
    for (int32_t i = Count() - 1; i >= 0; --i)
        if (std::find(keysToKeep.begin(), keysToKeep.end(), GetKey(i)) == keysToKeep.end())
            RemoveAt(i);
}

AttrValue WordAttrCollection::GetOrCreateComplexAttr(int32_t key) {
    AttrValue present = GetDirectAttr(key);
    if (!present.IsNull())
        return present;
    auto* complex = FetchInheritedAttr(key).As<IComplexAttr>();
    if (!complex)
        throw InvalidOperationException();
    AttrValue value = AttrValue::FromObject(complex->DeepCloneComplexAttr());
    SetAttr(key, value);
    return value;
}

AttrCollection* WordAttrCollection::SysDirectAttrs() {
    AttrValue value = GetDirectAttr(kSysDirectAttrsKey);
    if (value.IsNull())
        return this;
    auto* backup = value.As<AttrCollectionBackup>();
    if (!backup)
        throw InvalidCastException();
    return backup->Pr();
}

void WordAttrCollection::SetSysDirectAttrs(Ref<AttrCollection> value) {
    SetAttr(kSysDirectAttrsKey, AttrValue::FromObject(MakeRef<AttrCollectionBackup>(std::move(value))));
}

Ref<AttrCollection> WordAttrCollection::GetSourceAttrsCore(bool accepted, bool revisionOnly) const {
    Tarnel::FormatRevision* revision = FormatRevision();
    if (revision && accepted) {
        Ref<AttrCollection> clone = CloneCore();
        static_cast<WordAttrCollection&>(*clone).AcceptFormatRevision();
        return clone;
    }
    if (revision && revisionOnly)
        return Ref<AttrCollection>(revision->RevPr());
    return Ref<AttrCollection>(const_cast<WordAttrCollection*>(this));
}

}  // namespace Quiren::Tarnel
