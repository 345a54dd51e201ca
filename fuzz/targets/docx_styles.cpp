// The styles part reader and writer over hostile markup: the input is the styles part of a small
// package whose body names a few style ids. The package is loaded, saved and loaded again, so that
// the writer meets the style sheets hostile parts build and the reader reads what it wrote.
#include <string>

#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

QUIREN_FUZZ_TARGET(docx_styles) {
    Tarnel::Testing::DocxTestPackage package(Tarnel::Testing::DocxTestDocument(
        "<w:p><w:pPr><w:pStyle w:val=\"a\"/></w:pPr><w:r><w:rPr><w:rStyle w:val=\"b\"/></w:rPr>"
        "<w:t>x</w:t></w:r></w:p><w:p/>"));
    package.AddStylesPart(Fuzz::AsChars(input));
    auto document = MakeRef<Document>(package.Save().Get());
    auto saved = MemoryStream::Create();
    document->Save(saved.Get(), SaveFormat::Docx);
    saved->SetPosition(0);
    (void)MakeRef<Document>(saved.Get());
}
