// The settings part of a DOCX package as one load reads it: the input (text, see FuzzTarget.h) is the
// content of "w:settings", put into a package whose main part relates to it (and to a template and a
// transform that are never opened), and loaded as DOCX; the document is then saved as DOCX into
// memory twice, once in the first edition's vocabulary and once strict, so that what the reader
// stored goes through both forms of the writer.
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
    "settings\" Target=\"settings.xml\"/></Relationships>";
constexpr char kSettingsRels[] =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "attachedTemplate\" Target=\"file:///C:/t.dotx\" TargetMode=\"External\"/>"
    "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    "transform\" Target=\"x.xsl\" TargetMode=\"External\"/></Relationships>";
constexpr char kDocument[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r>"
    "<w:t>x</w:t></w:r></w:p></w:body></w:document>";
constexpr char kRoot[] =
    "<w:settings xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
    "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
    "xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
    "xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\">";

}  // namespace

QUIREN_FUZZ_TARGET(docx_settings) {
    const std::string settings = kRoot + Fuzz::TextFromBytes(input).ToUtf8() + "</w:settings>";
    Ref<MemoryStream> package = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(package.Get());
        writer.AddStoredEntry(u"[Content_Types].xml", Testing::BytesOf(kContentTypes));
        writer.AddStoredEntry(u"_rels/.rels", Testing::BytesOf(kPackageRels));
        writer.AddStoredEntry(u"word/_rels/document.xml.rels", Testing::BytesOf(kDocumentRels));
        writer.AddStoredEntry(u"word/_rels/settings.xml.rels", Testing::BytesOf(kSettingsRels));
        writer.AddStoredEntry(u"word/document.xml", Testing::BytesOf(kDocument));
        writer.AddStoredEntry(u"word/settings.xml", Testing::BytesOf(settings));
        writer.Finish();
    }
    package->SetPosition(0);
    auto options = MakeRef<Loading::LoadOptions>();
    auto doc = MakeRef<Document>(package.Get(), options.Get());
    for (const auto compliance :
         {Saving::OoxmlCompliance::Ecma376_2006, Saving::OoxmlCompliance::Iso29500_2008_Strict}) {
        auto saveOptions = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        saveOptions->SetCompliance(compliance);
        Ref<MemoryStream> output = MemoryStream::Create();
        doc->Save(output.Get(), saveOptions.Get());
    }
}
