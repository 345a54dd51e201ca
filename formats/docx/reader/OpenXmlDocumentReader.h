// The reader the load pipeline makes for the eight WordprocessingML package formats (zipped and
// Flat OPC): it gives the document a fresh compliance record and runs the package reader.
//
// Decryption of password-protected packages is not supported yet: a load that needs it raises
// UnsupportedFileFormatException.
#pragma once

#include "model/document/IDocumentReader.h"

namespace Quiren::Tarnel {
class Document;
class FileFormatInfo;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Loading {
class LoadOptions;
}

namespace Quiren::Tarnel::Docx {

class OpenXmlDocumentReader final : public IDocumentReader {
public:
    // `formatInfo` may be null (the format came from the load options).
    OpenXmlDocumentReader(Stream& stream, Loading::LoadOptions& loadOptions, FileFormatInfo* formatInfo,
                          Document& document);

    void Read() override;
    bool IsEncrypted() override;
    Ref<Stream> Decrypt() override;

    // Registers the reader for the formats Docx to FlatOpcTemplateMacroEnabled.
    static void Register();

private:
    Stream& stream_;
    Ref<Loading::LoadOptions> loadOptions_;
    Ref<FileFormatInfo> formatInfo_;
    Document& document_;
};

}  // namespace Quiren::Tarnel::Docx
