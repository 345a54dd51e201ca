// A whole DOCX load and save around a hostile theme part. The input is the theme part's bytes; the
// part has an image relationship to a part the package holds and one to a part it lacks. The
// loaded document is saved as read (the bytes are copied), then with a changed colour in both
// vocabularies (the theme is written again, the kept pieces copied and converted), and the theme is
// passed through the package legacy formats embed.
#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/rw/LegacyThemeReader.h"
#include "model/rw/RtfThemeWriter.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "model/themes/Theme.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

constexpr char kDocument[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p/>"
    "</w:body></w:document>";

void SaveAs(Document& document, Saving::OoxmlCompliance compliance) {
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    options->SetCompliance(compliance);
    Ref<MemoryStream> output = MemoryStream::Create();
    document.Save(output.Get(), options.Get());
}

}  // namespace

QUIREN_FUZZ_TARGET(docx_theme) {
    Tarnel::Testing::DocxTestPackage package(kDocument);
    const std::string theme = "word/theme/theme1.xml";
    const std::string image = Tarnel::Testing::DocxTestPackage::RelTypes().Image().ToUtf8();
    package.AddPart(theme, "application/vnd.openxmlformats-officedocument.theme+xml",
                    Tarnel::Testing::DocxTestPackage::RelTypes().Theme().ToUtf8(), input);
    package.AddPart("word/media/image1.png", "image/png", image, std::string_view("png"), theme);
    package.Relate(theme, "rId9", image, "../media/gone.png");

    auto options = MakeRef<Loading::LoadOptions>();
    auto doc = MakeRef<Document>(package.Save().Get(), options.Get());
    SaveAs(*doc, Saving::OoxmlCompliance::Ecma376_2006);
    Themes::Theme* loaded = doc->ThemeIfAny();
    if (!loaded)
        return;
    loaded->ColorScheme()->SetAccent1(Quiren::Drawing::DrColor::FromArgb(1, 2, 3));
    SaveAs(*doc, Saving::OoxmlCompliance::Ecma376_2006);
    SaveAs(*doc, Saving::OoxmlCompliance::Iso29500_2008_Strict);

    std::string rtf;
    RtfThemeWriter::Write(*doc, rtf, true);
    auto target = MakeRef<Document>();
    auto writer = RtfThemeWriter::SetPackageWriter(nullptr);
    RtfThemeWriter::SetPackageWriter(writer);
    LegacyThemeReader::Read(*target, writer(*doc, *loaded).Span());
}
