// Keeps the source look of imported nodes when they are mapped to destination styles that look
// different: the fully resolved source formatting, less what the destination's Normal style
// already gives, becomes the copy's direct formatting, and the copy's own style reference goes.
// One calculator belongs to each node importer; it takes its snapshots of the destination's
// Normal style when made, so styles added later do not change them.
#pragma once

#include <cstdint>
#include <functional>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class AttrCollection;
class ImportContext;
class Inline;
class Node;
class ParaPr;
class Paragraph;
class RunPr;
class Style;

class FormattingDifferenceCalculator {
public:
    // Translates the list of a difference (source paragraph formatting, destination formatting).
    using ListImporter = std::function<void(const ParaPr&, ParaPr&)>;

    // The context must outlive the calculator.
    FormattingDifferenceCalculator(ImportContext& context, ListImporter listImporter);
    FormattingDifferenceCalculator(const FormattingDifferenceCalculator&) = delete;
    FormattingDifferenceCalculator& operator=(const FormattingDifferenceCalculator&) = delete;

    // Rewrites the run formatting of `copy`, the copy of the inline node `source`.
    void Apply(const Inline& source, Inline& copy);
    // Rewrites the paragraph and paragraph-mark formatting of `copy`, the copy of `source`.
    void Apply(const Paragraph& source, Paragraph& copy);
    // The same for run formatting standing in an inline node's place (a content control's run
    // formatting), resolved at `sourceNode`.
    void ApplyToRunPr(const Node& sourceNode, const RunPr& sourceRunPr, RunPr& copyRunPr);

    // The resolved differences (exposed for the list code and tests).
    [[nodiscard]] Ref<RunPr> GetRunPrDiff(const Node& sourceNode, const RunPr& sourceRunPr, bool former);
    [[nodiscard]] Ref<ParaPr> GetParaPrDiff(const Paragraph& source, bool former);
    [[nodiscard]] Ref<RunPr> GetParagraphBreakRunPrDiff(const Paragraph& source, bool former);

private:
    [[nodiscard]] const RunPr& GetNormalRunPr(int32_t options) const;
    [[nodiscard]] const ParaPr& GetNormalParaPr(int32_t options) const;
    [[nodiscard]] bool IsWithinTopmost(const Node* node) const;
    [[nodiscard]] bool IsParentTableWithinTopmost(const Paragraph* paragraph) const;
    [[nodiscard]] Style* ImportParentTableStyle(const Paragraph* paragraph);
    void RemoveEqualAttrs(AttrCollection& diff, const Style* tableStyle, bool isRunPr, bool former) const;
    void ImportList(const Paragraph& source, ParaPr& diff);
    [[nodiscard]] Style* GetDstStyle(const Style* srcStyle) const;
    [[nodiscard]] Style* ImportOrCreateStyle(Style* srcStyle);

    ImportContext& context_;
    ListImporter listImporter_;
    Ref<RunPr> plainRunPr_;
    Ref<ParaPr> plainParaPr_;
    Ref<RunPr> documentRunPr_;
    Ref<ParaPr> documentParaPr_;
    // The Normal style the snapshots came from (the destination's, else the source's); null when
    // neither document has one.
    Ref<Style> normalStyle_;
};

}  // namespace Quiren::Tarnel
