#include "formats/docx/reader/DocxFontTableReader.h"

namespace Quiren::Tarnel::Docx {

void DocxFontTableReader::Read(DocxDocumentReader&) {}

}  // namespace Quiren::Tarnel::Docx
