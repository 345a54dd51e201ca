#include "formats/docx/reader/DocxCustomXmlMarkupReader.h"

#include "base/core/Exceptions.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"

namespace Quiren::Tarnel::Docx {

using WordML::NrxDocumentReaderBase;

namespace {

constexpr char16_t kMarkupRemoved[] =
    u"Custom XML markup is not supported; the markup was removed and its content kept.";

}  // namespace

void DocxCustomXmlMarkupReader::Read(NrxDocumentReaderBase& reader) const {
    if (level_ < Markup::MarkupLevel::Inline || level_ > Markup::MarkupLevel::Cell)
        throw InvalidOperationException(u"Unexpected custom XML markup level.");
    NrxDocumentReaderBase::NestingGuard guard(reader);
    reader.Warn(WarningType::DataLoss, WarningSource::Docx, String(kMarkupRemoved));
    WordML::NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"customXmlPr")
            xml.IgnoreElementNoWarn();
        else
            readChild_(reader);
    }
}

}  // namespace Quiren::Tarnel::Docx
