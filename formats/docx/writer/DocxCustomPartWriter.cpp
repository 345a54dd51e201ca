#include "formats/docx/writer/DocxCustomPartWriter.h"

#include <set>
#include <unordered_map>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/util/StringOrdinalComparer.h"
#include "formats/docx/reader/DocxCustomPartReader.h"
#include "formats/docx/writer/DocxWriter.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/markup/CustomPartCollection.h"

namespace Quiren::Tarnel::Docx {

namespace {

using OpcPackaging::OpcPackagePart;
using OpcPackaging::OpcRelationshipCollection;

// A part read without a content type still needs one in the content-types part.
constexpr char16_t kFallbackContentType[] = u"application/octet-stream";

// A relationship with the id it was read under, unless the source already uses that id.
void AddRelationship(OpcRelationshipCollection& rels, const String& id, const String& type,
                     const String& target, bool isExternal) {
    if (!String::IsNullOrEmpty(id) && !rels.GetById(id))
        rels.Add(id, type, target, isExternal);
    else
        rels.Add(type, target, isExternal);
}

class CustomPartEmitter {
public:
    CustomPartEmitter(OpcPackaging::OpcPackageBase& package, Markup::CustomPartCollection& parts)
        : package_(package) {
        for (const auto& [name, part] : package.Parts())
            existingNames_.insert(name);
        for (int32_t i = 0; i < parts.Count(); ++i) {
            Ref<Markup::CustomPart> part = parts.Item(i);
            if (part && !part->ParentPartName().IsNull())
                byParent_[part->ParentPartName()].push_back(part);
        }
    }

    // Depth first without recursion: a long chain of kept parts cannot exhaust the stack. Each
    // frame stands for a part this step created, and a name is created at most once, so every
    // custom part is looked at at most once per parent name.
    void Emit() {
        Push(String(u"/"), nullptr);
        while (!stack_.empty()) {
            Frame& top = stack_.back();
            if (!top.children || top.next >= top.children->size()) {
                stack_.pop_back();
                continue;
            }
            Ref<Markup::CustomPart> part = (*top.children)[top.next++];
            EmitPart(*part, top.parent);
        }
    }

private:
    struct Frame {
        OpcPackagePart* parent = nullptr;  // the package's; null for the root
        const std::vector<Ref<Markup::CustomPart>>* children = nullptr;
        size_t next = 0;
    };

    void Push(const String& parentName, OpcPackagePart* parent) {
        auto found = byParent_.find(parentName);
        stack_.push_back(Frame{parent, found == byParent_.end() ? nullptr : &found->second});
    }

    void EmitPart(const Markup::CustomPart& part, OpcPackagePart* parent) {
        String name = part.Name();
        if (existingNames_.contains(name))
            name = DocxCustomPartWriter::MakeDistinctName(name);
        OpcRelationshipCollection& rels = parent ? parent->Rels() : package_.Rels();
        if (part.IsExternal()) {
            if (parent)
                AddRelationship(rels, part.OriginalId(), part.RelationshipType(), name, true);
            else
                rels.Add(part.RelationshipType(), name, true);
            return;
        }
        DocxWriter::CheckPartName(name);
        if (DocxCustomPartReader::IsPackageEntryName(name))
            throw InvalidOperationException(Format(u"Invalid part name '{0}'.", name));
        if (parent) {
            AddRelationship(rels, part.OriginalId(), part.RelationshipType(),
                            OpcPackaging::OpcPackageBase::MakeRelative(parent->Name(), name), false);
        }
        if (package_.GetPartByName(name))
            return;
        const String contentType =
            String::IsNullOrEmpty(part.ContentType()) ? String(kFallbackContentType) : part.ContentType();
        OpcPackagePart* created = nullptr;
        if (parent) {
            Ref<OpcPackagePart> child = OpcPackagePart::Create(name, contentType);
            package_.Parts().Add(child);
            created = child.Get();
        } else {
            created = package_.CreateChildPart(nullptr, name, contentType, part.RelationshipType());
        }
        created->SetStream(MemoryStream::Create(part.Data(), false));
        // The children name their parent as the model knows it, whatever this save called it.
        Push(part.Name(), created);
    }

    OpcPackaging::OpcPackageBase& package_;
    std::set<String, StringOrdinalIgnoreCaseComparer> existingNames_;
    std::unordered_map<String, std::vector<Ref<Markup::CustomPart>>> byParent_;
    std::vector<Frame> stack_;
};

}  // namespace

void DocxCustomPartWriter::Write(DocxWriter& writer) {
    CustomPartEmitter(writer.Package(), *writer.SaveInfo().Document().PackageCustomParts()).Emit();
}

String DocxCustomPartWriter::MakeDistinctName(const String& name) {
    const int32_t slash = name.LastIndexOf(u'/');
    const int32_t dot = name.LastIndexOf(u'.');
    if (dot <= slash)
        return name + String(u"1");
    return name.Substring(0, dot) + String(u"1") + name.Substring(dot);
}

}  // namespace Quiren::Tarnel::Docx
