// RunPrCollectorBase walks every run formatting of a document: the nodes' (runs, paragraph marks,
// field characters, special characters, notes, comments, shapes), then, at the end of the document
// and of its glossary document, the style sheet's defaults and styles' and the list levels' and
// level overrides'. RunPrValidator re-applies the document theme's colours to each and, on request,
// collects the names of the fonts they name directly, theme fonts resolved, plus the theme's own
// fonts and the default ASCII font name.
#pragma once

#include <set>

#include "base/core/String.h"
#include "base/util/StringOrdinalComparer.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class Document;
class DocumentBase;
class RunPr;
namespace Themes {
class Theme;
}

class RunPrCollectorBase : public DocumentVisitor {
public:
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;
    VisitorAction VisitCommentStart(Comment* comment) override;
    VisitorAction VisitFootnoteStart(Notes::Footnote* footnote) override;
    VisitorAction VisitShapeStart(Drawing::Shape* shape) override;
    VisitorAction VisitGroupShapeStart(Drawing::GroupShape* shape) override;
    VisitorAction VisitFormField(Fields::FormField* node) override;
    VisitorAction VisitRun(Tarnel::Run* run) override;
    VisitorAction VisitFieldStart(Fields::FieldStart* node) override;
    VisitorAction VisitFieldSeparator(Fields::FieldSeparator* node) override;
    VisitorAction VisitFieldEnd(Fields::FieldEnd* node) override;
    VisitorAction VisitSpecialChar(SpecialChar* node) override;
    VisitorAction VisitDocumentEnd(Tarnel::Document* document) override;
    VisitorAction VisitGlossaryDocumentEnd(BuildingBlocks::GlossaryDocument* document) override;

protected:
    // `runPr` may be null.
    virtual void DoHandleRunPr(RunPr* runPr) = 0;

private:
    void CollectFromDocument(DocumentBase& document);
};

class RunPrValidator final : public RunPrCollectorBase {
public:
    // Font names compared without regard to case.
    using FontNameSet = std::set<String, StringOrdinalIgnoreCaseComparer>;

    // Re-applies the theme's colours to every run formatting and adds to `usedFontNames` (null:
    // nothing is collected) the fonts the document uses.
    static void Execute(Document& document, FontNameSet* usedFontNames);

protected:
    void DoHandleRunPr(RunPr* runPr) override;

private:
    RunPrValidator(const Themes::Theme* theme, FontNameSet* names) noexcept : theme_(theme), names_(names) {}
    void CollectOwn(const RunPr& runPr);

    const Themes::Theme* theme_;  // not owned: the document's, or null
    FontNameSet* names_;          // not owned; may be null
};

}  // namespace Quiren::Tarnel
