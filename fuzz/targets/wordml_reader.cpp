// A WordprocessingML fragment (prefix "w" bound in advance) walked node by node; each element goes
// through one of the reader's value readers, chosen by its position, so measures, on/off values,
// widths, borders, shading and symbols all meet hostile attribute text.
#include <map>

#include "formats/wordml/NrxXmlReader.h"
#include "fuzz/FuzzTarget.h"
#include "model/formatting/Border.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/Shading.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/tables/properties/PreferredWidth.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

constexpr int32_t kReaderCount = 10;

void ReadValue(NrxXmlReader& reader, int32_t which, Saving::OoxmlComplianceInfo& compliance, RunPr& runPr) {
    switch (which) {
        case 0:
            (void)reader.ReadIntVal();
            break;
        case 1:
            (void)reader.ReadBoolVal();
            break;
        case 2:
            (void)reader.ReadValAsTwips(&compliance);
            break;
        case 3:
            (void)reader.ReadValAsHalfPoints(&compliance);
            break;
        case 4:
            (void)reader.ReadLength(&compliance);
            break;
        case 5:
            (void)reader.ReadCellSpacing(&compliance);
            break;
        case 6:
            (void)reader.ReadBorder();
            break;
        case 7:
            (void)reader.ReadShading();
            break;
        case 8:
            (void)reader.ReadSymbol(runPr);
            break;
        default:
            (void)reader.ReadAttributeAsEmus(u"w", 0, &compliance);
            break;
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(wordml_reader) {
    std::map<String, String> prefixes;
    prefixes.emplace(String(u"w"), String(u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    NrxXmlReader reader(Fuzz::TextFromBytes(input), &prefixes);
    Saving::OoxmlComplianceInfo compliance;
    Ref<RunPr> runPr = RunPr::Create();
    int32_t element = 0;
    do {
        if (reader.NodeType() != Xml::XmlNodeType::Element)
            continue;
        ReadValue(reader, element++ % kReaderCount, compliance, *runPr);
    } while (reader.ReadNextNode());
}
