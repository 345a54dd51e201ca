#include "base/packaging/OpcRelationshipCollection.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/util/UriUtil.h"

namespace Quiren::OpcPackaging {

String OpcRelationshipCollection::Add(const String& type, const String& target, bool isExternal) {
    String normalized = target;
    if (!isExternal) {
        normalized = OpcPackageBase::MakeRelative(partName_, target);
    } else if (UriUtil::IsAbsoluteLocalFilePath(target) || UriUtil::IsUncPath(target)) {
        normalized = UriUtil::EscapeHrefAnyway(UriUtil::AddFileSchemePrefix(target));
    } else if (UriUtil::HasFileScheme(target)) {
        normalized = UriUtil::EscapeHrefAnyway(UriUtil::UnescapeHref(target));
    }
    auto found = lastByTypedTarget_.find(GetTypedTarget(normalized, type));
    // A removed relationship is not handed out again: the target then gets a new one.
    if (found != lastByTypedTarget_.end() && !isExternal &&
        GetById(found->second->Id()) == found->second.Get()) {
        return found->second->Id();
    }
    // Relationships read from a part may use any ids: the next free number keeps them unique.
    int32_t number = targetIndexCount_ + 1;
    String id = Format(u"rId{0}", number);
    while (byId_.contains(id))
        id = Format(u"rId{0}", ++number);
    Add(id, type, normalized, isExternal);
    return id;
}

void OpcRelationshipCollection::Add(const String& id, const String& type, const String& target,
                                    bool isExternal) {
    Add(OpcRelationship::Create(id, type, isExternal ? target : target.Replace(u'\\', u'/'), isExternal));
}

void OpcRelationshipCollection::Add(const Ref<OpcRelationship>& relationship) {
    byId_[relationship->Id()] = relationship;
    lastByTypedTarget_[GetTypedTarget(relationship->Target(), relationship->Type())] = relationship;
    ++targetIndexCount_;
}

void OpcRelationshipCollection::Remove(const String& id) {
    if (byId_.erase(id) == 0)
        throw KeyNotFoundException();
}

OpcRelationship* OpcRelationshipCollection::GetById(const String& id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second.Get();
}

OpcRelationship* OpcRelationshipCollection::GetFirstByType(const String& type) const {
    for (const auto& [id, relationship] : byId_) {
        if (relationship->Type() == type)
            return relationship.Get();
    }
    return nullptr;
}

void OpcRelationshipCollection::CloneInto(OpcRelationshipCollection& into) const {
    for (const auto& [id, relationship] : byId_)
        into.Add(relationship->Clone());
}

}  // namespace Quiren::OpcPackaging
