#include "formats/docx/reader/DocxWebSettingsReader.h"

#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxPartReaderScope.h"
#include "formats/wordml/DocxDopEnum.h"
#include "formats/wordml/NrxFramesetReader.h"
#include "formats/wordml/NrxSettingsReader.h"
#include "model/framesets/Frameset.h"
#include "model/nodes/DocumentBase.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

// On "optimizeForBrowser": the flag, and the web target its "target" gives (an attribute the
// first edition of the format lacks).
void ReadOptimizeForBrowser(DocxDocumentReader& reader, Settings::DocPr& docPr) {
    DocxXmlReader& xml = reader.CurrentReader();
    docPr.SetOptimizeForBrowser(xml.ReadBoolVal());
    (void)xml.MoveToElement();
    while (xml.MoveToNextAttribute()) {
        if (xml.LocalName() != u"target")
            continue;
        if (Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo())
            compliance->MarkAsIsoTransitional();
        docPr.SetWebTarget(WordML::DocxDopEnum::DocxToWebTarget(xml.Value()));
    }
    (void)xml.MoveToElement();
}

String ValOrEmpty(DocxXmlReader& xml) {
    String value = xml.ReadVal();
    return value.IsNull() ? String::Empty() : value;
}

// A second "frameset" replaces the first.
void ReadFrameset(DocxDocumentReader& reader, Settings::DocPr& docPr) {
    auto frameset = MakeRef<Framesets::Frameset>();
    frameset->SetFramesetBorderType(2);
    docPr.SetFrameset(frameset.Get());
    WordML::NrxFramesetReader::Read(reader, *frameset, true);
}

// One child of "webSettings"; false when the element was passed over whole already.
bool ReadChild(DocxDocumentReader& reader, Settings::DocPr& docPr) {
    DocxXmlReader& xml = reader.CurrentReader();
    const String local = xml.LocalName();
    if (local == u"divs") {
        WordML::NrxSettingsReader::ReadDivs(reader);
        return false;
    }
    if (local == u"frameset") {
        ReadFrameset(reader, docPr);
        return false;
    }
    if (local == u"encoding")
        docPr.SetWebPageEncoding(ValOrEmpty(xml));
    else if (local == u"optimizeForBrowser")
        ReadOptimizeForBrowser(reader, docPr);
    else if (local == u"relyOnVML")
        docPr.SetRelyOnVml(xml.ReadBoolVal());
    else if (local == u"allowPNG")
        docPr.SetAllowPng(xml.ReadBoolVal());
    else if (local == u"doNotRelyOnCSS")
        docPr.SetDoNotRelyOnCss(xml.ReadBoolVal());
    else if (local == u"doNotSaveAsSingleFile")
        docPr.SetDoNotSaveWebPagesAsSingleFile(xml.ReadBoolVal());
    else if (local == u"doNotOrganizeInFolder")
        docPr.SetDoNotOrganizeInFolder(xml.ReadBoolVal());
    else if (local == u"doNotUseLongFileNames")
        docPr.SetDoNotUseLongFileNames(xml.ReadBoolVal());
    else if (local == u"pixelsPerInch")
        docPr.SetPixelsPerInch(xml.ReadIntVal());
    else if (local == u"targetScreenSz")
        docPr.SetTargetScreenSize(StyleConvertUtil::XmlToScreenSize(ValOrEmpty(xml)));
    else {
        (void)xml.IgnoreElement();
        return false;
    }
    return true;
}

}  // namespace

void DocxWebSettingsReader::Read(DocxDocumentReader& reader) {
    if (!reader.SwitchToPartReaderByRelType(reader.RelTypes().WebSettings()))
        return;
    DocxPartReaderScope scope(reader);
    Settings::DocPr& docPr = *reader.Document()->DocPr();
    DocxXmlReader& xml = reader.CurrentReader();
    const String root = xml.LocalName();
    while (xml.ReadChild(root)) {
        if (ReadChild(reader, docPr))
            xml.IgnoreElementNoWarn();
    }
}

}  // namespace Quiren::Tarnel::Docx
