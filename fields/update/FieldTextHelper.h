// Turns field result text into runs. When right-to-left support on update is on, text is split into
// bidi paragraphs and runs and every run is marked right-to-left or left-to-right; otherwise it is
// written as it is. Rich text is written chunk by chunk with its own formatting. The runs go to a
// document builder, a list, or a node range.
//
// FIXME: right-to-left support on update is a field option of the update engine; until it exists
// it reads as off, and a field's own paragraph-level override is the constant one for left to right.
#pragma once

#include <vector>

#include "base/core/String.h"
#include "model/nodes/NodeRange.h"
#include "model/nodes/Run.h"
#include "text/bidi/BidiParagraph.h"

namespace Quiren::Tarnel {
class DocumentBase;
class DocumentBuilder;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Fields {

class Field;
class RichString;

// Gives the run properties of a new run.
class IFieldRunPrProvider {
public:
    virtual ~IFieldRunPrProvider() = default;
    [[nodiscard]] virtual Ref<RunPr> GetRunPr() = 0;
};

class FieldTextHelper final : public IBidiParagraphCharDataModifier {
public:
    class IRunAppender {
    public:
        virtual ~IRunAppender() = default;
        virtual void Append(Run& run) = 0;
    };

    class RunListBuilder final : public IRunAppender {
    public:
        void Append(Run& run) override { runs_.emplace_back(&run); }
        [[nodiscard]] const std::vector<Ref<Run>>& GetList() const noexcept { return runs_; }

    private:
        std::vector<Ref<Run>> runs_;
    };

    // Each run after the first goes right after the one before it (into a new paragraph when that
    // one has no parent).
    class RunRangeBuilder final : public IRunAppender {
    public:
        void Append(Run& run) override;
        // Void when nothing was appended.
        [[nodiscard]] NodeRange GetNodeRange() const;

    private:
        Ref<Run> first_;
        Ref<Run> last_;
    };

    // Inserts at the builder's cursor; new runs take a copy of the builder's formatting.
    class DocumentBuilderAdapter final : public IRunAppender, public IFieldRunPrProvider {
    public:
        explicit DocumentBuilderAdapter(DocumentBuilder& builder) : builder_(builder) {}
        void Append(Run& run) override;
        [[nodiscard]] Ref<RunPr> GetRunPr() override;

    private:
        DocumentBuilder& builder_;  // not owned
    };

    // Whether result text is split by direction on update for the document.
    [[nodiscard]] static bool IsBidiTextSupportedOnUpdate(const DocumentBase* document);

    // Plain text at the builder's cursor (the builder handles paragraph breaks in it).
    static void WriteTextBidiAware(Field* field, DocumentBuilder& builder, const String& text);
    static void WriteTextBidiAware(DocumentBuilder& builder, const String& text, bool rightToLeft);
    // The runs of a one-line text; more than one paragraph raises ArgumentException "A single-line
    // text was expected." ("text").
    [[nodiscard]] static std::vector<Ref<Run>> GetSingleLineTextRunListBidiAware(
        const String& text, DocumentBase& document, IFieldRunPrProvider& provider, bool rightToLeft);
    // The same runs, one after another in a paragraph; void for an empty text.
    [[nodiscard]] static NodeRange GetSingleLineTextRunRangeBidiAware(const String& text,
                                                                      DocumentBase& document,
                                                                      IFieldRunPrProvider& provider,
                                                                      bool rightToLeft);
    // CR LF and LF become CR; each CR is a paragraph break (builder mode 0: the new paragraph keeps
    // the mark formatting, the ended one takes the CR's) or a CR run (mode 1); another mode raises
    // ArgumentOutOfRangeException.
    static void WriteRichString(DocumentBuilder& builder, const RichString& text);
    // One run per chunk of equal formatting.
    static void InsertRun(DocumentBuilder& builder, const RichString& text);
    // A run with a copy of `runPr` carrying the editing-session ids of the builder's formatting.
    static void InsertRun(DocumentBuilder& builder, const String& text, const RunPr& runPr);

    // IBidiParagraphCharDataModifier: numbers take the level of the text before them.
    void Modify(const BidiParagraph& paragraph, std::span<BidiCharData> chars) override;

private:
    static FieldTextHelper& Shared();
    static void AppendRuns(BidiParagraph& paragraph, DocumentBase& document, IFieldRunPrProvider& provider,
                           IRunAppender& appender);
    static void WriteText(DocumentBuilder& builder, const String& text,
                          const IBidiParagraphLevelOverride& level);
    static void AppendSingleLine(const String& text, DocumentBase& document, IFieldRunPrProvider& provider,
                                 bool rightToLeft, IRunAppender& appender);
};

}  // namespace Quiren::Tarnel::Fields
