#include "formats/docx/reader/DocxThemeReader.h"

namespace Quiren::Tarnel::Docx {

void DocxThemeReader::Read(DocxDocumentReader&) {}

}  // namespace Quiren::Tarnel::Docx
