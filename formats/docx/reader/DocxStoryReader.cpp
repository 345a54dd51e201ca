#include "formats/docx/reader/DocxStoryReader.h"

#include <climits>
#include <string_view>

#include "formats/docx/reader/DocxAltChunkReader.h"
#include "formats/docx/reader/DocxAnnotationReader.h"
#include "formats/docx/reader/DocxCustomXmlMarkupReader.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxSdtReader.h"
#include "formats/docx/reader/DocxTableReader.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxParaPrReaderBase.h"
#include "formats/wordml/NrxRunReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel::Docx {

using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

bool DocxParaReader::Read(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    // Held: a body inside a run takes the paragraph out of the tree when it is empty (see below).
    Ref<Paragraph> paragraph(
        static_cast<Paragraph*>(reader.AddAndPushContainer(MakeRef<Paragraph>(reader.Document()))));
    // Breaks met between paragraphs open this one.
    if (xml.RunTextBuilder().Length() > 0)
        runReader_->FlushRun(reader, RunPr::Create());
    reader.FlushPendingInlines();
    reader.FlushPendingMarkup(paragraph.Get());
    // Properties met where no paragraph was (directly in a cell) go to the next paragraph.
    if (reader.PendingParaPr().Count() > 0) {
        reader.PendingParaPr().ExpandTo(paragraph->ParaPr());
        reader.PendingParagraphBreakRunPr().ExpandTo(paragraph->ParagraphBreakRunPr());
        reader.PendingParaPr().Clear();
        reader.PendingParagraphBreakRunPr().Clear();
    }
    if (!reader.LoadOptions().SkipFormatting())
        ReadPElementAttributes(reader, *paragraph);
    bool sectionBreak = false;
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local == u"pPr")
            sectionBreak =
                paraPrReader_.Read(reader, *paragraph->ParaPr(), *paragraph->ParagraphBreakRunPr());
        else if (local == u"rPr")
            runPrReader_.Read(reader, *paragraph->ParagraphBreakRunPr());
        else
            inlineReader_.ReadChild(reader);
    }
    reader.ApplyDefaultStyle(*paragraph->ParaPr(), StyleType::Paragraph);
    // A body inside a run ends this paragraph early; the content after it went into a new
    // paragraph, which is the one that ends here.
    Paragraph* last = reader.CurContainer()->NodeType() == NodeType::Paragraph
                          ? static_cast<Paragraph*>(reader.CurContainer())
                          : paragraph.Get();
    if (last != paragraph.Get())
        reader.ApplyDefaultStyle(*last->ParaPr(), StyleType::Paragraph);
    xml.SetRsidRDefault(0);
    xml.SetPossibleSdtEnd(last);
    reader.PopContainer(NodeType::Paragraph);
    return sectionBreak;
}

void DocxParaReader::MapParaId(NrxDocumentReaderBase& reader, Paragraph& paragraph, int32_t paraId) {
    if (auto* docx = dynamic_cast<DocxDocumentReader*>(&reader))
        docx->MapParaId(paraId, paragraph);
    else
        paragraph.SetParaId(paraId);
}

void DocxParaReader::ReadPElementAttributes(NrxDocumentReaderBase& reader, Paragraph& paragraph) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        const int32_t value = WordML::NrxXmlUtil::TryHexToInt(xml.Value());
        if (local == u"textId") {
            // Kept as parsed: a value that does not parse keeps the parse failure value.
            paragraph.SetTextId(value);
            continue;
        }
        if (value == INT32_MIN)
            continue;
        if (local == u"rsidP")
            paragraph.ParaPr()->SetAttr(ParaPr::kRsidP, AttrValue::FromInt32(value));
        else if (local == u"rsidR")
            paragraph.ParagraphBreakRunPr()->SetAttr(RunPr::kRsidR, AttrValue::FromInt32(value));
        else if (local == u"rsidRPr")
            paragraph.ParagraphBreakRunPr()->SetAttr(RunPr::kRsidRPr, AttrValue::FromInt32(value));
        else if (local == u"rsidRDefault")
            xml.SetRsidRDefault(value);
        else if (local == u"paraId" && value > 0)
            MapParaId(reader, paragraph, value);
    }
    xml.MoveToElement();
}

void DocxStoryReader::ReadShapeOutsideParagraph(NrxDocumentReaderBase& reader) {
    // The shape is read as run content into a paragraph of its own when the container takes no
    // runs, and waits for the next paragraph of the story.
    CompositeNode* saved = reader.CurContainer();
    const Ref<Tarnel::Run> probe = MakeRef<Tarnel::Run>(reader.Document());
    Ref<Paragraph> holder;
    if (!saved->CanInsert(probe.Get())) {
        holder = MakeRef<Paragraph>(reader.Document());
        reader.SetCurContainer(holder.Get());
    }
    runReader_->ReadTextLevelElement(reader, RunPr::Create());
    if (Node* shape = reader.CurContainer()->FirstChild())
        reader.AddPendingInline(Ref<Node>(shape), saved);
    reader.SetCurContainer(saved);
}

void DocxStoryReader::Read(NrxDocumentReaderBase& reader, CompositeNode& story) {
    reader.ReadStory(story);
}

void DocxStoryReader::ReadChildren(NrxDocumentReaderBase& reader) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        ReadChild(reader);
        reader.FlushPendingBlocks();
    }
}

void DocxStoryReader::ReadChild(NrxDocumentReaderBase& reader) {
    NrxXmlReader& xml = reader.XmlReader();
    const String local = xml.LocalName();
    const std::u16string_view name = local.View();
    if (name == u"p") {
        if (!paraReader_.Read(reader))
            return;
        if (reader.CurContainer()->NodeType() == NodeType::Body)
            reader.StartNewSection();
        else
            reader.Warn(WarningType::UnexpectedContent, WarningSource::Nrx,
                        u"Unexpected section break, ignored.");
    } else if (name == u"br") {
        Ref<RunPr> runPr = RunPr::Create();
        xml.RunTextBuilder().Append(runReader_->ReadBreak(reader, *runPr));
    } else if (name == u"sectPr") {
        reader.ReadGlobalSectPr(false);
    } else if (name == u"bookmarkStart") {
        reader.ReadBookmarkStart();
    } else if (name == u"bookmarkEnd") {
        reader.ReadBookmarkEnd();
    } else if (name == u"pict" || name == u"drawing") {
        ReadShapeOutsideParagraph(reader);
    } else if (name == u"tbl") {
        DocxTableReader::Read(reader);
    } else if (name == u"sdt") {
        DocxSdtReader(Markup::MarkupLevel::Block, nullptr).Read(reader);
    } else if (name == u"customXml") {
        DocxCustomXmlMarkupReader(Markup::MarkupLevel::Block, [this](NrxDocumentReaderBase& r) {
            ReadChild(r);
        }).Read(reader);
    } else if (name == u"moveFromRangeStart" || name == u"moveToRangeStart") {
        DocxAnnotationReader::ReadMoveRangeStart(reader, name == u"moveFromRangeStart");
    } else if (name == u"moveFromRangeEnd" || name == u"moveToRangeEnd") {
        DocxAnnotationReader::ReadMoveRangeEnd(reader, name == u"moveFromRangeEnd");
    } else if (name == u"customXmlInsRangeStart" || name == u"customXmlDelRangeStart") {
        DocxAnnotationReader::ReadCustomXmlEditRevision(reader);
    } else if (name == u"customXmlMoveFromRangeStart" || name == u"customXmlMoveToRangeStart") {
        DocxAnnotationReader::ReadCustomXmlMoveRevision(reader);
    } else if (name == u"customXmlInsRangeEnd" || name == u"customXmlDelRangeEnd" ||
               name == u"customXmlMoveFromRangeEnd" || name == u"customXmlMoveToRangeEnd") {
        DocxAnnotationReader::ClearCustomXmlRevision(reader);
    } else if (name == u"commentRangeStart") {
        reader.ReadCommentRangeStart();
    } else if (name == u"commentRangeEnd") {
        reader.ReadCommentRangeEnd();
    } else if (name == u"altChunk") {
        DocxAltChunkReader::Read(reader);
    } else if (name.ends_with(u"Pr")) {
        // The properties of a block wrapper (content control, custom markup) are not content.
        xml.IgnoreElementNoWarn();
    } else {
        ReadChildren(reader);
    }
}

}  // namespace Quiren::Tarnel::Docx
