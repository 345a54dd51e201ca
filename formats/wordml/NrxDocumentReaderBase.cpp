#include "formats/wordml/NrxDocumentReaderBase.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxSectPrReaderBase.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Inline.h"
#include "model/nodes/InlineStory.h"
#include "model/nodes/NodeType.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Section.h"
#include "model/nodes/Story.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel::WordML {

NrxDocumentReaderBase::NrxDocumentReaderBase(DocumentBase* document, Ref<Loading::LoadOptions> loadOptions,
                                             WarningSource source,
                                             Ref<Saving::OoxmlComplianceInfo> complianceInfo,
                                             NrxStoryReaderBase* storyReader,
                                             NrxSectPrReaderBase* sectPrReader)
    : document_(document),
      curContainer_(document),
      source_(source),
      loadOptions_(loadOptions ? std::move(loadOptions) : MakeRef<Loading::LoadOptions>()),
      warningCallback_(loadOptions_->WarningCallback()),
      complianceInfo_(std::move(complianceInfo)),
      storyReader_(storyReader),
      sectPrReader_(sectPrReader),
      storyRevisions_(warningCallback_, source),
      markupResolver_(loadOptions_.Get(), source) {
    if (loadOptions_->UseSystemLcid())
        globalSectPr_->UpdateDefaultsByLcid();
}

CompositeNode* NrxDocumentReaderBase::AddAndPushContainer(const Ref<CompositeNode>& node) {
    curContainer_->AppendChildForLoad(static_cast<Node*>(node.Get()));
    curContainer_ = node.Get();
    return curContainer_;
}

void NrxDocumentReaderBase::AddChild(const Ref<Node>& node) {
    InsertChildAfter(*curContainer_, node, curContainer_->LastChild());
}

void NrxDocumentReaderBase::InsertChildBefore(CompositeNode& parent, const Ref<Node>& node, Node* reference) {
    parent.InsertBefore(node, reference);
    MarkRevisions(*node);
}

void NrxDocumentReaderBase::InsertChildAfter(CompositeNode& parent, const Ref<Node>& node, Node* reference) {
    // The unchecked link suits only a node new to the tree: it would not unlink one from a parent.
    if (reference == parent.LastChild() && !node->ParentNode())
        parent.AppendChildForLoad(node);
    else
        parent.InsertAfter(node, reference);
    MarkRevisions(*node);
}

void NrxDocumentReaderBase::MarkRevisions(Node& node) {
    RunPr* runPr = nullptr;
    if (auto* inlineNode = dynamic_cast<Inline*>(&node))
        runPr = inlineNode->RunPr();
    else if (auto* inlineStory = dynamic_cast<InlineStory*>(&node))
        runPr = inlineStory->RunPr();
    else if (auto* shape = dynamic_cast<Drawing::ShapeBase*>(&node))
        runPr = shape->RunPr();
    if (runPr)
        storyRevisions_.Apply(*runPr, node);
}

void NrxDocumentReaderBase::ReadStory(CompositeNode& story) {
    // Markers still waiting belong before the story; those its content leaves waiting, into it.
    FlushPendingCrossStructureAnnotations();
    if (!storyReader_) {
        XmlReader().IgnoreElementNoWarn();
        return;
    }
    // Stories nest (a note or text box inside a paragraph of another story).
    NestingGuard guard(*this);
    CompositeNode* saved = curContainer_;
    curContainer_ = &story;
    storyReader_->ReadChildren(*this);
    FlushPendingCrossStructureAnnotations();
    curContainer_ = saved;
}

void NrxDocumentReaderBase::ReadGlobalSectPr(bool isFinal) {
    if (sectPrReader_)
        sectPrReader_->Read(*this, *globalSectPr_);
    else
        XmlReader().IgnoreElementNoWarn();
    if (isFinal)
        isLastSectPrRead_ = true;
    isBlockLevelGlobalSectPr_ = curContainer_->NodeType() == NodeType::Body;
}

CompositeNode* NrxDocumentReaderBase::PopContainer(NodeType nodeType) {
    if (curContainer_->NodeType() != nodeType)
        throw InvalidOperationException(Format(u"End of node is out of sync. Expected {0} but got {1}.",
                                               NodeTypeToString(nodeType),
                                               NodeTypeToString(curContainer_->NodeType())));
    if (nodeType == NodeType::Body &&
        (!pendingInlines_.empty() || !pendingCrossStructureAnnotations_.empty()))
        EnsureBodyEnd(*curContainer_);
    curContainer_ = curContainer_->ParentNode();
    return curContainer_;
}

void NrxDocumentReaderBase::InsertHeaderFooter(Section& section, const Ref<HeaderFooter>& headerFooter) {
    HeaderFooter* existing = section.HeadersFooters()->Item(headerFooter->HeaderFooterType());
    if (!existing) {
        InsertChildBefore(section, headerFooter, section.Body());
        return;
    }
    auto separator = MakeRef<Paragraph>(document_.Get());
    separator->ParaPr()->SetIstd(
        document_->Styles()->GetBySti(static_cast<int32_t>(StyleIdentifier::Normal), true)->Istd());
    existing->PrependChild(separator);
    // Last first, each in front: the new content keeps its order ahead of the separator.
    while (Node* last = headerFooter->LastChild())
        existing->PrependChild(last);
}

void NrxDocumentReaderBase::StartNewSection() {
    PopContainer(NodeType::Body);
    PopContainer(NodeType::Section);
    AddAndPushContainer(MakeRef<Section>(document_.Get()));
    AddAndPushContainer(MakeRef<Body>(document_.Get()));
}

void NrxDocumentReaderBase::MarkupStart(const Ref<Markup::StructuredDocumentTag>& control) {
    if (control->Level() == Markup::MarkupLevel::Inline)
        AddAndPushContainer(control);
    markupResolver_.PendingStart(control.Get());
}

void NrxDocumentReaderBase::MarkupEnd(Markup::StructuredDocumentTag& control) {
    // The control stays alive while it is popped: the resolver holds it from its start.
    if (control.Level() == Markup::MarkupLevel::Inline)
        PopContainer(control.NodeType());
    markupResolver_.ProcessEnd(&control, XmlReader().PossibleSdtEnd());
    if (control.Level() != Markup::MarkupLevel::Inline)
        FlushDisplacedCrossStructureAnnotationsOnSdtEnd(control);
}

void NrxDocumentReaderBase::Warn(WarningType type, WarningSource source, const String& description) const {
    WarningUtil::Warn(warningCallback_.Get(), type, source, description);
}

void NrxDocumentReaderBase::WarnUnexpected(const String& description) const {
    Warn(WarningType::UnexpectedContent, WarningSource::Nrx, description);
}

void NrxDocumentReaderBase::AddStyleIdToIstdMapping(const String& styleId, int32_t istd) {
    styleIdToIstd_[styleId.ToU16String()] = istd;
}

int32_t NrxDocumentReaderBase::ResolveStyleIdToIstd(const String& styleId, int32_t defaultIstd) const {
    const auto it = styleIdToIstd_.find(styleId.ToU16String());
    return it == styleIdToIstd_.end() ? defaultIstd : it->second;
}

void NrxDocumentReaderBase::AddPendingInline(Ref<Node> node, CompositeNode* container) {
    if (!container)
        container = curContainer_;
    CompositeNode* story =
        NodeUtil::IsStoryNodeType(container) ? container : container->GetStoryAncestor(NodeType::Any);
    pendingInlines_.push_back({std::move(node), Ref<CompositeNode>(story)});
}

void NrxDocumentReaderBase::FlushPendingInlines() {
    if (curContainer_->NodeType() != NodeType::Paragraph || pendingInlines_.empty())
        return;
    CompositeNode* story = curContainer_->GetStoryAncestor(NodeType::Any);
    if (!story)
        return;
    std::vector<InlineInfo> waiting;
    for (InlineInfo& info : pendingInlines_) {
        if (info.Story.Get() == story && curContainer_->CanInsert(info.Inline.Get()))
            curContainer_->AppendChild(info.Inline.Get());
        else
            waiting.push_back(std::move(info));
    }
    pendingInlines_ = std::move(waiting);
}

void NrxDocumentReaderBase::EnsureBodyEnd(CompositeNode& body) {
    Node* last = body.LastChild();
    while (last && NodeUtil::IsCrossStructureAnnotation(last))
        last = last->PreviousSibling();
    if (last && last->NodeType() == NodeType::Paragraph && pendingInlines_.empty() &&
        pendingCrossStructureAnnotations_.empty())
        return;
    CompositeNode* saved = curContainer_;
    curContainer_ = &body;
    AddAndPushContainer(MakeRef<Paragraph>(body.Document()));
    FlushPendingInlines();
    FlushPendingCrossStructureAnnotations();
    PopContainer(NodeType::Paragraph);
    curContainer_ = saved;
}

void NrxDocumentReaderBase::FlushPendingParagraphs(CompositeNode* target) {
    if (!target || pendingParagraphs_.empty())
        return;
    if (target->NodeType() != NodeType::Row && target->NodeType() != NodeType::Cell)
        return;
    Ref<Tables::Cell> cell = target->NodeType() == NodeType::Cell
                                 ? Ref<Tables::Cell>(static_cast<Tables::Cell*>(target))
                                 : MakeRef<Tables::Cell>(target->Document());
    // Each paragraph goes before the cell's original content, so the queue keeps document order
    // (prepending each in turn would reverse it).
    Node* before = cell->FirstChild();
    for (const Ref<Paragraph>& paragraph : pendingParagraphs_) {
        if (before)
            cell->InsertBefore(paragraph, before);
        else
            cell->AppendChild(paragraph);
    }
    if (!cell->ParentNode())
        target->AppendChild(cell);
    pendingParagraphs_.clear();
}

void NrxDocumentReaderBase::AddPendingBlock(Ref<Node> block, CompositeNode* container) {
    pendingBlockContainer_ = Ref<CompositeNode>(container);
    pendingBlocks_.push_back(std::move(block));
}

void NrxDocumentReaderBase::FlushPendingBlocks() {
    if (pendingBlocks_.empty())
        return;
    if (curContainer_ != pendingBlockContainer_.Get() && !dynamic_cast<Story*>(curContainer_))
        return;
    std::vector<Ref<Node>> blocks = std::move(pendingBlocks_);
    pendingBlocks_.clear();
    pendingBlockContainer_ = nullptr;
    auto next = blocks.begin();
    auto* last = static_cast<Paragraph*>(curContainer_->GetChild(NodeType::Paragraph, -1, false));
    if (last && (*next)->NodeType() == NodeType::Paragraph) {
        auto& nested = static_cast<Paragraph&>(**next);
        while (Node* child = nested.FirstChild())
            last->AppendChild(child);
        nested.ParaPr()->ExpandTo(last->ParaPr());
        nested.ParagraphBreakRunPr()->ExpandTo(last->ParagraphBreakRunPr());
        ++next;
    }
    for (; next != blocks.end(); ++next)
        curContainer_->AppendChild(next->Get());
}

Array<uint8_t> NrxDocumentReaderBase::GetNonDuplicatedBytes(const Array<uint8_t>& bytes) {
    const auto key = MakeRef<Collections::BytesHash>(bytes);
    if (binaryDataByHash_.ContainsKey(key))
        return binaryDataByHash_.Item(key);
    binaryDataByHash_.Add(key, bytes);
    return bytes;
}

Ref<Drawing::ShapeBase> NrxDocumentReaderBase::ReadDrawing(const Ref<RunPr>&) {
    XmlReader().IgnoreElement();
    return nullptr;
}

void NrxDocumentReaderBase::ReadBookmarkStart() {
    XmlReader().IgnoreElement();
}

void NrxDocumentReaderBase::ReadBookmarkEnd() {
    XmlReader().IgnoreElement();
}

void NrxDocumentReaderBase::ReadCommentRangeStart() {
    XmlReader().IgnoreElement();
}

void NrxDocumentReaderBase::ReadCommentRangeEnd() {
    XmlReader().IgnoreElement();
}

void NrxDocumentReaderBase::ReadOMath() {
    XmlReader().IgnoreElement();
}

NrxDocumentReaderBase::NestingGuard::NestingGuard(NrxDocumentReaderBase& reader) : reader_(reader) {
    if (reader_.nestingDepth_ >= kMaxNestingDepth)
        throw FileCorruptedException(String(u"The document nests its content too deeply."));
    ++reader_.nestingDepth_;
}

}  // namespace Quiren::Tarnel::WordML
