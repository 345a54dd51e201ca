#include "formats/docx/reader/DocxCustomPartReader.h"

#include <set>
#include <vector>

#include "base/core/Format.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelationshipCollection.h"
#include "base/util/StringOrdinalComparer.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/markup/CustomPart.h"
#include "model/markup/CustomPartCollection.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::Docx {

namespace {

using OpcPackaging::OpcPackagePart;
using OpcPackaging::OpcRelationship;
using WordML::DocxRelationshipType;

constexpr char16_t kSignatureOriginType[] =
    u"http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/origin";
// The core properties are also read under the type of the format's drafts.
constexpr char16_t kDraftCorePropertiesType[] =
    u"http://schemas.openxmlformats.org/officedocument/2006/relationships/metadata/core-properties";

// The package relationships the load reads itself, in both forms.
bool IsKnownPackageRelationship(const String& type) {
    if (type == kSignatureOriginType || type == kDraftCorePropertiesType)
        return true;
    for (DocxRelationshipType known :
         {DocxRelationshipType::OfficeDocument, DocxRelationshipType::CoreProperties,
          DocxRelationshipType::ExtendedProperties, DocxRelationshipType::CustomProperties,
          DocxRelationshipType::Thumbnail, DocxRelationshipType::WebExtensionTaskPanes}) {
        if (type == WordML::DocxRelationshipTypes::GetType(known, false) ||
            type == WordML::DocxRelationshipTypes::GetType(known, true))
            return true;
    }
    return false;
}

std::vector<Ref<OpcRelationship>> RelationshipsOf(const OpcPackaging::OpcRelationshipCollection& rels) {
    std::vector<Ref<OpcRelationship>> list;
    list.reserve(static_cast<size_t>(rels.Count()));
    for (const auto& [id, relationship] : rels)
        list.push_back(relationship);
    return list;
}

// Walks the parts depth first without recursion, so that a long chain of parts cannot exhaust the
// stack; each part is read once, so the walk is linear in the relationships of the package.
class CustomPartWalker {
public:
    CustomPartWalker(OpcPackaging::OpcPackageBase& package, Markup::CustomPartCollection& parts,
                     IWarningCallback* callback)
        : package_(package), parts_(parts), callback_(callback) {}

    void Walk(const OpcRelationship& relationship, const String& holderName) {
        Enter(relationship, holderName);
        while (!stack_.empty()) {
            Frame& top = stack_.back();
            if (top.next < top.relationships.size()) {
                Ref<OpcRelationship> child = top.relationships[top.next++];
                const String holder = top.part->Name();
                Enter(*child, holder);
                continue;
            }
            Ref<Markup::CustomPart> done = top.part;
            done->SetParentPartName(top.holderName);
            stack_.pop_back();
            parts_.Add(done);
        }
    }

private:
    struct Frame {
        Ref<Markup::CustomPart> part;
        String holderName;
        std::vector<Ref<OpcRelationship>> relationships;
        size_t next = 0;
    };

    void Enter(const OpcRelationship& relationship, const String& holderName) {
        auto part = MakeRef<Markup::CustomPart>();
        part->SetOriginalId(relationship.Id());
        part->SetRelationshipType(relationship.Type());
        part->SetIsExternal(relationship.IsExternal());
        if (relationship.IsExternal()) {
            part->SetName(relationship.Target());
            part->SetParentPartName(holderName);
            parts_.Add(part);
            return;
        }
        const String name = DocxCustomPartReader::ResolveTarget(holderName, relationship.Target());
        if (name.IsNull()) {
            Warn(Format(u"Relationship target '{0}' is no valid part name and is ignored.",
                        relationship.Target()));
            return;
        }
        OpcPackagePart* source = package_.GetPartByName(name);
        if (!source)
            return;
        if (!visited_.insert(source->Name()).second) {
            if (!warnedRelatedBack_)
                Warn(u"Custom parts relate back to parts already kept; those relationships are not kept.");
            warnedRelatedBack_ = true;
            return;
        }
        part->SetName(source->Name());
        part->SetContentType(source->ContentType().IsNull() ? String::Empty() : source->ContentType());
        part->SetData(source->GetStream() ? source->GetAsMemoryStream()->ToArray() : Array<uint8_t>(0));
        stack_.push_back(Frame{part, holderName, RelationshipsOf(source->Rels())});
    }

    void Warn(const String& text) const {
        if (callback_)
            callback_->Warning(MakeRef<WarningInfo>(WarningType::DataLoss, WarningSource::Docx, text).Get());
    }

    OpcPackaging::OpcPackageBase& package_;
    Markup::CustomPartCollection& parts_;
    IWarningCallback* callback_ = nullptr;  // may be null
    std::vector<Frame> stack_;
    // Part names as the package holds them; the package compares names without letter case.
    std::set<String, StringOrdinalIgnoreCaseComparer> visited_;
    bool warnedRelatedBack_ = false;
};

}  // namespace

void DocxCustomPartReader::Read(const OpcPackaging::OpcRelationshipCollection& rootRelationships,
                                OpcPackaging::OpcPackageBase& package, Markup::CustomPartCollection& parts,
                                IWarningCallback* callback) {
    CustomPartWalker walker(package, parts, callback);
    for (const Ref<OpcRelationship>& relationship : RelationshipsOf(rootRelationships)) {
        if (!IsKnownPackageRelationship(relationship->Type()))
            walker.Walk(*relationship, String(u"/"));
    }
}

String DocxCustomPartReader::ResolveTarget(const String& holderName, const String& target) {
    if (String::IsNullOrEmpty(target) || String::IsNullOrEmpty(holderName))
        return String();
    std::u16string_view rest = target.View();
    // How deep the folder holding the holder lies below the root.
    int32_t depth = 0;
    if (rest.front() == u'/') {
        rest.remove_prefix(1);
    } else {
        for (char16_t c : holderName.View().substr(1))
            depth += c == u'/' ? 1 : 0;
    }
    for (size_t slash; (slash = rest.find(u'/')) != std::u16string_view::npos;
         rest.remove_prefix(slash + 1)) {
        const std::u16string_view segment = rest.substr(0, slash);
        if (segment == u"..") {
            if (--depth < 0)
                return String();
        } else {
            ++depth;
        }
    }
    const String name = OpcPackaging::OpcPackageBase::MakeAbsolute(holderName, target);
    return OpcPackaging::OpcPackage::IsValidPartName(name) && !IsPackageEntryName(name) ? name : String();
}

bool DocxCustomPartReader::IsPackageEntryName(const String& name) {
    // Kept, such an entry would clash with the one the save writes and make the save fail.
    const String lower = name.ToLowerInvariant();
    return lower.EndsWith(u".rels") ||
           lower == String(OpcPackaging::OpcPackage::kContentTypesPartName).ToLowerInvariant();
}

}  // namespace Quiren::Tarnel::Docx
