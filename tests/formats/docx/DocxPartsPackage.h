// A DOCX package made in memory from a main part's body and dependent parts given as bytes, for
// the tests and fuzz targets of the part readers.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"

namespace Quiren::Tarnel::Testing {

// One entry below "word/", reached from the main part through a relationship of the transitional
// type ".../relationships/<relationship>".
struct DocxDependentPart {
    std::string relationship;  // "styles", "numbering", ...
    std::string name;          // "styles.xml"
    std::string contentType;
    std::string bytes;
};

// The WordprocessingML main namespace, for parts written by hand.
inline constexpr char kDocxMainNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

inline ByteArray DocxPartBytes(const std::string& text) {
    return ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A package whose main part holds `body` inside "w:document/w:body", with the dependent parts.
inline Ref<MemoryStream> MakeDocxPackage(const std::string& body,
                                         const std::vector<DocxDependentPart>& parts) {
    const std::string relationshipBase =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::string overrides;
    std::string relationships;
    for (size_t i = 0; i < parts.size(); ++i) {
        overrides += "<Override PartName=\"/word/" + parts[i].name + "\" ContentType=\"" +
                     parts[i].contentType + "\"/>";
        relationships += "<Relationship Id=\"rId" + std::to_string(i + 1) + "\" Type=\"" + relationshipBase +
                         parts[i].relationship + "\" Target=\"" + parts[i].name + "\"/>";
    }
    auto stream = MemoryStream::Create();
    Common::ZipWriterPal writer(stream.Get());
    writer.AddStoredEntry(
        u"[Content_Types].xml",
        DocxPartBytes("<?xml version=\"1.0\"?><Types "
                      "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                      "<Default Extension=\"rels\" "
                      "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                      "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
                      "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                      "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>" +
                      overrides + "</Types>"));
    const std::string relationshipsStart =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    writer.AddStoredEntry(
        u"_rels/.rels",
        DocxPartBytes(relationshipsStart + "<Relationship Id=\"rId1\" Type=\"" + relationshipBase +
                      "officeDocument\" Target=\"word/document.xml\"/></Relationships>"));
    writer.AddStoredEntry(u"word/document.xml",
                          DocxPartBytes(std::string("<w:document xmlns:w=\"") + kDocxMainNamespace +
                                        "\"><w:body>" + body + "</w:body></w:document>"));
    if (!parts.empty()) {
        writer.AddStoredEntry(u"word/_rels/document.xml.rels",
                              DocxPartBytes(relationshipsStart + relationships + "</Relationships>"));
    }
    for (const DocxDependentPart& part : parts)
        writer.AddStoredEntry(String::FromUtf8("word/" + part.name), DocxPartBytes(part.bytes));
    writer.Finish();
    stream->SetPosition(0);
    return stream;
}

// A styles part with `content` inside its root.
inline DocxDependentPart DocxStylesPart(const std::string& content) {
    return {"styles", "styles.xml",
            "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml",
            std::string("<w:styles xmlns:w=\"") + kDocxMainNamespace + "\">" + content + "</w:styles>"};
}

}  // namespace Quiren::Tarnel::Testing
