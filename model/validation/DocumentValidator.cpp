#include "model/validation/DocumentValidator.h"

#include "model/document/Document.h"
#include "model/document/PreSaveHook.h"
#include "model/document/SaveInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/nodes/Footnote.h"
#include "model/settings/DocPr.h"
#include "model/validation/Iso29500ComplianceEnforcer.h"

namespace Quiren::Tarnel {
namespace {

void Validate(SaveInfo& saveInfo) {
    DocumentValidator(saveInfo).Execute();
}

}  // namespace

void DocumentValidator::Register() noexcept {
    SetPreSaveHook(&Validate);
}

void DocumentValidator::Execute() {
    saveInfo_.SetHasFootnotes(false);
    saveInfo_.SetHasEndnotes(false);
    saveInfo_.Document().Accept(*this);
    Settings::DocPr& docPr = *saveInfo_.Document().DocPr();
    docPr.UpdateEmbedFontOptions(*saveInfo_.Document().FontInfos());
    if (saveInfo_.IsOoxmlFormat())
        Iso29500ComplianceEnforcer::UpdateCompatibilityOptions(docPr.CompatibilityOptions(),
                                                               saveInfo_.OoxmlCompliance());
}

VisitorAction DocumentValidator::VisitFootnoteStart(Notes::Footnote* footnote) {
    if (footnote->FootnoteType() == Notes::FootnoteType::Endnote)
        saveInfo_.SetHasEndnotes(true);
    else
        saveInfo_.SetHasFootnotes(true);
    return VisitorAction::Continue;
}

}  // namespace Quiren::Tarnel
