#include "base/packaging/OpcPackageBase.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "base/xml/AnyXmlReader.h"

namespace Quiren::OpcPackaging {

namespace {

// Up to and including the last "/" that is not the final character; the root and empty names
// stay, a name without such a "/" gives "".
String RemoveLastSegment(const String& name) {
    if (name.IsEmpty() || name == u"/")
        return name;
    for (int32_t i = name.Length() - 2; i >= 0; --i) {
        if (name[i] == u'/')
            return name.Substring(0, i + 1);
    }
    return String::Empty();
}

}  // namespace

OpcPackageBase::OpcPackageBase(PartNameComparer partNameComparer) : parts_(std::move(partNameComparer)) {}

OpcPackageBase::~OpcPackageBase() = default;

OpcPackagePart* OpcPackageBase::FetchPartByName(const String& name) const {
    OpcPackagePart* part = GetPartByName(name);
    if (!part)
        throw InvalidOperationException(Format(u"Cannot find part '{0}'.", name));
    return part;
}

OpcPackagePart* OpcPackageBase::GetPartByRelationshipType(OpcPackagePart* sourcePart,
                                                          const String& type) const {
    const OpcRelationshipCollection& rels = sourcePart ? sourcePart->Rels() : rels_;
    const OpcRelationship* relationship = rels.GetFirstByType(type);
    if (!relationship)
        return nullptr;
    return GetPartByName(
        MakeAbsolute(sourcePart ? sourcePart->Name() : String(u"/"), relationship->Target()));
}

OpcPackagePart* OpcPackageBase::FetchPartByRelationshipType(OpcPackagePart* sourcePart,
                                                            const String& type) const {
    OpcPackagePart* part = GetPartByRelationshipType(sourcePart, type);
    if (!part)
        throw InvalidOperationException(Format(u"Cannot find target of relationship '{0}'", type));
    return part;
}

OpcPackagePart* OpcPackageBase::CreateChildPart(OpcPackagePart* parentPart, const String& name,
                                                const String& contentType, const String& relationshipType,
                                                String* relationshipId) {
    String partName = parentPart ? MakeAbsolute(parentPart->Name(), name) : name;
    Ref<OpcPackagePart> part = OpcPackagePart::Create(partName, contentType);
    parts_.Add(part);
    OpcRelationshipCollection& rels = parentPart ? parentPart->Rels() : rels_;
    String id = rels.Add(relationshipType, partName, false);
    if (relationshipId)
        *relationshipId = id;
    return part.Get();
}

String OpcPackageBase::MakeRelative(const String& sourcePartName, const String& targetPartName) {
    if (!targetPartName.StartsWith(u'/'))
        return targetPartName;
    int32_t common = 0;
    int32_t shorter = std::min(sourcePartName.Length(), targetPartName.Length());
    while (common < shorter && sourcePartName[common] == targetPartName[common])
        ++common;
    int32_t lastSlash = 0;
    for (int32_t i = 0; i < common; ++i) {
        if (sourcePartName[i] == u'/')
            lastSlash = i;
    }
    StringBuilder sb(targetPartName.Length() + 16);
    for (int32_t i = lastSlash + 1; i < sourcePartName.Length(); ++i) {
        if (sourcePartName[i] == u'/')
            sb.Append(u"../");
    }
    sb.Append(targetPartName.View().substr(static_cast<size_t>(lastSlash) + 1));
    return sb.ToString();
}

String OpcPackageBase::MakeAbsolute(const String& sourcePartName, const String& target) {
    if (target.StartsWith(u'/'))
        return target;
    if (target.EqualsIgnoreCase(u"NULL"))
        return String::Empty();
    String base = RemoveLastSegment(sourcePartName);
    int32_t pos = 0;
    for (int32_t k; (k = target.IndexOf(u"../", pos)) >= 0; pos = k + 3) {
        if (k > pos)
            base = base + target.View().substr(static_cast<size_t>(pos), static_cast<size_t>(k - pos));
        base = RemoveLastSegment(base);
    }
    return base + target.View().substr(static_cast<size_t>(pos));
}

void OpcPackageBase::LoadRelationships() {
    for (const auto& [name, part] : parts_) {
        if (part->Extension() == u"rels") {
            if (name.Replace(u"/_rels", u"").Replace(u".rels", u"") == u"/")
                ReadRelationships(*part, rels_);
            continue;
        }
        int32_t slash = name.LastIndexOf(u'/');
        String fileName = name.Substring(slash + 1);
        if (fileName.IsEmpty())
            continue;
        String candidate =
            name.Replace(fileName.View(), String::Concat({u"_rels/", fileName.View(), u".rels"}).View());
        if (OpcPackagePart* relationshipPart = parts_.Item(candidate))
            ReadRelationships(*relationshipPart, part->Rels());
    }
}

void OpcPackageBase::ReadRelationships(OpcPackagePart& relationshipPart,
                                       OpcRelationshipCollection& collection) {
    // A part whose entry could not be extracted is empty: it holds no relationships.
    if (relationshipPart.GetStream()->Length() == 0)
        return;
    Xml::AnyXmlReader reader(relationshipPart.GetStream());
    while (reader.ReadChild(u"Relationships")) {
        if (reader.LocalName() != u"Relationship") {
            reader.IgnoreElement();
            continue;
        }
        String id = reader.ReadAttribute(u"Id", String::Empty());
        String type = reader.ReadAttribute(u"Type", String::Empty());
        String target = reader.ReadAttribute(u"Target", String::Empty());
        bool external = reader.ReadAttribute(u"TargetMode", String::Empty()) == u"External";
        if (!target.IsEmpty())
            collection.Add(id, type, target, external);
        reader.IgnoreElement();
    }
}

}  // namespace Quiren::OpcPackaging
