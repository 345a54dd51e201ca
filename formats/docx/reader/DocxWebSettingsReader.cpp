#include "formats/docx/reader/DocxWebSettingsReader.h"

namespace Quiren::Tarnel::Docx {

void DocxWebSettingsReader::Read(DocxDocumentReader&) {}

}  // namespace Quiren::Tarnel::Docx
