#include "formats/docx/reader/DocxVbaReader.h"

#include <cstring>
#include <limits>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/storage/FileSystem.h"
#include "formats/docx/DocxVbaEvents.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxXmlReader.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"

namespace Quiren::Tarnel::Docx {
namespace {

// The signature blob's header: the data's length and its offset, both 32-bit little-endian.
constexpr int32_t kSignatureHeaderSize = 8;

void WriteInt32Le(uint8_t* target, uint32_t value) {
    for (int i = 0; i < 4; ++i)
        target[i] = static_cast<uint8_t>(value >> (8 * i));
}

ByteArray MakeSignatureBlob(const ByteArray& data) {
    if (data.Length() > std::numeric_limits<int32_t>::max() - kSignatureHeaderSize)
        throw FileCorruptedException();
    ByteArray blob(data.Length() + kSignatureHeaderSize);
    WriteInt32Le(blob.Data(), static_cast<uint32_t>(data.Length()));
    WriteInt32Le(blob.Data() + 4, static_cast<uint32_t>(kSignatureHeaderSize));
    if (data.Length() > 0)
        std::memcpy(blob.Data() + kSignatureHeaderSize, data.Data(), static_cast<size_t>(data.Length()));
    return blob;
}

int32_t EventFlag(const String& name) {
    for (const DocxVbaEvent& event : kDocxVbaEvents) {
        if (name == event.name)
            return event.flag;
    }
    return 0;
}

int32_t ReadDocEvents(DocxXmlReader& xml) {
    int32_t flags = 0;
    while (xml.ReadChild(String(u"docEvents"))) {
        flags |= EventFlag(xml.LocalName());
        xml.IgnoreElementNoWarn();
    }
    return flags;
}

void ReadMcds(DocxXmlReader& xml, Vba::VbaProject* project) {
    while (xml.ReadChild(String(u"mcds"))) {
        if (xml.LocalName() == u"mcd" && project) {
            const String name = xml.ReadAttribute(u"name", String());
            if (!name.IsNull())
                project->AddMacroName(name);
        }
        xml.IgnoreElementNoWarn();
    }
}

void ReadVbaSupplementalData(DocxDocumentReader& reader, OpcPackaging::OpcPackagePart& part) {
    Document& document = reader.LoadedDocument();
    DocxXmlReader xml(part, reader.LoadOptions().WarningCallback(), reader.ComplianceInfo());
    const String root = xml.LocalName();
    while (xml.ReadChild(root)) {
        const String local = xml.LocalName();
        if (local == u"docEvents")
            document.SetVbaDocumentEvents(ReadDocEvents(xml));
        else if (local == u"mcds")
            ReadMcds(xml, document.VbaProject().Get());
        else
            xml.IgnoreElementNoWarn();
    }
}

}  // namespace

void DocxVbaReader::Read(DocxDocumentReader& reader) {
    OpcPackaging::OpcPackageBase& package = reader.Package();
    OpcPackaging::OpcPackagePart* projectPart =
        package.GetPartByRelationshipType(&reader.DocumentPart(), reader.RelTypes().Vba());
    if (!projectPart)
        return;
    Ref<MemoryStream> projectStream = projectPart->GetAsMemoryStream();
    Ss::FileSystem compoundFile(projectStream.Get());
    auto project = MakeRef<Vba::VbaProject>(compoundFile.Root());
    reader.LoadedDocument().SetVbaProject(project);

    if (OpcPackaging::OpcPackagePart* signaturePart =
            package.GetPartByRelationshipType(projectPart, reader.RelTypes().VbaProjectSignature()))
        project->SetSignature(MakeSignatureBlob(signaturePart->GetAsMemoryStream()->ToArray()));

    if (OpcPackaging::OpcPackagePart* dataPart =
            package.GetPartByRelationshipType(projectPart, reader.RelTypes().VbaData()))
        ReadVbaSupplementalData(reader, *dataPart);
}

}  // namespace Quiren::Tarnel::Docx
