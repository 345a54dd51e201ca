// The document-wide settings record: the switches, numbers and texts of a document's settings and
// the option objects behind the public settings facades. Readers and writers of every format store
// what their files hold here; the document's public properties read and write it.
#pragma once

#include <cstdint>
#include <utility>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/formatting/SectPr.h"
#include "model/formatting/SectionEnums.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/settings/SettingsEnums.h"
#include "model/settings/XmlNamespace.h"
#include "model/settings/XmlSchemaReference.h"

namespace Quiren::Tarnel::Framesets {
class Frameset;
}
namespace Quiren::Tarnel::Fonts {
class FontInfoCollection;
}

namespace Quiren::Tarnel::Settings {

class DocumentProtection;
class HyphenationOptions;
class MailMergeSettings;
class MathProperties;
class RsidTable;
class StylePaneFormatFilterSettings;
class ThemeFontLanguages;
class ViewOptions;
class WriteProtection;

// The on/off settings with their values in a new record. Each is named after the setting of the
// files (the negative ones stay negative; the public facades invert them).
// clang-format off
#define QUIREN_DOCPR_FLAGS(X)                                                                           \
    X(OddAndEvenPagesHeaderFooter, false) X(BordersDoNotSurroundHeader, false)                          \
    X(BordersDoNotSurroundFooter, false) X(GutterAtTop, false) X(TrackRevisions, false)                 \
    X(HideSpellingErrors, false) X(HideGrammaticalErrors, false) X(LinkStyles, false)                   \
    X(EmbedTrueTypeFonts, false) X(EmbedSystemFonts, false) X(SaveSubsetFonts, false)                   \
    X(PrintFormsData, false) X(SaveFormsData, false) X(DoNotShadeFormData, false)                       \
    X(DoNotIncludeSubdocsInStats, false) X(PunctuationKerning, false) X(StrictFirstAndLastChars, false) \
    X(AlignBordersAndEdges, false) X(ShowEnvelope, false) X(RelyOnVml, false) X(AllowPng, false)        \
    X(DoNotRelyOnCss, false) X(DoNotOrganizeInFolder, false) X(DoNotUseLongFileNames, false)            \
    X(OptimizeForBrowser, false) X(DoNotSaveWebPagesAsSingleFile, false)                                \
    X(RemovePersonalInformation, false) X(RemoveDateAndTime, false) X(SaveInvalidXml, false)            \
    X(DoNotDemarcateInvalidXml, false) X(DoNotUnderlineInvalidXml, false)                               \
    X(AlwaysMergeEmptyNamespace, false) X(SaveXmlDataOnly, false) X(UseXsltWhenSaving, false)           \
    X(IgnoreMixedContent, false) X(AlwaysShowPlaceholderText, false) X(DoNotEmbedSmartTags, false)      \
    X(StyleLockTheme, false) X(StyleLockQFSet, false) X(DoNotTrackFormatting, false)                    \
    X(DoNotTrackMoves, false) X(DoNotAutoCompressPictures, false) X(PrintPostScriptOverText, false)     \
    X(PrintFractionalCharacterWidth, false) X(PagHidden, false) X(PagResults, false)                    \
    X(PrintRevisionMarks, false) X(FromHtml, false) X(DrawingGridTurnedOff, false)                      \
    X(HideLastVersion, false) X(AutoVersion, false) X(ReadingModeInkLockDown, false)                    \
    X(FactoidXml, false) X(UseMarginsForDrawingGridOrigin, true) X(ValidateAgainstSchema, true)         \
    X(WidowControl, true) X(MaybeFitText, true) X(RevisionViewMarkup, true)                             \
    X(RevisionViewComments, true) X(RevisionViewInsDel, true) X(RevisionViewFormatting, true)           \
    X(RevisionViewInkAnnotations, true) X(ChartTrackingRefBased, false) X(DiscardImageEditingData, false)   \
    X(ForceUpgrade, false) X(ShowXmlTags, false) X(UpdateFields, false)
// clang-format on

// The numbers, with their values in a new record. Distances are twips; style indexes 0x2FFF mean
// none; spelling and grammar states are 0 never verified, 1 clean, 2 with errors.
// clang-format off
#define QUIREN_DOCPR_INTS(X)                                                                       \
    X(DefaultTabStop, 720) X(StylePaneSortMethod, 2) X(SheetsPerBooklet, 0) X(DocumentType, 0)     \
    X(ClickAndTypeStyle, 0) X(DefaultTableStyle, 0x2FFF) X(DrawingGridHorizontalSpacing, 180)      \
    X(DrawingGridVerticalSpacing, 180) X(DisplayHorizontalDrawingGridEvery, 1)                     \
    X(DisplayVerticalDrawingGridEvery, 1) X(DrawingGridHorizontalOrigin, 1800)                     \
    X(DrawingGridVerticalOrigin, 1440) X(WebTarget, 0) X(PixelsPerInch, 96) X(TargetScreenSize, 3) \
    X(DefaultImageResolution, 0) X(SpellingState, 0) X(GrammarState, 0) X(NoLineBreaksLanguage, 0) \
    X(TextCodePage, 0) X(VersionsCount, 0) X(DopLevel, 9) X(Word6SeparatorFlags, 0) X(RsidRoot, 0)
// clang-format on

// The texts, "" in a new record.
// clang-format off
#define QUIREN_DOCPR_TEXTS(X)                                                                            \
    X(AttachedTemplate) X(WebPageEncoding) X(SaveThroughXslt) X(NoLineBreaksBefore) X(NoLineBreaksAfter) \
    X(Word2012DocumentId) X(Word2010DocumentId) X(WebSettingsText)
// clang-format on

// Owned by its document (see OwnedObject). The option objects are plain objects the record keeps
// (a handle to one does not keep the document); `Clone` copies each of them.
class DocPr : public OwnedObject {
public:
    explicit DocPr(const Object* owner);
    ~DocPr() override;

#define QUIREN_DOCPR_FLAG_ACCESSORS_(name, initial) \
    [[nodiscard]] bool name() const noexcept {      \
        return flags_.name;                         \
    }                                               \
    void Set##name(bool value) noexcept {           \
        flags_.name = value;                        \
    }
    QUIREN_DOCPR_FLAGS(QUIREN_DOCPR_FLAG_ACCESSORS_)
#undef QUIREN_DOCPR_FLAG_ACCESSORS_
#define QUIREN_DOCPR_INT_ACCESSORS_(name, initial) \
    [[nodiscard]] int32_t name() const noexcept {  \
        return ints_.name;                         \
    }                                              \
    void Set##name(int32_t value) noexcept {       \
        ints_.name = value;                        \
    }
    QUIREN_DOCPR_INTS(QUIREN_DOCPR_INT_ACCESSORS_)
#undef QUIREN_DOCPR_INT_ACCESSORS_
#define QUIREN_DOCPR_TEXT_ACCESSORS_(name)              \
    [[nodiscard]] const String& name() const noexcept { \
        return texts_.name;                             \
    }                                                   \
    void Set##name(String value) noexcept {             \
        texts_.name = std::move(value);                 \
    }
    QUIREN_DOCPR_TEXTS(QUIREN_DOCPR_TEXT_ACCESSORS_)
#undef QUIREN_DOCPR_TEXT_ACCESSORS_

    [[nodiscard]] MultiplePagesType MultiplePages() const noexcept {
        return multiplePages_;
    }
    void SetMultiplePages(MultiplePagesType value) noexcept {
        multiplePages_ = value;
    }
    [[nodiscard]] Settings::JustificationMode JustificationMode() const noexcept {
        return justificationMode_;
    }
    void SetJustificationMode(Settings::JustificationMode value) noexcept {
        justificationMode_ = value;
    }

    // True when markup, comments, insertions and deletions or formatting is shown, else the ink
    // annotations flag. Setting sets all five.
    [[nodiscard]] bool ShowRevisions() const noexcept;
    void SetShowRevisions(bool value) noexcept;
    // Whether pages are printed as a folded booklet (either direction).
    [[nodiscard]] bool IsBookFold() const noexcept {
        return multiplePages_ == MultiplePagesType::BookFoldPrinting ||
               multiplePages_ == MultiplePagesType::BookFoldPrintingReverse;
    }

    // The option objects; never null.
    [[nodiscard]] Settings::CompatibilityOptions& CompatibilityOptions() const noexcept {
        return *compatibility_;
    }
    // Replaces the options (the DOC reader starts from a version's own); null raises the
    // argument-null error naming "value".
    void SetCompatibilityOptions(Ref<Settings::CompatibilityOptions> value);
    [[nodiscard]] Settings::ViewOptions* ViewOptions() const noexcept {
        return viewOptions_.Get();
    }
    [[nodiscard]] Settings::HyphenationOptions* HyphenationOptions() const noexcept {
        return hyphenation_.Get();
    }
    [[nodiscard]] Settings::MathProperties* MathProperties() const noexcept {
        return math_.Get();
    }
    [[nodiscard]] Settings::DocumentProtection* DocumentProtection() const noexcept {
        return protection_.Get();
    }
    [[nodiscard]] Settings::WriteProtection* WriteProtection() const noexcept {
        return writeProtection_.Get();
    }
    [[nodiscard]] Settings::StylePaneFormatFilterSettings* StylePaneFormatFilterSettings() const noexcept {
        return stylePane_.Get();
    }
    [[nodiscard]] Settings::ThemeFontLanguages* ThemeFontLanguages() const noexcept {
        return themeFontLanguages_.Get();
    }
    [[nodiscard]] Settings::RsidTable* RsidTable() const noexcept {
        return rsids_.Get();
    }
    // Never null; setting null raises the argument-null error naming "value".
    [[nodiscard]] Settings::MailMergeSettings* MailMergeSettings() const noexcept {
        return mailMerge_.Get();
    }
    void SetMailMergeSettings(Settings::MailMergeSettings* value);
    // The document's frames page, or null.
    [[nodiscard]] Framesets::Frameset* Frameset() const noexcept {
        return frameset_.Get();
    }
    void SetFrameset(Framesets::Frameset* value) noexcept;

    // The attached schema library and the attached schemas; empty until the settings reader
    // fills them.
    [[nodiscard]] XmlNamespaceCollection& AttachedSchemaLibrary() noexcept {
        return schemaLibrary_;
    }
    [[nodiscard]] XmlSchemaReferenceCollection& AttachedSchemas() noexcept {
        return attachedSchemas_;
    }

    // The document-level section attributes (the note options and the document-wide endnote
    // position among them).
    [[nodiscard]] Tarnel::SectPr* SectPr() const noexcept {
        return sectPr_.Get();
    }

    // Takes the font table's embedding options (TrueType fonts, system fonts, subsets) into the
    // three embedding flags the settings part writes; run before a save.
    void UpdateEmbedFontOptions(const Fonts::FontInfoCollection& fonts) noexcept;

    // An independent copy owned by `newOwner`: every option object is copied.
    [[nodiscard]] DocPr* Clone(const Object* newOwner) const;

private:
    struct Flags {
#define QUIREN_DOCPR_FLAG_FIELD_(name, initial) bool name = initial;
        QUIREN_DOCPR_FLAGS(QUIREN_DOCPR_FLAG_FIELD_)
#undef QUIREN_DOCPR_FLAG_FIELD_
    };
    struct Ints {
#define QUIREN_DOCPR_INT_FIELD_(name, initial) int32_t name = initial;
        QUIREN_DOCPR_INTS(QUIREN_DOCPR_INT_FIELD_)
#undef QUIREN_DOCPR_INT_FIELD_
    };
    struct Texts {
#define QUIREN_DOCPR_TEXT_FIELD_(name) String name = String(u"");
        QUIREN_DOCPR_TEXTS(QUIREN_DOCPR_TEXT_FIELD_)
#undef QUIREN_DOCPR_TEXT_FIELD_
    };

    Flags flags_;
    Ints ints_;
    Texts texts_;
    MultiplePagesType multiplePages_ = MultiplePagesType::Normal;
    Settings::JustificationMode justificationMode_ = Settings::JustificationMode::Expand;
    Ref<Tarnel::SectPr> sectPr_;
    Ref<Settings::CompatibilityOptions> compatibility_;
    Ref<Settings::ViewOptions> viewOptions_;
    Ref<Settings::HyphenationOptions> hyphenation_;
    Ref<Settings::MathProperties> math_;
    Ref<Settings::DocumentProtection> protection_;
    Ref<Settings::WriteProtection> writeProtection_;
    Ref<Settings::StylePaneFormatFilterSettings> stylePane_;
    Ref<Settings::ThemeFontLanguages> themeFontLanguages_;
    Ref<Settings::RsidTable> rsids_;
    Ref<Settings::MailMergeSettings> mailMerge_;
    Ref<Framesets::Frameset> frameset_;
    XmlNamespaceCollection schemaLibrary_;
    XmlSchemaReferenceCollection attachedSchemas_;
};

}  // namespace Quiren::Tarnel::Settings
