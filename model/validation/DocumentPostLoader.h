// The pass that ends every load: it repairs what readers of all formats leave inconsistent
// (broken fields, style and list links, empty table rows, adjacent tables, image sizes, unpaired
// bookmarks and comments) and applies the load options that act on the finished tree. Its changes
// are permanent. The pipeline runs it through its post-load hook (see Register).
#pragma once

#include <memory>
#include <vector>

#include "model/loading/LoadFormat.h"
#include "base/core/Object.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"
#include "model/nodes/StoryTypeHelper.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {

class AnnotationValidator;
class BookmarkValidator;
class DocumentBase;
class IWarningCallback;
class UnitConverter;
namespace Loading {
class LoadOptions;
}

class DocumentPostLoader final : public DocumentVisitor {
public:
    DocumentPostLoader();
    ~DocumentPostLoader() override;
    DocumentPostLoader(const DocumentPostLoader&) = delete;
    DocumentPostLoader& operator=(const DocumentPostLoader&) = delete;

    // Runs the pass over a freshly read document (and its glossary).
    void Execute(Document& document, Loading::LoadOptions& loadOptions, LoadFormat loadFormat);

    // Makes the pass the load pipeline's post-load hook; called at start-up.
    static void Register() noexcept;

    // Pushes the table on `nested`; at an outermost table, updates the fixed grids of it and of the
    // nested tables met since, the outermost first. Also run before a save (afterLoad off).
    static void UpdateNestedTableGrids(Tables::Table& table, std::vector<Tables::Table*>& nested,
                                       bool afterLoad);

    // DocumentVisitor:
    VisitorAction VisitDocumentStart(Document* document) override;
    VisitorAction VisitDocumentEnd(Document* document) override;
    VisitorAction VisitGlossaryDocumentStart(BuildingBlocks::GlossaryDocument* glossary) override;
    VisitorAction VisitGlossaryDocumentEnd(BuildingBlocks::GlossaryDocument* glossary) override;
    VisitorAction VisitBodyStart(Body* body) override;
    VisitorAction VisitBodyEnd(Body* body) override;
    VisitorAction VisitHeaderFooterStart(HeaderFooter* headerFooter) override;
    VisitorAction VisitHeaderFooterEnd(HeaderFooter* headerFooter) override;
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;
    VisitorAction VisitCommentStart(Comment* comment) override;
    VisitorAction VisitCommentEnd(Comment* comment) override;
    VisitorAction VisitCommentRangeStart(CommentRangeStart* start) override;
    VisitorAction VisitCommentRangeEnd(CommentRangeEnd* end) override;
    VisitorAction VisitFootnoteStart(Notes::Footnote* footnote) override;
    VisitorAction VisitFootnoteEnd(Notes::Footnote* footnote) override;
    VisitorAction VisitEditableRangeStart(EditableRangeStart* start) override;
    VisitorAction VisitEditableRangeEnd(EditableRangeEnd* end) override;
    VisitorAction VisitBookmarkStart(BookmarkStart* start) override;
    VisitorAction VisitBookmarkEnd(BookmarkEnd* end) override;
    VisitorAction VisitShapeStart(Drawing::Shape* shape) override;
    VisitorAction VisitShapeEnd(Drawing::Shape* shape) override;
    VisitorAction VisitTableStart(Tables::Table* table) override;
    VisitorAction VisitTableEnd(Tables::Table* table) override;
    VisitorAction VisitRowStart(Tables::Row* row) override;
    VisitorAction VisitFieldStart(Fields::FieldStart* start) override;
    VisitorAction VisitFieldSeparator(Fields::FieldSeparator* separator) override;
    VisitorAction VisitFieldEnd(Fields::FieldEnd* end) override;

private:
    void CommonDocumentStart(DocumentBase& document);
    void CommonDocumentEnd();
    void ResolveInvalidFieldParts();
    void RepairFieldWithoutEnd(Fields::FieldSeparator& separator);
    void ValidateStyleListLinks();
    void FixUpImageShapeZeroSize(Drawing::Shape& shape);
    void WarnUnexpected(const String& text);
    void Warn(WarningType type, const String& text);
    [[nodiscard]] bool ReadFormatting() const noexcept;
    [[nodiscard]] IWarningCallback* Callback() const noexcept;

    Document* document_ = nullptr;
    Loading::LoadOptions* loadOptions_ = nullptr;
    // Field starts and separators not yet closed by a field end, held: a repair may remove them.
    std::vector<Ref<Node>> openFieldParts_;
    std::unique_ptr<AnnotationValidator> annotationValidator_;
    std::unique_ptr<BookmarkValidator> bookmarkValidator_;
    std::unique_ptr<UnitConverter> unitConverter_;
    StoryTypeStack storyTypes_;
    std::vector<Tables::Table*> nestedTables_;
    bool inGlossary_ = false;
};

}  // namespace Quiren::Tarnel
