#include "model/validation/DocumentPostLoader.h"

#include <map>
#include <utility>

#include "drawing/shapes/Shape.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/document/PostLoadHook.h"
#include "model/formatting/AttrCollection.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/loading/LoadOptions.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListDef.h"
#include "model/lists/ListLevel.h"
#include "model/lists/ListLevelCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/EditableRangeEnd.h"
#include "model/nodes/EditableRangeStart.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/HtmlBlock.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/tables/FixedGridCalculator.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/TableMerger.h"
#include "model/validation/AnnotationValidator.h"
#include "model/validation/BookmarkValidator.h"
#include "model/validation/TableValidator.h"
#include "model/validation/UnitConverter.h"
#include "model/warnings/WarningUtil.h"

namespace Quiren::Tarnel {
namespace {

void RunPostLoadPass(Document& document, Loading::LoadOptions& loadOptions, LoadFormat loadFormat) {
    DocumentPostLoader().Execute(document, loadOptions, loadFormat);
}

// The size a picture without one gets, in points.
constexpr double kDefaultShapeSize = 216.0;

}  // namespace

DocumentPostLoader::DocumentPostLoader() = default;

DocumentPostLoader::~DocumentPostLoader() = default;

void DocumentPostLoader::Register() noexcept {
    SetPostLoadHook(&RunPostLoadPass);
}

void DocumentPostLoader::Execute(Document& document, Loading::LoadOptions& loadOptions, LoadFormat) {
    document_ = &document;
    loadOptions_ = &loadOptions;
    // FIXME: the language preferences, the locale defaults of UseSystemLcid and the built-in theme
    // for theme fonts without a theme, once those services exist; the post-loading progress is
    // reported by the pipeline after the pass.
    inGlossary_ = false;
    document.Accept(*this);
    if (BuildingBlocks::GlossaryDocument* glossary = document.GlossaryDocument()) {
        inGlossary_ = true;
        glossary->Accept(*this);
    }
    ValidateStyleListLinks();
}

IWarningCallback* DocumentPostLoader::Callback() const noexcept {
    return loadOptions_ ? loadOptions_->WarningCallback() : nullptr;
}

bool DocumentPostLoader::ReadFormatting() const noexcept {
    return loadOptions_ && !loadOptions_->SkipFormatting();
}

void DocumentPostLoader::WarnUnexpected(const String& text) {
    WarningUtil::Warn(Callback(), WarningType::UnexpectedContent, WarningSource::Unknown, text);
}

void DocumentPostLoader::Warn(WarningType type, const String& text) {
    WarningUtil::Warn(Callback(), type, WarningSource::Validator, text);
}

VisitorAction DocumentPostLoader::VisitDocumentStart(Document* document) {
    if (loadOptions_->UpdateCharacterUnits()) {
        unitConverter_ = std::make_unique<UnitConverter>();
        unitConverter_->VisitDocumentStart(document);
    }
    CommonDocumentStart(*document);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitDocumentEnd(Document*) {
    CommonDocumentEnd();
    if (!loadOptions_->IsLoadingBlankDocument())
        ResolveInvalidFieldParts();
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitGlossaryDocumentStart(BuildingBlocks::GlossaryDocument* glossary) {
    CommonDocumentStart(*glossary);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitGlossaryDocumentEnd(BuildingBlocks::GlossaryDocument*) {
    CommonDocumentEnd();
    return VisitorAction::Continue;
}

void DocumentPostLoader::CommonDocumentStart(DocumentBase& document) {
    Lists::ListCollection& lists = *document.Lists();
    for (int32_t i = 0; i < lists.ListDefCount(); ++i) {
        Lists::ListDef* definition = lists.GetListDefByIndex(i);
        if (!definition->IsListStyleReference())
            definition->Levels()->FixUpLevelCount(definition->ListType(), &document);
    }
    StyleCollection& styles = *document.Styles();
    styles.FixUpBasedOnStyles();
    for (int32_t i = 0; i < styles.Count(); ++i)
        styles.StyleAt(i)->Validate(Callback());
    if (HtmlBlockCollection* blocks = document.HtmlBlocks()) {
        for (int32_t i = 0; i < blocks->Count(); ++i) {
            HtmlBlock* block = blocks->GetHtmlBlockByIndex(i);
            if (block->ParentId() == block->Id())
                block->SetParentId(0);
        }
    }
    annotationValidator_ = std::make_unique<AnnotationValidator>(document, nullptr, Callback());
    bookmarkValidator_ = std::make_unique<BookmarkValidator>(Callback(), false);
    storyTypes_ = StoryTypeStack();
    nestedTables_.clear();
}

void DocumentPostLoader::CommonDocumentEnd() {
    annotationValidator_->VisitDocumentEnd();
    bookmarkValidator_->VisitDocumentEnd();
}

VisitorAction DocumentPostLoader::VisitBodyStart(Body* body) {
    storyTypes_.Push(body->StoryType());
    return unitConverter_ ? unitConverter_->VisitBodyStart(body) : VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitBodyEnd(Body* body) {
    storyTypes_.Pop(body->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitHeaderFooterStart(HeaderFooter* headerFooter) {
    storyTypes_.Push(headerFooter->StoryType());
    return unitConverter_ ? unitConverter_->VisitHeaderFooterStart(headerFooter) : VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitHeaderFooterEnd(HeaderFooter* headerFooter) {
    storyTypes_.Pop(headerFooter->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitParagraphStart(Paragraph* paragraph) {
    // FIXME: the number revision, paragraph style and out-of-range list level repairs.
    if (unitConverter_)
        unitConverter_->VisitParagraphStart(paragraph);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitCommentStart(Comment* comment) {
    storyTypes_.Push(comment->StoryType());
    annotationValidator_->VisitComment(*comment);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitCommentEnd(Comment* comment) {
    storyTypes_.Pop(comment->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitCommentRangeStart(CommentRangeStart* start) {
    return annotationValidator_->VisitCommentRangeStart(*start);
}

VisitorAction DocumentPostLoader::VisitCommentRangeEnd(CommentRangeEnd* end) {
    return annotationValidator_->VisitCommentRangeEnd(*end);
}

VisitorAction DocumentPostLoader::VisitFootnoteStart(Notes::Footnote* footnote) {
    storyTypes_.Push(footnote->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitFootnoteEnd(Notes::Footnote* footnote) {
    storyTypes_.Pop(footnote->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitEditableRangeStart(EditableRangeStart* start) {
    return annotationValidator_->VisitEditableRangeStart(*start);
}

VisitorAction DocumentPostLoader::VisitEditableRangeEnd(EditableRangeEnd* end) {
    return annotationValidator_->VisitEditableRangeEnd(*end);
}

// Bookmarks are paired across stories after a load, so every one counts as main text.
VisitorAction DocumentPostLoader::VisitBookmarkStart(BookmarkStart* start) {
    bookmarkValidator_->VisitBookmarkStart(*start, StoryType::MainText);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitBookmarkEnd(BookmarkEnd* end) {
    bookmarkValidator_->VisitBookmarkEnd(*end, StoryType::MainText);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitShapeStart(Drawing::Shape* shape) {
    storyTypes_.Push(StoryType::Textbox);
    // FIXME: the size and position from relative values, the fallback shape's walk, and the OLE
    // rules, once the shape model holds them.
    if (shape->MarkupLanguage() == Drawing::ShapeMarkupLanguage::Dml) {
        bookmarkValidator_->VisitDrawingMLStart(*shape);
        return VisitorAction::Continue;
    }
    FixUpImageShapeZeroSize(*shape);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitShapeEnd(Drawing::Shape* shape) {
    storyTypes_.Pop(StoryType::Textbox);
    if (shape->MarkupLanguage() == Drawing::ShapeMarkupLanguage::Dml)
        bookmarkValidator_->VisitDrawingMLEnd(*shape);
    return VisitorAction::Continue;
}

void DocumentPostLoader::FixUpImageShapeZeroSize(Drawing::Shape& shape) {
    if (shape.ShapeType() != Drawing::ShapeType::Image && !shape.HasImage())
        return;
    // FIXME: the 50.25-point size of a missing width or height, once the shape model tells a
    // size that was set from one that was not.
    if (shape.Width() == 0.0 && shape.Height() == 0.0) {
        WarnUnexpected(u"Image has zero dimensions, used defaults.");
        shape.SetWidth(kDefaultShapeSize);
        shape.SetHeight(kDefaultShapeSize);
    }
}

VisitorAction DocumentPostLoader::VisitTableStart(Tables::Table* table) {
    Node* child = table->FirstChild();
    while (child) {
        Node* next = child->NextSibling();
        if (child->NodeType() == NodeType::Row && !static_cast<Tables::Row*>(child)->FirstChild()) {
            child->Remove();
            Warn(WarningType::MinorFormattingLoss, u"Empty table row was removed.");
        }
        child = next;
    }
    // FIXME: splitting a table at a row of other positioning or style waits for a merger that
    // keeps such tables apart (it would join them again at the table's end).
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitTableEnd(Tables::Table* table) {
    if (ReadFormatting() && !inGlossary_) {
        Tables::Table* joined = Tables::TableMerger::JoinAdjacentTablesCombineGrids(table);
        if (!joined)
            return VisitorAction::Continue;
        UpdateNestedTableGrids(*joined, nestedTables_, true);
        return VisitorAction::Continue;
    }
    for (Node* row = table->FirstChild(); row; row = row->NextSibling()) {
        if (row->NodeType() == NodeType::Row)
            static_cast<Tables::Row*>(row)->ValidateAlignedIndent();
    }
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitRowStart(Tables::Row* row) {
    row->EnsureTableStyleIsValid();
    TableValidator::RemoveInvalidAttributes(*row);
    return VisitorAction::Continue;
}

void DocumentPostLoader::UpdateNestedTableGrids(Tables::Table& table, std::vector<Tables::Table*>& nested,
                                                bool afterLoad) {
    nested.push_back(&table);
    if (table.IsNested())
        return;
    // The outermost table first, then the nested ones from the last ended to the first.
    Tables::Table* outermost = nested.back();
    nested.pop_back();
    Tables::FixedGridCalculator::UpdateTableGrid(outermost, afterLoad);
    while (!nested.empty()) {
        Tables::Table* inner = nested.back();
        nested.pop_back();
        // A nested table joined into another since it ended is no longer in the tree.
        if (inner->ParentNode())
            Tables::FixedGridCalculator::UpdateTableGrid(inner, afterLoad);
    }
}

VisitorAction DocumentPostLoader::VisitFieldStart(Fields::FieldStart* start) {
    openFieldParts_.emplace_back(start);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitFieldSeparator(Fields::FieldSeparator* separator) {
    openFieldParts_.emplace_back(separator);
    return VisitorAction::Continue;
}

VisitorAction DocumentPostLoader::VisitFieldEnd(Fields::FieldEnd*) {
    if (!openFieldParts_.empty() && openFieldParts_.back()->NodeType() == NodeType::FieldSeparator)
        openFieldParts_.pop_back();
    if (!openFieldParts_.empty() && openFieldParts_.back()->NodeType() == NodeType::FieldStart)
        openFieldParts_.pop_back();
    return VisitorAction::Continue;
}

void DocumentPostLoader::ResolveInvalidFieldParts() {
    if (openFieldParts_.empty())
        return;
    while (!openFieldParts_.empty()) {
        Ref<Node> part = std::move(openFieldParts_.back());
        openFieldParts_.pop_back();
        bool closable = part->NodeType() == NodeType::FieldSeparator && !openFieldParts_.empty() &&
                        openFieldParts_.back()->NodeType() == NodeType::FieldStart;
        if (closable)
            RepairFieldWithoutEnd(static_cast<Fields::FieldSeparator&>(*part));
        else if (part->ParentNode())
            part->Remove();
    }
    WarningUtil::Warn(Callback(), WarningType::UnexpectedContent, WarningSource::Validator,
                      u"Invalid fields were updated or removed.");
}

void DocumentPostLoader::RepairFieldWithoutEnd(Fields::FieldSeparator& separator) {
    CompositeNode* paragraph = separator.ParentNode();
    // Left as it is; its start, still open, is removed by the next round.
    if (!paragraph || paragraph->NodeType() != NodeType::Paragraph)
        return;
    Node* nextStart = separator.NextSibling();
    while (nextStart && nextStart->NodeType() != NodeType::FieldStart)
        nextStart = nextStart->NextSibling();
    Node* reference = nextStart ? nextStart->PreviousSibling() : paragraph->LastChild();
    Ref<RunPr> runPr = separator.RunPr() ? AttrCollection::Clone(*separator.RunPr()) : RunPr::Create();
    auto end = MakeRef<Fields::FieldEnd>(separator.Document(), runPr, separator.FieldType(), true);
    if (!nextStart || reference == &separator)
        paragraph->InsertAfter(end, reference);
    else
        paragraph->InsertBefore(end, reference);
    Ref<Node> start = std::move(openFieldParts_.back());
    openFieldParts_.pop_back();
    Fields::FieldType type = static_cast<Fields::FieldStart&>(*start).FieldType();
    end->SetFieldType(type);
    separator.SetFieldType(type);
}

void DocumentPostLoader::ValidateStyleListLinks() {
    StyleCollection& styles = *document_->Styles();
    Lists::ListCollection& lists = *document_->Lists();
    // The user styles linked to each list and level, in style order.
    std::map<std::pair<int32_t, int32_t>, std::vector<Style*>> linked;
    for (int32_t i = 0; i < styles.Count(); ++i) {
        Style* style = styles.StyleAt(i);
        ParaPr* paraPr = style->ParaPr();
        if (style->BuiltIn() || !paraPr || paraPr->ListId() == 0)
            continue;
        Lists::List* list = lists.GetListByListId(paraPr->ListId());
        if (!list || list->ListDef()->ListStyleIstd() == style->Istd())
            continue;
        int32_t level = 0;
        AttrValue direct = paraPr->GetDirectAttr(ParaPr::kListLevel);
        if (!direct.IsNull()) {
            level = direct.AsInt32();
        } else {
            Lists::ListLevelCollection& levels = *list->ListDef()->Levels();
            for (int32_t n = 0; n < levels.Count(); ++n) {
                if (levels.Item(n)->ParaStyleIstd() == style->Istd()) {
                    level = n;
                    break;
                }
            }
        }
        linked[{list->ListId(), level}].push_back(style);
    }
    for (auto& [key, linkedStyles] : linked) {
        if (linkedStyles.size() < 2)
            continue;
        Lists::List* list = lists.GetListByListId(key.first);
        Lists::ListLevelCollection& levels = *list->ListLevels();
        if (key.second < 0 || key.second >= levels.Count())
            continue;
        Lists::ListLevel* level = levels.Item(key.second);
        if (level->NumberStyle() == NumberStyle::Bullet)
            continue;
        for (size_t i = 1; i < linkedStyles.size(); ++i) {
            Style* style = linkedStyles[i];
            style->ParaPr()->Remove(ParaPr::kListId);
            style->ParaPr()->Remove(ParaPr::kListLevel);
            if (level->ParaPr())
                level->ParaPr()->ExpandTo(style->ParaPr());
            WarningUtil::Warn(Callback(), WarningType::UnexpectedContent, WarningSource::Validator,
                              Format(u"Removed numbering reference for style '{0}'.", style->Name()));
        }
    }
}

}  // namespace Quiren::Tarnel
