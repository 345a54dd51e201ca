#include "formats/docx/writer/DocxWriter.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcCorePropertiesWriter.h"
#include "base/packaging/OpcFlatPackage.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcRelsWriter.h"
#include "formats/docx/writer/DocxCustomPartWriter.h"
#include "formats/docx/writer/DocxCustomPropertiesWriter.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxTaskPaneAddinsWriter.h"
#include "formats/docx/writer/DocxExtentedPropertiesWriter.h"
#include "formats/docx/writer/OpcPartsComparer.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/document/WriterFactory.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "services/crypto/HashUtil.h"

namespace Quiren::Tarnel::Docx {

DocxWriter::DocxWriter() : package_(std::make_unique<OpcPackaging::OpcPackage>()) {}

DocxWriter::~DocxWriter() = default;

Saving::OoxmlSaveOptions* DocxWriter::SaveOptions() const noexcept {
    return dynamic_cast<Saving::OoxmlSaveOptions*>(&saveInfo_->SaveOptions());
}

Saving::OoxmlCompliance DocxWriter::Compliance() const noexcept {
    return saveInfo_->OoxmlCompliance();
}

bool DocxWriter::IsPrettyFormat() const noexcept {
    return saveInfo_->SaveOptions().PrettyFormat();
}

const WordML::DocxRelationshipTypes& DocxWriter::RelTypes() {
    if (!relTypes_) {
        relTypes_ = std::make_unique<WordML::DocxRelationshipTypes>(
            Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict);
    }
    return *relTypes_;
}

int32_t DocxWriter::GetNextEmbeddedPartNumber(const String& relationshipType) {
    return ++partCounters_[relationshipType];
}

String DocxWriter::GetImagePartName(std::span<const uint8_t> bytes) const {
    const auto found = imageParts_.find(Common::HashUtil::GetSHA512Hash(bytes));
    return found == imageParts_.end() ? String() : found->second;
}

void DocxWriter::AddImageBytes(std::span<const uint8_t> bytes, const String& partName) {
    imageParts_[Common::HashUtil::GetSHA512Hash(bytes)] = partName;
}

int32_t DocxWriter::GetCorrespondingCompressionLevel(Saving::CompressionLevel level) {
    switch (level) {
        case Saving::CompressionLevel::Normal:
            return 5;
        case Saving::CompressionLevel::Maximum:
            return 9;
        case Saving::CompressionLevel::Fast:
            return 3;
        case Saving::CompressionLevel::SuperFast:
            return 1;
    }
    throw ArgumentOutOfRangeException(u"compressionLevel");
}

int32_t DocxWriter::GetCorrespondingZip64Option(Saving::Zip64Mode mode) {
    switch (mode) {
        case Saving::Zip64Mode::Never:
            return 0;
        case Saving::Zip64Mode::IfNecessary:
            return 1;
        case Saving::Zip64Mode::Always:
            return 2;
    }
    throw ArgumentOutOfRangeException(u"zip64Mode");
}

namespace {

// The content types of the main part and of the saved document, by format (zipped and flat).
struct FormatContentTypes {
    SaveFormat zipped;
    SaveFormat flat;
    std::u16string_view mainPart;
    std::u16string_view document;
};

constexpr FormatContentTypes kContentTypes[] = {
    {SaveFormat::Docx, SaveFormat::FlatOpc,
     u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
     u"application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
    {SaveFormat::Docm, SaveFormat::FlatOpcMacroEnabled,
     u"application/vnd.ms-word.document.macroEnabled.main+xml",
     u"application/vnd.ms-word.document.macroEnabled.12"},
    {SaveFormat::Dotx, SaveFormat::FlatOpcTemplate,
     u"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
     u"application/vnd.openxmlformats-officedocument.wordprocessingml.template"},
    {SaveFormat::Dotm, SaveFormat::FlatOpcTemplateMacroEnabled,
     u"application/vnd.ms-word.template.macroEnabledTemplate.main+xml",
     u"application/vnd.ms-word.template.macroEnabled.12"},
};

const FormatContentTypes* ContentTypesOf(SaveFormat format) noexcept {
    for (const FormatContentTypes& row : kContentTypes) {
        if (row.zipped == format || row.flat == format)
            return &row;
    }
    return nullptr;
}

}  // namespace

String DocxWriter::GetMainPartContentType(SaveFormat format) {
    const FormatContentTypes* row = ContentTypesOf(format);
    if (!row)
        throw InvalidOperationException(u"Unexpected file format.");
    return String(row->mainPart);
}

String DocxWriter::GetDocumentContentType(SaveFormat format) {
    const FormatContentTypes* row = ContentTypesOf(format);
    if (!row)
        throw InvalidOperationException(u"Unexpected save format.");
    return String(row->document);
}

void DocxWriter::Register() {
    for (const FormatContentTypes& row : kContentTypes) {
        for (SaveFormat format : {row.zipped, row.flat})
            WriterFactory::Register(format, [] { return MakeRef<DocxWriter>(); });
    }
}

std::unique_ptr<WordML::DocxBuilder> DocxWriter::MakeBuilder(OpcPackaging::OpcPackagePart& part,
                                                             int32_t wordExtensionsVersion) {
    part.SetStream(MemoryStream::Create());
    return std::make_unique<WordML::DocxBuilder>(
        Ref<OpcPackaging::OpcPackagePart>(&part), IsPrettyFormat(), Compliance(), wordExtensionsVersion,
        Ref<IWarningCallback>(saveInfo_->Document().WarningCallback()));
}

std::unique_ptr<WordML::DocxBuilder> DocxWriter::CreatePartAndBuilder(const String& name,
                                                                      const String& contentType,
                                                                      const String& relationshipType) {
    CheckPartName(name);
    return MakeBuilder(*package_->CreateChildPart(nullptr, name, contentType, relationshipType), 0);
}

void DocxWriter::CheckPartName(const String& name) {
    bool valid = name.Length() > 1 && name[0] == u'/';
    int32_t segmentStart = 1;
    for (int32_t i = 1; valid && i <= name.Length(); ++i) {
        if (i < name.Length() && name[i] != u'/') {
            valid = name[i] >= u' ' && name[i] != u'\\' && name[i] != u'\u007F';
            continue;
        }
        const int32_t length = i - segmentStart;
        const bool dots = (length == 1 && name[segmentStart] == u'.') ||
                          (length == 2 && name[segmentStart] == u'.' && name[segmentStart + 1] == u'.');
        valid = length > 0 && !dots;
        segmentStart = i + 1;
    }
    if (!valid)
        throw InvalidOperationException(Format(u"Invalid part name '{0}'.", name));
}

void DocxWriter::WriteCoreProperties() {
    std::unique_ptr<WordML::DocxBuilder> builder = CreatePartAndBuilder(
        u"/docProps/core.xml", u"application/vnd.openxmlformats-package.core-properties+xml",
        RelTypes().CoreProperties());
    Properties::BuiltInDocumentProperties& properties = *saveInfo_->Document().BuiltInDocumentProperties();
    auto text = [&properties](const String& name) {
        return properties.Contains(name) ? properties.Item(name)->ToString() : String();
    };
    OpcPackaging::OpcCorePropertiesWriter::Write(
        *builder, properties.Title(), properties.Subject(), properties.Author(), properties.Keywords(),
        properties.Comments(), properties.LastSavedBy(), Format(u"{0}", properties.RevisionNumber()),
        properties.LastPrinted(), properties.CreatedTime(), properties.LastSavedTime(), properties.Category(),
        properties.ContentStatus(), text(u"Language"), text(u"DocumentVersion"));
}

void DocxWriter::CreatePackage(SaveFormat format) {
    if (SaveInfo::IsDocxFormat(format)) {
        Saving::OoxmlSaveOptions* options = SaveOptions();
        const int32_t level = GetCorrespondingCompressionLevel(options ? options->CompressionLevel()
                                                                       : Saving::CompressionLevel::Normal);
        const int32_t zip64 =
            GetCorrespondingZip64Option(options ? options->Zip64Mode() : Saving::Zip64Mode::IfNecessary);
        package_ = std::make_unique<OpcPackaging::OpcPackage>(&OpcPartsComparer::Less, level, zip64);
    } else if (SaveInfo::IsOoxmlFormat(format)) {
        package_ = std::make_unique<OpcPackaging::OpcFlatPackage>();
    } else {
        throw InvalidOperationException(
            Format(u"Unexpected SaveFormat value {0}.", static_cast<int32_t>(format)));
    }
}

void DocxWriter::CheckCanSaveMacros(const Tarnel::Document& document, SaveFormat format) {
    if (!document.HasMacros())
        return;
    switch (format) {
        case SaveFormat::Docx:
        case SaveFormat::Dotx:
        case SaveFormat::FlatOpc:
        case SaveFormat::FlatOpcTemplate:
            throw InvalidOperationException(
                u"This document contains macros (VBA project) and you are attempting to save it in a "
                u"Macro-Free "
                u"format. Such document will be invalid if created. You need to either save it in a "
                u"Macro-Enabled "
                u"format (.DOCM or .DOTM) or remove macros before saving using the Document.RemoveMacros "
                u"method.");
        case SaveFormat::Docm:
        case SaveFormat::Dotm:
        case SaveFormat::FlatOpcMacroEnabled:
        case SaveFormat::FlatOpcTemplateMacroEnabled:
            return;
        default:
            throw InvalidOperationException(u"Unexpected save format.");
    }
}

Ref<Saving::SaveOutputParameters> DocxWriter::SaveToStream(Tarnel::SaveInfo& saveInfo) {
    saveInfo_ = &saveInfo;
    const SaveFormat format = saveInfo.SaveFormat();
    CheckCanSaveMacros(saveInfo.Document(), format);
    Saving::OoxmlSaveOptions* options = SaveOptions();
    if (options && !options->Password().IsEmpty())
        throw NotSupportedException(u"Saving an encrypted package is not supported yet.");
    // Flat packages are never signed, so only a zipped one refuses the request.
    if (options && options->DigitalSignatureDetails() && SaveInfo::IsDocxFormat(format))
        throw NotSupportedException(u"Signing a package is not supported yet.");
    CreatePackage(format);
    saveInfo.MakeZIndexDocxStyle();
    DocxDocumentWriter(*this).Write();
    DocxTaskPaneAddinsWriter::Write(*this);
    DocxExtentedPropertiesWriter::Write(*this);
    WriteCoreProperties();
    DocxCustomPropertiesWriter::Write(*this);
    DocxCustomPartWriter::Write(*this);
    OpcPackaging::OpcRelsWriter::Write(*package_, IsPrettyFormat());
    if (SaveInfo::IsDocxFormat(format))
        OpcPackaging::OpcContentTypesWriter::Write(*package_, IsPrettyFormat());
    if (saveInfo.Stream())
        package_->Save(*saveInfo.Stream());
    return MakeRef<Saving::SaveOutputParameters>(GetDocumentContentType(format));
}

}  // namespace Quiren::Tarnel::Docx
