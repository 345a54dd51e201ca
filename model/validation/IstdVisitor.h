// A walk over every attribute collection of a document that may name a style by its index (istd):
// the style sheet's defaults, run, paragraph and row formatting of every story (with their format
// revisions), the note separators and the settings. Subclasses decide what to do with each.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {

class DocumentBase;
class ParaPr;
class RunPr;
namespace Settings {
class DocPr;
}
namespace Tables {
class TablePr;
}

class IstdVisitor : public DocumentVisitor {
public:
    // The style sheet's default run and paragraph formatting, the whole tree, every footnote and
    // endnote separator, then the settings.
    void Run(DocumentBase& document);

    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;
    VisitorAction VisitRun(Tarnel::Run* run) override;
    VisitorAction VisitRowStart(Tables::Row* row) override;
    VisitorAction VisitSpecialChar(SpecialChar* node) override;
    VisitorAction VisitFieldStart(Fields::FieldStart* node) override;
    VisitorAction VisitFieldSeparator(Fields::FieldSeparator* node) override;
    VisitorAction VisitFieldEnd(Fields::FieldEnd* node) override;
    VisitorAction VisitFormField(Fields::FormField* node) override;
    VisitorAction VisitFootnoteStart(Notes::Footnote* footnote) override;
    VisitorAction VisitStructuredDocumentTagStart(Markup::StructuredDocumentTag* tag) override;
    VisitorAction VisitShapeStart(Drawing::Shape* shape) override;

protected:
    // Each gets a collection the document holds; never null.
    virtual void OnRunPr(RunPr& runPr) = 0;
    virtual void OnParaPr(ParaPr& paraPr) = 0;
    virtual void OnRowPr(Tables::TablePr& rowPr) = 0;
    virtual void OnDocPr(Settings::DocPr& docPr) = 0;

private:
    void VisitRunPr(RunPr* runPr);
    // The run formatting and the former one of its format revision.
    void VisitRunPrWithRevision(RunPr* runPr);
};

// An IstdVisitor that rewrites every direct style index it meets (run key 50, paragraph key 1000,
// row table style key 4005) and the settings' click-and-type and default table styles through Remap.
class IstdRemappingVisitor : public IstdVisitor {
protected:
    [[nodiscard]] virtual int32_t Remap(int32_t istd) const = 0;

    void OnRunPr(RunPr& runPr) final;
    void OnParaPr(ParaPr& paraPr) final;
    void OnRowPr(Tables::TablePr& rowPr) final;
    void OnDocPr(Settings::DocPr& docPr) final;
};

// Renumbers the styles above the fixed built-in range densely from 15 upward, in istd order, and
// rewrites every reference: formatting, settings, list definitions and levels, and the styles'
// base, linked and next styles. A next style or a level's paragraph style naming no style becomes
// "no style"; other references naming no style are moved past the renumbered range, so that they
// never land on an existing style.
class StyleIstdNormalizer final : public IstdRemappingVisitor {
public:
    static void Execute(DocumentBase& document);

protected:
    [[nodiscard]] int32_t Remap(int32_t istd) const override { return GetNewIstd(istd); }

private:
    explicit StyleIstdNormalizer(DocumentBase& document) noexcept : document_(document) {}
    void Normalize();
    [[nodiscard]] int32_t GetNewIstd(int32_t istd) const;

    DocumentBase& document_;
    std::unordered_map<int32_t, int32_t> map_;
    int32_t nextIstd_ = 15;
};

}  // namespace Quiren::Tarnel
