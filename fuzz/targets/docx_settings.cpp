// The settings part of a DOCX package as one load reads it: the input (text, see FuzzTarget.h) is the
// content of "w:settings", put into a package whose main part relates to it (and to a template and a
// transform that are never opened), and loaded as DOCX; the document is then saved as DOCX into
// memory twice, once in the first edition's vocabulary and once strict, so that what the reader
// stored goes through both forms of the writer.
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
    const std::string relTypes = Tarnel::Testing::kDocxTestRelTypes;
    Tarnel::Testing::DocxTestPackage package(kDocument);
    package.AddPart("word/settings.xml", "", relTypes + "settings", settings);
    package.Relate("word/settings.xml", "rId1", relTypes + "attachedTemplate", "file:///C:/t.dotx", true)
        .Relate("word/settings.xml", "rId2", relTypes + "transform", "x.xsl", true);
    auto options = MakeRef<Loading::LoadOptions>();
    auto doc = MakeRef<Document>(package.Save().Get(), options.Get());
    for (const auto compliance :
         {Saving::OoxmlCompliance::Ecma376_2006, Saving::OoxmlCompliance::Iso29500_2008_Strict}) {
        auto saveOptions = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
        saveOptions->SetCompliance(compliance);
        Ref<MemoryStream> output = MemoryStream::Create();
        doc->Save(output.Get(), saveOptions.Get());
    }
}
