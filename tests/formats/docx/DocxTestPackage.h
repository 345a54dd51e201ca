// A DOCX package made in memory for the reader tests: a main part, further entries, and the main
// part's relationships to them.
#pragma once

#include <string>
#include <vector>

#include "TestBytes.h"

#include "base/core/MemoryStream.h"
#include "base/packaging/ZipWriterPal.h"

namespace Quiren::Testing {

// The WordprocessingML and relationship namespaces, as the root of every fixture entry declares them.
inline constexpr char kDocxTestNamespaces[] =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
inline constexpr char kDocxTestRelTypes[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

struct DocxTestEntry {
    std::string name;         // without the leading slash: "word/footnotes.xml"
    std::string contentType;  // empty: "application/xml"
    std::string xml;
};

struct DocxTestRelationship {
    std::string id;
    std::string type;  // the last segment of a transitional relationship type: "footnotes"
    std::string target;
};

// A package whose main part "word/document.xml" holds `documentXml`.
inline Ref<MemoryStream> MakeDocxTestPackage(const std::string& documentXml,
                                             const std::vector<DocxTestRelationship>& relationships = {},
                                             const std::vector<DocxTestEntry>& entries = {}) {
    std::string types =
        "<?xml version=\"1.0\"?><Types "
        "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"rels\" "
        "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        "<Override PartName=\"/word/document.xml\" "
        "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>";
    for (const DocxTestEntry& entry : entries)
        types += "<Override PartName=\"/" + entry.name + "\" ContentType=\"" +
                 (entry.contentType.empty() ? std::string("application/xml") : entry.contentType) + "\"/>";
    types += "</Types>";
    std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    for (const DocxTestRelationship& relationship : relationships)
        rels += "<Relationship Id=\"" + relationship.id + "\" Type=\"" + kDocxTestRelTypes +
                relationship.type + "\" Target=\"" + relationship.target + "\"/>";
    rels += "</Relationships>";

    auto stream = MemoryStream::Create();
    Common::ZipWriterPal writer(stream.Get());
    writer.AddStoredEntry(u"[Content_Types].xml", BytesOf(types));
    writer.AddStoredEntry(u"_rels/.rels",
                          BytesOf("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                                  "relationships\"><Relationship Id=\"rId1\" Type=\"" +
                                  std::string(kDocxTestRelTypes) +
                                  "officeDocument\" Target=\"word/document.xml\"/>"
                                  "</Relationships>"));
    writer.AddStoredEntry(u"word/document.xml", BytesOf(documentXml));
    writer.AddStoredEntry(u"word/_rels/document.xml.rels", BytesOf(rels));
    for (const DocxTestEntry& entry : entries)
        writer.AddStoredEntry(String::FromUtf8(entry.name), BytesOf(entry.xml));
    writer.Finish();
    stream->SetPosition(0);
    return stream;
}

// An entry's XML: the root element `root` (with its prefix) around `content`.
inline std::string DocxTestXml(const std::string& root, const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><" + root + kDocxTestNamespaces +
           ">" + content + "</" + root + ">";
}

}  // namespace Quiren::Testing
