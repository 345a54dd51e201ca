// The run reader's handling of structures nested in run content: markup-compatibility alternate
// content, ruby, and the paragraphs, tables and bodies that malformed files put inside runs.
#include "formats/wordml/NrxRunReaderBase.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "base/util/LocaleConverter.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunEnum.h"
#include "model/formatting/AttrCollection.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/AlternateContent.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Ruby.h"
#include "model/nodes/Run.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"

namespace Quiren::Tarnel::WordML {
namespace {

// Sets the reader's alternate-content flag for one element and puts back what it was, so that
// an inner element ending leaves the outer one still flagged.
class AlternateContentScope {
public:
    explicit AlternateContentScope(NrxDocumentReaderBase& reader)
        : reader_(reader), saved_(reader.IsInAlternateContent()) {
        reader_.SetIsInAlternateContent(true);
    }
    ~AlternateContentScope() { reader_.SetIsInAlternateContent(saved_); }
    AlternateContentScope(const AlternateContentScope&) = delete;
    AlternateContentScope& operator=(const AlternateContentScope&) = delete;

private:
    NrxDocumentReaderBase& reader_;
    bool saved_;
};

// Keeps the run text collected so far aside while a nested read collects and flushes text of its
// own, so that neither takes the other's text.
class RunTextStash {
public:
    explicit RunTextStash(StringBuilder& text) : text_(text), saved_(text.ToString()) { text_.Clear(); }
    ~RunTextStash() {
        text_.Clear();
        text_.Append(saved_);
    }
    RunTextStash(const RunTextStash&) = delete;
    RunTextStash& operator=(const RunTextStash&) = delete;

private:
    StringBuilder& text_;
    String saved_;
};

Ref<CompositeNode> ShallowCopy(const CompositeNode& node) {
    return StaticCast<CompositeNode>(node.Clone(false));
}

// Removes the children of `parent` that follow `last` (all of them when `last` is null); nothing
// when `last` has left `parent`.
void RemoveChildrenAfter(CompositeNode& parent, Node* last) {
    if (last && last->ParentNode() != &parent)
        return;
    while (Node* child = parent.LastChild()) {
        if (child == last)
            return;
        child->Remove();
    }
}

Paragraph* NextParagraphSibling(const Node& node) {
    for (Node* next = node.NextSibling(); next; next = next->NextSibling()) {
        if (next->NodeType() == NodeType::Paragraph)
            return static_cast<Paragraph*>(next);
    }
    return nullptr;
}

// The outer paragraph's attributes reach the inner one where it has none of its own; the style
// and the revision save id stay the inner paragraph's.
void MergeOuterParagraphAttributes(const ParaPr& outer, ParaPr& inner) {
    for (int32_t i = 0; i < outer.Count(); ++i) {
        const int32_t key = outer.GetKey(i);
        if (key == ParaPr::kIstd || key == ParaPr::kRsidP)
            continue;
        inner.SetAttrNoOverride(key, outer.GetByIndex(i));
    }
}

}  // namespace

bool NrxRunReaderBase::IsAllowedChoiceRequirement(const String& namespaceUri) {
    return DocxNamespaces::IsWord2010Namespace(namespaceUri) ||
           DocxNamespaces::IsWord2016Namespace(namespaceUri) ||
           DocxNamespaces::IsWellKnownNamespace(namespaceUri);
}

void NrxRunReaderBase::ReadAlternateContent(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    AlternateContentScope scope(reader);
    NrxXmlReader& xml = reader.XmlReader();
    xml.MoveToElement();
    const String name = xml.LocalName();
    Ref<AlternateContent> record;
    bool choiceSeen = false;
    bool ended = false;
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (ended) {
            xml.IgnoreElementNoWarn();
        } else if (local == u"Choice") {
            record = ReadChoice(reader, runPr);
            choiceSeen = true;
        } else if (local == u"Fallback") {
            ReadFallback(reader, runPr, record.Get());
            if (!choiceSeen)
                ended = true;
            else if (Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo())
                compliance->MarkAsIsoTransitional();
        } else {
            xml.IgnoreElement(WarningType::UnexpectedContent, WarningSource::Nrx, local);
        }
    }
}

Ref<AlternateContent> NrxRunReaderBase::ReadChoice(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    NrxXmlReader& xml = reader.XmlReader();
    String requirement;
    while (xml.MoveToNextAttribute()) {
        const String local = xml.LocalName();
        if (local == u"Requires") {
            if (!xml.Value().IsEmpty())
                requirement = xml.Value();
        } else {
            xml.Warn(WarningType::UnexpectedContent, WarningSource::Nrx, local);
        }
    }
    xml.MoveToElement();
    // An unread Choice's children meet the alternate-content loop, which skips them with a warning.
    if (requirement.IsNull() || !IsAllowedChoiceRequirement(xml.LookupNamespace(requirement)))
        return nullptr;
    Ref<AlternateContent> record = AlternateContent::Create();
    record->SetRequires(requirement);

    Ref<CompositeNode> container(reader.CurContainer());
    if (!container->ParentNode()) {
        ReadRunChildren(reader, runPr, false);
        return record;
    }
    // The Choice is read into a stand-in for the container, then moved to the container's end.
    reader.PopContainer(container->NodeType());
    container->Remove();
    Ref<CompositeNode> copy = ShallowCopy(*container);
    reader.AddAndPushContainer(copy);
    ReadRunChildren(reader, runPr, false);
    reader.PopContainer(copy->NodeType());
    copy->Remove();
    reader.AddAndPushContainer(container);
    while (Node* child = copy->FirstChild())
        container->AppendChild(child);
    return record;
}

void NrxRunReaderBase::ReadFallback(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr,
                                    AlternateContent* record) {
    if (!record) {
        ReadRunChildren(reader, runPr, false);
        return;
    }
    NrxXmlReader& xml = reader.XmlReader();
    CompositeNode* remembered = reader.CurContainer();
    // The recovery paths may place nodes next to the copy, that is in the remembered container;
    // a failed read takes them away with the copy.
    Ref<Node> lastBefore(remembered->LastChild());
    Ref<CompositeNode> copy = ShallowCopy(*remembered);
    reader.AddAndPushContainer(copy);
    try {
        // The Fallback's own text stays in the Fallback.
        RunTextStash stash(xml.RunTextBuilder());
        const Ref<RunPr> fallbackPr = AttrCollection::Clone(*runPr);
        ReadRunChildren(reader, fallbackPr, false);
        FlushRun(reader, fallbackPr);
        record->SetFallBack(copy.Get());
        if (auto* shape = dynamic_cast<Drawing::ShapeBase*>(copy->FirstChild()))
            shape->SetIsFallback(true);
    } catch (const OutOfMemoryException&) {
        throw;
    } catch (const Exception& e) {
        while (xml.ReadChild(String(u"Fallback")))
            xml.IgnoreElementNoWarn();
        RemoveChildrenAfter(*remembered, lastBefore.Get());
        record->SetFallBack(nullptr);
        reader.Warn(WarningType::MinorFormattingLoss, WarningSource::Shapes,
                    Format(u"Read 'Fallback' element failed. Error details: {0}", e.Message()));
    }
    runPr->SetAttr(RunPr::kAlternateContent, AttrValue::FromObject(Ref<Object>(record)));
    reader.SetCurContainer(remembered);
    if (copy->ParentNode())
        copy->Remove();
}

void NrxRunReaderBase::ReadRuby(NrxDocumentReaderBase& reader, RunPr& runPr) {
    auto ruby = MakeRef<Ruby>();
    runPr.SetAttr(RunPr::kRuby, AttrValue::FromObject(Ref<Object>(ruby)));
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.ReadChild(String(u"ruby"))) {
        const String local = xml.LocalName();
        if (local == u"rubyPr")
            ReadRubyPr(reader, *ruby);
        else if (local == u"rt")
            ReadRubyChunks(reader, *ruby->Top());
        else if (local == u"rubyBase")
            ReadRubyChunks(reader, *ruby->Base());
        else
            xml.IgnoreElement();
    }
}

void NrxRunReaderBase::ReadRubyPr(NrxDocumentReaderBase& reader, Ruby& ruby) {
    NrxXmlReader& xml = reader.XmlReader();
    while (xml.ReadChild(String(u"rubyPr"))) {
        const String local = xml.LocalName();
        if (local == u"rubyAlign")
            ruby.SetAlignment(static_cast<RubyAlignment>(NrxRunEnum::XmlToRubyAlignment(xml.ReadVal())));
        else if (local == u"hps")
            ruby.SetFontSize(xml.ReadValAsHalfPoints(reader.ComplianceInfo()));
        else if (local == u"hpsRaise")
            ruby.SetRaise(xml.ReadValAsHalfPoints(reader.ComplianceInfo()));
        else if (local == u"hpsBaseText")
            ruby.SetBaseFontSize(xml.ReadValAsHalfPoints(reader.ComplianceInfo()));
        else if (local == u"lid")
            ruby.SetLocaleId(reader.IsDocx() ? LocaleConverter::DocxTagToLocale(xml.ReadVal())
                                             : LocaleConverter::WmlTagToLocale(xml.ReadVal()));
        else {
            xml.IgnoreElement();
            continue;
        }
        xml.IgnoreElementNoWarn();
    }
}

void NrxRunReaderBase::ReadRubyChunks(NrxDocumentReaderBase& reader, RubyChunkCollection& chunks) {
    NrxXmlReader& xml = reader.XmlReader();
    xml.MoveToElement();
    const String name = xml.LocalName();
    // A scratch paragraph that never joins the tree receives each run read.
    auto scratch = MakeRef<Paragraph>(reader.Document());
    while (xml.ReadChild(name)) {
        const String local = xml.LocalName();
        if (local != u"r" && local != u"ins" && local != u"del") {
            xml.IgnoreElement();
            continue;
        }
        CompositeNode* remembered = reader.CurContainer();
        reader.SetCurContainer(scratch.Get());
        scratch->RemoveAllChildren();
        {
            RunTextStash stash(xml.RunTextBuilder());
            Read(reader);
        }
        reader.SetCurContainer(remembered);
        // Our decision: a chunk that yields no run adds nothing.
        if (const Run* run = scratch->GetRun(0, false)) {
            auto chunk = MakeRef<RubyChunk>(run->GetText());
            chunk->SetRunPr(AttrCollection::Clone(*run->RunPr()));
            chunks.Add(chunk);
        }
    }
}

bool NrxRunReaderBase::ReadParagraphInRun(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    const NodeType containerType = reader.CurContainer()->NodeType();
    if (containerType == NodeType::Paragraph) {
        ResilientParaRead(reader, runPr);
        return true;
    }
    if (containerType == NodeType::StructuredDocumentTag) {
        ResilientSdtRead(reader, NodeType::Paragraph);
        return true;
    }
    return false;
}

void NrxRunReaderBase::ReadTableInRun(NrxDocumentReaderBase& reader) {
    const NodeType containerType = reader.CurContainer()->NodeType();
    if (containerType == NodeType::Paragraph && reader.CurContainer()->ParentNode())
        ResilientTableIntoParaRead(reader);
    else if (containerType == NodeType::StructuredDocumentTag)
        ResilientSdtRead(reader, NodeType::Table);
    else
        reader.XmlReader().IgnoreElementUnexpected(reader.IsDocx());
}

bool NrxRunReaderBase::ReadBodyInRun(NrxDocumentReaderBase& reader) {
    Ref<CompositeNode> paragraph(reader.CurContainer());
    // Our decision: anywhere but in a placed paragraph the body is read like an unhandled "p",
    // its children as nested run content.
    if (paragraph->NodeType() != NodeType::Paragraph || !paragraph->ParentNode())
        return false;
    reader.PopContainer(NodeType::Paragraph);
    if (!paragraph->HasChildNodes())
        paragraph->Remove();
    storyReader_.ReadChild(reader);
    reader.AddAndPushContainer(MakeRef<Paragraph>(reader.Document()));
    return true;
}

void NrxRunReaderBase::ResilientParaRead(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) {
    FlushRun(reader, runPr);
    Ref<CompositeNode> outer(reader.CurContainer());
    CompositeNode* parent = outer->ParentNode();
    if (!parent) {
        reader.XmlReader().IgnoreElementUnexpected(reader.IsDocx());
        return;
    }
    reader.SetCurContainer(parent);
    const bool sectionEnded = paraReader_.Read(reader);
    Node* last = reader.CurContainer()->LastNonAnnotationChild();
    Ref<Paragraph> inner = last && last != outer.Get() && last->NodeType() == NodeType::Paragraph
                               ? Ref<Paragraph>(static_cast<Paragraph*>(last))
                               : nullptr;
    if (sectionEnded) {
        reader.StartNewSection();
        reader.CurContainer()->AppendChild(outer.Get());
    }
    if (inner) {
        Paragraph* target = NextParagraphSibling(*outer);
        if (!target)
            target = inner.Get();
        // Last first, each to the front: the outer content keeps its order ahead of the target's.
        while (Node* child = outer->LastChild())
            target->PrependChild(child);
        // After a section break the outer paragraph stays at the start of the new section: moved
        // back behind the inner one, the text after the break would land before it.
        if (!sectionEnded)
            inner->InsertNext(outer.Get());
        if (outer->NodeType() == NodeType::Paragraph)
            MergeOuterParagraphAttributes(*static_cast<Paragraph*>(outer.Get())->ParaPr(), *inner->ParaPr());
    }
    reader.SetCurContainer(outer.Get());
}

void NrxRunReaderBase::ResilientTableIntoParaRead(NrxDocumentReaderBase& reader) {
    Ref<Paragraph> outer(static_cast<Paragraph*>(reader.CurContainer()));
    reader.PopContainer(NodeType::Paragraph);
    CompositeNode* parent = reader.CurContainer();
    const Node* before = parent->LastChild();
    ReadTable(reader);
    // Only a table this read appended counts, not one that stood there already.
    Node* last = parent->LastChild();
    auto* table = last && last != before && last->NodeType() == NodeType::Table
                      ? static_cast<Tables::Table*>(last)
                      : nullptr;
    const Tables::Row* firstRow = table ? table->FirstRow() : nullptr;
    const Tables::Cell* firstCell = firstRow ? firstRow->FirstCell() : nullptr;
    if (!firstCell) {
        // A table without a cell is dropped.
        if (table)
            table->Remove();
        reader.SetCurContainer(outer.Get());
        return;
    }
    if (Paragraph* cellParagraph = firstCell->GetParagraph(0, true)) {
        if (Node* first = outer->FirstChild())
            cellParagraph->InsertAfter(first, nullptr, nullptr);
        Ref<ParaPr> merged = AttrCollection::Clone(*outer->ParaPr());
        cellParagraph->ParaPr()->ExpandTo(merged.Get());
        cellParagraph->SetParaPr(merged);
    }
    // The paragraph follows the table and takes the rest of the run content.
    outer->Remove();
    reader.AddAndPushContainer(outer);
}

void NrxRunReaderBase::ResilientSdtRead(NrxDocumentReaderBase& reader, NodeType nodeType) {
    auto* control = static_cast<Markup::StructuredDocumentTag*>(reader.CurContainer());
    Markup::InlineMarkupResolver& resolver = reader.InlineResolver();
    Node* topLevelInline = resolver.TopLevelInline();
    const int32_t index = resolver.StartPendingInline(control, nodeType);
    if (nodeType == NodeType::Paragraph)
        paraReader_.Read(reader);
    else
        ReadTable(reader);
    resolver.EndPendingInline(topLevelInline, control->LastNonAnnotationChild(), index);
}

}  // namespace Quiren::Tarnel::WordML
