// The shared settings readers over hostile markup. A first byte with bit 1 set hands the rest as
// raw bytes to the custom XML item properties reader; otherwise the input is a fragment (see
// TextFromBytes) whose root element chooses the reader: revision save identifiers, HTML divisions,
// mail merge, frameset or shape defaults. What was read is then written back, so the
// writers meet the trees hostile input builds (divisions naming themselves, deep framesets).
#include <map>
#include <string>

#include "base/core/MemoryStream.h"
#include "base/xml/AnyXmlBuilder.h"
#include "formats/wordml/CustomXmlDataStoreProperties.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxFramesetReader.h"
#include "formats/wordml/NrxFramesetWriter.h"
#include "formats/wordml/NrxMailMergePrReaderBase.h"
#include "formats/wordml/NrxSettingsReader.h"
#include "formats/wordml/NrxSettingsWriter.h"
#include "formats/wordml/NrxShapeDefaultsReader.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "fuzz/FuzzTarget.h"
#include "model/document/Document.h"
#include "model/framesets/Frameset.h"
#include "model/markup/CustomXmlPart.h"
#include "model/settings/DocPr.h"
#include "model/settings/MailMergeSettings.h"
#include "tests/formats/wordml/NrxTestUtil.h"

using namespace Quiren;
using namespace Quiren::Tarnel;
using namespace Quiren::Tarnel::WordML;

namespace {

void WriteBack(Document& document) {
    auto stream = MemoryStream::Create();
    NrxXmlBuilder builder(*stream, false, true);
    builder.StartDocument(u"w:settings");
    NrxSettingsWriter::WriteRsids(*document.DocPr(), builder, SaveFormat::WordML);
    NrxSettingsWriter::WriteDivs(document, builder);
    NrxFramesetWriter::Write(document, builder, false, String(u""));
    builder.EndDocument();
}

void ReadItemProperties(Fuzz::Input input) {
    auto bytes = MemoryStream::Create();
    bytes->Write(input);
    auto part = MakeRef<Markup::CustomXmlPart>();
    CustomXmlDataStorePropertiesReader::Read(bytes, *part, nullptr);
    auto out = MemoryStream::Create();
    Xml::AnyXmlBuilder builder(*out, false);
    CustomXmlDataStorePropertiesWriter::Write(*part, builder, false);
}

}  // namespace

QUIREN_FUZZ_TARGET(wordml_settings) {
    if (!input.empty() && (input[0] & 2) != 0) {
        ReadItemProperties(input.subspan(1));
        return;
    }
    auto document = MakeRef<Document>(false);
    std::map<String, String> prefixes;
    prefixes.emplace(String(u"w"), String(u"http://schemas.openxmlformats.org/wordprocessingml/2006/main"));
    prefixes.emplace(String(u"o"), String(u"urn:schemas-microsoft-com:office:office"));
    Testing::NrxFragmentReader reader(document.Get(), Fuzz::TextFromBytes(input).ToU16String(), nullptr, true,
                                      nullptr, nullptr, nullptr, &prefixes);
    NrxXmlReader& xml = reader.XmlReader();
    const String root = xml.LocalName();
    if (root == u"rsids") {
        NrxSettingsReader::ReadRsids(xml, *document->DocPr());
    } else if (root == u"divs") {
        NrxSettingsReader::ReadDivs(reader);
    } else if (root == u"mailMerge") {
        NrxMailMergePrReaderBase().Read(reader, *document->DocPr()->MailMergeSettings());
    } else if (root == u"frameset") {
        auto frameset = MakeRef<Framesets::Frameset>();
        frameset->SetFramesetBorderType(2);
        document->DocPr()->SetFrameset(frameset.Get());
        NrxFramesetReader::Read(reader, *frameset, true);
    } else if (root == u"shapeDefaults" || root == u"hdrShapeDefaults") {
        NrxShapeDefaultsReader::Read(xml, reader.ConnectorRules());
        reader.UpdateConnectors();
    } else {
        return;
    }
    WriteBack(*document);
}
