#include "model/validation/DocumentValidator.h"

#include <array>
#include <utility>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "drawing/shapes/Shape.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/document/KeyMap.h"
#include "model/document/SaveInfo.h"
#include "model/fonts/FontInfoCollection.h"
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
#include "model/nodes/Paragraph.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/SaveOptions.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/TableStyle.h"
#include "model/tables/Cell.h"
#include "model/tables/FixedGridCalculator.h"
#include "model/tables/Row.h"
#include "model/tables/Table.h"
#include "model/tables/TableFormattingExpander.h"
#include "model/tables/TableMerger.h"
#include "model/validation/AnnotationValidator.h"
#include "model/validation/BookmarkValidator.h"
#include "model/validation/ComplexScriptRunUpdater.h"
#include "model/validation/DocumentPostLoader.h"
#include "model/validation/FootnoteValidator.h"
#include "model/validation/Iso29500ComplianceEnforcer.h"
#include "model/validation/ListValidator.h"
#include "model/validation/TableValidator.h"
#include "model/validation/UnitConverter.h"

namespace Quiren::Tarnel {
namespace {

using Actions = DocumentValidatorActions;

std::unique_ptr<IPreSavePass> RunPass(SaveInfo& saveInfo) {
    auto pass = std::make_unique<DocumentValidator>();
    try {
        pass->Execute(saveInfo);
    } catch (...) {
        // A pass that stopped part way leaves no half-prepared tree behind.
        pass->Revert();
        throw;
    }
    return pass;
}

struct SaveActionRow {
    SaveFormat format;
    Actions actions;
};

constexpr Actions kDocActions = Actions::ExpandTableStyles | Actions::ConvertDmlPicturesToVml |
                                Actions::ExplicitAutoPreferredWidth | Actions::WordTableLimits;
constexpr Actions kDocxActions = Actions::NormalizeHorizontalMerge | Actions::WordTableLimits;
constexpr Actions kRtfActions = Actions::ExpandTableStyles | Actions::ConvertDmlPicturesToVml |
                                Actions::UpdateListLabels | Actions::ExplicitAutoPreferredWidth;
constexpr Actions kWordMLActions = Actions::NormalizeHorizontalMerge | Actions::ConvertDmlPicturesToVml |
                                   Actions::UpdateListLabels | Actions::WordTableLimits;
constexpr Actions kHtmlActions =
    Actions::ExpandTableStyles | Actions::ConvertLegacyListFormatting | Actions::UpdateListLabels;
constexpr Actions kOdtActions = Actions::ExpandTableStyles | Actions::UpdateFontInfo |
                                Actions::ConvertLegacyListFormatting | Actions::NormalizeHorizontalMerge |
                                Actions::ConvertDmlPicturesToVml | Actions::UpdateListLabels;
constexpr Actions kSheetActions = Actions::ExpandTableStyles | Actions::ConvertLegacyListFormatting |
                                  Actions::NormalizeHorizontalMerge | Actions::UpdateListLabels;

constexpr std::array kSaveActions{
    SaveActionRow{SaveFormat::Doc, kDocActions},
    SaveActionRow{SaveFormat::Dot, kDocActions},
    SaveActionRow{SaveFormat::Docx, kDocxActions},
    SaveActionRow{SaveFormat::Docm, kDocxActions},
    SaveActionRow{SaveFormat::Dotx, kDocxActions},
    SaveActionRow{SaveFormat::Dotm, kDocxActions},
    SaveActionRow{SaveFormat::FlatOpc, kDocxActions},
    SaveActionRow{SaveFormat::FlatOpcMacroEnabled, kDocxActions},
    SaveActionRow{SaveFormat::FlatOpcTemplate, kDocxActions},
    SaveActionRow{SaveFormat::FlatOpcTemplateMacroEnabled, kDocxActions},
    SaveActionRow{SaveFormat::Rtf, kRtfActions},
    SaveActionRow{SaveFormat::WordML, kWordMLActions},
    SaveActionRow{SaveFormat::Pdf, Actions::Rendering | Actions::LongBookmarkNames},
    SaveActionRow{SaveFormat::Xps, Actions::Rendering},
    SaveActionRow{SaveFormat::OpenXps, Actions::Rendering},
    SaveActionRow{SaveFormat::XamlFixed, Actions::Rendering},
    SaveActionRow{SaveFormat::Svg, Actions::Rendering},
    SaveActionRow{SaveFormat::HtmlFixed, Actions::Rendering},
    SaveActionRow{SaveFormat::Ps, Actions::Rendering},
    SaveActionRow{SaveFormat::Pcl, Actions::Rendering},
    SaveActionRow{SaveFormat::Tiff, Actions::Rendering},
    SaveActionRow{SaveFormat::Png, Actions::Rendering},
    SaveActionRow{SaveFormat::Bmp, Actions::Rendering},
    SaveActionRow{SaveFormat::Emf, Actions::Rendering},
    SaveActionRow{SaveFormat::Jpeg, Actions::Rendering},
    SaveActionRow{SaveFormat::Gif, Actions::Rendering},
    SaveActionRow{SaveFormat::Eps, Actions::Rendering},
    SaveActionRow{SaveFormat::WebP, Actions::Rendering},
    SaveActionRow{SaveFormat::Html, kHtmlActions},
    SaveActionRow{SaveFormat::Mhtml, kHtmlActions},
    SaveActionRow{SaveFormat::Epub, kHtmlActions},
    SaveActionRow{SaveFormat::Azw3, kHtmlActions},
    SaveActionRow{SaveFormat::Mobi, kHtmlActions},
    SaveActionRow{SaveFormat::Odt, kOdtActions},
    SaveActionRow{SaveFormat::Ott, kOdtActions},
    SaveActionRow{SaveFormat::Text, Actions::NonMSWordFormat},
    SaveActionRow{SaveFormat::XamlFlow, Actions::NonMSWordFormat},
    SaveActionRow{SaveFormat::XamlFlowPack, Actions::NonMSWordFormat},
    SaveActionRow{SaveFormat::Markdown, Actions::NonMSWordFormat | Actions::LongBookmarkNames},
    SaveActionRow{SaveFormat::Xlsx, kSheetActions},
    SaveActionRow{SaveFormat::Docling, kSheetActions},
};

// The load formats whose files carry table styles of their own.
bool LoadFormatSupportsTableStyles(LoadFormat format) noexcept {
    switch (format) {
        case LoadFormat::Doc:
        case LoadFormat::Dot:
        case LoadFormat::Docx:
        case LoadFormat::Docm:
        case LoadFormat::Dotx:
        case LoadFormat::Dotm:
        case LoadFormat::FlatOpc:
        case LoadFormat::Rtf:
        case LoadFormat::WordML:
            return true;
        default:
            return false;
    }
}

bool HasTableStyleFormatting(const StyleCollection& styles) {
    for (int32_t i = 0; i < styles.Count(); ++i) {
        const Style* style = styles.StyleAt(i);
        if (style->Type() == StyleType::Table && style->HasFormatting())
            return true;
    }
    return false;
}

// The main document of a node's document, or null for a node of no main document.
Document* MainDocumentOf(DocumentBase* document) noexcept {
    return dynamic_cast<Document*>(document);
}

}  // namespace

DocumentValidator::DocumentValidator() = default;

DocumentValidator::~DocumentValidator() = default;

void DocumentValidator::Register() noexcept {
    SetPreSaveHook(&RunPass);
}

DocumentValidatorActions DocumentValidator::FetchSaveActions(SaveFormat saveFormat) {
    for (const SaveActionRow& row : kSaveActions) {
        if (row.format == saveFormat)
            return row.actions;
    }
    throw ArgumentOutOfRangeException(u"saveFormat");
}

void DocumentValidator::Execute(SaveInfo& saveInfo) {
    Document& document = saveInfo.Document();
    Revisions::SuspendTrackRevisionsDocument suspendTracking(&document);
    document.SuspendMappedCustomXmlUpdate();
    struct ResumeMapping {
        DocumentBase& document;
        ~ResumeMapping() { document.ResumeMappedCustomXmlUpdate(); }
    } resumeMapping{document};

    saveInfo_ = &saveInfo;
    complianceEnforcer_ = std::make_unique<Iso29500ComplianceEnforcer>(
        saveInfo.SaveOptions(), document.WarningCallback(), document.ComplianceInfo());
    actions_ = FetchSaveActions(saveInfo.SaveFormat());
    listValidator_ = std::make_unique<ListValidator>(*document.Lists(), &saveInfo, document.WarningCallback());
    footnoteValidator_ = std::make_unique<FootnoteValidator>();
    unitConverter_ = std::make_unique<UnitConverter>();
    saveInfo.SetHasFootnotes(false);
    saveInfo.SetHasEndnotes(false);
    saveInfo.CommentDurableIds().clear();

    document.Accept(*this);
    if (BuildingBlocks::GlossaryDocument* glossary = document.GlossaryDocument())
        glossary->Accept(*this);

    // FIXME: the list labels update of UpdateListLabels, once the list label updater takes a
    // whole document.
    if (bookmarkValidator_)
        saveInfo.BookmarkNames() = bookmarkValidator_->GetBookmarkNames();
    ValidateCustomization();
    Settings::DocPr& docPr = *document.DocPr();
    docPr.UpdateEmbedFontOptions(*document.FontInfos());
}

void DocumentValidator::Revert() {
    DocumentBase* document = saveInfo_ ? &saveInfo_->Document() : nullptr;
    if (!document)
        return;
    Revisions::SuspendTrackRevisionsDocument suspendTracking(document);
    // Newest first, so that what a later step built on an earlier one is undone before it.
    for (auto it = expandedTables_.rbegin(); it != expandedTables_.rend(); ++it)
        Tables::TableFormattingExpander::RestoreDirectAttrs(it->Get());
    expandedTables_.clear();
    for (auto it = tableValidators_.rbegin(); it != tableValidators_.rend(); ++it)
        (*it)->Revert();
    tableValidators_.clear();
    tableValidator_ = nullptr;
}

void DocumentValidator::Warn(const String& text) {
    saveInfo_->Document().Warn(WarningType::DataLoss, WarningSource::Validator, text);
}

VisitorAction DocumentValidator::VisitDocumentStart(Document* document) {
    CommonDocumentStart(*document);
    if (saveInfo_->IsOoxmlFormat())
        Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(document->DocPr()->CompatibilityOptions(),
                                                               saveInfo_->OoxmlCompliance());
    unitConverter_->VisitDocumentStart(document);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitDocumentEnd(Document* document) {
    CommonDocumentEnd(*document);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitGlossaryDocumentStart(BuildingBlocks::GlossaryDocument* glossary) {
    CommonDocumentStart(*glossary);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitGlossaryDocumentEnd(BuildingBlocks::GlossaryDocument* glossary) {
    CommonDocumentEnd(*glossary);
    return VisitorAction::Continue;
}

void DocumentValidator::CommonDocumentStart(DocumentBase& document) {
    IWarningCallback* callback = document.WarningCallback();
    bookmarkValidator_ =
        std::make_unique<BookmarkValidator>(callback, !IsSaveAction(Actions::LongBookmarkNames));
    annotationValidator_ = std::make_unique<AnnotationValidator>(document, saveInfo_, callback);
    tableValidators_.push_back(std::make_unique<TableValidator>(actions_, *saveInfo_));
    tableValidator_ = tableValidators_.back().get();
    storyTypes_ = StoryTypeStack();
    nestedTables_.clear();
    Document* main = MainDocumentOf(saveInfo_ ? &saveInfo_->Document() : nullptr);
    expandTableStyles_ = main && LoadFormatSupportsTableStyles(main->OriginalLoadFormat()) &&
                         IsSaveAction(Actions::ExpandTableStyles) && HasTableStyleFormatting(*document.Styles());
    listValidator_->VisitDocumentStart(document);
}

void DocumentValidator::CommonDocumentEnd(DocumentBase&) {
    // FIXME: the field validator sees the document end first, once it exists.
    annotationValidator_->VisitDocumentEnd();
    bookmarkValidator_->VisitDocumentEnd();
    listValidator_->VisitDocumentEnd();
}

VisitorAction DocumentValidator::VisitSectionStart(Section* section) {
    complianceEnforcer_->EnforceSectionCompliance(*section);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitBodyStart(Body* body) {
    storyTypes_.Push(body->StoryType());
    return unitConverter_->VisitBodyStart(body);
}

VisitorAction DocumentValidator::VisitBodyEnd(Body* body) {
    storyTypes_.Pop(body->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitHeaderFooterStart(HeaderFooter* headerFooter) {
    storyTypes_.Push(headerFooter->StoryType());
    return unitConverter_->VisitHeaderFooterStart(headerFooter);
}

VisitorAction DocumentValidator::VisitHeaderFooterEnd(HeaderFooter* headerFooter) {
    storyTypes_.Pop(headerFooter->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitParagraphStart(Paragraph* paragraph) {
    if (paragraph->IsListItemOriginal() || paragraph->IsListItemFinal())
        listValidator_->VisitParagraphStart(*paragraph);
    unitConverter_->VisitParagraphStart(paragraph);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitRun(Run* run) {
    if (saveInfo_->SaveOptions().UpdateAmbiguousTextFont() && run->ParentNode())
        ComplexScriptRunUpdater::DoProcess(*run);
    footnoteValidator_->VisitRun(*run, storyTypes_);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitFootnoteStart(Notes::Footnote* footnote) {
    if (storyTypes_.Current() != StoryType::MainText)
        throw InvalidOperationException(u"Footnotes are only allowed inside the main text of the document.");
    if (footnote->FootnoteType() == Notes::FootnoteType::Endnote)
        saveInfo_->SetHasEndnotes(true);
    else
        saveInfo_->SetHasFootnotes(true);
    footnote->EnsureMinimum();
    storyTypes_.Push(footnote->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitFootnoteEnd(Notes::Footnote* footnote) {
    storyTypes_.Pop(footnote->StoryType());
    footnoteValidator_->VisitFootnote(*footnote);
    return VisitorAction::Continue;
}

bool DocumentValidator::RemoveIfNotInMainStory(Node& node) {
    if (storyTypes_.Current() == StoryType::MainText)
        return false;
    String name = Enum::GetName(node.NodeType());
    node.Remove();
    Warn(Format(u"{0} is not in the main text story and shall be removed.", name));
    return true;
}

VisitorAction DocumentValidator::VisitCommentStart(Comment* comment) {
    if (RemoveIfNotInMainStory(*comment))
        return VisitorAction::SkipThisNode;
    annotationValidator_->VisitComment(*comment);
    storyTypes_.Push(comment->StoryType());
    ProcessDurableId(*comment);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitCommentEnd(Comment* comment) {
    storyTypes_.Pop(comment->StoryType());
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitCommentRangeStart(CommentRangeStart* start) {
    if (RemoveIfNotInMainStory(*start))
        return VisitorAction::SkipThisNode;
    return annotationValidator_->VisitCommentRangeStart(*start);
}

VisitorAction DocumentValidator::VisitCommentRangeEnd(CommentRangeEnd* end) {
    if (RemoveIfNotInMainStory(*end))
        return VisitorAction::SkipThisNode;
    return annotationValidator_->VisitCommentRangeEnd(*end);
}

VisitorAction DocumentValidator::VisitEditableRangeStart(EditableRangeStart* start) {
    return annotationValidator_->VisitEditableRangeStart(*start);
}

VisitorAction DocumentValidator::VisitEditableRangeEnd(EditableRangeEnd* end) {
    return annotationValidator_->VisitEditableRangeEnd(*end);
}

VisitorAction DocumentValidator::VisitTableStart(Tables::Table* table) {
    return tableValidator_->VisitTableStart(*table);
}

VisitorAction DocumentValidator::VisitTableEnd(Tables::Table* table) {
    Tables::Table* joined = Tables::TableMerger::JoinAdjacentTablesDiscardGrids(table);
    if (!joined)
        return VisitorAction::Continue;
    DocumentPostLoader::UpdateNestedTableGrids(*joined, nestedTables_, false);
    if (expandTableStyles_) {
        Tables::TableFormattingExpander::Expand(joined);
        expandedTables_.emplace_back(joined);
    }
    return tableValidator_->VisitTableEnd(*joined);
}

VisitorAction DocumentValidator::VisitRowStart(Tables::Row* row) {
    row->EnsureTableStyleIsValid();
    return tableValidator_->VisitRowStart(*row);
}

VisitorAction DocumentValidator::VisitRowEnd(Tables::Row* row) {
    return tableValidator_->VisitRowEnd(*row);
}

VisitorAction DocumentValidator::VisitCellStart(Tables::Cell* cell) {
    return tableValidator_->VisitCellStart(*cell);
}

VisitorAction DocumentValidator::VisitShapeStart(Drawing::Shape* shape) {
    // FIXME: the shape validator, which decides whether the shape's content is walked.
    storyTypes_.Push(StoryType::Textbox);
    (void)shape;
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitShapeEnd(Drawing::Shape*) {
    storyTypes_.Pop(StoryType::Textbox);
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitBookmarkStart(BookmarkStart* start) {
    bookmarkValidator_->VisitBookmarkStart(*start, storyTypes_.Current());
    return VisitorAction::Continue;
}

VisitorAction DocumentValidator::VisitBookmarkEnd(BookmarkEnd* end) {
    bookmarkValidator_->VisitBookmarkEnd(*end, storyTypes_.Current());
    return VisitorAction::Continue;
}

void DocumentValidator::ProcessDurableId(Comment& comment) {
    Document& document = saveInfo_->Document();
    if (comment.Done() || comment.ParentId() != -1)
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensions(document);
    if (comment.DurableId() != 0)
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(document, 16);
    Settings::CompatibilityOptions* compatibility = document.CompatibilityOptions();
    if (comment.IsDateTimeUtcDefined() || comment.HasReactions() || comment.IsIntelligentPlaceholder() ||
        (compatibility && compatibility->MswVersion() > 16))
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(document, 17);
    if (comment.DurableId() != 0 && !saveInfo_->CommentDurableIds().insert(comment.DurableId()).second)
        comment.SetDurableId(0);
}

void DocumentValidator::ValidateCustomization() {
    // 101 applies the style its argument names; these argument bytes name Normal.
    constexpr int32_t kApplyStyleName = 101;
    static constexpr uint8_t kNormalStyleArgument[] = {1, 0, 0, 0, 0, 0};
    Document& document = saveInfo_->Document();
    for (const Ref<AllocatedCommand>& command : document.AllocatedCommands()) {
        if (command->BaseCommand() != 0)
            continue;
        command->SetBaseCommand(kApplyStyleName);
        command->SetArgumentValue(ByteArray(std::span<const uint8_t>(kNormalStyleArgument)));
        document.Warn(WarningType::DataLoss, WarningSource::Validator,
                      u"Invalid allocated command changed to ApplyStyle Normal.");
    }
}

}  // namespace Quiren::Tarnel
