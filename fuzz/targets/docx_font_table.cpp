// A whole DOCX load and save around a hostile font table. The input is the font table part's
// markup, a NUL byte, then the bytes of the font files it may name: "rId1" and "rId2" of the font
// table lead to two parts holding those same bytes (so the shared-bytes path is reached too). The
// loaded document is saved with font embedding on, so the writer meets what was read.
#include "base/core/MemoryStream.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

namespace {

constexpr char kDocument[] =
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r>"
    "<w:rPr><w:rFonts w:ascii=\"Symbol\"/></w:rPr><w:sym w:font=\"Symbol\" "
    "w:char=\"F041\"/></w:r></w:p></w:body>"
    "</w:document>";

}  // namespace

QUIREN_FUZZ_TARGET(docx_font_table) {
    const auto [fontTable, fontFile] = Fuzz::SplitAt(input, 0);
    using Tarnel::Testing::DocxTestPackage;
    DocxTestPackage package(kDocument);
    package.AddPart("word/fontTable.xml",
                    "application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml",
                    DocxTestPackage::RelTypes().FontTable().ToUtf8(), fontTable);
    for (const char* name : {"word/fonts/font1.odttf", "word/fonts/font2.odttf"})
        package.AddPart(name, "application/vnd.openxmlformats-officedocument.obfuscatedFont",
                        DocxTestPackage::RelTypes().Font().ToUtf8(), fontFile, "word/fontTable.xml");
    auto document = MakeRef<Document>(package.Save().Get());
    document->FontInfos()->SetEmbedTrueTypeFonts(true);
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    auto out = MemoryStream::Create();
    document->Save(out.Get(), options.Get());
}
