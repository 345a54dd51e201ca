#include "formats/wordml/NrxReaderBases.h"

#include "base/core/Exceptions.h"
#include "base/xml/XmlPullReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"

namespace Quiren::Tarnel::WordML {

void NrxHyperlinkReaderBase::ReadChildren(NrxDocumentReaderBase& reader) {
    if (!inlineReader_)
        throw InvalidOperationException(String(u"The hyperlink reader has no inline reader."));
    NrxXmlReader& xml = reader.XmlReader();
    NrxDocumentReaderBase::NestingGuard guard(reader);
    xml.MoveToElement();
    const String name = xml.LocalName();
    const int32_t depth = xml.UnderlyingReader().Depth();
    const auto isOwnEnd = [&] {
        return xml.NodeType() == Xml::XmlNodeType::EndElement && xml.LocalName() == name;
    };
    while (true) {
        if (xml.ReadChild(name)) {
            inlineReader_->ReadChild(reader);
            continue;
        }
        if (!isOwnEnd() || xml.UnderlyingReader().Depth() == depth)
            return;
        // An end tag with our name at another depth: read on to the next element, or to our own end.
        bool found = false;
        while (xml.ReadNextNode()) {
            if (xml.NodeType() == Xml::XmlNodeType::Element) {
                found = true;
                break;
            }
            if (isOwnEnd() && xml.UnderlyingReader().Depth() == depth)
                return;
        }
        if (!found)
            return;
        inlineReader_->ReadChild(reader);
    }
}

void NrxRunPrReaderBase::ReadChild(NrxDocumentReaderBase& reader, RunPr&, bool) {
    reader.XmlReader().IgnoreElement();
}

}  // namespace Quiren::Tarnel::WordML
