#include "formats/docx/reader/DocxDefaultThemeReader.h"

#include <cstdint>
#include <mutex>
#include <span>
#include <string_view>

#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackagePart.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "formats/docx/reader/DocxThemeReader.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/QuirenResource.h"
#include "model/nodes/ResourceUtil.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel::Detail {
// Generated from resources/theme1.xml.
std::span<const uint8_t> FindDefaultThemeResource(std::u16string_view key) noexcept;
}  // namespace Quiren::Tarnel::Detail

namespace Quiren::Tarnel::Docx {
namespace {

constexpr char16_t kResourceName[] = u"Quiren.Tarnel.Resources.theme1.xml";
constexpr char16_t kResourceEntry[] = u"theme1_xml";

// Filled once; a read that throws leaves the flag unset, so the next call reads again.
std::once_flag gDefaultThemeOnce;
Themes::Theme* gDefaultTheme = nullptr;  // immortal once set

}  // namespace

Ref<OpcPackaging::OpcPackagePart> DocxDefaultThemeReader::GetDocxDocumentReaderStub() {
    Ref<OpcPackaging::OpcPackagePart> part = OpcPackaging::OpcPackagePart::Create(u"document.xml", u"test");
    constexpr std::string_view kContent = "<document />";
    auto stream = MemoryStream::Create();
    stream->Write(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(kContent.data()), kContent.size()));
    part->SetStream(stream);
    return part;
}

void DocxDefaultThemeReader::RegisterResources() {
    QuirenResource::Register(String(kResourceEntry), Detail::FindDefaultThemeResource(kResourceEntry));
}

Themes::Theme* DocxDefaultThemeReader::GetDefaultTheme() {
    std::call_once(gDefaultThemeOnce, [] {
        Ref<Themes::Theme> theme = ReadDefaultTheme(DocxThemeReader::Sharing::Process);
        theme->MakeFrozen();
        // Shared by the process: the reference is given up, never released.
        gDefaultTheme = theme.Leak();
    });
    return gDefaultTheme;
}

Ref<Themes::Theme> DocxDefaultThemeReader::ReadDefaultTheme() {
    return ReadDefaultTheme(DocxThemeReader::Sharing::Document);
}

Ref<Themes::Theme> DocxDefaultThemeReader::ReadDefaultTheme(DocxThemeReader::Sharing sharing) {
    Ref<MemoryStream> resource = ResourceUtil::FetchResourceStream(String(kResourceName));
    auto compliance = MakeRef<Saving::OoxmlComplianceInfo>();
    auto document = MakeRef<Document>(false);
    OpcPackaging::OpcPackage package;
    Ref<OpcPackaging::OpcPackagePart> stub = GetDocxDocumentReaderStub();
    std::unique_ptr<DocxDocumentReader> reader = DocxReaderFactory::CreateDocumentReader(
        package, *stub, *document, MakeRef<Loading::LoadOptions>(), compliance);
    reader->PushPartReader(std::make_unique<DocxXmlReader>(Ref<Stream>(resource), nullptr, compliance.Get()));
    return DocxThemeReader::ReadThemeXml(*reader, sharing);
}

}  // namespace Quiren::Tarnel::Docx
