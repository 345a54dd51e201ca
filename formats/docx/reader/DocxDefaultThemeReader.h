// The default theme of the load and rendering pipeline: the module's theme resource
// ("Quiren.Tarnel.Resources.theme1.xml", our own data), read once per process through the theme
// part reader and shared, frozen, by every thread.
#pragma once

#include "base/core/Object.h"
#include "formats/docx/reader/DocxThemeReader.h"

namespace Quiren::OpcPackaging {
class OpcPackagePart;
}
namespace Quiren::Tarnel::Themes {
class Theme;
}

namespace Quiren::Tarnel::Docx {

class DocxDefaultThemeReader {
public:
    DocxDefaultThemeReader() = delete;

    // Registers the theme resource under its entry "theme1_xml"; a start-up registration.
    static void RegisterResources();
    // The one default theme of the process, read on the first call (from any thread; later calls
    // take no lock). It is immortal and frozen: a caller that needs to change it takes a `Clone`.
    // A read that fails raises its error, and the next call tries again.
    [[nodiscard]] static Themes::Theme* GetDefaultTheme();
    // A new theme read from the resource, the caller's own (no caching).
    [[nodiscard]] static Ref<Themes::Theme> ReadDefaultTheme();
    // The main part a document reader is made over when only a theme is read: "document.xml" of
    // content type "test" holding "<document />".
    [[nodiscard]] static Ref<OpcPackaging::OpcPackagePart> GetDocxDocumentReaderStub();

private:
    // Shared by the process, the strings and kept markup are pinned so that no thread touches a
    // reference count another one reads.
    [[nodiscard]] static Ref<Themes::Theme> ReadDefaultTheme(DocxThemeReader::Sharing sharing);
};

}  // namespace Quiren::Tarnel::Docx
