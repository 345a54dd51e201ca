#include "formats/docx/reader/DocxHeaderFooterReader.h"

#include <atomic>

#include "base/core/Format.h"
#include "base/packaging/OpcPackagePart.h"

#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/wordml/NrxSectEnum.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Docx {
namespace {

std::atomic<int64_t> maxBytesRead{DocxHeaderFooterReader::kMaxBytesRead};

// Counts the entry's bytes against the load's budget; false, with a warning, when they exceed it.
bool TakeFromBudget(DocxDocumentReader& reader, const OpcPackaging::OpcPackagePart& part) {
    const int64_t length = part.GetStream() ? part.GetStream()->Length() : 0;
    int64_t& used = reader.HeaderFooterBytesRead();
    if (length > maxBytesRead.load() - used) {
        reader.Warn(WarningType::DataLoss, WarningSource::Docx,
                    Format(u"Header/Footer part '{0}' is not read: the headers and footers of the document "
                           u"exceed {1} bytes.",
                           part.Name(), maxBytesRead.load()));
        return false;
    }
    used += length;
    return true;
}

}  // namespace

void DocxHeaderFooterReader::SetMaxBytesReadForTesting(int64_t value) noexcept {
    maxBytesRead = value;
}

void DocxHeaderFooterReader::Read(DocxDocumentReader& reader) {
    DocxXmlReader& xml = reader.CurrentReader();
    const bool isHeader = xml.LocalName() == u"headerReference";
    const String type = xml.ReadAttribute(u"type", String());
    const String id = xml.ReadAttribute(u"id", String());
    xml.IgnoreElementNoWarn();
    Section* section = WordML::NrxSectPrReaderBase::CurrentSection(reader);
    if (reader.IsInHeaderFooter() || !section)
        return;
    auto headerFooter =
        MakeRef<HeaderFooter>(reader.Document(), WordML::NrxSectEnum::XmlToHeaderFooterType(type, isHeader));
    OpcPackaging::OpcPackagePart* part = reader.GetRelationshipTargetPart(id);
    if (!part) {
        reader.Warn(WarningType::UnexpectedContent, WarningSource::Docx,
                    u"Header/Footer relationship part is missing.");
        return;
    }
    if (!TakeFromBudget(reader, *part))
        return;
    reader.SwitchToPartReaderByRelId(id);
    reader.SetIsInHeaderFooter(true);
    reader.ReadStory(*headerFooter);
    headerFooter->SetIsLinkedToPrevious(false);
    reader.SetIsInHeaderFooter(false);
    reader.RestorePartReader();
    reader.InsertHeaderFooter(*section, headerFooter);
}

}  // namespace Quiren::Tarnel::Docx
