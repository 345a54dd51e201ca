// Numbers the automatic footnotes and endnotes of a document in tree order: each kind counts on
// its own, by the numbering rule and start number of the section it lies in. A rule other than
// continuous applies only when the start number is 1. Notes with a custom mark take no number.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/core/Object.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/FootnoteOptions.h"

namespace Quiren::Tarnel::Notes {

class FootnoteIndexUpdater final : public DocumentVisitor {
public:
    // The index of the page a note starts on, answered by the page layout. Layout fills it at
    // start-up; until then every note is on page 0.
    using PageIndexProvider = int32_t (*)(Tarnel::DocumentBase* document, Node* note);
    static void SetPageIndexProvider(PageIndexProvider provider) noexcept { provider_.store(provider); }

    // Numbers every automatic note of the document.
    static void Execute(Tarnel::DocumentBase* document);

    // DocumentVisitor:
    VisitorAction VisitSectionStart(Section* section) override;
    VisitorAction VisitFootnoteStart(Footnote* footnote) override;

private:
    class IndexGenerator {
    public:
        void StartSection(Ref<NoteOptions> options) noexcept {
            options_ = std::move(options);
            inSection_ = 0;
        }
        [[nodiscard]] int32_t Next(Tarnel::DocumentBase* document, Footnote* note);

    private:
        Ref<NoteOptions> options_;
        int32_t running_ = 0;
        int32_t inSection_ = 0;
        int32_t inPage_ = 0;
        int32_t lastPage_ = 0;
    };

    explicit FootnoteIndexUpdater(Tarnel::DocumentBase* document) noexcept : document_(document) {}

    static inline std::atomic<PageIndexProvider> provider_{nullptr};
    Tarnel::DocumentBase* document_;  // not owned: the document being walked
    IndexGenerator footnotes_;
    IndexGenerator endnotes_;
};

}  // namespace Quiren::Tarnel::Notes
