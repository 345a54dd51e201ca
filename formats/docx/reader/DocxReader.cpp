#include "formats/docx/reader/DocxReader.h"

#include <algorithm>
#include <climits>

#include "base/core/Stream.h"
#include "base/packaging/OpcFlatPackage.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/xml/AnyXmlReader.h"
#include "formats/docx/reader/DocxCorePropertiesReader.h"
#include "formats/docx/reader/DocxCustomPartReader.h"
#include "formats/docx/reader/DocxCustomPropertiesReader.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxExtentedPropertiesReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxTaskPaneAddinsReader.h"
#include "formats/docx/reader/DocxXmlReader.h"
#include "model/document/Document.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/FileFormatProbes.h"
#include "model/loading/LoadOptions.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/warnings/WarningCallbackCoreAdapter.h"

namespace Quiren::Tarnel::Docx {

namespace {

constexpr char16_t kSignatureOriginType[] =
    u"http://schemas.openxmlformats.org/package/2006/relationships/digital-signature/origin";
constexpr char16_t kDraftCorePropertiesType[] =
    u"http://schemas.openxmlformats.org/officedocument/2006/relationships/metadata/core-properties";
constexpr char16_t kVbaProjectType[] = u"http://schemas.microsoft.com/office/2006/relationships/vbaProject";

struct MainContentType {
    const char16_t* contentType;
    LoadFormat format;
};

constexpr MainContentType kMainContentTypes[] = {
    {u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", LoadFormat::Docx},
    {u"application/vnd.ms-word.document.macroEnabled.main+xml", LoadFormat::Docm},
    {u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml", LoadFormat::Dotx},
    {u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml", LoadFormat::Dotm},
};

}  // namespace

DocxReader::DocxReader(Stream& stream, Document& document, Ref<Loading::LoadOptions> loadOptions)
    : document_(document), loadOptions_(std::move(loadOptions)) {
    const LoadFormat format = document.OriginalLoadFormat();
    switch (format) {
        case LoadFormat::Docx:
        case LoadFormat::Docm:
        case LoadFormat::Dotx:
        case LoadFormat::Dotm:
            if (document.WarningCallback())
                warningAdapter_ = std::make_unique<WarningCallbackCoreAdapter>(
                    Ref<IWarningCallback>(document.WarningCallback()));
            package_ = std::make_unique<OpcPackaging::OpcPackage>(stream, loadOptions_->SkipFormatting(),
                                                                  warningAdapter_.get());
            break;
        case LoadFormat::FlatOpc:
        case LoadFormat::FlatOpcMacroEnabled:
        case LoadFormat::FlatOpcTemplate:
        case LoadFormat::FlatOpcTemplateMacroEnabled:
            package_ = std::make_unique<OpcPackaging::OpcFlatPackage>(Ref<Stream>(&stream));
            break;
        default:
            throw InvalidOperationException(
                Format(u"Unexpected LoadFormat value {0}.", static_cast<int32_t>(format)));
    }
    // FIXME: the document property "Bytes" should take the source length as its default value
    // only; the properties have no defaults yet, so it is set.
    document.BuiltInDocumentProperties()->SetBytes(
        static_cast<int32_t>(std::min<int64_t>(stream.Length(), INT32_MAX)));
    ReadSignatures();
}

DocxReader::~DocxReader() = default;

void DocxReader::ReadSignatures() {
    // FIXME: signatures are read once their reader exists; until then they are dropped, and said so.
    if (package_->Rels().GetFirstByType(kSignatureOriginType))
        document_.Warn(WarningType::DataLoss, WarningSource::Docx,
                       u"Digital signatures are not loaded and will be lost on save.");
}

WordML::DocxRelationshipTypes DocxReader::RelTypes() const {
    return WordML::DocxRelationshipTypes(strictRelTypes_);
}

OpcPackaging::OpcPackagePart& DocxReader::MainPart() const {
    return *package_->FetchPartByRelationshipType(nullptr, RelTypes().OfficeDocument());
}

void DocxReader::CheckIsoStrict() {
    if (package_->Rels().GetFirstByType(WordML::DocxRelationshipTypes(false).OfficeDocument())) {
        (void)MainPart();
        return;
    }
    Ref<Saving::OoxmlComplianceInfo> compliance(document_.ComplianceInfo());
    compliance->MarkAsIsoStrict();
    strictRelTypes_ = true;
    OpcPackaging::OpcPackagePart& part = MainPart();
    std::unique_ptr<DocxDocumentReader> reader =
        DocxReaderFactory::CreateDocumentReader(*package_, part, document_, loadOptions_, compliance);
    if (reader->XmlReader().ReadAttribute(u"conformance", String()) != u"strict")
        compliance->SetCompliance(Saving::OoxmlCompliance::Iso29500_2008_Transitional);
}

void DocxReader::ReadProperties() {
    const WordML::DocxRelationshipTypes types = RelTypes();
    OpcPackaging::OpcPackagePart* core = package_->GetPartByRelationshipType(nullptr, types.CoreProperties());
    // Some writers still name the core part with the type of the format's drafts.
    if (!core)
        core = package_->GetPartByRelationshipType(nullptr, kDraftCorePropertiesType);
    ReadPropertiesPart(core, &DocxCorePropertiesReader::Read);
    ReadPropertiesPart(package_->GetPartByRelationshipType(nullptr, types.ExtendedProperties()),
                       &DocxExtentedPropertiesReader::Read);
    OpcPackaging::OpcPackagePart* custom =
        package_->GetPartByRelationshipType(nullptr, types.CustomProperties());
    // Strict packages written by others may still name the custom part the transitional way.
    if (!custom && strictRelTypes_)
        custom = package_->GetPartByRelationshipType(nullptr,
                                                     WordML::DocxRelationshipTypes(false).CustomProperties());
    ReadPropertiesPart(custom, &DocxCustomPropertiesReader::Read);
}

void DocxReader::ReadPropertiesPart(OpcPackaging::OpcPackagePart* part,
                                    void (*read)(Xml::AnyXmlReader&, Document&)) {
    if (!part || !part->GetStream())
        return;
    part->GetStream()->SetPosition(0);
    // The document reader's XML reader, for its refusal of document types.
    DocxXmlReader xml(*part, nullptr, nullptr);
    if (xml.NodeType() == Xml::XmlNodeType::Element)
        read(xml, document_);
}

void DocxReader::Read() {
    CheckIsoStrict();
    ReadProperties();
    std::unique_ptr<DocxDocumentReader> reader =
        DocxReaderFactory::CreateDocumentReader(*package_, MainPart(), document_, loadOptions_,
                                                Ref<Saving::OoxmlComplianceInfo>(document_.ComplianceInfo()));
    reader->Read();
    DocxCustomPartReader::Read(package_->Rels(), *package_, *document_.PackageCustomParts(),
                               loadOptions_->WarningCallback());
    DocxTaskPaneAddinsReader::Read(*reader);
}

LoadFormat DocxReader::DetectLoadFormat(Stream& contentTypes) {
    Xml::AnyXmlReader reader{Ref<Stream>(&contentTypes)};
    while (reader.ReadChild(u"Types")) {
        String name = reader.LocalName();
        if (name == u"Default" || name == u"Override") {
            String contentType = reader.ReadAttribute(u"ContentType", String::Empty());
            for (const MainContentType& main : kMainContentTypes)
                if (contentType.View() == main.contentType)
                    return main.format;
        }
        reader.IgnoreElement();
    }
    return LoadFormat::Unknown;
}

bool DocxReader::ContainsRelationshipOfType(Stream& relationships, const String& type) {
    Xml::AnyXmlReader reader{Ref<Stream>(&relationships)};
    while (reader.ReadChild(u"Relationships")) {
        if (reader.LocalName() == u"Relationship" && reader.ReadAttribute(u"Type", String::Empty()) == type)
            return true;
        reader.IgnoreElement();
    }
    return false;
}

bool DocxReader::IsDigitalSignaturePresent(Stream& packageRelationships) {
    return ContainsRelationshipOfType(packageRelationships, kSignatureOriginType);
}

bool DocxReader::IsVbaProjectPresent(Stream& documentRelationships) {
    return ContainsRelationshipOfType(documentRelationships, kVbaProjectType);
}

void DocxReader::RegisterProbes() {
    FileFormatProbes::SetZipEntryProbe(u"[Content_Types].xml", [](Stream& entry, FileFormatInfo& info) {
        info.SetLoadFormat(DetectLoadFormat(entry));
    });
    FileFormatProbes::SetZipEntryProbe(u"_rels/.rels", [](Stream& entry, FileFormatInfo& info) {
        info.SetHasDigitalSignature(IsDigitalSignaturePresent(entry));
    });
    FileFormatProbes::SetZipEntryProbe(
        u"word/_rels/document.xml.rels",
        [](Stream& entry, FileFormatInfo& info) { info.SetHasMacros(IsVbaProjectPresent(entry)); });
}

}  // namespace Quiren::Tarnel::Docx
