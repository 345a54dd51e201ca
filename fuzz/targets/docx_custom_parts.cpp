// The custom XML parts and the package parts no reader understands: the input is cut at NUL bytes
// into the inner markup of the package relationships (after the main part's), of the main part's
// relationships, the properties entry of customXml/item1.xml, and the inner markup of the
// relationships of extra/a.xml. The package is loaded as Docx, then saved as Docx and as Flat OPC.
#include <string>
#include <vector>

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

constexpr std::string_view kRelationshipsStart =
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";

std::string Relationships(std::string_view fixed, std::string_view inner) {
    return std::string(kRelationshipsStart) + std::string(fixed) + std::string(inner) + "</Relationships>";
}

}  // namespace

QUIREN_FUZZ_TARGET(docx_custom_parts) {
    std::vector<std::string_view> fields;
    std::string_view rest(reinterpret_cast<const char*>(input.data()), input.size());
    for (size_t cut; fields.size() < 3 && (cut = rest.find('\0')) != std::string_view::npos;) {
        fields.push_back(rest.substr(0, cut));
        rest.remove_prefix(cut + 1);
    }
    fields.push_back(rest);
    fields.resize(4);
    auto package = MemoryStream::Create();
    {
        Common::ZipWriterPal writer(package.Get(), 0, 0);
        writer.AddStoredEntry(
            u"[Content_Types].xml",
            Ascii("<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                  "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
                  "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                  "<Default Extension=\"bin\" ContentType=\"application/octet-stream\"/>"
                  "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                  "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"));
        writer.AddStoredEntry(
            u"_rels/.rels",
            Ascii(Relationships(
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                "officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/>",
                fields[0])));
        writer.AddStoredEntry(
            u"word/document.xml",
            Ascii("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/"
                  "2006/main\"><w:body><w:p/></w:body></w:document>"));
        writer.AddStoredEntry(u"word/_rels/document.xml.rels", Ascii(Relationships("", fields[1])));
        writer.AddStoredEntry(u"customXml/item1.xml", Ascii("<root><a>1</a></root>"));
        writer.AddStoredEntry(
            u"customXml/_rels/item1.xml.rels",
            Ascii(Relationships(
                "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/"
                "officeDocument/2006/relationships/customXmlProps\" Target=\"itemProps1.xml\"/>",
                "")));
        writer.AddStoredEntry(u"customXml/itemProps1.xml", Ascii(fields[2]));
        writer.AddStoredEntry(u"extra/a.xml", Ascii("<a/>"));
        writer.AddStoredEntry(u"extra/_rels/a.xml.rels", Ascii(Relationships("", fields[3])));
        writer.AddStoredEntry(u"extra/b.bin", Ascii("\x01\x02"));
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
