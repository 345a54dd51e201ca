#include "formats/docx/reader/DocxFootnotesReader.h"

namespace Quiren::Tarnel::Docx {

void DocxFootnotesReader::Read(DocxDocumentReader&) {}

}  // namespace Quiren::Tarnel::Docx
