// The body of a DOCX main document part, loaded through the package reader (tables, rows, cells,
// their properties, nested tables, paragraphs among rows, grids built from the first row and the
// end-of-read layout), then saved again: spans, grids, merges and nesting all meet hostile values
// on both roads. The input is the text between "<w:body>" and "</w:body>"; every third input is
// read with formatting skipped.
#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

Ref<MemoryStream> Package(Fuzz::Input body) {
    std::string document =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\"><w:body>";
    document += Fuzz::AsChars(body);
    document += "</w:body></w:document>";
    return Tarnel::Testing::DocxTestPackage(document).Save();
}

}  // namespace

QUIREN_FUZZ_TARGET(docx_tables) {
    auto options = MakeRef<Loading::LoadOptions>();
    if (input.size() % 3 == 0)
        options->SetLoadMode(1);
    auto document = MakeRef<Document>(Package(input).Get(), options.Get());
    auto output = MemoryStream::Create();
    document->Save(output.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
}
