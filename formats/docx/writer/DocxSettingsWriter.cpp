#include "formats/docx/writer/DocxSettingsWriter.h"

namespace Quiren::Tarnel::Docx {

void DocxSettingsWriter::Write(DocxDocumentWriter&) {}

}  // namespace Quiren::Tarnel::Docx
