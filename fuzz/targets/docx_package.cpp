// A whole DOCX package around the entries that only a whole package reaches: the VBA project with
// its supplemental data, the customizations with their toolbar bytes, the task panes with a web
// extension, and a chunk of another document named by `altChunk`. The input is a list of entries,
// each one role byte (taken modulo 8), a two-byte little-endian length (cut to what is left) and
// that many bytes; a later entry of a role replaces an earlier one:
//   0 the main entry's body content (it relates "rIdChunk" to the chunk),
//   1 word/vbaData.xml,            2 word/vbaProject.bin (a small project when not given),
//   3 word/customizations.xml,     4 word/attachedToolbars.bin (from the customizations, "rId1"),
//   5 word/webextensions/taskpanes.xml, 6 its webextension1.xml ("rId1"),
//   7 the chunk: a package as given when it starts like a ZIP archive, otherwise the body content
//     of a package made around it.
// The package is loaded, then saved as Docm and as Flat OPC, so the writers meet what the readers
// made.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"
#include "tests/formats/docx/DocxTestVba.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

constexpr size_t kPackageRoles = 8;

std::array<std::optional<Fuzz::Input>, kPackageRoles> PackageEntries(Fuzz::Input input) {
    std::array<std::optional<Fuzz::Input>, kPackageRoles> entries;
    while (input.size() >= 3) {
        const size_t role = input[0] % kPackageRoles;
        const size_t length = std::min<size_t>(input[1] | (input[2] << 8), input.size() - 3);
        entries[role] = input.subspan(3, length);
        input = input.subspan(3 + length);
    }
    return entries;
}

std::span<const uint8_t> PackageBytes(const std::optional<Fuzz::Input>& entry) {
    return entry ? *entry : std::span<const uint8_t>();
}

}  // namespace

QUIREN_FUZZ_TARGET(docx_package) {
    using Tarnel::Testing::DocxTestPackage;
    const auto entries = PackageEntries(input);
    const auto& types = DocxTestPackage::RelTypes();
    const std::string office = "http://schemas.microsoft.com/office/2006/relationships/";

    DocxTestPackage package(
        Tarnel::Testing::DocxTestDocument(std::string(Fuzz::AsChars(PackageBytes(entries[0])))));
    const ByteArray project = Tarnel::Testing::DocxTestVbaProjectBytes();
    package.AddPart("word/vbaProject.bin", "application/vnd.ms-office.vbaProject", office + "vbaProject",
                    entries[2] ? *entries[2] : project.Span());
    if (entries[1])
        package.AddPart("word/vbaData.xml", "application/vnd.ms-word.vbaData+xml", office + "wordVbaData",
                        Fuzz::AsChars(*entries[1]), "word/vbaProject.bin");
    if (entries[3]) {
        package.AddPart("word/customizations.xml", "application/vnd.ms-word.keyMapCustomizations+xml",
                        types.Customizations().ToUtf8(), Fuzz::AsChars(*entries[3]));
        package.AddPart("word/attachedToolbars.bin", "application/vnd.ms-word.attachedToolbars",
                        types.AttachedToolbars().ToUtf8(), PackageBytes(entries[4]),
                        "word/customizations.xml");
    }
    if (entries[5]) {
        package.AddPackagePart(u"/word/webextensions/taskpanes.xml",
                               u"application/vnd.ms-office.webextensiontaskpanes+xml",
                               types.WebExtensionTaskPanes(), Fuzz::AsChars(*entries[5]));
        if (entries[6])
            package.AddPart("word/webextensions/webextension1.xml",
                            "application/vnd.ms-office.webextension+xml", types.WebExtension().ToUtf8(),
                            Fuzz::AsChars(*entries[6]), "word/webextensions/taskpanes.xml");
    }
    if (entries[7]) {
        const std::string_view chunk = Fuzz::AsChars(*entries[7]);
        ByteArray made;
        if (!chunk.starts_with("PK"))
            made = DocxTestPackage(Tarnel::Testing::DocxTestDocument(std::string(chunk))).Save()->ToArray();
        package.AddEntry("word/chunk1.docx",
                         made.IsNull() ? *entries[7] : std::span<const uint8_t>(made.Span()));
        package.Relate(Tarnel::Testing::kDocxTestMainPart, "rIdChunk",
                       types.GetRelType(WordML::DocxRelationshipType::AlternativeFormatChunk).ToUtf8(),
                       "chunk1.docx");
    }

    auto document = MakeRef<Document>(package.Save().Get());
    for (SaveFormat format : {SaveFormat::Docm, SaveFormat::FlatOpc}) {
        auto options = MakeRef<Saving::OoxmlSaveOptions>(format);
        auto out = MemoryStream::Create();
        (void)document->Save(out.Get(), options.Get());
    }
}
