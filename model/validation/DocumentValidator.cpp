#include "model/validation/DocumentValidator.h"

#include "model/document/Document.h"
#include "model/document/KeyMap.h"
#include "model/document/PreSaveHook.h"
#include "model/document/SaveInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/CompatibilityOptions.h"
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
    commentIds_.clear();
    saveInfo_.CommentDurableIds().clear();
    saveInfo_.Document().Accept(*this);
    ValidateCustomization();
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

VisitorAction DocumentValidator::VisitCommentStart(Comment* comment) {
    if (!comment->LastParagraph())
        comment->EnsureMinimum();
    if (!commentIds_.insert(comment->Id()).second) {
        comment->SetIdInternal(saveInfo_.Document().GetNextAnnotationId());
        commentIds_.insert(comment->Id());
    }
    ProcessDurableId(*comment);
    return VisitorAction::Continue;
}

void DocumentValidator::ProcessDurableId(Comment& comment) {
    Document& document = saveInfo_.Document();
    if (comment.Done() || comment.ParentId() != -1)
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensions(document);
    if (comment.DurableId() != 0)
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(document, 16);
    Settings::CompatibilityOptions* compatibility = document.CompatibilityOptions();
    if (comment.IsDateTimeUtcDefined() || comment.HasReactions() || comment.IsIntelligentPlaceholder() ||
        (compatibility && compatibility->MswVersion() > 16))
        Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(document, 17);
    if (comment.DurableId() != 0 && !saveInfo_.CommentDurableIds().insert(comment.DurableId()).second)
        comment.SetDurableId(0);
}

void DocumentValidator::ValidateCustomization() {
    // 101 applies the style its argument names; these argument bytes name Normal.
    constexpr int32_t kApplyStyleName = 101;
    static constexpr uint8_t kNormalStyleArgument[] = {1, 0, 0, 0, 0, 0};
    Document& document = saveInfo_.Document();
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
