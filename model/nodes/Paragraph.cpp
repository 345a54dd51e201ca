#include "model/nodes/Paragraph.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include "base/core/Exceptions.h"

#include "model/formatting/Border.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/TabStop.h"
#include "model/formatting/TabStopCollection.h"
#include "model/nodes/ControlChar.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/FootnoteSeparator.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Run.h"
#include "model/nodes/RunCollection.h"
#include "model/nodes/Section.h"
#include "model/nodes/Story.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"

namespace Quiren::Tarnel {

namespace {

// Registered at start-up by the validation layer, which sits above the nodes.
std::atomic<Paragraph::LegacyTabCalculator> legacyTabCalculator{nullptr};

// The flags of the paragraph expansion.
constexpr int32_t kUseDocumentDefaults = 0x001;
constexpr int32_t kRemoveClearTabStops = 0x002;
constexpr int32_t kUseTableStyle = 0x004;
constexpr int32_t kUseHtmlBlocks = 0x008;
constexpr int32_t kFinalView = 0x010;
constexpr int32_t kIncludeClassDefaults = 0x040;
constexpr int32_t kSkipDirectFormatting = 0x080;

StyleCollection* StylesOf(const Node* node) noexcept {
    DocumentBase* document = node->Document();
    return document ? document->Styles() : nullptr;
}

}  // namespace

Paragraph::Paragraph(DocumentBase* document)
    : CompositeNodeOf(document), paraPr_(Tarnel::ParaPr::Create()), breakRunPr_(RunPr::Create()) {}

Paragraph::Paragraph(DocumentBase* document, Ref<Tarnel::ParaPr> paraPr, Ref<RunPr> paragraphBreakRunPr)
    : CompositeNodeOf(document), paraPr_(std::move(paraPr)), breakRunPr_(std::move(paragraphBreakRunPr)) {
    if (!paraPr_)
        throw ArgumentNullException(u"paraPr");
    if (!breakRunPr_)
        throw ArgumentNullException(u"paragraphBreakRunPr");
}

Paragraph::Paragraph(const Paragraph& other)
    : CompositeNodeOf(other),
      paraPr_(AttrCollection::Clone(*other.paraPr_)),
      breakRunPr_(AttrCollection::Clone(*other.breakRunPr_)),
      paraId_(other.paraId_),
      textId_(other.textId_) {}

Paragraph::~Paragraph() = default;

RunCollection* Paragraph::Runs() {
    if (!runs_)
        runs_.Reset(new RunCollection(this, this));
    return runs_.Get();
}

String Paragraph::GetEndText() const {
    if (IsEndOfCell())
        return ControlChar::Cell();
    if (IsEndOfSection())
        return ControlChar::SectionBreak();
    return ControlChar::ParagraphBreak();
}

void Paragraph::SetParaPr(Ref<Tarnel::ParaPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    paraPr_ = std::move(value);
}

void Paragraph::SetParagraphBreakRunPr(Ref<RunPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    breakRunPr_ = std::move(value);
}

Style* Paragraph::GetParagraphStyle(RevisionsView view) const {
    StyleCollection* styles = StylesOf(this);
    if (!styles)
        return nullptr;
    AttrValue istd = paraPr_->GetDirectAttr(Tarnel::ParaPr::kIstd, view);
    return styles->FetchByIstd(istd.IsNull() ? 0 : istd.AsInt32(), StyleCollection::kNormalIstd);
}

Style* Paragraph::ParagraphBreakCharacterStyle() const {
    StyleCollection* styles = StylesOf(this);
    if (!styles)
        return nullptr;
    return styles->FetchByIstd(breakRunPr_->Istd(), StyleCollection::kDefaultParagraphFontIstd);
}

AttrValue Paragraph::FetchParaAttr(int32_t key, RevisionsView view) const {
    AttrValue direct = paraPr_->GetDirectAttr(key, view);
    return direct.IsNull() ? FetchInheritedParaAttr(key, view) : direct;
}

AttrValue Paragraph::FetchInheritedParaAttr(int32_t key, RevisionsView view) const {
    if (key != Tarnel::ParaPr::kListId && key != Tarnel::ParaPr::kListLevel) {
        AttrValue fromList = GetDirectListLevelParaAttr(key, view);
        if (!fromList.IsNull())
            return fromList;
    }
    AttrValue listId = paraPr_->GetDirectAttr(Tarnel::ParaPr::kListId, view);
    if (!listId.IsNull() && listId.AsInt32() == 0 && Tarnel::ParaPr::IsNoListAttr(key))
        return AttrValue::FromInt32(0);
    if (Style* style = GetParagraphStyle(view)) {
        AttrValue value = style->GetParaAttr(key, view);
        if (!value.IsNull())
            return value;
    }
    // Table Normal gives paragraphs nothing.
    if (Tables::Cell* cell = ParentCell()) {
        TableStyle* tableStyle = ParentTableStyle();
        if (tableStyle && tableStyle->StyleIdentifier() != Style::kTableNormal) {
            AttrValue value = tableStyle->GetParaAttr(key, cell);
            if (!value.IsNull())
                return value;
        }
    }
    if (StyleCollection* styles = StylesOf(this))
        return styles->DefaultParaPr()->FetchAttr(key);
    return Tarnel::ParaPr::FetchDefaultAttr(key);
}

void Paragraph::SetParaAttr(int32_t key, AttrValue value) {
    paraPr_->SetAttr(key, std::move(value));
    switch (key) {
        case Tarnel::ParaPr::kCharacterUnitRightIndent:
        case Tarnel::ParaPr::kCharacterUnitLeftIndent:
        case Tarnel::ParaPr::kCharacterUnitFirstLineIndent:
        case Tarnel::ParaPr::kLineUnitBefore:
        case Tarnel::ParaPr::kLineUnitAfter:
            UpdateFromUnits();
            break;
        default:
            break;
    }
}

AttrValue Paragraph::FetchInheritedRunAttr(int32_t key) const {
    if (Style* characterStyle = ParagraphBreakCharacterStyle()) {
        AttrValue value = characterStyle->GetFontAttr(key, false);
        if (!value.IsNull())
            return value;
    }
    if (Style* style = ParagraphStyle())
        return style->GetFontAttr(key, true);
    return RunPr::FetchDefaultAttr(key);
}

RunPr* Paragraph::GetRunPr(const Node* refNode) const {
    if (!refNode) {
        Run* last = nullptr;
        for (Node* child = FirstNonMarkupDescendant(); child; child = child->NextNonMarkupNodeLimited())
            if (child->NodeType() == NodeType::Run)
                last = static_cast<Run*>(child);
        return last ? last->RunPr() : breakRunPr_.Get();
    }
    if (refNode->NodeType() == NodeType::Run && refNode->ParentNode() == this)
        return static_cast<const Run*>(refNode)->RunPr();
    return breakRunPr_.Get();
}

void Paragraph::AppendField(const String& fieldCode) {
    InsertField(fieldCode, nullptr, true);
}

void Paragraph::AppendField(const String& fieldCode, const String& fieldValue) {
    InsertField(fieldCode, fieldValue, nullptr, true);
}

void Paragraph::InsertField(const String&, Node*, bool) {
    throw NotSupportedException(u"Inserting fields is not supported yet.");
}

void Paragraph::InsertField(const String&, const String&, Node*, bool) {
    throw NotSupportedException(u"Inserting fields is not supported yet.");
}

Ref<Tarnel::ParaPr> Paragraph::GetExpandedParaPr(int32_t flags) const {
    Ref<Tarnel::ParaPr> result = Tarnel::ParaPr::Create();
    ExpandParaPr(*result, flags);
    LegacyTabCalculator calculator = legacyTabCalculator.load();
    if (!(flags & kExpandLegacyListTab) || !calculator)
        return result;
    Ref<TabStop> tab = calculator(const_cast<Paragraph&>(*this));
    if (!tab)
        return result;
    // A copy: the expanded collection may be the one a style holds.
    auto* held = result->GetDirectAttr(Tarnel::ParaPr::kTabStops).As<TabStopCollection>();
    Ref<TabStopCollection> tabs = held ? held->Clone() : MakeRef<TabStopCollection>();
    tabs->Add(tab);
    result->SetAttr(Tarnel::ParaPr::kTabStops, AttrValue::FromObject(tabs));
    return result;
}

Paragraph::LegacyTabCalculator Paragraph::SetLegacyTabCalculator(LegacyTabCalculator calculator) noexcept {
    return legacyTabCalculator.exchange(calculator);
}

void Paragraph::ExpandParaPr(Tarnel::ParaPr& target, int32_t flags) const {
    StyleCollection* styles = StylesOf(this);
    if (flags & kUseDocumentDefaults) {
        if (flags & kIncludeClassDefaults)
            Tarnel::ParaPr::Defaults().ExpandTo(&target);
        if (styles)
            styles->DefaultParaPr()->ExpandTo(&target);
    }
    if (flags & kUseTableStyle) {
        Tables::Cell* cell = ParentCell();
        if (TableStyle* tableStyle = cell ? ParentTableStyle() : nullptr)
            tableStyle->ExpandParaPr(cell, target);
    }
    Ref<Tarnel::ParaPr> source = paraPr_->GetSourceParaPr(flags);
    if ((flags & kFinalView) && paraPr_->HasFormatRevision())
        target.SetFormatRevision(
            StaticCast<FormatRevision>(paraPr_->FormatRevision()->DeepCloneComplexAttr()));
    if (styles) {
        AttrValue istd = source->GetDirectAttr(Tarnel::ParaPr::kIstd);
        Style* style = styles->FetchByIstd(istd.IsNull() ? 0 : istd.AsInt32(), StyleCollection::kNormalIstd);
        style->ExpandParaPr(target,
                            flags & ~(kUseDocumentDefaults | kIncludeClassDefaults | kSkipDirectFormatting));
    }
    ExpandDirectList(*source, target);
    if ((flags & kUseHtmlBlocks) && paraPr_->ContainsKey(Tarnel::ParaPr::kHtmlBlockId)) {
        if (DocumentBase* document = Document())
            document->HtmlBlocks()->Expand(*paraPr_, target, !IsInCell());
    }
    if (!(flags & kSkipDirectFormatting))
        source->ExpandTo(&target);
    source->FrameInheritanceHack(target);
    if (source->IsExplicitlyNotListItem()) {
        if (!source->ContainsKey(Tarnel::ParaPr::kFirstLineIndent))
            target.SetFirstLineIndent(0);
        if (!source->ContainsKey(Tarnel::ParaPr::kLeftIndent))
            target.SetLeftIndent(0);
        for (int32_t key :
             {Tarnel::ParaPr::kCharacterUnitLeftIndent, Tarnel::ParaPr::kCharacterUnitFirstLineIndent}) {
            if (source->ContainsKey(key))
                continue;
            if (flags & kIncludeClassDefaults)
                target.SetAttr(key, AttrValue::FromInt32(0));
            else
                target.Remove(key);
        }
    }
    if (IsInShape())
        target.RemoveFloatingAttrs();
    if (flags & kRemoveClearTabStops) {
        if (auto* tabs = target.GetDirectAttr(Tarnel::ParaPr::kTabStops).As<TabStopCollection>())
            tabs->RemoveClearTabStops();
    }
}

Array<Ref<TabStop>> Paragraph::GetEffectiveTabStops() const {
    Ref<Tarnel::ParaPr> expanded = GetExpandedParaPr(0);
    auto* tabs = expanded->GetDirectAttr(Tarnel::ParaPr::kTabStops).As<TabStopCollection>();
    int32_t count = tabs ? tabs->Count() : 0;
    Array<Ref<TabStop>> result(count);
    for (int32_t i = 0; i < count; ++i)
        result[i] = tabs->Item(i)->Clone();
    return result;
}

bool Paragraph::HasRevisions() const {
    return breakRunPr_->HasRevisions() || paraPr_->HasRevisions() || paraPr_->HasNumberRevision();
}

void Paragraph::RemoveMoveRevisions() {
    breakRunPr_->Remove(WordAttrCollection::kMoveFromRevisionKey);
    breakRunPr_->Remove(WordAttrCollection::kMoveToRevisionKey);
}

Story* Paragraph::ParentStory() const noexcept {
    return GetAncestorOf<Story>();
}

Section* Paragraph::ParentSection() const noexcept {
    return static_cast<Section*>(GetAncestor(NodeType::Section));
}

bool Paragraph::IsInShape() const noexcept {
    CompositeNode* parent = FirstNonMarkupParentNode();
    return parent && parent->NodeType() == NodeType::Shape;
}

bool Paragraph::IsLastOf(const CompositeNode* container) const noexcept {
    return container && container->LastNonMarkupCompositeDescendant() == this;
}

bool Paragraph::IsLastIn(Tarnel::NodeType parentType) const noexcept {
    CompositeNode* parent = FirstNonMarkupParentNode();
    return parent && parent->NodeType() == parentType && IsLastOf(parent);
}

bool Paragraph::IsStartOfCell() const noexcept {
    CompositeNode* parent = ParentNode();
    if (!parent || !IsInCell())
        return false;
    auto* cell = FirstNonMarkupParentNode();
    if (NodeUtil::IsMarkupNode(parent))
        return cell->FirstChild() && NodeUtil::IsAncestorOrSelf(this, cell->FirstChild());
    return parent->FirstNonMarkupCompositeDescendant() == this;
}

bool Paragraph::IsEndOfCell() const noexcept {
    return IsLastIn(NodeType::Cell);
}

bool Paragraph::IsEndOfRow() const noexcept {
    if (!IsEndOfCell())
        return false;
    CompositeNode* cell = FirstNonMarkupParentNode();
    return cell->NextSibling() == nullptr;
}

bool Paragraph::IsEndOfSection() const noexcept {
    Story* story = ParentStory();
    return story && story->StoryType() == StoryType::MainText && IsLastOf(story);
}

bool Paragraph::IsEndOfHeaderFooter() const noexcept {
    Story* story = ParentStory();
    return story && story->NodeType() == NodeType::HeaderFooter && IsLastOf(story);
}

bool Paragraph::IsEndOfDocument() const noexcept {
    if (!IsEndOfSection())
        return false;
    DocumentBase* document = Document();
    if (!document)
        return true;
    for (Node* child = document->LastChild(); child; child = child->PreviousSibling())
        if (child->NodeType() == NodeType::Section)
            return child == ParentSection();
    return true;
}

bool Paragraph::IsSectionBreakParagraph() const noexcept {
    if (NextNonAnnotationSibling())
        return false;
    CompositeNode* parent = ParentNode();
    if (!parent || parent->NodeType() != NodeType::Body)
        return false;
    Section* section = ParentSection();
    return section && section->NextSibling() != nullptr;
}

bool Paragraph::IsEndOfNoteSeparator() const noexcept {
    auto* separator = dynamic_cast<Notes::FootnoteSeparator*>(FirstNonMarkupParentNode());
    return separator && IsLastOf(separator);
}

bool Paragraph::IsInMainTextStory() const noexcept {
    Story* story = ParentStory();
    return story && story->StoryType() == StoryType::MainText;
}

bool Paragraph::IsListItemOriginal() const {
    return FetchParaAttr(Tarnel::ParaPr::kListId, RevisionsView::Original).AsInt32() != 0;
}

bool Paragraph::IsListItemFinal() const {
    return FetchParaAttr(Tarnel::ParaPr::kListId, RevisionsView::Final).AsInt32() != 0;
}

Run* Paragraph::FirstRun() const noexcept {
    for (Node* child = FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::Run)
            return static_cast<Run*>(child);
    return nullptr;
}

Run* Paragraph::GetLastRun(bool nonEmptyOnly) const noexcept {
    // The non-markup descendants in document order: nodes below markup nodes count, nodes below
    // other composites do not.
    Run* last = nullptr;
    for (Node* n = FirstNonMarkupDescendant(); n; n = n->NextNonMarkupNodeLimited()) {
        if (n->NodeType() != NodeType::Run)
            continue;
        auto* run = static_cast<Run*>(n);
        if (!nonEmptyOnly || !run->GetText().IsEmpty())
            last = run;
    }
    return last;
}

bool Paragraph::HasNonWhitespaceChildren() const noexcept {
    for (Node* child = FirstChild(); child; child = child->NextSibling())
        if (NodeUtil::IsNonWhitespace(child))
            return true;
    return false;
}

bool Paragraph::IsEmptyOrContainsOnlyCrossAnnotation() const noexcept {
    for (Node* child = FirstChild(); child; child = child->NextSibling())
        if (!NodeUtil::IsCrossStructureAnnotation(child))
            return false;
    return true;
}

int32_t Paragraph::HtmlBlockQuoteLevel() const {
    AttrValue id = paraPr_->GetDirectAttr(Tarnel::ParaPr::kHtmlBlockId);
    DocumentBase* document = Document();
    if (id.IsNull() || !document)
        return 0;
    return document->HtmlBlocks()->GetBlockQuoteLevel(id.AsInt32());
}

void Paragraph::GetMinMaxFontSize(double& min, double& max, bool& hasExplicitSize) const {
    min = std::numeric_limits<int32_t>::max();
    max = 0;
    hasExplicitSize = false;
    auto consider = [&](const IRunAttrSource& source) {
        AttrValue size = source.GetDirectRunAttr(RunPr::kSize);
        bool direct = !size.IsNull();
        if (!direct)
            size = source.FetchInheritedRunAttr(RunPr::kSize);
        double points = size.IsNull() ? 0 : size.AsInt32() / 2.0;
        min = std::min(min, points);
        max = std::max(max, points);
        if (hasExplicitSize)
            return;
        AttrValue istd = source.GetDirectRunAttr(RunPr::kIstd);
        hasExplicitSize =
            direct || (!istd.IsNull() && istd.AsInt32() != StyleCollection::kDefaultParagraphFontIstd);
    };
    for (Node* n = FirstNonMarkupDescendant(); n; n = n->NextNonMarkupNodeLimited())
        if (auto* inlineNode = dynamic_cast<const Inline*>(n))
            consider(*inlineNode);
    if (max == 0)
        consider(*this);
}

void Paragraph::RemoveDuplicateDirectFormatting(RevisionsView view) {
    for (int32_t i = paraPr_->Count() - 1; i >= 0; --i) {
        int32_t key = paraPr_->GetKey(i);
        if (key == Tarnel::ParaPr::kIstd || key == Tarnel::ParaPr::kListLevel ||
            key == Tarnel::ParaPr::kListId)
            continue;
        AttrValue direct = paraPr_->GetDirectAttr(key, view);
        if (direct.IsNull())
            continue;
        AttrValue inherited = FetchInheritedParaAttr(key, view);
        if (direct == inherited)
            paraPr_->Remove(key);
        else if (auto* expandable = direct.As<IExpandableAttr>())
            expandable->Collapse(inherited);
    }
}

bool Paragraph::IsConformingWithNext() const {
    Node* next = NextNonMarkupCompositeLimited();
    if (!next || next->NodeType() != NodeType::Paragraph)
        return false;
    auto* other = static_cast<const Paragraph*>(next);
    auto fetch = [](const Paragraph* p, int32_t key) { return p->FetchParaAttr(key); };
    if (fetch(other, Tarnel::ParaPr::kPageBreakBefore).AsBool())
        return false;
    if (!(fetch(this, Tarnel::ParaPr::kHtmlBlockId) == fetch(other, Tarnel::ParaPr::kHtmlBlockId)))
        return false;
    auto left = [&](const Paragraph* p) {
        return static_cast<double>(fetch(p, Tarnel::ParaPr::kLeftIndent).AsInt32()) +
               std::min(fetch(p, Tarnel::ParaPr::kFirstLineIndent).AsInt32(), 0);
    };
    if (left(this) != left(other) || fetch(this, Tarnel::ParaPr::kRightIndent).AsInt32() !=
                                         fetch(other, Tarnel::ParaPr::kRightIndent).AsInt32())
        return false;
    for (int32_t key : {Tarnel::ParaPr::kBorderLeft, Tarnel::ParaPr::kBorderRight, Tarnel::ParaPr::kBorderTop,
                        Tarnel::ParaPr::kBorderBottom}) {
        auto* mine = fetch(this, key).As<Border>();
        auto* theirs = fetch(other, key).As<Border>();
        if (mine != theirs && (!mine || !mine->Equals(theirs)))
            return false;
    }
    return Tarnel::ParaPr::IsSameFloatingPositioning(*paraPr_, *other->paraPr_);
}

Ref<Font> Paragraph::ParagraphBreakFont() {
    return Font::MakeFont(this, Ref<Object>(this), &breakMarkAdapter_);
}

ParagraphFormat* Paragraph::ParagraphFormat() {
    if (!paragraphFormat_)
        paragraphFormat_.Reset(new Tarnel::ParagraphFormat(this, this));
    return paragraphFormat_.Get();
}

}  // namespace Quiren::Tarnel
