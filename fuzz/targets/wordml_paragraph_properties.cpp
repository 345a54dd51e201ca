// The content of one paragraph properties element of either dialect, read into a paragraph of a
// section. The first byte chooses the dialect (bit 1), a load without formatting (bit 2) and
// whether the paragraph or the body is the current container (bit 3); the rest is the markup,
// read as Fuzz::TextFromBytes reads text.
#include <map>

#include "formats/wordml/NrxParaPrReaderBase.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Body.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "tests/formats/wordml/NrxTestUtil.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

QUIREN_FUZZ_TARGET(wordml_paragraph_properties) {
    if (input.empty())
        return;
    const uint8_t flags = input[0];
    const bool isDocx = (flags & 2) == 0;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadMode((flags & 4) != 0 ? 1 : 0);

    Ref<Document> document = MakeRef<Document>(false);
    Section* section = document->AppendChildForLoad(MakeRef<Section>(document.Get()));
    Body* body = section->AppendChildForLoad(MakeRef<Body>(document.Get()));
    Paragraph* paragraph = body->AppendChildForLoad(MakeRef<Paragraph>(document.Get()));

    const String content = Fuzz::TextFromBytes(input.subspan(1));
    const std::u16string xml =
        u"<w:pPr xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>" +
        std::u16string(content.View()) + u"</w:pPr>";
    Testing::NrxFragmentReader reader(document.Get(), xml, nullptr, isDocx, options,
                                      isDocx ? MakeRef<Saving::OoxmlComplianceInfo>() : nullptr);
    if ((flags & 8) != 0)
        reader.SetCurContainer(body);
    else
        reader.SetCurContainer(paragraph);
    Testing::NrxBoldRunPrReader runPrReader;
    Testing::NrxSkippingSectPrReader sectPrReader;
    Testing::NrxPlainParaPrReader paraPrReader(runPrReader, sectPrReader);
    Ref<ParaPr> paraPr = ParaPr::Create();
    Ref<RunPr> runPr = RunPr::Create();
    (void)paraPrReader.Read(reader, *paraPr, *runPr);
}
