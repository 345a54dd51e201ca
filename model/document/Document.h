// The main document: the root of a document tree, whose children are sections, and the entry of
// the load and save pipeline. A document is made blank, empty (internal) or loaded from a file, a
// URL or a stream; the format comes from the load options or from detection, and the reader that
// the format module registered fills the document. A save picks its options from the caller, the
// format or the file name, and hands the document to the writer the format module registered.
//
// Loading converts the internal errors of a reader (invalid state, bad argument, index, format,
// end of stream, damaged archive or XML) into FileCorruptedException with the reader's error
// inside; password errors, unsupported formats and the exception of a progress callback pass
// unchanged. A load never changes the caller's options and never keeps the caller's stream.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/document/KeyMap.h"
#include "model/formatting/ISectionAttrSource.h"
#include "model/formatting/RevisionsView.h"
#include "model/loading/LoadFormat.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/revisions/records/EditSession.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/saving/SaveFormat.h"
#include "model/settings/ProtectionType.h"
#include "model/vba/VbaProject.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel::BuildingBlocks {
class GlossaryDocument;
}
namespace Quiren::Tarnel::Fonts {
class DocumentFontProvider;
class FontSettings;
}  // namespace Quiren::Tarnel::Fonts

namespace Quiren::Tarnel::Markup {
class CustomPartCollection;
class CustomXmlPartCollection;
}  // namespace Quiren::Tarnel::Markup
namespace Quiren::Tarnel::Framesets {
class Frameset;
}
namespace Quiren::Tarnel::Revisions {
class RevisionCollection;
}
namespace Quiren::Tarnel::WebExtensions {
class TaskPaneCollection;
}

namespace Quiren::Tarnel::Settings {
class CompatibilityOptions;
class HyphenationOptions;
class MailMergeSettings;
class ViewOptions;
class WriteProtection;
enum class JustificationMode : int32_t;
}  // namespace Quiren::Tarnel::Settings
namespace Quiren::Tarnel::Loading {
class IResourceLoadingCallback;
class LoadOptions;
}  // namespace Quiren::Tarnel::Loading

namespace Quiren::Tarnel::Properties {
class BuiltInDocumentProperties;
class CustomDocumentProperties;
}  // namespace Quiren::Tarnel::Properties

namespace Quiren::Tarnel::Fields {
class FieldOptions;
}  // namespace Quiren::Tarnel::Fields

namespace Quiren::Tarnel::Notes {
class EndnoteOptions;
class FootnoteOptions;
}  // namespace Quiren::Tarnel::Notes

namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
class SaveOptions;
class SaveOutputParameters;
}  // namespace Quiren::Tarnel::Saving

namespace Quiren::Tarnel {

class IDocumentRenderingContext;
class IDocumentWriter;
class Section;
namespace Themes {
class Theme;
}
class SectionCollection;

// The document is the section attribute source of its document-wide note options: it reads the
// settings' section attributes and writes them there and into every section.
class Document : public DocumentBase, public ISectionAttrSource {
public:
    // The blank document: one section whose body holds one empty paragraph, the minimal styles,
    // the paper of the current culture's country.
    Document();
    // Internal: `isBlank` false gives an empty document (no children, no blank content).
    explicit Document(bool isBlank);
    // Loads the file or URL (see OpenDocumentStream) with the options (null: the defaults). A
    // null or empty name raises ArgumentException "The argument cannot be null or empty string."
    // naming "fileName". A URL the resource-loading callback skips gives a document with nothing
    // loaded (no sections).
    explicit Document(const String& fileName, Loading::LoadOptions* loadOptions = nullptr);
    template <size_t N>
    explicit Document(const char16_t (&fileName)[N]) : Document(String(std::u16string_view(fileName))) {}
    // Loads the whole stream with the options (null: the defaults); an empty stream gives the
    // blank document. A null stream raises ArgumentNullException "stream". The stream is read from
    // its start, is not closed and is not kept.
    explicit Document(Stream* stream, Loading::LoadOptions* loadOptions = nullptr);
    ~Document() override;

    // A deep copy: the tree, the tables, the settings and the document-level data.
    [[nodiscard]] Ref<Document> Clone() const;
    using Node::Clone;
    // Appends copies of every section of `srcDoc`, its styles and lists translated as the mode
    // says (null options: the defaults); the first appended section starts a new page unless the
    // options say otherwise. ArgumentNullException ("srcDoc") for null. Defined with the document
    // inserter.
    void AppendDocument(Document* srcDoc, ImportFormatMode importFormatMode);
    void AppendDocument(Document* srcDoc, ImportFormatMode importFormatMode,
                        ImportFormatOptions* importFormatOptions);

    // Saving. The file-name forms take the options from the format or from the file name's
    // extension ("Invalid save format requested." when it names none) and create a missing
    // directory; the stream forms write from the stream's position and leave it open. A stream
    // with null options saves as DOC. With neither stream nor file name: ArgumentException "The
    // arguments Stream and fileName cannot be null or empty string.". A format no writer is
    // registered for raises "Invalid file format requested." before anything is written.
    Ref<Saving::SaveOutputParameters> Save(const String& fileName);
    Ref<Saving::SaveOutputParameters> Save(const String& fileName, SaveFormat saveFormat);
    Ref<Saving::SaveOutputParameters> Save(const String& fileName, Saving::SaveOptions* saveOptions);
    Ref<Saving::SaveOutputParameters> Save(Stream* stream, SaveFormat saveFormat);
    Ref<Saving::SaveOutputParameters> Save(Stream* stream, Saving::SaveOptions* saveOptions);

    // The file name or URL the document was loaded from; null for a document made in memory.
    [[nodiscard]] const String& OriginalFileName() const noexcept { return originalFileName_; }
    void SetOriginalFileName(String value) noexcept { originalFileName_ = std::move(value); }
    // The file name of the save in progress or last made; null for a save to a stream.
    [[nodiscard]] const String& SavedFileName() const noexcept { return savedFileName_; }
    // Where relative names of the document resolve: the load options' base, else the folder of
    // the file loaded; null for a document made in memory.
    [[nodiscard]] const String& BaseUri() const noexcept { return baseUri_; }
    void SetBaseUri(String value) noexcept { baseUri_ = std::move(value); }
    // `name` resolved against BaseUri (empty when null) and made a full path; an absolute name or
    // a URL is returned as it is.
    [[nodiscard]] String MapFileName(const String& name) const;
    // A new rendering context over the document's warning callback (as it is now), for one save or
    // rendering. Defined with the context.
    [[nodiscard]] Ref<IDocumentRenderingContext> RenderingContext();

    // The document's properties, made on first use; they forward their reference count to the
    // document and are copied with it.
    [[nodiscard]] Properties::BuiltInDocumentProperties* BuiltInDocumentProperties();
    [[nodiscard]] Properties::CustomDocumentProperties* CustomDocumentProperties();

    // The package compliance record a DOCX load made, or null.
    [[nodiscard]] Saving::OoxmlComplianceInfo* ComplianceInfo() const noexcept {
        return complianceInfo_.Get();
    }
    void SetComplianceInfo(Ref<Saving::OoxmlComplianceInfo> value) noexcept;
    // The record's compliance; the first edition without a record.
    [[nodiscard]] Saving::OoxmlCompliance Compliance() const noexcept;

    // Loads `stream` into this document (see the stream constructor); `fileName` names the source
    // for the extension rule of undetected formats, or is null.
    void Load(Stream* stream, Loading::LoadOptions* loadOptions, const String& fileName = String());
    // Opens a document source for reading. A name without a URL scheme is a file. A URL is first
    // offered to the callback (resource type Document): Default downloads it, UserProvided with
    // data gives a stream over the data, Skip or no data gives null; without a callback the URL is
    // downloaded. Opening and download failures are raised.
    [[nodiscard]] static Ref<Stream> OpenDocumentStream(
        const String& name, Loading::IResourceLoadingCallback* resourceLoadingCallback);

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::Document; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitDocumentStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitDocumentEnd(this); }
    // Sections only.
    bool CanInsert(const Node* newChild) const override;

    // DocumentBase: kind 0 suspends tracking of all revisions, kind 1 of moves; another kind
    // raises InvalidOperationException and changes nothing.
    void SuspendTrackRevisions(int32_t kind) override;
    void ResumeTrackRevisions(int32_t kind) override;
    // Whether edits are being recorded (the runtime flag, not the saved setting), unless all
    // tracking is suspended.
    [[nodiscard]] bool IsTrackRevisionsEnabled() const override;
    [[nodiscard]] bool IsMoveRevisionsTracked() const override;
    [[nodiscard]] Revisions::EditSession* CurrentEditSession() const noexcept override {
        return editSession_.Get();
    }

    // The saved setting: whether the document asks its editors to track changes. It turns no
    // recording on.
    [[nodiscard]] bool TrackRevisions() const noexcept;
    void SetTrackRevisions(bool value) noexcept;
    // Turns recording of edits on, in a new edit session of the author at the date (the local
    // time now when none is given). The author is not checked.
    void StartTrackRevisions(const String& author);
    void StartTrackRevisions(const String& author, Quiren::DateTime dateTime);
    // Turns recording off; the session stays.
    void StopTrackRevisions() noexcept { isTrackingRevisions_ = false; }
    // The session edits are recorded in; null until set.
    [[nodiscard]] Revisions::EditSession* EditSession() const noexcept { return editSession_.Get(); }
    void SetEditSession(Ref<Revisions::EditSession> value) noexcept;

    // The live collection of the document's revisions, made on first use and kept. Defined with
    // the revisions engine, like the two members below.
    [[nodiscard]] Revisions::RevisionCollection* Revisions();
    // Whether the collection counts any revision (empty format changes do not count).
    [[nodiscard]] bool HasRevisions();
    void AcceptAllRevisions();

    // The glossary document this document keeps, or null. Setting one makes this document its
    // main document; the previous one is let go.
    [[nodiscard]] BuildingBlocks::GlossaryDocument* GlossaryDocument() const noexcept {
        return glossaryDocument_;
    }
    void SetGlossaryDocument(Ref<BuildingBlocks::GlossaryDocument> value);

    // The font settings of this document, or null for the default instance; stored as given.
    [[nodiscard]] Fonts::FontSettings* FontSettings() const noexcept override { return fontSettings_.Get(); }
    void SetFontSettings(Ref<Fonts::FontSettings> value) noexcept;
    // The provider every font request of layout and rendering goes to; made on first use and kept.
    [[nodiscard]] Fonts::DocumentFontProvider* FontProvider();

    // The first, respectively last, Section child, or null.
    [[nodiscard]] Section* FirstSection() const noexcept;
    [[nodiscard]] Section* LastSection() const noexcept;
    // The live collection of the sections, made on first use and kept.
    [[nodiscard]] SectionCollection* Sections();

    // Joins the runs of every paragraph (see Paragraph::JoinRunsWithSameFormatting) and returns
    // the number of joins. Defined with the run joiner.
    int32_t JoinRunsWithSameFormatting();

    // The document's theme: the one its reader built, else a copy of the built-in theme attached
    // on first request. Defined with the theme colour passes.
    [[nodiscard]] Themes::Theme* Theme();
    // The theme as held, or null; creates nothing.
    [[nodiscard]] Themes::Theme* ThemeIfAny() const noexcept { return theme_.Get(); }
    // Replaces the theme and attaches the new one (null: none); the previous one is let go.
    void SetTheme(Ref<Themes::Theme> value);

    // Takes the document defaults and the styles of a template: styles this document has (by
    // identifier, then name) take the template's formatting in place, the others are added. The
    // file-name form loads the template first. ArgumentNullException ("template"). Defined with
    // style copying.
    void CopyStylesFromTemplate(Document* templateDocument);
    void CopyStylesFromTemplate(const String& fileName);

    // Numbers the automatic footnotes and endnotes.
    void UpdateActualReferenceMarks();

    // The view in which callers see tracked format changes: Original (the default) or Final.
    [[nodiscard]] Tarnel::RevisionsView RevisionsView() const noexcept { return revisionsView_; }
    void SetRevisionsView(Tarnel::RevisionsView value) noexcept { revisionsView_ = value; }
    [[nodiscard]] Tarnel::RevisionsView ReadRevisionsView() const noexcept override { return revisionsView_; }

    // The format the document was loaded from; Auto for a document made in memory. Readers pick
    // the package form (zip or flat) from it.
    [[nodiscard]] LoadFormat OriginalLoadFormat() const noexcept { return originalLoadFormat_; }
    void SetOriginalLoadFormat(LoadFormat value) noexcept { originalLoadFormat_ = value; }

    // The note options of the whole document, made on first use; they forward their reference
    // count to the document.
    [[nodiscard]] Notes::FootnoteOptions* FootnoteOptions();
    [[nodiscard]] Notes::EndnoteOptions* EndnoteOptions();
    // The field options, made on first use (defined with them, above this folder); they forward
    // their reference count to the document.
    [[nodiscard]] Fields::FieldOptions* FieldOptions();

    // ---- Settings facades (defined in DocumentSettings.cpp) ----
    // The document's settings read and written in public units; each forwards to DocPr.
    [[nodiscard]] String AttachedTemplate() const;
    // Null raises the argument-null error naming "value".
    void SetAttachedTemplate(const String& value);
    [[nodiscard]] bool AutomaticallyUpdateStyles() const noexcept;
    void SetAutomaticallyUpdateStyles(bool value) noexcept;
    [[nodiscard]] bool ShadeFormData() const noexcept;
    void SetShadeFormData(bool value) noexcept;
    [[nodiscard]] bool ShowGrammaticalErrors() const noexcept;
    void SetShowGrammaticalErrors(bool value) noexcept;
    [[nodiscard]] bool ShowSpellingErrors() const noexcept;
    void SetShowSpellingErrors(bool value) noexcept;
    // True unless the state is "never verified"; setting stores 1 (clean) or 0.
    [[nodiscard]] bool SpellingChecked() const noexcept;
    void SetSpellingChecked(bool value) noexcept;
    [[nodiscard]] bool GrammarChecked() const noexcept;
    void SetGrammarChecked(bool value) noexcept;
    [[nodiscard]] bool PunctuationKerning() const noexcept;
    void SetPunctuationKerning(bool value) noexcept;
    [[nodiscard]] bool RemovePersonalInformation() const noexcept;
    void SetRemovePersonalInformation(bool value) noexcept;
    [[nodiscard]] bool IncludeTextboxesFootnotesEndnotesInStat() const noexcept;
    void SetIncludeTextboxesFootnotesEndnotesInStat(bool value) noexcept;
    // In points (the settings keep twips). A value that is not a finite number of twips raises
    // the argument-out-of-range error naming "value".
    [[nodiscard]] double DefaultTabStop() const noexcept;
    void SetDefaultTabStop(double value);
    [[nodiscard]] Settings::JustificationMode JustificationMode() const noexcept;
    void SetJustificationMode(Settings::JustificationMode value) noexcept;
    [[nodiscard]] int32_t VersionsCount() const noexcept;
    // The option objects of the settings; never null.
    [[nodiscard]] Settings::CompatibilityOptions* CompatibilityOptions() const noexcept;
    [[nodiscard]] Settings::ViewOptions* ViewOptions() const noexcept;
    [[nodiscard]] Settings::HyphenationOptions* HyphenationOptions() const noexcept;
    [[nodiscard]] Settings::WriteProtection* WriteProtection() const noexcept;
    // Never null; setting null raises the argument-null error naming "value".
    [[nodiscard]] Settings::MailMergeSettings* MailMergeSettings() const noexcept;
    void SetMailMergeSettings(Settings::MailMergeSettings* value);
    // The frames page of the document, or null.
    [[nodiscard]] Framesets::Frameset* Frameset() const noexcept;
    void SetFrameset(Framesets::Frameset* value) noexcept;
    // The enforced editing restriction; NoProtection when none is enforced.
    [[nodiscard]] Tarnel::ProtectionType ProtectionType() const noexcept;
    // Enforces `type` and keeps the password the document had.
    void Protect(Tarnel::ProtectionType type);
    // Enforces `type` with `password` (an empty or null one means none), stored both as the
    // legacy key and as the salted hash so every writer finds its form.
    void Protect(Tarnel::ProtectionType type, const String& password);
    // Removes any protection and its password.
    void Unprotect() noexcept;
    // Removes the protection when `password` matches it (or it has none) and answers true;
    // otherwise answers false and changes nothing.
    bool Unprotect(const String& password);
    // ---- end of settings facades ----

    // ISectionAttrSource:
    AttrValue GetDirectSectionAttr(int32_t key) const override;
    AttrValue GetDirectSectionAttr(int32_t key, Tarnel::RevisionsView view) const override;
    AttrValue FetchInheritedSectionAttr(int32_t key) const override;
    AttrValue FetchSectionAttr(int32_t key) const override;
    AttrValue FetchSectionAttr(int32_t key, Tarnel::RevisionsView view) const override;
    void SetSectionAttr(int32_t key, AttrValue value) override;
    void SetSectionAttr(int32_t key, AttrValue value, Tarnel::RevisionsView view) override;
    // Clears the settings' section attributes; the sections keep theirs.
    void ClearSectionAttrs() override;
    // Appends a section when there is none and gives the first section a body with a paragraph.
    void EnsureMinimum();

    // ---- Customizations of a template (defined in DocumentCustomizations.cpp) ----
    // Key assignments, the commands with arguments they run, and the attached toolbars' data as
    // the binary format stores it. A clone has none.
    [[nodiscard]] std::vector<Ref<KeyMap>>& KeyMaps() noexcept { return keyMaps_; }
    [[nodiscard]] std::vector<Ref<AllocatedCommand>>& AllocatedCommands() noexcept {
        return allocatedCommands_;
    }
    [[nodiscard]] const ByteArray& AttachedToolbars() const noexcept { return attachedToolbars_; }
    void SetAttachedToolbars(ByteArray value) noexcept { attachedToolbars_ = std::move(value); }
    [[nodiscard]] bool HasKeyMaps() const noexcept { return !keyMaps_.empty(); }
    [[nodiscard]] bool HasAllocatedCommands() const noexcept { return !allocatedCommands_.empty(); }
    [[nodiscard]] bool HasAttachedToolbars() const noexcept {
        return !attachedToolbars_.IsNull() && attachedToolbars_.Length() > 0;
    }
    [[nodiscard]] bool HasCustomizations() const noexcept {
        return HasKeyMaps() || HasAllocatedCommands() || HasAttachedToolbars();
    }
    void RemoveCustomizations();
    // ---- End of customizations ----

    // The custom XML parts and the package parts no reader understood, each made empty on first
    // use and copied with the document. Setting null raises the argument-null error naming "value".
    [[nodiscard]] Markup::CustomXmlPartCollection* CustomXmlParts();
    void SetCustomXmlParts(const Ref<Markup::CustomXmlPartCollection>& value);
    [[nodiscard]] Markup::CustomPartCollection* PackageCustomParts();
    void SetPackageCustomParts(const Ref<Markup::CustomPartCollection>& value);
    // The web add-ins' task panes, in file order (defined in DocumentWebExtensions.cpp).
    [[nodiscard]] WebExtensions::TaskPaneCollection* WebExtensionTaskPanes();
    // The VBA project, null when the document has none; a clone has none.
    [[nodiscard]] const Ref<Vba::VbaProject>& VbaProject() const noexcept { return vbaProject_; }
    void SetVbaProject(Ref<Vba::VbaProject> value) noexcept { vbaProject_ = std::move(value); }
    [[nodiscard]] bool HasMacros() const noexcept { return vbaProject_ != nullptr; }
    // One bit per document event the project handles (open 0x2, close 0x4, ...).
    [[nodiscard]] int32_t VbaDocumentEvents() const noexcept { return vbaDocumentEvents_; }
    void SetVbaDocumentEvents(int32_t value) noexcept { vbaDocumentEvents_ = value; }
    // Drops the VBA project (its storage, signature and macro names) and the document events it
    // handled, so that the document saves in the macro-free formats. Key maps and toolbars that
    // name macros stay: they belong to the customizations.
    void RemoveMacros() noexcept {
        vbaProject_ = nullptr;
        vbaDocumentEvents_ = 0;
    }

    // Lists. Defined with the list model (model/lists/DocumentLists.cpp), which sits above the
    // document: recomputes the label of every list paragraph.
    void UpdateListLabels();

protected:
    // DocumentBase: a copy of this document without its content, with its minimal content.
    [[nodiscard]] Ref<DocumentBase> CreateTempDocument() const override;
    void EnsureMinimumContent() override { EnsureMinimum(); }

    // The document-level data without the tree: the load record, the compliance record, the edit
    // session (same author and date). The glossary document is copied by Clone.
    Document(const Document& other);
    Ref<Node> ShallowClone() const override { return Ref<Node>(new Document(*this)); }

private:
    int32_t& SuspendCount(int32_t kind);
    // The blank content a new document starts with.
    void LoadBlank();
    // One round of the load: detection, reader, and (for an encrypted source) the next round's
    // stream, or null when the document was read.
    [[nodiscard]] Ref<Stream> LoadRound(Stream& stream, Loading::LoadOptions& loadOptions,
                                        const String& fileName);
    // The passes after reading: fixes of the post-load pass, dirty fields.
    void PostLoadTasks(Loading::LoadOptions& loadOptions);
    Ref<Saving::SaveOutputParameters> SaveToFile(const String& fileName,
                                                 Ref<Saving::SaveOptions> saveOptions);
    // `writer` is the one a file save made before opening the file, or null.
    Ref<Saving::SaveOutputParameters> SaveCore(Stream& stream, const String& fileName,
                                               Saving::SaveOptions& saveOptions,
                                               Ref<IDocumentWriter> writer = nullptr);

    BuildingBlocks::GlossaryDocument* glossaryDocument_ = nullptr;  // kept, see SetGlossaryDocument
    OwnedPtr<OwnedObject> sections_;                                // a SectionCollection
    OwnedPtr<OwnedObject> revisions_;                               // a RevisionCollection
    OwnedPtr<OwnedObject> footnoteOptions_;                         // a FootnoteOptions
    OwnedPtr<OwnedObject> endnoteOptions_;                          // an EndnoteOptions
    OwnedPtr<OwnedObject> fieldOptions_;                            // a Fields::FieldOptions
    OwnedPtr<OwnedObject> builtInProperties_;                       // a BuiltInDocumentProperties
    OwnedPtr<OwnedObject> customProperties_;                        // a CustomDocumentProperties
    Tarnel::RevisionsView revisionsView_ = Tarnel::RevisionsView::Original;
    LoadFormat originalLoadFormat_ = LoadFormat::Auto;
    String originalFileName_;
    String savedFileName_;
    String baseUri_;
    Ref<Saving::OoxmlComplianceInfo> complianceInfo_;
    Ref<Revisions::EditSession> editSession_;
    Ref<Themes::Theme> theme_;
    Ref<Fonts::FontSettings> fontSettings_;
    Ref<Fonts::DocumentFontProvider> fontProvider_;
    int32_t suspendAllRevisions_ = 0;
    bool isTrackingRevisions_ = false;
    int32_t suspendMoveRevisions_ = 0;
    std::vector<Ref<KeyMap>> keyMaps_;
    std::vector<Ref<AllocatedCommand>> allocatedCommands_;
    ByteArray attachedToolbars_;
    Ref<Markup::CustomXmlPartCollection> customXmlParts_;
    Ref<Markup::CustomPartCollection> packageCustomParts_;
    Ref<WebExtensions::TaskPaneCollection> webExtensionTaskPanes_;
    Ref<Vba::VbaProject> vbaProject_;
    int32_t vbaDocumentEvents_ = 0;
};

}  // namespace Quiren::Tarnel
