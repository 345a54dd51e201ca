#include "formats/docx/reader/DocxStylesReader.h"

namespace Quiren::Tarnel::Docx {

void DocxStylesReader::Read(DocxDocumentReader&) {}

}  // namespace Quiren::Tarnel::Docx
