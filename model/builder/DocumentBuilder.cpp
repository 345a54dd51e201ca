#include "model/builder/DocumentBuilder.h"

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldStart.h"
#include "fields/merge/MergeFieldFinder.h"
#include "model/builder/BookmarkUtil.h"
#include "model/builder/TableBuilder.h"
#include "model/formatting/resolution/InlineHelper.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/SuspendMappedCustomXmlUpdateDocument.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkFinder.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HeaderFooterCollection.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeType.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/nodes/WordUtil.h"
#include "model/revisions/records/RevisionTrackingUtil.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/Cell.h"
#include "model/tables/CellFormat.h"
#include "model/tables/Row.h"
#include "model/tables/RowFormat.h"
#include "model/tables/Table.h"
#include "model/validation/ComplexScriptRunUpdater.h"
#include "text/bidi/BidiParagraph.h"
#include "text/bidi/BidiRun.h"
#include "text/unicode/UnicodeCharacterDataResolver.h"

namespace Quiren::Tarnel {

namespace {
// The bidi locale under which right-to-left numbers with "+", "-" or "/" show as written.
constexpr int32_t kHebrewLocale = 1037;

// The character walk recurses into the nodes of one paragraph, cell or content control; a tree
// deeper than this is not one a reader or the builder makes.
constexpr int32_t kMaxWalkDepth = 512;

constexpr char16_t kPageBreak = u'\f';
constexpr char16_t kColumnBreak = u'\x0E';
constexpr char16_t kLineBreak = u'\v';
constexpr char16_t kParagraphBreak = u'\r';

bool IsStory(const Node* node) {
    return node && (node->NodeType() == NodeType::Body || node->NodeType() == NodeType::HeaderFooter);
}

bool IsBookmarkMarker(const Node* node) {
    return node->NodeType() == NodeType::BookmarkStart || node->NodeType() == NodeType::BookmarkEnd;
}

// The child of `parent` that is `node` or holds it.
Node* ChildHolding(const CompositeNode* parent, Node* node) {
    while (node && node->ParentNode() != parent)
        node = node->ParentNode();
    return node;
}

int32_t WalkLength(const Node* node) {
    if (node->IsComposite())
        return static_cast<const CompositeNode*>(node)->GetEndText().Length();
    return node->GetTextLength();
}

// The types the builder inserts: drop-down list, combo box and date (4 to 6), picture, rich and
// plain text and check box (10 to 13).
bool IsBuilderSdtType(Markup::SdtType type) noexcept {
    using Markup::SdtType;
    return (type >= SdtType::DropDownList && type <= SdtType::Date) ||
           (type >= SdtType::Picture && type <= SdtType::Checkbox);
}

// The last paragraph at any depth, or null.
Paragraph* LastDescendantParagraph(CompositeNode& root) noexcept {
    Paragraph* last = nullptr;
    for (Node* node = root.NextPreOrder(&root); node; node = node->NextPreOrder(&root)) {
        if (node->NodeType() == NodeType::Paragraph)
            last = static_cast<Paragraph*>(node);
    }
    return last;
}

}  // namespace

DocumentBuilder::DocumentBuilder() : DocumentBuilder(MakeRef<Tarnel::Document>().Get(), nullptr) {}

DocumentBuilder::DocumentBuilder(DocumentBuilderOptions* options)
    : DocumentBuilder(MakeRef<Tarnel::Document>().Get(), options) {}

DocumentBuilder::DocumentBuilder(Tarnel::Document* doc) : DocumentBuilder(doc, nullptr) {}

DocumentBuilder::DocumentBuilder(Tarnel::Document* doc, DocumentBuilderOptions* options)
    : options_(options ? Ref<DocumentBuilderOptions>(options) : MakeRef<DocumentBuilderOptions>()),
      runPr_(RunPr::Create()),
      tablePrTemplate_(Tables::TablePr::CreateMSWordLooking()),
      cellPrTemplate_(Tables::CellPr::Create()) {
    if (!doc)
        throw ArgumentNullException(u"doc");
    SetDocument(doc);
}

DocumentBuilder::~DocumentBuilder() = default;

void DocumentBuilder::SetDocument(Tarnel::Document* value) {
    if (!value)
        throw ArgumentNullException(u"value");
    if (value == document_.Get())
        return;
    document_ = value;
    cursor_ = nullptr;
    cursorParent_ = nullptr;
    charOffset_ = 0;
    atSdtEnd_ = false;
    runPr_ = RunPr::Create();
    runPrStack_.clear();
    paraPrStack_.clear();
    font_.Reset();
    tableBuilders_.clear();
    MoveToDocumentStart();
}

// ---- Cursor ----

Node* DocumentBuilder::Cursor() const {
    Node* node = cursor_.Get();
    if (node && !node->ParentNode())
        node = cursorParent_.Get();
    if (node && IsStory(node)) {
        auto* story = static_cast<Story*>(node);
        Node* paragraph = story->FirstParagraph();
        if (!paragraph) {
            auto* section = static_cast<Section*>(story->GetAncestor(NodeType::Section));
            paragraph = section && section->Body() ? section->Body()->FirstParagraph() : nullptr;
        }
        node = paragraph;
    }
    if (!node) {
        Section* section = document_->FirstSection();
        node = section && section->Body() ? section->Body()->FirstParagraph() : nullptr;
    }
    return node;
}

void DocumentBuilder::SetCursor(Node* node) {
    cursor_ = node;
    cursorParent_ = node ? node->ParentNode() : nullptr;
    atSdtEnd_ = false;
}

bool DocumentBuilder::AtContentControlEnd() const {
    if (!atSdtEnd_)
        return false;
    Node* cursor = Cursor();
    return cursor && cursor->NodeType() == NodeType::StructuredDocumentTag;
}

Node* DocumentBuilder::CurrentNode() const {
    Node* cursor = Cursor();
    if (!cursor || cursor->NodeType() == NodeType::Paragraph || AtContentControlEnd())
        return nullptr;
    return cursor;
}

Paragraph* DocumentBuilder::CurrentParagraph() const {
    Node* cursor = Cursor();
    if (!cursor)
        return nullptr;
    if (cursor->NodeType() == NodeType::Paragraph)
        return static_cast<Paragraph*>(cursor);
    return static_cast<Paragraph*>(cursor->GetAncestor(NodeType::Paragraph));
}

Markup::StructuredDocumentTag* DocumentBuilder::CurrentStructuredDocumentTag() const {
    Node* cursor = Cursor();
    if (!cursor)
        return nullptr;
    if (AtContentControlEnd())
        return static_cast<Markup::StructuredDocumentTag*>(cursor);
    return static_cast<Markup::StructuredDocumentTag*>(cursor->GetAncestor(NodeType::StructuredDocumentTag));
}

Story* DocumentBuilder::CurrentStory() const {
    for (Node* node = Cursor(); node; node = node->ParentNode())
        if (IsStory(node))
            return static_cast<Story*>(node);
    return nullptr;
}

Section* DocumentBuilder::CurrentSection() const {
    Story* story = CurrentStory();
    return story ? static_cast<Section*>(story->GetAncestor(NodeType::Section)) : nullptr;
}

bool DocumentBuilder::IsAtEndOfParagraph() const {
    Node* cursor = Cursor();
    return cursor && cursor->NodeType() == NodeType::Paragraph;
}

bool DocumentBuilder::IsAtEndOfStructuredDocumentTag() const {
    return AtContentControlEnd();
}

bool DocumentBuilder::IsAtStartOfParagraph() const {
    Paragraph* paragraph = CurrentParagraph();
    if (!paragraph)
        return false;
    Node* stop = IsAtEndOfParagraph() ? nullptr : ChildHolding(paragraph, Cursor());
    for (Node* child = paragraph->FirstChild(); child && child != stop; child = child->NextSibling())
        if (!IsBookmarkMarker(child))
            return false;
    return true;
}

Tables::Cell* DocumentBuilder::CurrentCell() const {
    Paragraph* paragraph = CurrentParagraph();
    return paragraph ? paragraph->ParentCell() : nullptr;
}

CompositeNode* DocumentBuilder::CurrentParent() const {
    Node* cursor = Cursor();
    if (!cursor)
        return nullptr;
    if (cursor->NodeType() == NodeType::Paragraph || AtContentControlEnd())
        return static_cast<CompositeNode*>(cursor);
    return cursor->ParentNode();
}

Node* DocumentBuilder::ReferenceNode() const {
    return CurrentNode();
}

TableBuilder* DocumentBuilder::CurTableBuilder() const noexcept {
    return tableBuilders_.empty() ? nullptr : tableBuilders_.back().Get();
}

// ---- Moves ----

void DocumentBuilder::MoveToDocumentStart() {
    MoveTo(0, StoryType::MainText, 0, 0);
}

void DocumentBuilder::MoveToDocumentEnd() {
    MoveTo(-1, StoryType::MainText, -1, -1);
    Paragraph* paragraph = CurrentParagraph();
    if (!paragraph)
        return;
    if (auto* note = paragraph->GetAncestor(NodeType::Footnote)) {
        if (auto* holder = static_cast<Paragraph*>(note->GetAncestor(NodeType::Paragraph)))
            MoveTo(holder);
    }
}

void DocumentBuilder::MoveToSection(int32_t sectionIdx) {
    MoveTo(sectionIdx, StoryType::MainText, 0, 0);
}

void DocumentBuilder::MoveToHeaderFooter(HeaderFooterType headerFooterType) {
    StoryType storyType = WordUtil::HeaderFooterTypeToStoryType(headerFooterType);
    Section* section = CurrentSection();
    if (!section) {
        document_->EnsureMinimum();
        section = document_->FirstSection();
    }
    MoveTo(section, storyType, 0, 0);
}

void DocumentBuilder::MoveToParagraph(int32_t paraIdx, int32_t charIndex) {
    MoveTo(CurrentStory(), paraIdx, charIndex);
}

void DocumentBuilder::MoveToCell(int32_t tableIndex, int32_t rowIndex, int32_t columnIndex,
                                 int32_t charIndex) {
    Tables::Row* row = FetchRow(tableIndex, rowIndex);
    auto* cell = static_cast<Tables::Cell*>(row->GetChild(NodeType::Cell, columnIndex, false));
    if (!cell)
        throw ArgumentOutOfRangeException(u"columnIndex");
    cell->EnsureMinimum();
    MoveToCharIndex(cell, charIndex);
}

Tables::Row* DocumentBuilder::FetchRow(int32_t tableIndex, int32_t rowIndex) const {
    Story* story = CurrentStory();
    auto* table =
        story ? static_cast<Tables::Table*>(story->GetChild(NodeType::Table, tableIndex, true)) : nullptr;
    if (!table)
        throw ArgumentOutOfRangeException(u"tableIndex");
    auto* row = static_cast<Tables::Row*>(table->GetChild(NodeType::Row, rowIndex, false));
    if (!row)
        throw ArgumentOutOfRangeException(u"rowIndex");
    return row;
}

void DocumentBuilder::MoveToStructuredDocumentTag(int32_t structuredDocumentTagIndex, int32_t charIndex) {
    Story* story = CurrentStory();
    auto* sdt = story ? static_cast<Markup::StructuredDocumentTag*>(story->GetChild(
                            NodeType::StructuredDocumentTag, structuredDocumentTagIndex, true))
                      : nullptr;
    if (!sdt)
        throw ArgumentOutOfRangeException(u"structuredDocumentTagIndex");
    MoveToStructuredDocumentTag(sdt, charIndex);
}

void DocumentBuilder::MoveToStructuredDocumentTag(Markup::StructuredDocumentTag* structuredDocumentTag,
                                                  int32_t charIndex) {
    if (!structuredDocumentTag)
        throw ArgumentNullException(u"structuredDocumentTag");
    if (charIndex == -1)
        MoveToStructuredDocumentTagEnd(structuredDocumentTag);
    else if (charIndex >= 0)
        MoveToCharIndexForward(structuredDocumentTag, charIndex);
    else
        MoveToCharIndexBackward(structuredDocumentTag, charIndex + 1);
}

void DocumentBuilder::MoveTo(Node* node) {
    if (!node)
        throw ArgumentNullException(u"node");
    if (node->Document() != document_.Get())
        throw ArgumentException(u"The node belongs to a different document.");
    if (!node->ParentNode())
        throw ArgumentException(u"Parent cannot be null.");
    Node* target = node;
    if (node->NodeType() == NodeType::Paragraph || node->NodeLevel() == 6) {
        // taken as it is
    } else if (NodeUtil::IsCrossStructureAnnotation(node)) {
        Paragraph* next = NodeUtil::FindNextParagraph(node);
        if (!next)
            throw InvalidOperationException(u"There is no paragraph next to the specified node.");
        target = next->HasChildNodes() ? next->FirstChild() : next;
    } else {
        int32_t level = node->NodeLevel();
        if (!node->IsComposite() || (level != 3 && level != 5))
            throw InvalidOperationException(u"The node must be a block or an inline.");
        target = node->NextPreOrderOfType(node, NodeType::Paragraph);
        if (!target)
            throw InvalidOperationException(u"The block level node doesn't contain paragraph.");
    }
    SetCursor(target);
    charOffset_ = 0;
    CaptureFont();
}

void DocumentBuilder::MoveToAndOffset(Node* node, int32_t offset) {
    MoveTo(node);
    charOffset_ = offset;
}

void DocumentBuilder::CaptureFont() {
    if (IsAtEndOfParagraph() || !AttachFontToInline())
        AttachFontToParagraph();
}

bool DocumentBuilder::AttachFontToInline() {
    Node* cursor = Cursor();
    if (!cursor)
        return false;
    Node* source = nullptr;
    if (dynamic_cast<Inline*>(cursor)) {
        source = cursor;
    } else {
        for (Node* node = cursor->PreviousSibling(); node && !source; node = node->PreviousSibling())
            if (dynamic_cast<Inline*>(node))
                source = node;
        if (!source && cursor->ParentNode() &&
            cursor->ParentNode()->NodeType() == NodeType::StructuredDocumentTag) {
            auto* sdt = static_cast<Markup::StructuredDocumentTag*>(cursor->ParentNode());
            runPr_ = AttrCollection::Clone(*sdt->ContentsRunPr());
            return true;
        }
        for (Node* node = cursor; node && !source; node = node->NextSibling())
            if (dynamic_cast<Inline*>(node))
                source = node;
    }
    if (!source)
        return false;
    runPr_ = AttrCollection::Clone(*dynamic_cast<Inline*>(source)->RunPr());
    return true;
}

void DocumentBuilder::AttachFontToParagraph() {
    Paragraph* paragraph = CurrentParagraph();
    runPr_ = paragraph ? AttrCollection::Clone(*paragraph->ParagraphBreakRunPr()) : RunPr::Create();
}

void DocumentBuilder::MoveTo(int32_t sectionIdx, StoryType storyType, int32_t paraIdx, int32_t charIndex) {
    document_->EnsureMinimum();
    auto* section = static_cast<Section*>(document_->GetChild(NodeType::Section, sectionIdx, false));
    if (!section)
        throw ArgumentOutOfRangeException(u"sectionIdx");
    MoveTo(section, storyType, paraIdx, charIndex);
}

Story* DocumentBuilder::StoryOf(Section* section, StoryType storyType) {
    section->EnsureMinimum();
    if (storyType == StoryType::MainText)
        return section->Body();
    HeaderFooterType type = WordUtil::StoryTypeToHeaderFooterType(storyType);
    HeaderFooter* story = section->HeadersFooters()->Item(type);
    if (!story)
        story = static_cast<HeaderFooter*>(
            section->AppendChild(MakeRef<HeaderFooter>(document_.Get(), type).Get()));
    if (!story->FirstParagraph())
        story->AppendChild(MakeRef<Paragraph>(document_.Get()).Get());
    return story;
}

void DocumentBuilder::MoveTo(Section* section, StoryType storyType, int32_t paraIdx, int32_t charIndex) {
    MoveTo(StoryOf(section, storyType), paraIdx, charIndex);
}

void DocumentBuilder::MoveTo(Story* story, int32_t paraIdx, int32_t charIndex) {
    auto* paragraph =
        story ? static_cast<Paragraph*>(story->GetChild(NodeType::Paragraph, paraIdx, true)) : nullptr;
    if (!paragraph)
        throw ArgumentOutOfRangeException(u"paraIdx");
    MoveToCharIndex(paragraph, charIndex);
}

void DocumentBuilder::MoveToCharIndex(Node* node, int32_t charIndex) {
    if (charIndex >= 0)
        MoveToCharIndexForward(node, charIndex);
    else
        MoveToCharIndexBackward(node, charIndex);
}

namespace {

// Walks the ends of nodes in document order (the starts only of inline composites) and stops
// where the remaining index runs out.
struct ForwardWalk {
    const Node* start;
    int32_t remaining;
    Node* stop = nullptr;

    bool Visit(Node* node, int32_t depth) {
        if (depth > kMaxWalkDepth)
            throw InvalidOperationException(u"The document is nested too deeply.");
        if (node->IsComposite()) {
            if (node != start && remaining == 0 && node->NodeLevel() == 6)
                return Stop(node);
            for (Node* child = static_cast<CompositeNode*>(node)->FirstChild(); child;
                 child = child->NextSibling())
                if (Visit(child, depth + 1))
                    return true;
            int32_t length = WalkLength(node);
            if (node != start && length == 0)
                return false;
            return Count(node, length);
        }
        return Count(node, WalkLength(node));
    }
    bool Count(Node* node, int32_t length) {
        if (remaining == 0 || remaining < length)
            return Stop(node);
        remaining -= length;
        return false;
    }
    bool Stop(Node* node) {
        stop = node;
        return true;
    }
};

// Walks the ends of nodes backwards from the end of the start node.
struct BackwardWalk {
    int32_t remaining;
    Node* stop = nullptr;

    bool Visit(Node* node, int32_t depth) {
        if (depth > kMaxWalkDepth)
            throw InvalidOperationException(u"The document is nested too deeply.");
        remaining += WalkLength(node);
        if (remaining >= 0) {
            stop = node;
            return true;
        }
        if (node->IsComposite())
            for (Node* child = static_cast<CompositeNode*>(node)->LastChild(); child;
                 child = child->PreviousSibling())
                if (Visit(child, depth + 1))
                    return true;
        return false;
    }
};

}  // namespace

void DocumentBuilder::MoveToCharIndexForward(Node* node, int32_t charIndex) {
    ForwardWalk walk{node, charIndex};
    if (!walk.Visit(node, 0))
        throw InvalidOperationException(u"The character index is too large.");
    if (walk.stop == node && node->NodeType() == NodeType::StructuredDocumentTag)
        MoveToStructuredDocumentTagEnd(static_cast<Markup::StructuredDocumentTag*>(node));
    else
        MoveToAndOffset(walk.stop, walk.remaining);
}

void DocumentBuilder::MoveToCharIndexBackward(Node* node, int32_t charIndex) {
    BackwardWalk walk{charIndex};
    if (!walk.Visit(node, 0))
        throw InvalidOperationException(u"The character index is too small.");
    MoveToAndOffset(walk.stop, walk.remaining);
}

void DocumentBuilder::MoveToStructuredDocumentTagEnd(Markup::StructuredDocumentTag* sdt) {
    SetCursor(sdt);
    atSdtEnd_ = true;
    charOffset_ = 0;
    if (sdt->Level() == Markup::MarkupLevel::Block) {
        auto* paragraph = static_cast<Paragraph*>(sdt->GetChild(NodeType::Paragraph, -1, true));
        runPr_ = AttrCollection::Clone(paragraph ? *paragraph->ParagraphBreakRunPr() : *sdt->ContentsRunPr());
    } else if (sdt->Level() == Markup::MarkupLevel::Inline) {
        Inline* source = nullptr;
        for (Node* node = sdt->LastNonAnnotationChild(); node && !source; node = node->PreviousPreOrder(sdt))
            source = dynamic_cast<Inline*>(node);
        runPr_ = AttrCollection::Clone(source ? *source->RunPr() : *sdt->ContentsRunPr());
    }
}

bool DocumentBuilder::MoveToBookmark(const String& bookmarkName, bool isStart, bool isAfter) {
    if (bookmarkName.IsNull())
        throw ArgumentNullException(u"bookmarkName");
    Node* found = nullptr;
    BookmarkStart* start = nullptr;
    BookmarkEnd* end = nullptr;
    if (isStart) {
        start = BookmarkFinder::FindBookmarkStart(document_.Get(), bookmarkName);
        found = start;
    } else {
        end = BookmarkFinder::FindBookmarkEnd(document_.Get(), bookmarkName);
        found = end;
        if (end)
            start = BookmarkFinder::FindBookmarkStart(document_.Get(), bookmarkName, end);
    }
    if (!found)
        return false;
    if (start && start->IsColumn()) {
        if (!end)
            end = BookmarkFinder::FindBookmarkEnd(document_.Get(), bookmarkName, start);
        if (end && MoveToColumnBookmark(start, end, isStart))
            return true;
    }
    if (found->NodeLevel() == 6) {
        Node* target = isAfter ? found->NextSibling() : found;
        if (target)
            MoveTo(target);
        else
            MoveTo(found->FirstNonMarkupParentNode());
        return true;
    }
    Paragraph* next = NodeUtil::FindNextParagraph(found);
    if (!next)
        return false;
    MoveTo(next->HasChildNodes() ? next->FirstChild() : next);
    return true;
}

bool DocumentBuilder::MoveToColumnBookmark(BookmarkStart* start, BookmarkEnd* end, bool isStart) {
    Tables::Cell* cell = isStart ? BookmarkUtil::GetColumnBookmarkFirstCell(start, end)
                                 : BookmarkUtil::GetColumnBookmarkLastCell(start, end);
    if (!cell)
        return false;
    auto* paragraph = static_cast<Paragraph*>(cell->GetChild(NodeType::Paragraph, isStart ? 0 : -1, true));
    if (!paragraph)
        return false;
    Node* first = isStart ? paragraph->FirstNonAnnotationChild() : nullptr;
    MoveTo(first ? first : paragraph);
    return true;
}

bool DocumentBuilder::MoveToMergeField(const String& fieldName, bool isAfter, bool isDeleteField) {
    if (fieldName.IsNull())
        throw ArgumentNullException(u"fieldName");
    Node* cursor = Cursor();
    Ref<Fields::Field> field;
    if (!cursor || cursor->Document() != document_.Get() || cursor->IsRemoved())
        field = Fields::MergeFieldFinder::FindMergeField(document_.Get(), fieldName);
    else
        field = Fields::MergeFieldFinder::FindMergeFieldFromNode(cursor, fieldName);
    return field && MoveToField(field.Get(), isAfter, isDeleteField);
}

bool DocumentBuilder::MoveToField(Fields::Field* field, bool isAfter, bool isDeleteField) {
    if (!field)
        throw ArgumentNullException(u"field");
    // FIXME: the field's result format names the node whose formatting the result follows; until
    // the field engine there is none.
    Node* target = nullptr;
    if (isDeleteField) {
        target = field->Remove();
        if (!target)
            return false;
    } else if (isAfter) {
        Fields::FieldEnd* end = field->End();
        target = end->NextSibling() ? end->NextSibling()
                                    : static_cast<Node*>(end->GetAncestor(NodeType::Paragraph));
    } else {
        target = field->Start();
    }
    MoveTo(target);
    return true;
}

// ---- Insertion ----

void DocumentBuilder::EnsureCurrentRunIsSplitByCharOffset() {
    if (charOffset_ == 0)
        return;
    int32_t offset = std::exchange(charOffset_, 0);
    if (Node* current = CurrentNode(); current && current->NodeType() == NodeType::Run)
        static_cast<Run*>(current)->SplitBefore(offset);
}

Node* DocumentBuilder::InsertNode(Node* node) {
    if (!node)
        throw ArgumentNullException(u"node");
    if (node->Document() != document_.Get())
        throw InvalidOperationException(u"The node belongs to a different document.");
    EnsureCurrentRunIsSplitByCharOffset();
    if (TableBuilder* table = CurTableBuilder(); table && table->State() == TableState::InTable)
        EndTable();
    Node* cursor = Cursor();
    if (!cursor) {
        MoveToDocumentEnd();
        cursor = Cursor();
    }
    if (cursor->NodeType() == NodeType::Paragraph || AtContentControlEnd())
        return static_cast<CompositeNode*>(cursor)->AppendChild(node);
    return cursor->InsertPrevious(node);
}

void DocumentBuilder::InsertBeforeCurPara(Node* node) {
    Paragraph* paragraph = CurrentParagraph();
    if (!paragraph)
        throw InvalidOperationException(u"Cannot insert a node of this type at this location.");
    paragraph->InsertPrevious(node);
}

// ---- Formatting ----

Font* DocumentBuilder::Font() {
    if (!font_)
        font_.Reset(Tarnel::Font::MakeOwnedFont(this, this));
    return font_.Get();
}

ParagraphFormat* DocumentBuilder::ParagraphFormat() {
    if (!paragraphFormat_)
        paragraphFormat_.Reset(new Tarnel::ParagraphFormat(this, this));
    return paragraphFormat_.Get();
}

Lists::ListFormat* DocumentBuilder::ListFormat() const {
    Paragraph* paragraph = CurrentParagraph();
    return paragraph ? paragraph->ListFormat() : nullptr;
}

PageSetup* DocumentBuilder::PageSetup() const {
    Section* section = CurrentSection();
    return section ? section->PageSetup() : nullptr;
}

Ref<RunPr> DocumentBuilder::GetRunPrCopy() const {
    return AttrCollection::Clone(*runPr_);
}

Ref<Tarnel::ParaPr> DocumentBuilder::GetParaPrCopy() {
    return AttrCollection::Clone(*ParaPr());
}

Tarnel::ParaPr* DocumentBuilder::ParaPr() {
    if (Paragraph* paragraph = CurrentParagraph())
        return paragraph->ParaPr();
    if (!builderParaPr_)
        builderParaPr_ = Tarnel::ParaPr::Create();
    return builderParaPr_.Get();
}

void DocumentBuilder::SetFont(Ref<RunPr> runPr, bool copy) {
    if (!runPr)
        throw ArgumentNullException(u"runPr");
    runPr_ = copy ? AttrCollection::Clone(*runPr) : std::move(runPr);
}

void DocumentBuilder::PushFont() {
    Paragraph* paragraph = CurrentParagraph();
    Ref<RunPr> mark = AttrCollection::Clone(paragraph ? *paragraph->ParagraphBreakRunPr() : *runPr_);
    fontPrs_.push_back(FontPr{GetRunPrCopy(), std::move(mark)});
}

void DocumentBuilder::PopFont() {
    if (fontPrs_.empty())
        return;
    FontPr saved = std::move(fontPrs_.back());
    fontPrs_.pop_back();
    runPr_ = saved.runPr;
    if (Paragraph* paragraph = CurrentParagraph())
        paragraph->SetParagraphBreakRunPr(saved.paraBreakRunPr);
}

void DocumentBuilder::PushRunPr() {
    runPrStack_.push_back(GetRunPrCopy());
}

void DocumentBuilder::PopRunPr() {
    if (runPrStack_.empty())
        return;
    runPr_ = std::move(runPrStack_.back());
    runPrStack_.pop_back();
}

void DocumentBuilder::PushParaPr() {
    paraPrStack_.push_back(GetParaPrCopy());
}

void DocumentBuilder::PopParaPr() {
    if (paraPrStack_.empty())
        return;
    Ref<Tarnel::ParaPr> saved = std::move(paraPrStack_.back());
    paraPrStack_.pop_back();
    if (Paragraph* paragraph = CurrentParagraph())
        paragraph->SetParaPr(std::move(saved));
}

bool DocumentBuilder::RunAttrAlsoFormatsMark() const {
    Paragraph* paragraph = CurrentParagraph();
    return paragraph && (IsAtEndOfParagraph() || paragraph->IsEmptyOrContainsOnlyCrossAnnotation());
}

AttrValue DocumentBuilder::FetchInheritedRunAttr(int32_t key) const {
    return InlineHelper::FetchInheritedAttr(document_.Get(), CurrentParagraph(), *runPr_, key);
}

void DocumentBuilder::SetRunAttr(int32_t key, AttrValue value) {
    if (RunAttrAlsoFormatsMark())
        CurrentParagraph()->ParagraphBreakRunPr()->SetAttr(key, value);
    runPr_->SetAttr(key, std::move(value));
}

void DocumentBuilder::ClearRunAttrs() {
    if (RunAttrAlsoFormatsMark())
        CurrentParagraph()->ParagraphBreakRunPr()->Clear();
    runPr_->Clear();
}

AttrValue DocumentBuilder::GetDirectParaAttr(int32_t key) const {
    return const_cast<DocumentBuilder*>(this)->ParaPr()->GetDirectAttr(key);
}

AttrValue DocumentBuilder::GetDirectParaAttr(int32_t key, RevisionsView view) const {
    return const_cast<DocumentBuilder*>(this)->ParaPr()->GetDirectAttr(key, view);
}

AttrValue DocumentBuilder::FetchInheritedParaAttr(int32_t key) const {
    if (Paragraph* paragraph = CurrentParagraph())
        return paragraph->FetchInheritedParaAttr(key);
    AttrValue value = document_->Styles()->DefaultParaPr()->GetDirectAttr(key);
    return value.IsNull() ? Tarnel::ParaPr::FetchDefaultAttr(key) : value;
}

AttrValue DocumentBuilder::FetchParaAttr(int32_t key) const {
    AttrValue value = GetDirectParaAttr(key);
    return value.IsNull() ? FetchInheritedParaAttr(key) : value;
}

void DocumentBuilder::SetParaAttr(int32_t key, AttrValue value) {
    if (Paragraph* paragraph = CurrentParagraph())
        paragraph->SetParaAttr(key, std::move(value));
    else
        ParaPr()->SetAttr(key, std::move(value));
}

void DocumentBuilder::RemoveParaAttr(int32_t key) {
    ParaPr()->Remove(key);
}

void DocumentBuilder::ClearParaAttrs() {
    ParaPr()->Clear();
}

DocumentBase* DocumentBuilder::FacadeDocument() const noexcept {
    return document_.Get();
}

// ---- Text, paragraphs, breaks and sections ----

void DocumentBuilder::WriteCore(const String& text, bool isWriteln) {
    if (text.IsNull())
        throw ArgumentNullException(u"text");
    if (AtContentControlEnd()) {
        Markup::MarkupLevel level = CurrentStructuredDocumentTag()->Level();
        if (level == Markup::MarkupLevel::Block) {
            InsertParagraph();
            isWriteln = false;
        } else if (level != Markup::MarkupLevel::Inline) {
            throw InvalidOperationException(u"Cannot insert text at this cursor position.");
        }
    }
    String normalized = WordUtil::NormalizeToWord(text);
    int32_t pieceStart = 0;
    for (int32_t i = 0; i < normalized.Length(); ++i) {
        if (normalized[i] != kParagraphBreak)
            continue;
        if (i > pieceStart)
            InsertBidiAwareRun(normalized.Substring(pieceStart, i - pieceStart));
        EnsureAtStructuredDocumentTagEnd();
        if (paragraphBreakCharReplacement_ == 0)
            InsertParagraph();
        else if (paragraphBreakCharReplacement_ == 1)
            InsertRun(String(u"\r"));
        else
            throw ArgumentOutOfRangeException(u"ParagraphBreakCharReplacement");
        pieceStart = i + 1;
    }
    if (pieceStart < normalized.Length())
        InsertBidiAwareRun(normalized.Substring(pieceStart));
    if (isWriteln)
        InsertParagraph();
}

Run* DocumentBuilder::InsertRun(const String& text) {
    auto run = MakeRef<Run>(document_.Get(), text, GetRunPrCopy());
    InsertNode(run.Get());
    ComplexScriptRunUpdater::DoProcess(*run);
    return run.Get();
}

void DocumentBuilder::InsertBidiAwareRun(const String& text) {
    if (!IsNeedBidiExplicitly(text)) {
        InsertRun(text);
        return;
    }
    // One run per directional stretch, in the order the word processor stores them.
    const bool rightToLeft = ParagraphFormat()->Bidi();
    BidiParagraph paragraph(text, rightToLeft ? 1 : 0);
    for (const BidiRun& directional : paragraph.GetBidiRunsInMsWordOrder(rightToLeft)) {
        Ref<RunPr> runPr = GetRunPrCopy();
        runPr->SetAttr(RunPr::kBidi, AttrValue::FromBoolEx(AttrBoolEx::FromBool(directional.Rtl())));
        if (directional.RequiresHebrewLocaleBi())
            runPr->SetLocaleIdBi(kHebrewLocale);
        auto run = MakeRef<Run>(document_.Get(), directional.Text(), runPr);
        InsertNode(run.Get());
        ComplexScriptRunUpdater::DoProcess(*run);
    }
}

bool DocumentBuilder::IsNeedBidiExplicitly(const String& text) const {
    const bool fontRightToLeft = const_cast<DocumentBuilder*>(this)->Font()->Bidi();
    for (int32_t i = 0; i < text.Length(); ++i) {
        const BidiCharacterType type = UnicodeCharacterDataResolver::GetBidiCharacterType(text[i]);
        if (fontRightToLeft ? type == BidiCharacterType::L
                            : type == BidiCharacterType::R || type == BidiCharacterType::AL)
            return true;
    }
    return false;
}

void DocumentBuilder::EnsureAtStructuredDocumentTagEnd() {
    if (!IsAtEndOfParagraph())
        return;
    CompositeNode* parent = Cursor()->ParentNode();
    if (parent && parent->NodeType() == NodeType::StructuredDocumentTag)
        MoveToStructuredDocumentTag(static_cast<Markup::StructuredDocumentTag*>(parent), -1);
}

Paragraph* DocumentBuilder::InsertParagraph() {
    Node* cursor = Cursor();
    if (cursor && cursor->NodeLevel() == 6) {
        bool inInlineSdt =
            (AtContentControlEnd() &&
             static_cast<Markup::StructuredDocumentTag*>(cursor)->Level() == Markup::MarkupLevel::Inline) ||
            (cursor->ParentNode() && cursor->ParentNode()->NodeType() == NodeType::StructuredDocumentTag);
        if (inInlineSdt)
            throw InvalidOperationException(u"Cannot insert a node of this type at this location.");
    }
    EnsureCurrentRunIsSplitByCharOffset();
    bool atEnd = IsAtEndOfParagraph();
    Paragraph* current = CurrentParagraph();
    Ref<Paragraph> paragraph;
    {
        Revisions::SuspendTrackRevisionsDocument suspend(document_.Get());
        paragraph = MakeRef<Paragraph>(document_.Get(), GetParaPrCopy(), GetRunPrCopy());
        if (current) {
            CompositeNode* parent = current->ParentNode();
            bool lastOfLastSdt = atEnd && parent && parent->NodeType() == NodeType::StructuredDocumentTag &&
                                 current->IsLastChild() && parent->IsLastChild();
            if (lastOfLastSdt)
                parent->InsertNext(paragraph.Get());
            else
                current->InsertNext(paragraph.Get());
        } else {
            auto* sdt = static_cast<Markup::StructuredDocumentTag*>(cursor);
            if (sdt->Level() == Markup::MarkupLevel::Block && sdt->LastChild() &&
                sdt->LastChild()->NodeType() == NodeType::Paragraph)
                static_cast<Paragraph*>(sdt->LastChild())->ParaPr()->ExpandTo(paragraph->ParaPr());
            sdt->AppendChild(paragraph.Get());
        }
        if (atEnd || !current) {
            MoveTo(paragraph.Get());
        } else {
            Node* first = ChildHolding(current, cursor);
            paragraph->InsertAfter(first, nullptr, nullptr);
            SetCursor(cursor);
        }
    }
    if (document_->TrackRevisions())
        Revisions::RevisionTrackingUtil::AddInsertRevision(
            current ? static_cast<Paragraph&>(*current) : *paragraph, document_->EditSession());
    return CurrentParagraph();
}

Paragraph* DocumentBuilder::InsertParagraphAsWord() {
    EnsureCurrentRunIsSplitByCharOffset();
    Paragraph* current = CurrentParagraph();
    if (!current)
        throw InvalidOperationException(u"Cannot insert a node of this type at this location.");
    Node* cursor = CurrentNode();
    Run* source = nullptr;
    if (!cursor) {
        source = static_cast<Run*>(current->GetChild(NodeType::Run, -1, false));
    } else {
        source = static_cast<Run*>(cursor->PreviousSiblingOfType(NodeType::Run));
        if (!source && cursor == current->GetChild(NodeType::Run, 0, false))
            source = static_cast<Run*>(cursor);
    }
    Ref<RunPr> mark = AttrCollection::Clone(source ? *source->RunPr() : *current->ParagraphBreakRunPr());
    auto paragraph = MakeRef<Paragraph>(document_.Get(), GetParaPrCopy(), std::move(mark));
    current->InsertPrevious(paragraph.Get());
    Revisions::SuspendTrackRevisionsDocument suspend(document_.Get());
    Node* stop = cursor ? ChildHolding(current, cursor) : nullptr;
    while (current->FirstChild() && current->FirstChild() != stop)
        paragraph->AppendChild(current->FirstChild());
    return paragraph.Get();
}

void DocumentBuilder::InsertBreakCore(BreakType breakType, bool strict) {
    switch (breakType) {
        case BreakType::ParagraphBreak:
            InsertParagraph();
            return;
        case BreakType::LineBreak:
            InsertRun(String(&kLineBreak, 1));
            return;
        case BreakType::PageBreak: {
            if (!CheckCanSeriousBreak(strict))
                return;
            bool atStartOnly = IsAtStartOfParagraph() && !IsAtEndOfParagraph();
            InsertRun(String(&kPageBreak, 1));
            const Settings::CompatibilityOptions* compat = document_->CompatibilityOptions();
            bool keepTogether =
                compat && compat->SplitPgBreakAndParaMark() && !compat->IsWord2013OrLaterCompatible();
            if (atStartOnly && !keepTogether)
                InsertParagraph();
            return;
        }
        case BreakType::ColumnBreak:
            if (CheckCanSeriousBreak(strict))
                InsertRun(String(&kColumnBreak, 1));
            return;
        case BreakType::SectionBreakContinuous:
        case BreakType::SectionBreakNewColumn:
        case BreakType::SectionBreakNewPage:
        case BreakType::SectionBreakEvenPage:
        case BreakType::SectionBreakOddPage:
            if (CheckCanSeriousBreak(strict))
                InsertSectionCore(
                    static_cast<SectionStart>(static_cast<int32_t>(breakType) -
                                              static_cast<int32_t>(BreakType::SectionBreakContinuous)));
            return;
    }
    if (strict)
        throw InvalidOperationException(u"Unknown break type.");
}

bool DocumentBuilder::CheckCanSeriousBreak(bool strict) {
    Story* story = CurrentStory();
    if (!story || story->StoryType() != StoryType::MainText) {
        if (strict)
            throw InvalidOperationException(u"Cannot insert the requested break outside of the main story.");
        return false;
    }
    if (CurTableBuilder()) {
        if (strict)
            throw InvalidOperationException(u"Cannot insert the requested break inside a table.");
        return false;
    }
    return true;
}

void DocumentBuilder::InsertSection(SectionStart sectionStart) {
    CheckCanSeriousBreak(true);
    InsertSectionCore(sectionStart);
}

void DocumentBuilder::InsertSectionCore(SectionStart sectionStart) {
    InsertParagraph();
    Section* current = CurrentSection();
    Paragraph* paragraph = CurrentParagraph();
    Revisions::SuspendTrackRevisionsDocument suspend(document_.Get());
    auto section = MakeRef<Section>(document_.Get(), AttrCollection::Clone(*current->SectPr()));
    section->SectPr()->SetSectionStart(sectionStart);
    auto body = MakeRef<Body>(document_.Get());
    section->AppendChild(body.Get());
    current->InsertNext(section.Get());
    Node* first = ChildHolding(current->Body(), paragraph);
    body->InsertAfter(first, nullptr, nullptr);
}

// ---- Tables ----

Tables::Table* DocumentBuilder::StartTable() {
    auto table = MakeRef<TableBuilder>(*this, options_->ContextTableFormatting());
    tableBuilders_.push_back(table);
    try {
        return table->StartTable();
    } catch (...) {
        tableBuilders_.pop_back();
        throw;
    }
}

Tables::Cell* DocumentBuilder::InsertCell() {
    EnsureCurrentRunIsSplitByCharOffset();
    if (!CurTableBuilder())
        StartTable();
    TableBuilder* table = CurTableBuilder();
    if (table->State() == TableState::InTable)
        table->StartRow();
    else if (table->State() == TableState::InCell)
        table->EndCell();
    table->StartCell();
    return CurrentCell();
}

Tables::Row* DocumentBuilder::EndRow() {
    TableBuilder* table = CurTableBuilder();
    if (!table)
        throw InvalidOperationException(u"Cannot end a row while not building a table.");
    Tables::Row* row = table->EndRow();
    if (font_ && font_->Hidden())
        row->TablePr()->SetHidden(true);
    return row;
}

Tables::Table* DocumentBuilder::EndTable() {
    TableBuilder* table = CurTableBuilder();
    if (!table)
        throw InvalidOperationException(u"Cannot end a table while not building a table.");
    Ref<TableBuilder> keep(table);
    Ref<Tables::Table> result(table->EndTable());
    tableBuilders_.pop_back();
    return result.Get();
}

Ref<Tables::Row> DocumentBuilder::DeleteRow(int32_t tableIndex, int32_t rowIndex) {
    Tables::Row* row = FetchRow(tableIndex, rowIndex);
    if (CurTableBuilder())
        throw InvalidOperationException(u"Cannot delete a table row while building a table.");
    Ref<Tables::Row> keep(row);
    Ref<Tables::Table> table(row->ParentTable());
    if (NodeUtil::IsAncestorOrSelf(Cursor(), row)) {
        if (row->IsLastRow()) {
            Paragraph* after = NodeUtil::FindNextParagraph(table.Get());
            if (after)
                MoveToCharIndex(after, 0);
        } else {
            Tables::Cell* cell = row->NextRow()->FirstCell();
            if (!cell)
                throw ArgumentOutOfRangeException(u"columnIndex");
            cell->EnsureMinimum();
            MoveToCharIndex(cell, 0);
        }
    }
    row->Remove();
    if (!table->HasChildNodes())
        table->Remove();
    return keep;
}

Tables::RowFormat* DocumentBuilder::RowFormat() {
    if (!rowFormat_)
        rowFormat_.Reset(new Tables::RowFormat(this, this));
    return rowFormat_.Get();
}

Tables::CellFormat* DocumentBuilder::CellFormat() {
    if (!cellFormat_)
        cellFormat_.Reset(new Tables::CellFormat(this, this));
    return cellFormat_.Get();
}

Tables::TablePr* DocumentBuilder::TablePr() const {
    TableBuilder* table = CurTableBuilder();
    Tables::Cell* cell = CurrentCell();
    if ((table && table->State() == TableState::InTable) || !cell || !cell->ParentRow())
        return tablePrTemplate_.Get();
    return cell->ParentRow()->TablePr();
}

Tables::CellPr* DocumentBuilder::CellPr() const {
    TableBuilder* table = CurTableBuilder();
    Tables::Cell* cell = CurrentCell();
    if ((table && table->State() != TableState::InCell) || !cell)
        return cellPrTemplate_.Get();
    return cell->CellPr();
}

void DocumentBuilder::SaveCurCellFormatting() {
    Tables::Cell* cell = CurrentCell();
    if (!cell)
        return;
    cellPrTemplate_ = cell->CellPr()->Clone();
    cell->CellPr()->CopyBordersTo(*cellPrTemplate_);
}

AttrValue DocumentBuilder::FetchInheritedRowAttr(int32_t key) const {
    return Tables::TablePr::FetchDefaultAttr(key);
}

void DocumentBuilder::ResetToDefaultAttrs() {
    Tables::TablePr* pr = TablePr();
    pr->Clear();
    Tables::TablePr::CreateMSWordLooking()->CopyTo(*pr);
}

AttrValue DocumentBuilder::FetchInheritedCellAttr(int32_t key) const {
    return Tables::CellPr::FetchDefaultAttr(key);
}

void DocumentBuilder::SetCellAttr(int32_t key, AttrValue value) {
    if (auto* border = dynamic_cast<Border*>(value.GetObject())) {
        Tables::Cell* cell = CurrentCell();
        border->SetParent(cell ? cell->CellFormat() : CellFormat());
    }
    CellPr()->SetAttr(key, std::move(value));
}

// ---- Content controls ----

Markup::StructuredDocumentTag* DocumentBuilder::InsertStructuredDocumentTag(Markup::SdtType type) {
    using Markup::SdtType;
    using Markup::StructuredDocumentTag;
    if (type == SdtType::RepeatingSection || type == SdtType::RepeatingSectionItem)
        throw InvalidOperationException(
            u"Repeating section controls can only be inserted around entire paragraphs or rows.");
    if (!IsBuilderSdtType(type))
        throw NotImplementedException(u"Structured document tag of given type cannot be inserted.");
    // The control's constructor gives it its default content (placeholder, check box symbol).
    auto make = [&](Markup::MarkupLevel level) {
        return MakeRef<StructuredDocumentTag>(document_.Get(), type, level);
    };

    StructuredDocumentTag* current = CurrentStructuredDocumentTag();
    Paragraph* paragraph = CurrentParagraph();
    bool atSdtEnd = AtContentControlEnd();
    // A block-level control holding only the current paragraph becomes an inline control in it.
    // An inline current control would have to take its own paragraph into itself: skipped.
    if (current && !atSdtEnd && paragraph && paragraph->IsLastChild() && current->HasOneChildOnly() &&
        current->Level() != Markup::MarkupLevel::Inline && paragraph->ParentNode() == current) {
        Markup::SuspendMappedCustomXmlUpdateDocument suspend(document_.Get());
        Ref<StructuredDocumentTag> keep(current);
        current->InsertPrevious(paragraph);
        current->Remove();
        current->SetLevel(Markup::MarkupLevel::Inline);
        while (paragraph->FirstChild())
            current->AppendChild(paragraph->FirstChild());
        paragraph->AppendChild(current);
        auto sdt = make(Markup::MarkupLevel::Inline);
        paragraph->AppendChild(sdt.Get());
        MoveTo(sdt.Get());
        return sdt.Get();
    }
    if (current && !IsAtEndOfParagraph() && atSdtEnd) {
        auto sdt = make(Markup::MarkupLevel::Block);
        Paragraph* last = LastDescendantParagraph(*current);
        if (auto* first = static_cast<Paragraph*>(sdt->GetChild(NodeType::Paragraph, 0, true)); first && last)
            last->ParaPr()->ExpandTo(first->ParaPr());
        runPr_->CopyTo(*sdt->ContentsRunPr());
        InsertNode(sdt.Get());
        return sdt.Get();
    }
    if (IsAtEndOfParagraph() && paragraph && paragraph->IsEmptyOrContainsOnlyCrossAnnotation()) {
        auto sdt = make(Markup::MarkupLevel::Block);
        sdt->SetIsShowingPlaceholderText(true);
        Ref<Paragraph> old(paragraph);
        Ref<Tarnel::ParaPr> formatting = GetParaPrCopy();
        auto* first = static_cast<Paragraph*>(sdt->GetChild(NodeType::Paragraph, 0, true));
        if (first)
            formatting->CopyTo(*first->ParaPr());
        paragraph->InsertPrevious(sdt.Get());
        if (first)
            MoveTo(first);
        else
            MoveToStructuredDocumentTagEnd(sdt.Get());
        old->Remove();
        return sdt.Get();
    }
    auto sdt = make(Markup::MarkupLevel::Inline);
    sdt->SetIsShowingPlaceholderText(true);
    runPr_->CopyTo(*sdt->ContentsRunPr());
    if (type == SdtType::Checkbox) {
        if (auto* symbol = static_cast<Run*>(sdt->GetChild(NodeType::Run, 0, false)))
            runPr_->CopyTo(*symbol->RunPr());
    }
    InsertNode(sdt.Get());
    return sdt.Get();
}

}  // namespace Quiren::Tarnel
