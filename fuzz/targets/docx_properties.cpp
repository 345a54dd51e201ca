// A whole DOCX load and save around hostile document properties and web settings. The input is
// the core properties part, a NUL byte, the extended properties part, a NUL byte, the custom
// properties part, a NUL byte, then the web settings part; each is reached from the package (the
// web settings from the main part) the way a real package reaches it. The loaded document is
// saved again, so the writers meet what the readers made.
#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

constexpr char kDocument[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r>"
    "<w:t>x</w:t></w:r></w:p></w:body></w:document>";

}  // namespace

QUIREN_FUZZ_TARGET(docx_properties) {
    using Tarnel::Testing::DocxTestPackage;
    const auto [core, rest] = Fuzz::SplitAt(input, 0);
    const auto [app, rest2] = Fuzz::SplitAt(rest, 0);
    const auto [custom, webSettings] = Fuzz::SplitAt(rest2, 0);
    DocxTestPackage package(kDocument);
    const auto& types = DocxTestPackage::RelTypes();
    package.AddPackagePart(u"/docProps/core.xml",
                           u"application/vnd.openxmlformats-package.core-properties+xml",
                           types.CoreProperties(), Fuzz::AsChars(core));
    package.AddPackagePart(u"/docProps/app.xml",
                           u"application/vnd.openxmlformats-officedocument.extended-properties+xml",
                           types.ExtendedProperties(), Fuzz::AsChars(app));
    package.AddPackagePart(u"/docProps/custom.xml",
                           u"application/vnd.openxmlformats-officedocument.custom-properties+xml",
                           types.CustomProperties(), Fuzz::AsChars(custom));
    package.AddPart("word/webSettings.xml",
                    "application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml",
                    types.WebSettings().ToUtf8(), Fuzz::AsChars(webSettings));
    auto document = MakeRef<Document>(package.Save().Get());
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    auto out = MemoryStream::Create();
    document->Save(out.Get(), options.Get());
}
