#include "model/builder/DocumentInserter.h"

#include <array>
#include <vector>

#include "base/core/Exceptions.h"
#include "model/builder/DocumentBuilder.h"
#include "model/builder/NodeImporter.h"
#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/lists/ImportContextLists.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLevel.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/Body.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/IBookmarkNode.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/Story.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "text/unicode/CharacterClassifier.h"

namespace Quiren::Tarnel {

namespace {

constexpr char16_t kCannotInsert[] = u"You cannot insert document with this content into this location.";
// Section keys a replaced destination section hands on to the imported one: start, column count,
// evenly spaced columns, column spacing, line between columns, the column list.
constexpr std::array<int32_t, 6> kMovedSectionKeys = {2030, 2350, 2360, 2370, 2060, 2380};
constexpr int32_t kListParagraphSti = 179;
constexpr int32_t kDefaultParagraphFontIstd = 10;
// Expand over the document defaults; leave out the node's own attributes.
constexpr int32_t kInsertWithDocumentDefaults = 0x01;
constexpr int32_t kInsertWithoutOwnAttrs = 0x80;

bool IsAnnotationMarker(const Node* node) {
    return NodeUtil::IsCrossStructureAnnotation(node);
}

Node* NextNonAnnotationSibling(Node* node) {
    Node* next = node ? node->NextSibling() : nullptr;
    while (next && IsAnnotationMarker(next))
        next = next->NextSibling();
    return next;
}

Node* PreviousNonAnnotation(Node* node) {
    while (node && IsAnnotationMarker(node))
        node = node->PreviousSibling();
    return node;
}

bool IsEmptyInsertStory(const CompositeNode* story, bool mainText) {
    if (!story)
        return true;
    Node* first = story->FirstChild();
    while (first && IsAnnotationMarker(first))
        first = first->NextSibling();
    if (!first)
        return true;
    if (first->NodeType() != NodeType::Paragraph)
        return false;
    auto* paragraph = static_cast<Paragraph*>(first);
    if (!paragraph->IsEmptyOrContainsOnlyCrossAnnotation())
        return false;
    return mainText ? paragraph->IsEndOfSection() : NextNonAnnotationSibling(paragraph) == nullptr;
}

// The body must be empty, and so must each header and footer unless the section is the last but
// not the first.
bool IsEmptyInsertSection(Section& section) {
    if (!IsEmptyInsertStory(section.Body(), true))
        return false;
    if (section.IsLastSection() && !section.IsFirstSection())
        return true;
    for (Node* child = section.FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::HeaderFooter &&
            !IsEmptyInsertStory(static_cast<CompositeNode*>(child), false))
            return false;
    return true;
}

Ref<Run> NewInsertedRun(DocumentBase* document, const String& text, Ref<RunPr> runPr) {
    return MakeRef<Run>(document, text, runPr ? std::move(runPr) : RunPr::Create());
}

void InsertSpaceBeforeNode(Node* node) {
    CompositeNode* parent = node ? node->ParentNode() : nullptr;
    if (parent)
        parent->InsertBefore(NewInsertedRun(node->Document(), u" ", nullptr).Get(), node);
}

// A space run at the start or end of the paragraph, formatted as the run there, where the text
// would otherwise run into its neighbour.
void AddSpaceRun(Paragraph& paragraph, bool atStart) {
    auto* run = static_cast<Run*>(paragraph.GetChild(NodeType::Run, atStart ? 0 : -1, true));
    if (!run)
        return;
    const String text = run->Text();
    if (text.IsEmpty())
        return;
    const char16_t edge = atStart ? text.View().front() : text.View().back();
    if (atStart && !CharacterClassifier::IsLetter(edge))
        return;
    if (IsWhiteSpace(edge))
        return;
    Ref<Run> space = NewInsertedRun(paragraph.Document(), u" ", AttrCollection::Clone(*run->RunPr()));
    if (atStart)
        paragraph.PrependChild(space.Get());
    else
        paragraph.AppendChild(space.Get());
}

}  // namespace

DocumentInserter::DocumentInserter(Document* dstDoc)
    : dstDoc_(dstDoc), collector_(MakeRef<ImportInfoCollector>()) {
    if (!dstDoc)
        throw ArgumentNullException(u"dstDoc");
}

DocumentInserter::DocumentInserter(DocumentBuilder* builder) : collector_(MakeRef<ImportInfoCollector>()) {
    if (!builder)
        throw ArgumentNullException(u"builder");
    builder_ = builder;
    dstDoc_ = Ref<Document>(builder->Document());
}

DocumentInserter::~DocumentInserter() = default;

DocumentBuilder& DocumentInserter::Builder() {
    if (!builder_) {
        auto builder = MakeRef<DocumentBuilder>(dstDoc_.Get());
        builder_ = builder.Get();
        builderRef_ = builder;
    }
    return *builder_;
}

Node* DocumentInserter::InsertDocument(DocumentBuilder* builder, Document* srcDoc,
                                       ImportFormatMode importFormatMode,
                                       ImportFormatOptions* importFormatOptions) {
    if (!builder)
        throw ArgumentNullException(u"builder");
    DocumentInserter inserter(builder);
    return inserter.Insert(srcDoc, importFormatMode, importFormatOptions);
}

Node* DocumentInserter::Insert(Document* srcDoc, ImportFormatMode importFormatMode,
                               ImportFormatOptions* importFormatOptions) {
    if (!srcDoc)
        throw ArgumentNullException(u"srcDoc");
    if (!CanInsertDocument(*srcDoc))
        throw InvalidOperationException(kCannotInsert);
    srcDoc_ = Ref<Document>(srcDoc);
    Ref<ImportFormatOptions> options =
        importFormatOptions ? Ref<ImportFormatOptions>(importFormatOptions) : MakeRef<ImportFormatOptions>();
    importer_ = MakeRef<NodeImporter>(srcDoc, dstDoc_.Get(), importFormatMode, options.Get());
    Node* current = Builder().CurrentNode();
    CompositeNode* parent = current ? current->ParentNode() : nullptr;
    if (parent && parent->NodeType() == NodeType::StructuredDocumentTag &&
        static_cast<Markup::StructuredDocumentTag*>(parent)->Level() == Markup::MarkupLevel::Inline)
        return InsertIntoInlineLevelSdt(*srcDoc);
    return InsertIntoBlockLevelNode(*srcDoc);
}

static int32_t SourceSectionCount(const Document& document) {
    int32_t count = 0;
    for (Node* node = document.FirstChild(); node; node = node->NextSibling())
        count += node->NodeType() == NodeType::Section ? 1 : 0;
    return count;
}

bool DocumentInserter::CanInsertDocument(const Document& srcDoc) const {
    if (SourceSectionCount(srcDoc) <= 1)
        return true;
    Paragraph* paragraph = builder_ ? builder_->CurrentParagraph() : nullptr;
    Node* parent = paragraph ? paragraph->ParentNode() : nullptr;
    if (!parent)
        return true;
    switch (parent->NodeType()) {
        case NodeType::HeaderFooter:
        case NodeType::Cell:
        case NodeType::Shape:
        case NodeType::Footnote:
        case NodeType::Comment:
            return false;
        default:
            return true;
    }
}

// Bookmark markers at the cursor stay with the text after it; the text before the cursor moves
// into a new paragraph, the head.
void DocumentInserter::SplitCurrentParagraph() {
    DocumentBuilder& builder = Builder();
    for (Node* node = builder.CurrentNode();
         node && node->NextSibling() &&
         (node->NodeType() == NodeType::BookmarkStart || node->NodeType() == NodeType::BookmarkEnd);
         node = builder.CurrentNode())
        builder.MoveTo(node->NextSibling());
    head_ = Ref<Paragraph>(builder.InsertParagraphAsWord());
}

Node* DocumentInserter::InsertIntoBlockLevelNode(Document& srcDoc) {
    DocumentBuilder& builder = Builder();
    Paragraph* cursorParagraph = builder.CurrentParagraph();
    if (!cursorParagraph)
        throw InvalidOperationException(kCannotInsert);
    Ref<Section> dstSection(static_cast<Section*>(cursorParagraph->GetAncestor(NodeType::Section)));
    const bool replaceEmptyLast =
        dstSection && dstSection->IsLastSection() && IsEmptyInsertSection(*dstSection);
    auto* control = static_cast<Markup::StructuredDocumentTag*>(
        cursorParagraph->GetAncestor(NodeType::StructuredDocumentTag));
    const bool singleSection = control && control->GetSdtType() == Markup::SdtType::PlainText &&
                               control->GetAncestor(NodeType::StructuredDocumentTag) != nullptr;
    tail_ = Ref<Paragraph>(cursorParagraph);
    SplitCurrentParagraph();
    std::vector<Ref<Section>> sources;
    for (Node* node = srcDoc.FirstChild(); node; node = node->NextSibling())
        if (node->NodeType() == NodeType::Section)
            sources.emplace_back(static_cast<Section*>(node));
    for (const Ref<Section>& source : sources) {
        Ref<Section> copy = StaticCast<Section>(importer_->ImportNode(source.Get(), true, collector_.Get()));
        PreInsertFormatting();
        if (singleSection || collector_->IsLastSection()) {
            if (replaceEmptyLast && dstSection && tail_->IsInMainTextStory()) {
                ReplaceWithImportedSection(*copy, *dstSection, srcDoc);
                continue;
            }
            Body* body = copy->Body();
            while (body && body->FirstChild())
                tail_->InsertPrevious(body->FirstChild());
            continue;
        }
        if (!dstSection)
            continue;
        dstSection->ParentNode()->InsertBefore(copy.Get(), dstSection.Get());
        if (!collector_->IsFirstSection())
            continue;
        // A section break cannot stand inside a control: the controls around the cursor become
        // ranges.
        if (control)
            Markup::StructuredDocumentTag::ConvertOuterSdtsToRanges(control);
        if (copy->SectPr()->SectionStart() != dstSection->SectPr()->SectionStart())
            copy->SectPr()->SetAttr(SectPr::kSectionStart,
                                    dstSection->SectPr()->FetchAttr(SectPr::kSectionStart));
        // The destination text before the cursor ends the first inserted section.
        Body* dstBody = dstSection->Body();
        Body* copyBody = copy->Body();
        if (!dstBody || !copyBody)
            continue;
        Node* firstOfCopy = copyBody->FirstChild();
        while (dstBody->FirstChild()) {
            Node* moving = dstBody->FirstChild();
            const bool last = moving == head_.Get();
            copyBody->InsertBefore(moving, firstOfCopy);
            if (last)
                break;
        }
    }
    Node* result = NextNonAnnotationSibling(head_.Get());
    PostInsertFormatting();
    importer_->ImportCitationSources();
    return result;
}

void DocumentInserter::ReplaceWithImportedSection(Section& copy, Section& dstSection,
                                                  const Document& srcDoc) {
    Ref<Section> keep(&copy);
    dstDoc_->AppendChild(&copy);
    for (int32_t key : kMovedSectionKeys) {
        if (!dstSection.SectPr()->ContainsKey(key))
            continue;
        if (key == SectPr::kSectionStart && SourceSectionCount(srcDoc) > 1)
            continue;
        copy.SectPr()->SetAttr(key, dstSection.SectPr()->GetDirectAttr(key));
    }
    if (Body* body = copy.Body()) {
        body->AppendChild(tail_.Get());
        if (collector_->IsFirstSection())
            body->PrependChild(head_.Get());
    }
    dstSection.Remove();
}

// Inside an inline content control the document runs together into runs: cells part by tabs.
Node* DocumentInserter::InsertIntoInlineLevelSdt(Document& srcDoc) {
    Node* current = Builder().CurrentNode();
    CompositeNode* parent = current->ParentNode();
    Ref<Node> before(current->PreviousSibling());
    const bool adjust = importer_->Options().AdjustSentenceAndWordSpacing();
    bool first = true;
    Section* lastSection = nullptr;
    for (Node* node = srcDoc.FirstChild(); node; node = node->NextSibling()) {
        if (node->NodeType() != NodeType::Section)
            continue;
        auto* section = static_cast<Section*>(node);
        lastSection = section;
        if (!first || adjust)
            InsertSpaceBeforeNode(current);
        first = false;
        if (section->Body())
            InsertNodesWithFormatting(section->Body(), parent, current);
    }
    if (adjust && lastSection && lastSection->Body()) {
        Node* last = PreviousNonAnnotation(lastSection->Body()->LastChild());
        if (last && last->NodeType() == NodeType::StructuredDocumentTag)
            InsertSpaceBeforeNode(current);
    }
    return before ? before->NextSibling() : parent->FirstChild();
}

// Flattens from an explicit stack of (source container, destination parent, reference, next
// child): nesting in the source cannot exhaust the call stack.
void DocumentInserter::InsertNodesWithFormatting(CompositeNode* srcContainer, CompositeNode* dstParent,
                                                 Node* reference) {
    struct Frame {
        Node* next;
        CompositeNode* parent;
        Node* reference;
    };
    std::vector<Frame> stack{{srcContainer->FirstChild(), dstParent, reference}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        Node* child = frame.next;
        if (!child) {
            stack.pop_back();
            continue;
        }
        frame.next = child->NextSibling();
        CompositeNode* parent = frame.parent;
        Node* ref = frame.reference;
        auto insert = [&](Node* node) {
            if (ref)
                parent->InsertBefore(node, ref);
            else
                parent->AppendChild(node);
        };
        switch (child->NodeType()) {
            case NodeType::Cell: {
                Node* previousCell = child->PreviousSibling();
                if (previousCell && !previousCell->GetAncestor(NodeType::StructuredDocumentTag)) {
                    Run* firstRun = collector_->FirstRun();
                    Ref<RunPr> runPr = collector_->IsFirstNodeSdt() || !firstRun
                                           ? RunPr::Create()
                                           : AttrCollection::Clone(*firstRun->RunPr());
                    insert(NewInsertedRun(dstDoc_.Get(), u"\t", runPr).Get());
                }
                stack.push_back({static_cast<CompositeNode*>(child)->FirstChild(), parent, ref});
                continue;
            }
            case NodeType::BookmarkStart:
            case NodeType::BookmarkEnd:
            case NodeType::GroupShape:
            case NodeType::Shape:
            case NodeType::Comment:
            case NodeType::FieldStart:
            case NodeType::FieldSeparator:
            case NodeType::FieldEnd:
            case NodeType::CommentRangeStart:
            case NodeType::CommentRangeEnd:
                insert(importer_->ImportNode(child, true).Get());
                continue;
            case NodeType::Run:
                ProcessRun(*child, parent, ref);
                continue;
            case NodeType::StructuredDocumentTag: {
                Ref<Node> control = importer_->ImportNode(child, false);
                static_cast<Markup::StructuredDocumentTag*>(control.Get())
                    ->SetLevel(Markup::MarkupLevel::Inline);
                insert(control.Get());
                stack.push_back({static_cast<CompositeNode*>(child)->FirstChild(),
                                 static_cast<CompositeNode*>(control.Get()), nullptr});
                continue;
            }
            default:
                if (child->IsComposite())
                    stack.push_back({static_cast<CompositeNode*>(child)->FirstChild(), parent, ref});
                continue;
        }
    }
}

void DocumentInserter::ProcessRun(Node& srcRun, CompositeNode* dstParent, Node* reference) {
    auto& run = static_cast<Run&>(srcRun);
    Ref<RunPr> runPr;
    if (importer_->ImportFormatMode() == ImportFormatMode::KeepSourceFormatting) {
        Style* style = srcDoc_->Styles()->FetchByIstd(run.RunPr()->Istd(), kDefaultParagraphFontIstd);
        runPr = style && style->Istd() != kDefaultParagraphFontIstd ? AttrCollection::Clone(*style->RunPr())
                                                                    : RunPr::Create();
        run.RunPr()->ExpandTo(runPr.Get());
        runPr->Remove(RunPr::kIstd);
    } else {
        runPr = AttrCollection::Clone(*static_cast<Run*>(importer_->ImportNode(&run, false).Get())->RunPr());
    }
    Ref<Run> copy = NewInsertedRun(dstDoc_.Get(), run.Text(), runPr);
    if (reference)
        dstParent->InsertBefore(copy.Get(), reference);
    else
        dstParent->AppendChild(copy.Get());
    auto* cell = static_cast<Tables::Cell*>(run.GetAncestor(NodeType::Cell));
    if (cell && !cell->NextSibling() && run.ParentNode() && run.ParentNode()->LastChild() == &run &&
        cell->GetAncestor(NodeType::StructuredDocumentTag)) {
        Ref<Run> mark = NewInsertedRun(dstDoc_.Get(), u"\r", AttrCollection::Clone(*runPr));
        if (reference)
            dstParent->InsertBefore(mark.Get(), reference);
        else
            dstParent->AppendChild(mark.Get());
    }
}

void DocumentInserter::PreInsertFormatting() {
    ImportFormatOptions& options = importer_->Options();
    if (options.MergePastedLists())
        MergePastedLists();
    if (options.SmartStyleBehavior() && !collector_->HasStyleListInDirectAttrs())
        return;
    for (Paragraph* paragraph : collector_->ImportedParagraphs())
        ProcessNoSmartStyle(*paragraph);
}

// A paragraph whose source style numbers it keeps the look the style's list gave it in the
// source, as direct formatting.
void DocumentInserter::ProcessNoSmartStyle(Paragraph& paragraph) {
    ImportContext& context = importer_->Context();
    StyleCollection* srcStyles = srcDoc_->Styles();
    const int32_t dstIstd = paragraph.ParaPr()->FetchAttr(ParaPr::kIstd).AsInt32();
    Style* srcStyle = srcStyles->GetByIstd(context.ImportedIstds().TryGetValueIndirect(dstIstd));
    if (!srcStyle)
        if (Style* dstStyle = dstDoc_->Styles()->GetByIstd(dstIstd))
            srcStyle = srcStyles->FindLocaleIndependentMatch(dstStyle);
    if (!srcStyle || paragraph.ParaPr()->IsExplicitlyNotListItem())
        return;
    Ref<ParaPr> styleExpansion = AttrCollection::Clone(*srcStyles->DefaultParaPr());
    srcStyle->ExpandParaPr(*styleExpansion, 0);
    const int32_t styleListId = styleExpansion->FetchAttr(ParaPr::kListId).AsInt32();
    if (styleListId == 0)
        return;
    Lists::ImportContextLists lists(context);
    if (!paragraph.ParaPr()->ContainsKey(ParaPr::kListId))
        paragraph.ParaPr()->SetListId(dstDoc_->Lists()->ImportList(lists, styleListId));
    const int32_t listId = paragraph.FetchParaAttr(ParaPr::kListId).AsInt32();
    const int32_t level = paragraph.FetchParaAttr(ParaPr::kListLevel).AsInt32();
    int32_t srcListId = styleListId;
    for (const auto& [source, destination] : context.ImportedListIds())
        if (destination == listId) {
            srcListId = source;
            break;
        }
    if (!styleExpansion->ContainsKey(ParaPr::kListLevel) ||
        !srcStyle->ParaPr()->ContainsKey(ParaPr::kListLevel))
        styleExpansion->SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(level));
    if (srcListId != styleListId)
        if (const Lists::List* list = srcDoc_->Lists()->GetListByListId(srcListId))
            if (const Lists::ListLevel* listLevel = list->GetListLevelOverrideAware(level))
                listLevel->ParaPr()->ExpandTo(styleExpansion.Get());
    paragraph.ParaPr()->ExpandTo(styleExpansion.Get());
    if (!srcStyle->ParaPr()->ContainsKey(ParaPr::kListLevel) &&
        !paragraph.ParaPr()->ContainsKey(ParaPr::kListLevel))
        styleExpansion->Remove(ParaPr::kListLevel);
    Ref<ParaPr> inherited = paragraph.GetExpandedParaPr(kInsertWithDocumentDefaults | kInsertWithoutOwnAttrs);
    std::vector<int32_t> keep{ParaPr::kIstd};
    if (importer_->ImportFormatMode() == ImportFormatMode::KeepDifferentStyles)
        for (int32_t i = 0; i < paragraph.ParaPr()->Count(); ++i)
            keep.push_back(paragraph.ParaPr()->GetKey(i));
    styleExpansion->Collapse(inherited.Get(), keep);
    paragraph.SetParaPr(styleExpansion);
}

void DocumentInserter::MergePastedLists() {
    if (CanMergePastedLists()) {
        const std::vector<Paragraph*> paragraphs = collector_->ImportedParagraphs();
        if (collector_->IsFirstNodeTable()) {
            if (!paragraphs.empty() &&
                paragraphs.front()->GetAncestor(NodeType::Table) == collector_->FirstNode())
                ApplyList(*paragraphs.front(), *head_);
        } else {
            for (Paragraph* paragraph : paragraphs) {
                if (paragraph->IsInCell())
                    continue;
                if (collector_->HasLists() && !paragraph->IsListItem())
                    continue;
                ApplyList(*paragraph, *head_);
            }
        }
    }
    if (collector_->IsLastSection() && collector_->IsLastNodeSdt() && !IsInsertAtEnd() && tail_)
        ApplyListDefCopy(*tail_);
}

bool DocumentInserter::CanMergePastedLists() {
    if (!head_ || !head_->IsListItem())
        return false;
    if (importer_->Options().AdjustSentenceAndWordSpacing() && collector_->IsLastNodeSdt())
        return false;
    if (!IsInsertAtStart() && !collector_->IsFirstNodeTable())
        return false;
    if (!collector_->HasLists())
        return true;
    if (!collector_->HasSingleList())
        return false;
    auto isListParagraph = [](Node* node) {
        return node && node->NodeType() == NodeType::Paragraph && static_cast<Paragraph*>(node)->IsListItem();
    };
    return isListParagraph(collector_->FirstNode()) || isListParagraph(collector_->LastNode());
}

void DocumentInserter::ApplyList(Paragraph& paragraph, const Paragraph& head) {
    paragraph.ParaPr()->SetListId(head.FetchParaAttr(ParaPr::kListId).AsInt32());
    if (paragraph.ParaPr()->FetchAttr(ParaPr::kIstd).AsInt32() != StyleCollection::kNormalIstd)
        return;
    if (Style* listParagraph = dstDoc_->Styles()->FetchBySti(kListParagraphSti))
        paragraph.ParaPr()->SetIstd(listParagraph->Istd());
}

void DocumentInserter::ApplyListDefCopy(Paragraph& tail) {
    const int32_t listId = tail.FetchParaAttr(ParaPr::kListId).AsInt32();
    if (listId == 0)
        return;
    Lists::ListCollection* lists = dstDoc_->Lists();
    Lists::List* list = lists->GetListByListId(listId);
    if (!list)
        return;
    const int32_t copyId = lists->AddCopy(list)->ListId();
    for (Node* node = &tail; node; node = node->NextPreOrder(dstDoc_.Get()))
        if (node->NodeType() == NodeType::Paragraph) {
            ParaPr* paraPr = static_cast<Paragraph*>(node)->ParaPr();
            if (paraPr->ContainsKey(ParaPr::kListId) &&
                paraPr->GetDirectAttr(ParaPr::kListId).AsInt32() == listId)
                paraPr->SetListId(copyId);
        }
}

void DocumentInserter::PostInsertFormatting() {
    if (!head_)
        return;
    Node* first = NextNonAnnotationSibling(head_.Get());
    Node* last = tail_ ? PreviousNonAnnotation(tail_->PreviousSibling()) : LastNonAnnotationDstChild();
    if (!first || !last)
        return;
    ImportFormatOptions& options = importer_->Options();
    if (options.AdjustSentenceAndWordSpacing()) {
        if (first->NodeType() != NodeType::Table)
            AddSpaceRun(*head_, false);
        if (last->NodeType() == NodeType::StructuredDocumentTag && tail_)
            AddSpaceRun(*tail_, true);
    }
    Paragraph* firstParagraph =
        first->NodeType() == NodeType::Paragraph
            ? static_cast<Paragraph*>(first)
            : static_cast<Paragraph*>(first->NextPreOrderOfType(dstDoc_.Get(), NodeType::Paragraph));
    if (firstParagraph) {
        // Bookmark markers between the head and the first inserted node go with the text.
        Node* afterHead = head_->NextSibling();
        if (afterHead && dynamic_cast<IBookmarkNode*>(afterHead) &&
            head_->ParentNode() == first->ParentNode()) {
            Node* insertAt = firstParagraph->FirstChild();
            for (Node* node = afterHead; node && node != first;) {
                Node* next = node->NextSibling();
                if (firstParagraph->CanInsert(node))
                    firstParagraph->InsertBefore(node, insertAt);
                node = next;
            }
        }
        // Annotation markers ending the head start the first paragraph, in their order.
        while (head_->LastChild() && IsAnnotationMarker(head_->LastChild()))
            firstParagraph->PrependChild(head_->LastChild());
    }
    if (first->NodeType() == NodeType::Paragraph && head_->FirstChild())
        ConcatenateParagraphs(*head_, static_cast<Paragraph&>(*first));
    else if (first->NodeType() != NodeType::Paragraph && first->NodeType() != NodeType::Table &&
             firstParagraph)
        head_->SetParaPr(AttrCollection::Clone(*firstParagraph->ParaPr()));
    if (!head_->FirstChild() && head_->ParentNode())
        head_->Remove();
    if (options.InlineMode())
        ProcessInlineMode();
}

// The head's text joins the first inserted paragraph, which keeps the look of the source's first
// paragraph; the head's runs keep their own look where the head's style was another.
void DocumentInserter::ConcatenateParagraphs(Paragraph& head, Paragraph& first) {
    Style* matched = nullptr;
    if (Section* srcSection = srcDoc_->FirstSection())
        if (Body* srcBody = srcSection->Body())
            if (Paragraph* srcFirst = srcBody->FirstParagraph())
                if (Style* srcStyle = srcDoc_->Styles()->GetByIstd(srcFirst->ParaPr()->Istd()))
                    matched = dstDoc_->Styles()->FindLocaleIndependentMatch(srcStyle);
    if (!matched) {
        // No style stands for the source's first paragraph: the head's children move only.
        while (head.LastChild())
            first.PrependChild(head.LastChild());
        return;
    }
    const Ref<RunPr> styleRunPr = matched->GetExpandedRunPr(kInsertWithDocumentDefaults);
    Ref<ParaPr> styleParaPr = AttrCollection::Clone(*dstDoc_->Styles()->DefaultParaPr());
    matched->ExpandParaPr(*styleParaPr, 0);
    auto flatten = [&styleRunPr](Inline& node) {
        Ref<RunPr> full = node.GetExpandedRunPr(kInsertWithDocumentDefaults);
        full->Collapse(styleRunPr.Get());
        full->Remove(RunPr::kIstd);
        node.SetRunPr(full);
    };
    const bool isNormal = matched->Istd() == StyleCollection::kNormalIstd;
    if (!isNormal)
        for (Node* node = first.FirstChild(); node; node = node->NextPreOrder(&first))
            if (auto* inlineNode = dynamic_cast<Inline*>(node))
                flatten(*inlineNode);
    const Style* headStyle = dstDoc_->Styles()->GetByIstd(head.ParaPr()->Istd());
    const bool headDiffers = !headStyle || headStyle->Name().View() != matched->Name().View();
    while (Node* moving = head.LastChild()) {
        if (headDiffers)
            if (auto* inlineNode = dynamic_cast<Inline*>(moving))
                flatten(*inlineNode);
        first.PrependChild(moving);
    }
    Ref<RunPr> mark = first.GetExpandedParagraphBreakRunPr(kInsertWithDocumentDefaults);
    mark->Collapse(styleRunPr.Get());
    mark->Remove(RunPr::kIstd);
    Ref<ParaPr> paraPr = first.GetExpandedParaPr(kInsertWithDocumentDefaults);
    paraPr->Collapse(styleParaPr.Get());
    if (isNormal)
        paraPr->Remove(ParaPr::kIstd);
    else
        paraPr->SetIstd(matched->Istd());
    first.SetParagraphBreakRunPr(mark);
    first.SetParaPr(paraPr);
}

void DocumentInserter::ProcessInlineMode() {
    if (!tail_ || !tail_->PreviousSibling() || tail_->PreviousSibling()->NodeType() != NodeType::Paragraph)
        return;
    Ref<Paragraph> last(static_cast<Paragraph*>(tail_->PreviousSibling()));
    if (tail_->IsEmptyOrContainsOnlyCrossAnnotation()) {
        while (tail_->FirstChild())
            last->AppendChild(tail_->FirstChild());
        tail_->Remove();
        return;
    }
    while (last->LastChild())
        tail_->PrependChild(last->LastChild());
    last->Remove();
}

bool DocumentInserter::IsInsertAtStart() const {
    if (!head_ || !tail_)
        return true;
    return head_->IsEmptyOrContainsOnlyCrossAnnotation();
}

bool DocumentInserter::IsInsertAtEnd() const {
    return !tail_ || tail_->IsEmptyOrContainsOnlyCrossAnnotation();
}

Paragraph* DocumentInserter::LastDstParagraph() const {
    Section* section = dstDoc_->LastSection();
    Body* body = section ? section->Body() : nullptr;
    return body ? body->LastParagraph() : nullptr;
}

Node* DocumentInserter::LastNonAnnotationDstChild() const {
    Section* section = dstDoc_->LastSection();
    Body* body = section ? section->Body() : nullptr;
    return body ? PreviousNonAnnotation(body->LastChild()) : nullptr;
}

void DocumentInserter::AppendDocument(Document* srcDoc, ImportFormatMode importFormatMode,
                                      ImportFormatOptions* importFormatOptions) {
    if (!srcDoc)
        throw ArgumentNullException(u"srcDoc");
    srcDoc_ = Ref<Document>(srcDoc);
    Ref<ImportFormatOptions> options =
        importFormatOptions ? Ref<ImportFormatOptions>(importFormatOptions) : MakeRef<ImportFormatOptions>();
    // The caller's smart style behaviour comes back however the append ends.
    struct SmartStyleRestorer {
        ImportFormatOptions& options;
        bool saved;
        ~SmartStyleRestorer() { options.SetSmartStyleBehavior(saved); }
    } restorer{*options, options->SmartStyleBehavior()};
    options->SetSmartStyleBehavior(true);
    importer_ = MakeRef<NodeImporter>(srcDoc, dstDoc_.Get(), importFormatMode, options.Get());
    head_ = Ref<Paragraph>(LastDstParagraph());
    tail_ = Ref<Paragraph>();
    std::vector<Ref<Section>> sources;
    for (Node* node = srcDoc->FirstChild(); node; node = node->NextSibling())
        if (node->NodeType() == NodeType::Section)
            sources.emplace_back(static_cast<Section*>(node));
    for (const Ref<Section>& source : sources) {
        Ref<Section> copy = StaticCast<Section>(importer_->ImportNode(source.Get(), true, collector_.Get()));
        if (collector_->IsFirstSection() && options->AppendDocumentWithNewPage() &&
            copy->SectPr()->SectionStart() != SectionStart::NewPage)
            copy->SectPr()->Remove(SectPr::kSectionStart);
        PreInsertFormatting();
        dstDoc_->AppendChild(copy.Get());
    }
    PostInsertFormatting();
    importer_->ImportCitationSources();
}

// Declared with Document, which sits below the builder.
void Document::AppendDocument(Document* srcDoc, ImportFormatMode importFormatMode) {
    AppendDocument(srcDoc, importFormatMode, nullptr);
}

void Document::AppendDocument(Document* srcDoc, ImportFormatMode importFormatMode,
                              ImportFormatOptions* importFormatOptions) {
    DocumentInserter inserter(this);
    inserter.AppendDocument(srcDoc, importFormatMode, importFormatOptions);
}

}  // namespace Quiren::Tarnel
