#include "formats/BuiltInFormats.h"

#include "formats/docx/reader/DocxDefaultThemeReader.h"
#include "formats/docx/reader/DocxReader.h"
#include "formats/docx/reader/DocxSectPrBlockReader.h"
#include "formats/docx/reader/DocxThemeReader.h"
#include "formats/docx/reader/OpenXmlDocumentReader.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/docx/writer/ThemeWriter.h"
#include "model/rw/LegacyThemeReader.h"
#include "model/rw/RtfThemeWriter.h"
#include "model/validation/DocumentPostLoader.h"
#include "model/validation/DocumentValidator.h"

namespace Quiren::Tarnel {

void RegisterBuiltInFormats() {
    // Only the package probes exist so far: no reader, writer or fragment writer is registered,
    // so loads other than of empty streams fail as unsupported formats and saves as invalid ones.
    // Each format module adds its registrations here as it lands.
    Docx::DocxReader::RegisterProbes();
    Docx::DocxWriter::Register();
    Docx::OpenXmlDocumentReader::Register();
    // The pass the flow-format writers rely on before they write.
    DocumentValidator::Register();
    // The pass every load ends in.
    DocumentPostLoader::Register();
    Docx::DocxSectPrBlockReader::Register();
    Docx::DocxDefaultThemeReader::RegisterResources();
    // The legacy formats keep their themes as packages the DOCX reader and writer handle.
    LegacyThemeReader::SetPackageReader(&Docx::DocxThemeReader::ReadPackage);
    RtfThemeWriter::SetPackageWriter(&Docx::ThemeWriter::WritePackage);
}

}  // namespace Quiren::Tarnel
