#include "model/lists/ListLabelUpdater.h"

#include "base/core/Exceptions.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/lists/IListNumFieldHooks.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListFormat.h"
#include "model/lists/ListLabelUtil.h"
#include "model/lists/ListNumberGenerator.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Paragraph.h"

namespace Quiren::Tarnel::Lists {

// ListItemProcessor.

VisitorAction ListItemProcessor::VisitBodyStart(Body*) {
    OnNumberingAreaStart(ListNumberingArea::Body);
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitBodyEnd(Body*) {
    OnNumberingAreaEnd();
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitHeaderFooterStart(HeaderFooter*) {
    OnNumberingAreaStart(ListNumberingArea::HeaderFooter);
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitHeaderFooterEnd(HeaderFooter*) {
    OnNumberingAreaEnd();
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitFootnoteStart(Notes::Footnote* footnote) {
    switch (footnote->FootnoteType()) {
        case Notes::FootnoteType::Footnote:
            OnNumberingAreaStart(ListNumberingArea::Footnote);
            break;
        case Notes::FootnoteType::Endnote:
            OnNumberingAreaStart(ListNumberingArea::Endnote);
            break;
        default:
            throw ArgumentOutOfRangeException();
    }
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitFootnoteEnd(Notes::Footnote*) {
    OnNumberingAreaEnd();
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitCommentStart(Comment*) {
    OnNumberingAreaStart(ListNumberingArea::Comment);
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitCommentEnd(Comment*) {
    OnNumberingAreaEnd();
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitShapeStart(Drawing::Shape*) {
    OnNumberingAreaStart(ListNumberingArea::Shape);
    return VisitorAction::Continue;
}

VisitorAction ListItemProcessor::VisitShapeEnd(Drawing::Shape*) {
    OnNumberingAreaEnd();
    return VisitorAction::Continue;
}

// ListLabelUpdater.

ListLabelUpdater::ListLabelUpdater(DocumentBase& document, bool isFinalView)
    : isFinalView_(isFinalView), fieldHooks_(MakeListNumFieldHooks(document)) {
    for (Ref<ListNumberGenerator>& generator : generators_)
        generator = MakeRef<ListNumberGenerator>();
}

ListLabelUpdater::~ListLabelUpdater() = default;

void ListLabelUpdater::UpdateListLabels(DocumentBase& document) {
    ListLabelUpdater original(document, false);
    document.Accept(original);
    if (!original.HasRevisions())
        return;
    ListLabelUpdater final(document, true);
    document.Accept(final);
}

VisitorAction ListLabelUpdater::VisitSectionStart(Section*) {
    sectionListIds_.clear();
    return VisitorAction::Continue;
}

void ListLabelUpdater::OnNumberingAreaStart(ListNumberingArea area) {
    generatorStack_.push_back(generators_[static_cast<size_t>(area)].Get());
    if (fieldHooks_)
        fieldHooks_->ProcessArea(CurrentGenerator());
}

void ListLabelUpdater::OnNumberingAreaEnd() {
    if (!generatorStack_.empty())
        generatorStack_.pop_back();
    if (fieldHooks_ && !generatorStack_.empty())
        fieldHooks_->ProcessArea(CurrentGenerator());
}

VisitorAction ListLabelUpdater::VisitParagraphStart(Paragraph* paragraph) {
    paragraphStack_.push_back({paragraph});
    if (paragraph->IsListItem()) {
        ListFormat* format = paragraph->ListFormat();
        int32_t id = format->ListId();
        if (!sectionListIds_.count(id)) {
            int32_t level = format->ListLevelNumberOriginal();
            for (Ref<ListNumberGenerator>& generator : generators_)
                generator->Restart(id, level);
        }
        sectionListIds_.insert(id);
    }
    if (paragraph->HasRevisions())
        hasRevisions_ = true;
    ProcessCurrentParagraph();
    return VisitorAction::Continue;
}

VisitorAction ListLabelUpdater::VisitParagraphEnd(Paragraph* paragraph) {
    if (!paragraphStack_.empty()) {
        if (!paragraphStack_.back().isProcessed && fieldHooks_)
            fieldHooks_->ProcessParagraph(*paragraph, false, IsBodyGenerator());
        paragraphStack_.pop_back();
    }
    return VisitorAction::Continue;
}

VisitorAction ListLabelUpdater::VisitFieldStart(Fields::FieldStart* fieldStart) {
    fieldCharStack_.push_back(fieldStart);
    if (fieldHooks_)
        fieldHooks_->ProcessFieldStart(*fieldStart);
    return VisitorAction::Continue;
}

VisitorAction ListLabelUpdater::VisitFieldSeparator(Fields::FieldSeparator* separator) {
    if (fieldCharStack_.empty())
        return VisitorAction::Continue;
    fieldCharStack_.push_back(separator);
    if (fieldHooks_)
        fieldHooks_->ProcessFieldSeparator(*separator);
    return VisitorAction::Continue;
}

VisitorAction ListLabelUpdater::VisitFieldEnd(Fields::FieldEnd* fieldEnd) {
    if (!fieldCharStack_.empty() && fieldCharStack_.back()->NodeType() == NodeType::FieldSeparator)
        fieldCharStack_.pop_back();
    if (!fieldCharStack_.empty())
        fieldCharStack_.pop_back();
    if (fieldHooks_)
        fieldHooks_->ProcessFieldEnd(*fieldEnd);
    ProcessCurrentParagraph();
    return VisitorAction::Continue;
}

void ListLabelUpdater::ProcessCurrentParagraph() {
    if (paragraphStack_.empty() || generatorStack_.empty())
        return;
    ParagraphProcessingState& current = paragraphStack_.back();
    if (current.isProcessed)
        return;
    // Inside a field, only the result of the outermost field numbers paragraphs.
    bool inOutermostResult =
        fieldCharStack_.size() == 2 && fieldCharStack_.back()->NodeType() == NodeType::FieldSeparator;
    if (!fieldCharStack_.empty() && !inOutermostResult)
        return;
    bool numbered =
        ListLabelUtil::UpdateParagraphListLabel(*current.paragraph, CurrentGenerator(), isFinalView_);
    if (fieldHooks_)
        fieldHooks_->ProcessParagraph(*current.paragraph, numbered, IsBodyGenerator());
    current.isProcessed = true;
}

// The numbering-field seam.

namespace {

ListNumFieldHooksFactory& RegisteredHooks() noexcept {
    static ListNumFieldHooksFactory factory = nullptr;
    return factory;
}

}  // namespace

void SetListNumFieldHooksFactory(ListNumFieldHooksFactory factory) noexcept {
    RegisteredHooks() = factory;
}

std::unique_ptr<IListNumFieldHooks> MakeListNumFieldHooks(DocumentBase& document) {
    ListNumFieldHooksFactory factory = RegisteredHooks();
    return factory ? factory(document) : nullptr;
}

}  // namespace Quiren::Tarnel::Lists
