#include "formats/docx/writer/DocxWebSettingsWriter.h"

#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxDopEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxFramesetWriter.h"
#include "formats/wordml/NrxSettingsWriter.h"
#include "model/document/SaveInfo.h"
#include "model/nodes/DocumentBase.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

constexpr char16_t kContentType[] =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.webSettings+xml";
constexpr int32_t kDefaultPixelsPerInch = 96;
constexpr int32_t kDefaultScreenSize = 3;  // 800x600

void WriteOptimizeForBrowser(WordML::DocxBuilder& builder, const Settings::DocPr& docPr) {
    if (!docPr.OptimizeForBrowser())
        return;
    builder.StartElement(u"w:optimizeForBrowser");
    // The first edition of the format has no target attribute.
    if (builder.IsIso29500Up() && docPr.WebTarget() != 0)
        builder.WriteAttribute(u"w:target", WordML::DocxDopEnum::WebTargetToDocx(docPr.WebTarget()));
    builder.EndElement();
}

}  // namespace

void DocxWebSettingsWriter::Write(DocxDocumentWriter& writer) {
    DocumentBase& document = *writer.Document();
    const Settings::DocPr& docPr = *document.DocPr();
    const bool isMainDocument = document.NodeType() == NodeType::Document;
    std::unique_ptr<WordML::DocxBuilder> builder =
        writer.CreateChildPartAndBuilder(u"webSettings.xml", kContentType, writer.RelTypes().WebSettings());
    WordML::DocxBuilder& b = *builder;
    b.StartWebSettingsDocumentPart();
    if (writer.Writer().SaveInfo().HasHtmlBlockRows() && isMainDocument)
        WordML::NrxSettingsWriter::WriteDivs(document, b);
    b.WriteVal(u"w:encoding", docPr.WebPageEncoding());
    if (isMainDocument)
        WordML::NrxFramesetWriter::Write(document, b, true, writer.RelTypes().Frameset());
    WriteOptimizeForBrowser(b, docPr);
    b.WriteValIfTrue(u"w:relyOnVML", docPr.RelyOnVml());
    b.WriteValIfTrue(u"w:allowPNG", docPr.AllowPng());
    b.WriteValIfTrue(u"w:doNotRelyOnCSS", docPr.DoNotRelyOnCss());
    b.WriteValIfTrue(u"w:doNotSaveAsSingleFile", docPr.DoNotSaveWebPagesAsSingleFile());
    b.WriteValIfTrue(u"w:doNotOrganizeInFolder", docPr.DoNotOrganizeInFolder());
    b.WriteValIfTrue(u"w:doNotUseLongFileNames", docPr.DoNotUseLongFileNames());
    b.WriteValIfNotDefault(u"w:pixelsPerInch", docPr.PixelsPerInch(), kDefaultPixelsPerInch);
    if (docPr.TargetScreenSize() != kDefaultScreenSize)
        b.WriteVal(u"w:targetScreenSz", StyleConvertUtil::ScreenSizeToXml(docPr.TargetScreenSize()));
    b.EndDocument();
}

}  // namespace Quiren::Tarnel::Docx
