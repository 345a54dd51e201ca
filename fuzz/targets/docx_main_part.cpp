// The main document entry of a DOCX package: the input, stored as word/document.xml beside fixed
// content types and package relationships, loaded as Docx (the package checks, the body, sections,
// paragraphs, runs, their properties and inline content), then saved as Docx and as Flat OPC.
#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"
#include "fuzz/FuzzStreams.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/SaveOutputParameters.h"

using namespace Quiren;

namespace {

ByteArray Ascii(std::string_view text) {
    return ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace

QUIREN_FUZZ_TARGET(docx_main_part) {
    auto package = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(package.Get(), 0, 0);
        writer.AddStoredEntry(
            u"[Content_Types].xml",
            Ascii("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                  "relationships+xml\"/><Override PartName=\"/word/document.xml\" ContentType=\"application/"
                  "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"));
        writer.AddStoredEntry(
            u"_rels/.rels",
            Ascii("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                  "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                  "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"));
        writer.AddStoredEntry(u"word/document.xml", ByteArray(input));
        writer.Finish();
    }
    auto options = MakeRef<Tarnel::Loading::LoadOptions>();
    options->SetLoadFormat(Tarnel::LoadFormat::Docx);
    auto document = MakeRef<Tarnel::Document>(package.Get(), options.Get());
    for (Tarnel::SaveFormat format : {Tarnel::SaveFormat::Docx, Tarnel::SaveFormat::FlatOpc}) {
        auto output = MemoryStream::Create();
        (void)document->Save(output.Get(), format);
    }
}
