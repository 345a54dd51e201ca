#include "formats/docx/reader/DocxXmlReader.h"

#include <string_view>

#include "base/core/Array.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/xml/XmlPullReader.h"
#include "formats/wordml/DocxEnum.h"

namespace Quiren::Tarnel::Docx {

namespace {

// The prolog before the root element is short in every real package; a document type hidden
// behind more comments than this is refused as well, since nothing legitimate puts it there.
constexpr int32_t kPrologScanBytes = 4096;

}  // namespace

DocxXmlReader::DocxXmlReader(OpcPackaging::OpcPackagePart& part, IWarningCallback* callback,
                             ComplianceInfo* complianceInfo)
    : NrxXmlReader(Checked(part.GetStream()), callback, WarningSource::Docx),
      part_(&part),
      complianceInfo_(complianceInfo) {}

DocxXmlReader::DocxXmlReader(const Ref<Stream>& stream, IWarningCallback* callback,
                             ComplianceInfo* complianceInfo)
    : NrxXmlReader(Checked(stream), callback, WarningSource::Docx), complianceInfo_(complianceInfo) {}

Tarnel::LineStyle DocxXmlReader::ReadLineStyle() {
    return static_cast<Tarnel::LineStyle>(WordML::DocxEnum::DocxToLineStyle(Value()));
}

const Ref<Stream>& DocxXmlReader::Checked(const Ref<Stream>& stream) {
    if (stream && DeclaresDocumentType(*stream))
        throw Xml::XmlException(u"DTD is prohibited in this XML document.");
    return stream;
}

bool DocxXmlReader::DeclaresDocumentType(Stream& stream) {
    stream.SetPosition(0);
    ByteArray buffer(kPrologScanBytes);
    int32_t length = 0;
    while (length < kPrologScanBytes) {
        const int32_t read = stream.Read(buffer, length, kPrologScanBytes - length);
        if (read <= 0)
            break;
        length += read;
    }
    stream.SetPosition(0);
    // Byte order marks and UTF-16 zero bytes are dropped, so that both encodings scan alike.
    std::string text;
    for (int32_t i = 0; i < length; ++i) {
        const uint8_t byte = buffer[i];
        if (byte != 0 && byte < 0x80)
            text.push_back(static_cast<char>(byte));
    }
    size_t position = 0;
    while (true) {
        position = text.find('<', position);
        if (position == std::string::npos)
            return length == kPrologScanBytes;
        std::string_view rest = std::string_view(text).substr(position);
        if (rest.starts_with("<!DOCTYPE"))
            return true;
        if (rest.starts_with("<?")) {
            position = text.find("?>", position);
        } else if (rest.starts_with("<!--")) {
            position = text.find("-->", position);
        } else {
            return false;  // the root element
        }
        if (position == std::string::npos)
            return length == kPrologScanBytes;
    }
}

}  // namespace Quiren::Tarnel::Docx
