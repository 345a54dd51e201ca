// DOCX packages made in memory entry by entry, for the tests, fuzz targets and benchmarks that load
// one: the main part, further entries with their content types, and the relationships between
// them. Everything is written as given, so a package may also be wrong on purpose: a relationship
// may name an entry that is missing, an entry may have no relationship, the main part may be
// reached through a relationship of any type.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/ZipWriterPal.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "tests/TestBytes.h"

namespace Quiren::Tarnel::Testing {

// The WordprocessingML and relationship namespaces, as the root of every fixture entry declares them.
inline constexpr char kDocxTestNamespaces[] =
    " xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
inline constexpr char kDocxTestMainPart[] = "word/document.xml";
inline constexpr char kDocxTestMainContentType[] =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
// The transitional relationship types: this followed by "officeDocument", "styles", "footnotes", ...
inline constexpr char kDocxTestRelTypes[] =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";

// An entry's XML: the root element `root` (with its prefix) around `content`.
inline std::string DocxTestXml(const std::string& root, const std::string& content) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><" + root + kDocxTestNamespaces +
           ">" + content + "</" + root + ">";
}

// A main part whose body holds `content`.
inline std::string DocxTestDocument(const std::string& content) {
    return DocxTestXml("w:document", "<w:body>" + content + "</w:body>");
}

inline std::string DocxTestRelType(const std::string& lastSegment) {
    return kDocxTestRelTypes + lastSegment;
}

class DocxTestPackage {
public:
    // `documentXml` as the main part, reached from the package through a relationship of `mainType`.
    explicit DocxTestPackage(std::string documentXml,
                             std::string mainType = DocxTestRelType("officeDocument")) {
        AddEntry(kDocxTestMainPart, documentXml, kDocxTestMainContentType);
        Relate("", "rId1", mainType, kDocxTestMainPart);
    }

    [[nodiscard]] static const WordML::DocxRelationshipTypes& RelTypes() {
        static const WordML::DocxRelationshipTypes types(false);
        return types;
    }

    // An entry named without the leading slash ("word/footnotes.xml"); without a content type the
    // package's default for its extension applies ("application/xml" for ".xml").
    DocxTestPackage& AddEntry(const std::string& name, std::string_view text,
                              const std::string& contentType = "") {
        return AddEntry(name,
                        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                        contentType);
    }
    DocxTestPackage& AddEntry(const std::string& name, std::span<const uint8_t> bytes,
                              const std::string& contentType = "") {
        entries_.push_back({name, contentType, std::vector<uint8_t>(bytes.begin(), bytes.end())});
        return *this;
    }

    // A relationship of `source` (an entry name; empty for the package itself), written as given.
    DocxTestPackage& Relate(const std::string& source, const std::string& id, const std::string& type,
                            const std::string& target, bool external = false) {
        relationships_.push_back({source, id, type, target, external});
        return *this;
    }

    // An entry reached from `source` (the main part unless given) through a new relationship of
    // `type`, whose id ("rId1", "rId2", ... counted per source) is returned.
    std::string AddPart(const std::string& name, const std::string& contentType, const std::string& type,
                        std::span<const uint8_t> bytes, const std::string& source = kDocxTestMainPart) {
        int32_t count = 0;
        for (const Relationship& relationship : relationships_)
            count += relationship.source == source ? 1 : 0;
        const std::string id = "rId" + std::to_string(count + 1);
        const std::string folder = source.substr(0, source.rfind('/') + 1);
        const bool below = name.compare(0, folder.size(), folder) == 0;
        AddEntry(name, bytes, contentType);
        Relate(source, id, type, below ? name.substr(folder.size()) : "/" + name);
        return id;
    }
    std::string AddPart(const std::string& name, const std::string& contentType, const std::string& type,
                        std::string_view text, const std::string& source = kDocxTestMainPart) {
        return AddPart(name, contentType, type,
                       std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                       source);
    }

    // A part at package level ("/docProps/core.xml"), reached from the package's own relationships;
    // returns the relationship's id.
    std::string AddPackagePart(const String& name, const String& contentType, const String& type,
                               std::string_view text) {
        std::string entry = name.ToUtf8();
        if (!entry.empty() && entry.front() == '/')
            entry.erase(0, 1);
        return AddPart(entry, contentType.ToUtf8(), type.ToUtf8(), text, "");
    }

    // "word/styles.xml" holding `stylesXml` as it is, reached from the main part.
    DocxTestPackage& AddStylesPart(std::string_view stylesXml) {
        AddPart("word/styles.xml",
                "application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml",
                DocxTestRelType("styles"), stylesXml);
        return *this;
    }

    // The zipped package, positioned at its start.
    [[nodiscard]] Ref<MemoryStream> Save() const {
        std::string types =
            "<?xml version=\"1.0\"?><Types "
            "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" "
            "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>";
        for (const Entry& entry : entries_)
            if (!entry.contentType.empty())
                types +=
                    "<Override PartName=\"/" + entry.name + "\" ContentType=\"" + entry.contentType + "\"/>";
        types += "</Types>";
        auto stream = MemoryStream::Create();
        Common::ZipWriterPal writer(stream.Get());
        writer.AddStoredEntry(u"[Content_Types].xml", ::Quiren::Testing::BytesOf(types));
        std::vector<std::string> sources;
        for (const Relationship& relationship : relationships_)
            if (std::find(sources.begin(), sources.end(), relationship.source) == sources.end())
                sources.push_back(relationship.source);
        for (const std::string& source : sources) {
            std::string rels =
                "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
            for (const Relationship& relationship : relationships_)
                if (relationship.source == source)
                    rels += "<Relationship Id=\"" + relationship.id + "\" Type=\"" + relationship.type +
                            "\" Target=\"" + relationship.target + "\"" +
                            (relationship.external ? " TargetMode=\"External\"" : "") + "/>";
            rels += "</Relationships>";
            const size_t slash = source.rfind('/') + 1;  // 0 without one
            writer.AddStoredEntry(
                String::FromUtf8(source.substr(0, slash) + "_rels/" + source.substr(slash) + ".rels"),
                ::Quiren::Testing::BytesOf(rels));
        }
        for (const Entry& entry : entries_)
            writer.AddStoredEntry(String::FromUtf8(entry.name),
                                  ByteArray(std::span<const uint8_t>(entry.bytes)));
        writer.Finish();
        stream->SetPosition(0);
        return stream;
    }

private:
    struct Entry {
        std::string name;
        std::string contentType;
        std::vector<uint8_t> bytes;
    };
    struct Relationship {
        std::string source;
        std::string id;
        std::string type;
        std::string target;
        bool external;
    };

    std::vector<Entry> entries_;
    std::vector<Relationship> relationships_;
};

// The text of the entry `name` ("/word/document.xml") of a package; empty when it has none.
// `compact` spells empty elements "<a/>", as fixtures write them, instead of "<a />".
inline std::string DocxTestEntryText(OpcPackaging::OpcPackage& package, std::u16string_view name,
                                     bool compact = false) {
    OpcPackaging::OpcPackagePart* part = package.GetPartByName(String(name));
    if (!part)
        return "";
    const ByteArray bytes = part->GetAsMemoryStream()->ToArray();
    std::string xml(reinterpret_cast<const char*>(bytes.Data()), static_cast<size_t>(bytes.Length()));
    if (compact)
        for (size_t at = xml.find(" />"); at != std::string::npos; at = xml.find(" />", at))
            xml.erase(at, 1);
    return xml;
}
inline std::string DocxTestEntryText(MemoryStream& package, std::u16string_view name, bool compact = false) {
    package.SetPosition(0);
    OpcPackaging::OpcPackage opened(package);
    return DocxTestEntryText(opened, name, compact);
}

// A package whose main part holds `body` (inside "w:body") and whose numbering part holds
// `numbering` (inside "w:numbering"); both roots also declare "w14" and "mc".
inline Ref<MemoryStream> DocxTestNumberingPackage(const std::string& body, const std::string& numbering) {
    const std::string namespaces =
        std::string(kDocxTestNamespaces) +
        " xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\""
        " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"";
    DocxTestPackage package("<w:document" + namespaces + "><w:body>" + body + "</w:body></w:document>");
    package.AddPart(
        "word/numbering.xml", "application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml",
        DocxTestRelType("numbering"), "<w:numbering" + namespaces + ">" + numbering + "</w:numbering>");
    return package.Save();
}

// A paragraph of list `numId` at level `ilvl` holding `text`.
inline std::string DocxTestListParagraph(int numId, int ilvl, const std::string& text) {
    return "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"" + std::to_string(ilvl) + "\"/><w:numId w:val=\"" +
           std::to_string(numId) + "\"/></w:numPr></w:pPr><w:r><w:t>" + text + "</w:t></w:r></w:p>";
}

}  // namespace Quiren::Tarnel::Testing
