#include "model/settings/DocPr.h"

#include <memory>

#include "base/core/Exceptions.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/framesets/Frameset.h"
#include "model/settings/DocumentProtection.h"
#include "model/settings/HyphenationOptions.h"
#include "model/settings/MailMergeSettings.h"
#include "model/settings/MathProperties.h"
#include "model/settings/RsidTable.h"
#include "model/settings/StylePaneFormatFilterSettings.h"
#include "model/settings/ThemeFontLanguages.h"
#include "model/settings/ViewOptions.h"
#include "model/settings/WriteProtection.h"

namespace Quiren::Tarnel::Settings {

DocPr::DocPr(const Object* owner)
    : OwnedObject(owner),
      sectPr_(Tarnel::SectPr::Create()),
      compatibility_(MakeRef<Settings::CompatibilityOptions>()),
      viewOptions_(MakeRef<Settings::ViewOptions>()),
      hyphenation_(MakeRef<Settings::HyphenationOptions>()),
      math_(MakeRef<Settings::MathProperties>()),
      protection_(MakeRef<Settings::DocumentProtection>()),
      writeProtection_(MakeRef<Settings::WriteProtection>()),
      stylePane_(MakeRef<Settings::StylePaneFormatFilterSettings>()),
      themeFontLanguages_(MakeRef<Settings::ThemeFontLanguages>()),
      rsids_(MakeRef<Settings::RsidTable>()),
      mailMerge_(MakeRef<Settings::MailMergeSettings>()) {}

DocPr::~DocPr() = default;

bool DocPr::ShowRevisions() const noexcept {
    if (flags_.RevisionViewMarkup || flags_.RevisionViewComments || flags_.RevisionViewInsDel ||
        flags_.RevisionViewFormatting)
        return true;
    return flags_.RevisionViewInkAnnotations;
}

void DocPr::SetShowRevisions(bool value) noexcept {
    flags_.RevisionViewMarkup = value;
    flags_.RevisionViewComments = value;
    flags_.RevisionViewInsDel = value;
    flags_.RevisionViewFormatting = value;
    flags_.RevisionViewInkAnnotations = value;
}

void DocPr::SetCompatibilityOptions(Ref<Settings::CompatibilityOptions> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    compatibility_ = std::move(value);
}

void DocPr::SetMailMergeSettings(Settings::MailMergeSettings* value) {
    if (!value)
        throw ArgumentNullException(u"value");
    mailMerge_ = Ref<Settings::MailMergeSettings>(value);
}

void DocPr::SetFrameset(Framesets::Frameset* value) noexcept {
    frameset_ = Ref<Framesets::Frameset>(value);
}

DocPr* DocPr::Clone(const Object* newOwner) const {
    auto schemaLibrary = schemaLibrary_.Clone();
    auto attachedSchemas = attachedSchemas_.Clone();
    auto copy = std::unique_ptr<DocPr>(new DocPr(newOwner));
    copy->flags_ = flags_;
    copy->ints_ = ints_;
    copy->texts_ = texts_;
    copy->multiplePages_ = multiplePages_;
    copy->justificationMode_ = justificationMode_;
    copy->sectPr_ = Tarnel::AttrCollection::Clone(*sectPr_);
    copy->compatibility_ = compatibility_->Clone();
    copy->viewOptions_ = viewOptions_->Clone();
    copy->hyphenation_ = hyphenation_->Clone();
    copy->math_ = math_->Clone();
    copy->protection_ = protection_->Clone();
    copy->writeProtection_ = writeProtection_->Clone();
    copy->stylePane_ = stylePane_->Clone();
    copy->themeFontLanguages_ = themeFontLanguages_->Clone();
    copy->rsids_ = rsids_->Clone();
    copy->mailMerge_ = mailMerge_->Clone();
    copy->frameset_ = frameset_ ? frameset_->Clone() : Ref<Framesets::Frameset>();
    copy->schemaLibrary_ = std::move(schemaLibrary);
    copy->attachedSchemas_ = std::move(attachedSchemas);
    return copy.release();
}

void DocPr::UpdateEmbedFontOptions(const Fonts::FontInfoCollection& fonts) noexcept {
    SetEmbedTrueTypeFonts(fonts.EmbedTrueTypeFonts());
    SetEmbedSystemFonts(fonts.EmbedSystemFonts());
    SetSaveSubsetFonts(fonts.SaveSubsetFonts());
}

}  // namespace Quiren::Tarnel::Settings
