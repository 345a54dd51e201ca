// The main document part of a DOCX package as one load reads it: the input (text, see FuzzTarget.h)
// is the content of "w:body", put into a package whose main part has an external hyperlink
// relationship ("rId1") and an internal one ("rId2"), and loaded as DOCX; the document is then saved
// as DOCX into memory, so that what the readers built goes through the writers too.
#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

QUIREN_FUZZ_TARGET(docx_document) {
    const std::string document = Tarnel::Testing::DocxTestDocument(Fuzz::TextFromBytes(input).ToUtf8());
    const std::string main = Tarnel::Testing::kDocxTestMainPart;
    const std::string hyperlink = Tarnel::Testing::DocxTestRelType("hyperlink");
    Ref<MemoryStream> package = Tarnel::Testing::DocxTestPackage(document)
                                    .Relate(main, "rId1", hyperlink, "http://example.com/a#b", true)
                                    .Relate(main, "rId2", hyperlink, "other.xml")
                                    .Save();
    auto options = MakeRef<Loading::LoadOptions>();
    auto doc = MakeRef<Document>(package.Get(), options.Get());
    Ref<MemoryStream> output = MemoryStream::Create();
    doc->Save(output.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
}
