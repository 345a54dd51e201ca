// The main document part of a DOCX package as one load reads it: the input (text, see FuzzTarget.h)
// is the content of "w:body", put into a package whose main part has an external hyperlink
// relationship ("rId1") and an internal one ("rId2"), and loaded as DOCX; the document is then saved
// as DOCX into memory, so that what the readers built goes through the writers too.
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

constexpr char kContentTypes[] =
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></"
    "Types>";
constexpr char kPackageRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "officeDocument\" Target=\"word/document.xml\"/></Relationships>";
constexpr char kDocumentRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "hyperlink\" Target=\"http://example.com/a#b\" TargetMode=\"External\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "hyperlink\" Target=\"other.xml\"/></Relationships>";
constexpr char kRoot[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>";

}  // namespace

QUIREN_FUZZ_TARGET(docx_document) {
    const std::string document = kRoot + Fuzz::TextFromBytes(input).ToUtf8() + "</w:body></w:document>";
    Ref<MemoryStream> package = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(package.Get());
        writer.AddStoredEntry(u"[Content_Types].xml", Testing::BytesOf(kContentTypes));
        writer.AddStoredEntry(u"_rels/.rels", Testing::BytesOf(kPackageRels));
        writer.AddStoredEntry(u"word/_rels/document.xml.rels", Testing::BytesOf(kDocumentRels));
        writer.AddStoredEntry(u"word/document.xml", Testing::BytesOf(document));
        writer.Finish();
    }
    package->SetPosition(0);
    auto options = MakeRef<Loading::LoadOptions>();
    auto doc = MakeRef<Document>(package.Get(), options.Get());
    Ref<MemoryStream> output = MemoryStream::Create();
    doc->Save(output.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
}
