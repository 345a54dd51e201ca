// A DOCX package assembled in memory part by part, for tests and fuzz targets that need entries
// beside the main document part (a font table with its font files, for one).
#pragma once

#include <span>
#include <string_view>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcContentTypesWriter.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/packaging/OpcRelsWriter.h"
#include "formats/wordml/DocxRelationshipTypes.h"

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
