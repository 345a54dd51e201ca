#include "formats/docx/reader/DocxSettingsReader.h"

namespace Quiren::Tarnel::Docx {

void DocxSettingsReader::Read(DocxDocumentReader&) {}

}  // namespace Quiren::Tarnel::Docx
