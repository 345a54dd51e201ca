#include "formats/docx/writer/DocxVbaWriter.h"

#include "base/core/Stream.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/storage/FileSystem.h"
#include "base/storage/MemoryStorage.h"
#include "formats/docx/DocxVbaEvents.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"

namespace Quiren::Tarnel::Docx {
namespace {

// The signature blob's header in front of the data, which is not written.
constexpr int32_t kSignatureHeaderSize = 8;

OpcPackaging::OpcPackagePart* WriteVbaProject(DocxDocumentWriter& writer, const Vba::VbaProject& project) {
    OpcPackaging::OpcPackagePart* part = writer.CreateChildPart(
        u"vbaProject.bin", u"application/vnd.ms-office.vbaProject", writer.RelTypes().Vba());
    Ss::FileSystem(project.Storage()).Save(part->GetStream().Get());
    return part;
}

void WriteVbaSignature(DocxDocumentWriter& writer, const Vba::VbaProject& project,
                       OpcPackaging::OpcPackagePart& projectPart) {
    const ByteArray& signature = project.Signature();
    if (signature.IsNull())
        return;
    OpcPackaging::OpcPackagePart* part =
        writer.CreateChildPart(u"vbaProjectSignature.bin", u"application/vnd.ms-office.vbaProjectSignature",
                               writer.RelTypes().VbaProjectSignature(), &projectPart);
    if (signature.Length() > kSignatureHeaderSize)
        part->GetStream()->Write(signature, kSignatureHeaderSize, signature.Length() - kSignatureHeaderSize);
}

void WriteDocEvents(WordML::DocxBuilder& builder, int32_t flags) {
    builder.StartElement(u"wne:docEvents");
    for (const DocxVbaEvent& event : kDocxVbaEvents) {
        if ((flags & event.flag) == 0)
            continue;
        builder.StartElement(String(u"wne:") + String(event.name));
        builder.EndElement();
    }
    builder.EndElement();
}

void WriteMcds(WordML::DocxBuilder& builder, const std::vector<String>& names) {
    builder.StartElement(u"wne:mcds");
    for (const String& name : names) {
        builder.StartElement(u"wne:mcd");
        builder.WriteAttribute(u"wne:macroName", name.ToUpperInvariant());
        builder.WriteAttribute(u"wne:name", name);
        builder.WriteAttribute(u"wne:bEncrypt", u"00");
        builder.WriteAttribute(u"wne:cmg", u"56");
        builder.EndElement();
    }
    builder.EndElement();
}

void WriteVbaData(DocxDocumentWriter& writer, const Vba::VbaProject& project,
                  OpcPackaging::OpcPackagePart& projectPart) {
    const int32_t flags = writer.Writer().SaveInfo().Document().VbaDocumentEvents();
    if (flags == 0 && project.MacroNames().empty())
        return;
    std::unique_ptr<WordML::DocxBuilder> builder = writer.CreateChildPartAndBuilder(
        u"vbaData.xml", u"application/vnd.ms-word.vbaData+xml", writer.RelTypes().VbaData(), &projectPart);
    builder->StartDocumentWithStandardNamespaces(u"wne:vbaSuppData");
    if (flags != 0)
        WriteDocEvents(*builder, flags);
    if (!project.MacroNames().empty())
        WriteMcds(*builder, project.MacroNames());
    builder->EndDocument();
}

}  // namespace

void DocxVbaWriter::Write(DocxDocumentWriter& writer) {
    const Ref<Vba::VbaProject>& project = writer.Writer().SaveInfo().Document().VbaProject();
    if (!project)
        return;
    OpcPackaging::OpcPackagePart* projectPart = WriteVbaProject(writer, *project);
    WriteVbaSignature(writer, *project, *projectPart);
    WriteVbaData(writer, *project, *projectPart);
}

}  // namespace Quiren::Tarnel::Docx
