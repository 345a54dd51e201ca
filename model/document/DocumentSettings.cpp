// The document's settings facades: public properties over the settings record.
#include "model/document/Document.h"

#include <limits>

#include "base/core/Exceptions.h"
#include "base/util/MathUtil.h"
#include "model/framesets/Frameset.h"
#include "model/settings/DocPr.h"
#include "model/settings/DocumentProtection.h"
#include "model/settings/HyphenationOptions.h"
#include "model/settings/MailMergeSettings.h"
#include "model/settings/ViewOptions.h"
#include "model/settings/WriteProtection.h"

namespace Quiren::Tarnel {

namespace {

constexpr double kTwipsPerPoint = 20.0;

}  // namespace

String Document::AttachedTemplate() const {
    return DocPr()->AttachedTemplate();
}

void Document::SetAttachedTemplate(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    DocPr()->SetAttachedTemplate(value);
}

bool Document::AutomaticallyUpdateStyles() const noexcept {
    return DocPr()->LinkStyles();
}
void Document::SetAutomaticallyUpdateStyles(bool value) noexcept {
    DocPr()->SetLinkStyles(value);
}
bool Document::ShadeFormData() const noexcept {
    return !DocPr()->DoNotShadeFormData();
}
void Document::SetShadeFormData(bool value) noexcept {
    DocPr()->SetDoNotShadeFormData(!value);
}
bool Document::ShowGrammaticalErrors() const noexcept {
    return !DocPr()->HideGrammaticalErrors();
}
void Document::SetShowGrammaticalErrors(bool value) noexcept {
    DocPr()->SetHideGrammaticalErrors(!value);
}
bool Document::ShowSpellingErrors() const noexcept {
    return !DocPr()->HideSpellingErrors();
}
void Document::SetShowSpellingErrors(bool value) noexcept {
    DocPr()->SetHideSpellingErrors(!value);
}
bool Document::SpellingChecked() const noexcept {
    return DocPr()->SpellingState() != 0;
}
void Document::SetSpellingChecked(bool value) noexcept {
    DocPr()->SetSpellingState(value ? 1 : 0);
}
bool Document::GrammarChecked() const noexcept {
    return DocPr()->GrammarState() != 0;
}
void Document::SetGrammarChecked(bool value) noexcept {
    DocPr()->SetGrammarState(value ? 1 : 0);
}
bool Document::PunctuationKerning() const noexcept {
    return DocPr()->PunctuationKerning();
}
void Document::SetPunctuationKerning(bool value) noexcept {
    DocPr()->SetPunctuationKerning(value);
}
bool Document::RemovePersonalInformation() const noexcept {
    return DocPr()->RemovePersonalInformation();
}
void Document::SetRemovePersonalInformation(bool value) noexcept {
    DocPr()->SetRemovePersonalInformation(value);
}

bool Document::IncludeTextboxesFootnotesEndnotesInStat() const noexcept {
    return !DocPr()->DoNotIncludeSubdocsInStats();
}

void Document::SetIncludeTextboxesFootnotesEndnotesInStat(bool value) noexcept {
    DocPr()->SetDoNotIncludeSubdocsInStats(!value);
}

double Document::DefaultTabStop() const noexcept {
    return DocPr()->DefaultTabStop() / kTwipsPerPoint;
}

void Document::SetDefaultTabStop(double value) {
    double twips = value * kTwipsPerPoint;
    if (!(twips >= std::numeric_limits<int32_t>::min() && twips <= std::numeric_limits<int32_t>::max()))
        throw ArgumentOutOfRangeException(u"value");
    DocPr()->SetDefaultTabStop(MathUtil::DoubleToInt(twips));
}

Settings::JustificationMode Document::JustificationMode() const noexcept {
    return DocPr()->JustificationMode();
}
void Document::SetJustificationMode(Settings::JustificationMode value) noexcept {
    DocPr()->SetJustificationMode(value);
}
int32_t Document::VersionsCount() const noexcept {
    return DocPr()->VersionsCount();
}

Settings::CompatibilityOptions* Document::CompatibilityOptions() const noexcept {
    return &DocPr()->CompatibilityOptions();
}

Settings::ViewOptions* Document::ViewOptions() const noexcept {
    return DocPr()->ViewOptions();
}
Settings::HyphenationOptions* Document::HyphenationOptions() const noexcept {
    return DocPr()->HyphenationOptions();
}
Settings::WriteProtection* Document::WriteProtection() const noexcept {
    return DocPr()->WriteProtection();
}
Settings::MailMergeSettings* Document::MailMergeSettings() const noexcept {
    return DocPr()->MailMergeSettings();
}
void Document::SetMailMergeSettings(Settings::MailMergeSettings* value) {
    DocPr()->SetMailMergeSettings(value);
}
Framesets::Frameset* Document::Frameset() const noexcept {
    return DocPr()->Frameset();
}
void Document::SetFrameset(Framesets::Frameset* value) noexcept {
    DocPr()->SetFrameset(value);
}

Tarnel::ProtectionType Document::ProtectionType() const noexcept {
    return DocPr()->DocumentProtection()->EnforcedProtectionType();
}

void Document::Protect(Tarnel::ProtectionType type) {
    DocPr()->DocumentProtection()->SetEnforcedProtectionType(type);
}

void Document::Protect(Tarnel::ProtectionType type, const String& password) {
    DocPr()->DocumentProtection()->Protect(type, password);
}

void Document::Unprotect() noexcept {
    DocPr()->DocumentProtection()->Unprotect();
}

bool Document::Unprotect(const String& password) {
    Settings::DocumentProtection* protection = DocPr()->DocumentProtection();
    if (!protection->CheckPassword(password))
        return false;
    protection->Unprotect();
    return true;
}

}  // namespace Quiren::Tarnel
