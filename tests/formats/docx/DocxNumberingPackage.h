// A small DOCX package with a numbering part, for the tests of the numbering reader and writer.
#pragma once

#include <string>

#include "tests/TestBytes.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"

namespace Quiren::Testing {

constexpr char kNumberingW[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// A package whose main part holds `body` (inside "w:body") and whose numbering part holds
// `numbering` (inside "w:numbering"); both roots declare "w" and "w14".
inline Ref<MemoryStream> NumberingPackage(const std::string& body, const std::string& numbering) {
    const std::string namespaces =
        std::string(" xmlns:w=\"") + kNumberingW +
        "\" xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
        " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";
    auto stream = MemoryStream::Create();
    Common::ZipWriterPal writer(stream.Get());
    writer.AddStoredEntry(
        u"[Content_Types].xml",
        BytesOf("<?xml version=\"1.0\"?><Types "
                "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                "<Default Extension=\"rels\" "
                "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
                "<Override PartName=\"/word/numbering.xml\" ContentType=\"application/"
                "vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml\"/></Types>"));
    writer.AddStoredEntry(u"_rels/.rels",
                          BytesOf("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                  "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas."
                                  "openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
                                  "Target=\"word/document.xml\"/></Relationships>"));
    writer.AddStoredEntry(u"word/_rels/document.xml.rels",
                          BytesOf("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                  "relationships\"><Relationship Id=\"rId1\" Type=\"http://schemas."
                                  "openxmlformats.org/officeDocument/2006/relationships/numbering\" "
                                  "Target=\"numbering.xml\"/></Relationships>"));
    writer.AddStoredEntry(u"word/document.xml", BytesOf("<w:document" + namespaces + "><w:body>" + body +
                                                        "</w:body></w:document>"));
    writer.AddStoredEntry(u"word/numbering.xml",
                          BytesOf("<w:numbering" + namespaces + ">" + numbering + "</w:numbering>"));
    writer.Finish();
    stream->SetPosition(0);
    return stream;
}

// A paragraph of list `numId` at level `ilvl` holding `text`.
inline std::string ListParagraph(int numId, int ilvl, const std::string& text) {
    return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(ilvl) + "\"/><w:numId w:val=\"" +
           std::to_string(numId) + "\"/></w:numPr></w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

}  // namespace Quiren::Testing
