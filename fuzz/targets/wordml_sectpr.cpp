// A section properties element (prefix "w" bound in advance) read by the section properties reader
// of either dialect into a section of a small document: page size, margins, borders, numbering,
// columns and grid attributes all meet hostile text, and paragraphs, tables and breaks inside meet
// the fall-backs used while no DOCX reader is registered.
#include <map>

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/nodes/Body.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

class FragmentReader final : public NrxDocumentReaderBase {
public:
    FragmentReader(DocumentBase* document, const String& xml, const std::map<String, String>& prefixes,
                   bool isDocx)
        : NrxDocumentReaderBase(document, nullptr, isDocx ? WarningSource::Docx : WarningSource::WordML,
                                MakeRef<Saving::OoxmlComplianceInfo>()),
          xml_(xml, &prefixes),
          isDocx_(isDocx) {}
    NrxXmlReader& XmlReader() override { return xml_; }
    bool IsDocx() const override { return isDocx_; }

private:
    NrxXmlReader xml_;
    bool isDocx_;
};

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
    std::map<String, String> prefixes;
    prefixes.emplace(String(u"w"), String(u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    Ref<Document> document = MakeRef<Document>(false);
    Ref<Section> section = MakeRef<Section>(document.Get());
    document->AppendChildForLoad(section);
    Body* body = section->AppendChildForLoad(MakeRef<Body>(document.Get()));
    FragmentReader reader(document.Get(), Fuzz::TextFromBytes(input), prefixes, isDocx);
    reader.SetCurContainer(body);
    Ref<SectPr> sectPr = SectPr::Create();
    SectPrReader().Read(reader, *sectPr);
}
