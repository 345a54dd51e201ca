// A DOCX package assembled in memory part by part, for tests and fuzz targets that need entries
// beside the main document part (a font table with its font files, for one).
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelsWriter.h"
#include "base/packaging/ZipWriterPal.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "tests/TestBytes.h"

namespace Quiren::Tarnel::Testing {

class DocxTestPackage {
public:
    // A transitional package whose main part holds `documentXml`.
    explicit DocxTestPackage(std::string_view documentXml)
        : main_(package_.CreateChildPart(
              nullptr, u"/word/document.xml",
              u"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml",
              RelTypes().OfficeDocument())) {
        SetBytes(*main_, documentXml);
    }

    [[nodiscard]] static const WordML::DocxRelationshipTypes& RelTypes() {
        static const WordML::DocxRelationshipTypes types(false);
        return types;
    }
    [[nodiscard]] OpcPackaging::OpcPackagePart& Main() { return *main_; }
    // The package itself, for parts and relationships a test places by hand.
    [[nodiscard]] OpcPackaging::OpcPackage& Package() { return package_; }

    // A part named relative to `parent` (the main part when null), reached from it through a new
    // relationship of `relationshipType` (ids run "rId1", "rId2", ... per source part).
    OpcPackaging::OpcPackagePart& AddPart(const String& name, const String& contentType,
                                          const String& relationshipType,
                                          OpcPackaging::OpcPackagePart* parent = nullptr) {
        OpcPackaging::OpcPackagePart* part =
            package_.CreateChildPart(parent ? parent : main_, name, contentType, relationshipType);
        SetBytes(*part, std::string_view());
        return *part;
    }
    static void SetBytes(OpcPackaging::OpcPackagePart& part, std::string_view text) {
        SetBytes(part, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
    static void SetBytes(OpcPackaging::OpcPackagePart& part, std::span<const uint8_t> bytes) {
        auto stream = MemoryStream::Create();
        stream->Write(bytes);
        part.SetStream(stream);
    }

    // The zipped package, positioned at its start.
    [[nodiscard]] Ref<MemoryStream> Save() {
        OpcPackaging::OpcRelsWriter::Write(package_, false);
        OpcPackaging::OpcContentTypesWriter::Write(package_, false);
        auto zip = MemoryStream::Create();
        package_.Save(*zip);
        zip->SetPosition(0);
        return zip;
    }

private:
    OpcPackaging::OpcPackage package_;
    OpcPackaging::OpcPackagePart* main_;
};

}  // namespace Quiren::Tarnel::Testing

// Whole packages from literal entries, for tests that state the markup of each entry.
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
