#include "formats/docx/reader/OpenXmlDocumentReader.h"

#include "base/core/Stream.h"
#include "formats/docx/reader/DocxReader.h"
#include "model/document/Document.h"
#include "model/document/FileFormatInfo.h"
#include "model/document/ReaderFactory.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Docx {

OpenXmlDocumentReader::OpenXmlDocumentReader(Stream& stream, Loading::LoadOptions& loadOptions,
                                             FileFormatInfo* formatInfo, Document& document)
    : stream_(stream), loadOptions_(&loadOptions), formatInfo_(formatInfo), document_(document) {}

void OpenXmlDocumentReader::Read() {
    document_.SetComplianceInfo(MakeRef<Saving::OoxmlComplianceInfo>());
    // The nesting guard refuses a document with its own message; the load reports every corrupted
    // package alike, the reason kept inside.
    try {
        DocxReader reader(stream_, document_, loadOptions_);
        reader.Read();
    } catch (const FileCorruptedException& error) {
        if (error.InnerException())
            throw;
        throw FileCorruptedException(String(), error.Clone());
    }
}

bool OpenXmlDocumentReader::IsEncrypted() {
    return formatInfo_ && formatInfo_->IsEncrypted();
}

Ref<Stream> OpenXmlDocumentReader::Decrypt() {
    // FIXME: package decryption comes with the cryptography services.
    throw UnsupportedFileFormatException(u"Encrypted packages cannot be loaded yet.");
}

void OpenXmlDocumentReader::Register() {
    for (LoadFormat format : {LoadFormat::Docx, LoadFormat::Docm, LoadFormat::Dotx, LoadFormat::Dotm,
                              LoadFormat::FlatOpc, LoadFormat::FlatOpcMacroEnabled,
                              LoadFormat::FlatOpcTemplate, LoadFormat::FlatOpcTemplateMacroEnabled}) {
        ReaderFactory::Register(format, [](Stream& stream, Loading::LoadOptions& loadOptions,
                                           FileFormatInfo* formatInfo, Document& document) {
            return Ref<IDocumentReader>(
                MakeRef<OpenXmlDocumentReader>(stream, loadOptions, formatInfo, document));
        });
    }
}

}  // namespace Quiren::Tarnel::Docx
