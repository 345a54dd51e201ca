#include "base/packaging/OpcRelsWriter.h"

#include <vector>

#include "base/packaging/OpcPackage.h"
#include "base/xml/AnyXmlBuilder.h"

namespace Quiren::OpcPackaging {

void OpcRelsWriter::Write(OpcPackageBase& package, bool prettyFormat) {
    std::vector<Ref<OpcPackagePart>> sources;
    for (const auto& [name, part] : package.Parts()) {
        if (part->Rels().Count() > 0)
            sources.push_back(part);
    }
    WritePart(package, String::Empty(), package.Rels(), prettyFormat);
    for (const Ref<OpcPackagePart>& part : sources)
        WritePart(package, part->Name(), part->Rels(), prettyFormat);
}

String OpcRelsWriter::GetRelsUri(const String& sourcePartName) {
    int32_t slash = sourcePartName.LastIndexOf(u'/');
    std::u16string_view folder = sourcePartName.View().substr(0, static_cast<size_t>(slash + 1));
    std::u16string_view rest = sourcePartName.View().substr(static_cast<size_t>(slash + 1));
    return String::Concat({folder.starts_with(u'/') ? u"" : u"/", folder, u"_rels/", rest, u".rels"});
}

void OpcRelsWriter::WritePart(OpcPackageBase& package, const String& sourcePartName,
                              const OpcRelationshipCollection& rels, bool prettyFormat) {
    Ref<OpcPackagePart> part =
        OpcPackagePart::Create(GetRelsUri(sourcePartName), OpcPackage::kRelationshipsContentType);
    Xml::AnyXmlBuilder builder(*part->GetStream(), prettyFormat);
    builder.StartDocument(u"Relationships");
    builder.WriteAttributeString(u"xmlns", kRelationshipsNamespace);
    for (const auto& [id, relationship] : rels) {
        builder.StartElement(u"Relationship");
        builder.WriteAttributeString(u"Id", relationship->Id());
        builder.WriteAttributeString(u"Type", relationship->Type());
        builder.WriteAttributeString(u"Target", relationship->Target());
        if (relationship->IsExternal())
            builder.WriteAttributeString(u"TargetMode", u"External");
        builder.EndElement();
    }
    builder.EndDocument();
    part->GetStream()->SetPosition(0);
    package.Parts().Add(part);
}

}  // namespace Quiren::OpcPackaging
