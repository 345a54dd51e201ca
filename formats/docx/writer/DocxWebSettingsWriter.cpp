#include "formats/docx/writer/DocxWebSettingsWriter.h"

namespace Quiren::Tarnel::Docx {

void DocxWebSettingsWriter::Write(DocxDocumentWriter&) {}

}  // namespace Quiren::Tarnel::Docx
