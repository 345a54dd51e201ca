#include "model/nodes/FootnoteIndexUpdater.h"

#include "model/nodes/DocumentBase.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Notes {

void FootnoteIndexUpdater::Execute(DocumentBase* document) {
    FootnoteIndexUpdater updater(document);
    document->Accept(updater);
}

VisitorAction FootnoteIndexUpdater::VisitSectionStart(Section* section) {
    footnotes_.StartSection(MakeRef<FootnoteOptions>(section, nullptr));
    endnotes_.StartSection(MakeRef<EndnoteOptions>(section, nullptr));
    return VisitorAction::Continue;
}

VisitorAction FootnoteIndexUpdater::VisitFootnoteStart(Footnote* footnote) {
    if (!footnote->IsAuto())
        return VisitorAction::Continue;
    IndexGenerator& generator = footnote->FootnoteType() == FootnoteType::Endnote ? endnotes_ : footnotes_;
    footnote->SetIndex(generator.Next(document_, footnote));
    return VisitorAction::Continue;
}

int32_t FootnoteIndexUpdater::IndexGenerator::Next(DocumentBase* document, Footnote* note) {
    // A note outside any section counts with the document's defaults.
    const int32_t start = options_ ? options_->StartNumber() : 1;
    const FootnoteNumberingRule rule =
        options_ && start == 1 ? options_->RestartRule() : FootnoteNumberingRule::Continuous;
    int32_t taken = running_;
    if (rule == FootnoteNumberingRule::RestartSection) {
        taken = inSection_;
    } else if (rule == FootnoteNumberingRule::RestartPage) {
        PageIndexProvider provider = provider_.load();
        const int32_t page = provider ? provider(document, note) : 0;
        if (page != lastPage_) {
            inPage_ = 0;
            lastPage_ = page;
        }
        taken = inPage_;
    }
    ++running_;
    ++inSection_;
    ++inPage_;
    return taken + start;
}

}  // namespace Quiren::Tarnel::Notes
