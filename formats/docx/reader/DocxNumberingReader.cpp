#include "formats/docx/reader/DocxNumberingReader.h"

namespace Quiren::Tarnel::Docx {

void DocxNumberingReader::Read(DocxDocumentReader&) {}

}  // namespace Quiren::Tarnel::Docx
