// A section properties element (inside a root that binds the prefix "w") read by the section
// properties reader of either dialect into a section of a small document: page size, margins,
// borders, numbering, columns and grid attributes all meet hostile text, and paragraphs, tables
// and breaks inside meet the fall-backs used while no DOCX reader is registered.
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"
#include "model/nodes/Section.h"
#include "tests/formats/wordml/NrxTestUtil.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

// Leaves the dialect's elements unread, so that their children meet the shared loop.
class SectPrReader final : public NrxSectPrReaderBase {
protected:
    void ReadFormatSpecific(const String&, NrxDocumentReaderBase&, SectPr&, bool, bool) override {}
};

}  // namespace

QUIREN_FUZZ_TARGET(wordml_sectpr) {
    if (input.empty())
        return;
    // The first byte: bit 0 chooses the text form (see TextFromBytes), bit 1 the dialect (DOCX when set).
    const bool isDocx = (input[0] & 2) != 0;
    const std::u16string xml = u"<x xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>" +
                               std::u16string(Fuzz::TextFromBytes(input).View()) + u"</x>";
    Ref<Document> document = MakeRef<Document>(false);
    Section* section = document->AppendChildForLoad(MakeRef<Section>(document.Get()));
    Body* body = section->AppendChildForLoad(MakeRef<Body>(document.Get()));
    Testing::NrxFragmentReader reader(document.Get(), xml, nullptr, isDocx, nullptr,
                                      MakeRef<Saving::OoxmlComplianceInfo>());
    reader.SetCurContainer(body);
    if (!reader.XmlReader().ReadChild(String(u"x")))
        return;
    Ref<SectPr> sectPr = SectPr::Create();
    SectPrReader().Read(reader, *sectPr);
}
