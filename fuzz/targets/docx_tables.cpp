// The body of a DOCX main document part, loaded through the package reader (tables, rows, cells,
// their properties, nested tables, paragraphs among rows, grids built from the first row and the
// end-of-read layout), then saved again: spans, grids, merges and nesting all meet hostile values
// on both roads. The input is the text between "<w:body>" and "</w:body>"; every third input is
// read with formatting skipped.
#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/TestBytes.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

Ref<MemoryStream> Package(Fuzz::Input body) {
    auto stream = MemoryStream::Create();
    Common::ZipWriterPal writer(stream.Get());
    writer.AddStoredEntry(
        u"[Content_Types].xml",
        Quiren::Testing::BytesOf(
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"));
    writer.AddStoredEntry(
        u"_rels/.rels",
        Quiren::Testing::BytesOf(
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
            "2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"));
    std::string document =
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\"><w:body>";
    document += Fuzz::AsChars(body);
    document += "</w:body></w:document>";
    writer.AddStoredEntry(u"word/document.xml", Quiren::Testing::BytesOf(document));
    writer.Finish();
    stream->SetPosition(0);
    return stream;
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
