// The writer of the WordprocessingML package formats (Docx, Docm, Dotx, Dotm) and of their flat,
// single-XML forms. One writer serves one save: it builds the package, lets the main document writer
// fill "/word/document.xml" and what hangs from it, adds the relationship and content-types parts
// and saves the package to the output stream.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>

#include "base/core/String.h"
#include "model/document/IDocumentWriter.h"
#include "model/saving/CompressionLevel.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/saving/SaveFormat.h"
#include "model/saving/Zip64Mode.h"

namespace Quiren::OpcPackaging {
class OpcPackageBase;
class OpcPackagePart;
}  // namespace Quiren::OpcPackaging
namespace Quiren::Tarnel {
class Document;
}
namespace Quiren::Tarnel::Saving {
class OoxmlSaveOptions;
}
namespace Quiren::Tarnel::WordML {
class DocxBuilder;
class DocxRelationshipTypes;
}  // namespace Quiren::Tarnel::WordML

namespace Quiren::Tarnel::Docx {

class DocxWriter : public IDocumentWriter {
public:
    DocxWriter();
    ~DocxWriter() override;

    [[nodiscard]] Ref<Saving::SaveOutputParameters> SaveToStream(SaveInfo& saveInfo) override;

    // 1 the first time a relationship type is seen, one more on each later call: shared by every
    // part writer of the save.
    int32_t GetNextEmbeddedPartNumber(const String& relationshipType);
    // The media part written for these image bytes earlier in the save (found by their SHA-512
    // digest), or null: a picture shown by several parts is stored once.
    [[nodiscard]] String GetImagePartName(std::span<const uint8_t> bytes) const;
    void AddImageBytes(std::span<const uint8_t> bytes, const String& partName);

    // A part at package level with its relationship from the package, and a builder over it.
    std::unique_ptr<WordML::DocxBuilder> CreatePartAndBuilder(const String& name, const String& contentType,
                                                              const String& relationshipType);
    // A builder over the package entry, whose stream it replaces with an empty one.
    std::unique_ptr<WordML::DocxBuilder> MakeBuilder(OpcPackaging::OpcPackagePart& part,
                                                     int32_t wordExtensionsVersion);
    // Refuses, with InvalidOperationException "Invalid part name '{0}'.", a name that could leave
    // the package when a reader unpacks it: no leading "/", an empty, "." or ".." segment, a
    // backslash or a control character.
    static void CheckPartName(const String& name);

    [[nodiscard]] OpcPackaging::OpcPackageBase& Package() const noexcept { return *package_; }
    [[nodiscard]] Tarnel::SaveInfo& SaveInfo() const noexcept { return *saveInfo_; }
    // For a writer driven outside SaveToStream (a theme package written alone): the save
    // information its part writers read. Borrowed; it outlives the writing.
    void SetSaveInfo(Tarnel::SaveInfo& saveInfo) noexcept { saveInfo_ = &saveInfo; }
    // The save's options; null when they are not of the package formats.
    [[nodiscard]] Saving::OoxmlSaveOptions* SaveOptions() const noexcept;
    [[nodiscard]] Saving::OoxmlCompliance Compliance() const noexcept;
    [[nodiscard]] bool IsPrettyFormat() const noexcept;
    [[nodiscard]] const WordML::DocxRelationshipTypes& RelTypes();

    // Deflate levels: Normal 5, Maximum 9, Fast 3, SuperFast 1.
    [[nodiscard]] static int32_t GetCorrespondingCompressionLevel(Saving::CompressionLevel level);
    // The zip writer's settings: never 0, when needed 1, always 2.
    [[nodiscard]] static int32_t GetCorrespondingZip64Option(Saving::Zip64Mode mode);
    // The content type of "/word/document.xml" for the format.
    [[nodiscard]] static String GetMainPartContentType(SaveFormat format);
    // The content type of the saved document for the format.
    [[nodiscard]] static String GetDocumentContentType(SaveFormat format);

    // Registers the writer for the eight package formats.
    static void Register();

private:
    // A document with macros may only be saved in a macro-enabled format.
    static void CheckCanSaveMacros(const Tarnel::Document& document, SaveFormat format);
    void CreatePackage(SaveFormat format);
    void WriteCoreProperties();

    Tarnel::SaveInfo* saveInfo_ = nullptr;  // the save's, set by SaveToStream
    std::unique_ptr<OpcPackaging::OpcPackageBase> package_;
    std::map<String, int32_t> partCounters_;
    std::unique_ptr<WordML::DocxRelationshipTypes> relTypes_;
    std::map<std::array<uint8_t, 64>, String> imageParts_;  // media part names by SHA-512 digest
};

}  // namespace Quiren::Tarnel::Docx
