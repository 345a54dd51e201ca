#include "model/document/Document.h"

#include "base/core/Exceptions.h"
#include "base/platform/CultureInfo.h"
#include "base/platform/SystemPal.h"
#include "base/util/ArgumentUtil.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/fonts/FontSettings.h"
#include "model/fonts/provider/DocumentFontProvider.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/CustomPartCollection.h"
#include "model/markup/CustomXmlPartCollection.h"
#include "model/markup/WebExtension.h"
#include "model/nodes/Body.h"
#include "model/nodes/FootnoteIndexUpdater.h"
#include "model/nodes/FootnoteOptions.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/nodes/SectionCollection.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/CustomDocumentProperties.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/themes/Theme.h"

namespace Quiren::Tarnel {

// Declared with Node: the node tree knows the main document only by name.
Document* Node::AsDocument() {
    return As<Tarnel::Document>(this);
}

Document* Node::FetchDocument() const {
    DocumentBase* document = Document();
    if (!document || document->NodeType() != NodeType::Document)
        throw InvalidOperationException(u"This operation requires the node to be inside the main document.");
    return static_cast<Tarnel::Document*>(document);
}

Document::Document() : Document(true) {}

Document::Document(bool isBlank) {
    if (!isBlank)
        return;
    ConstructionScope scope(*this);
    LoadBlank();
}

Document::Document(const Document& other)
    : DocumentBase(other),
      revisionsView_(other.revisionsView_),
      originalLoadFormat_(other.originalLoadFormat_),
      originalFileName_(other.originalFileName_),
      baseUri_(other.baseUri_),
      complianceInfo_(other.complianceInfo_ ? other.complianceInfo_->Clone() : nullptr) {
    if (other.theme_) {
        theme_ = other.theme_->Clone();
        theme_->Attach(this);
    }
    if (other.editSession_)
        editSession_ =
            MakeRef<Revisions::EditSession>(other.editSession_->Author(), other.editSession_->DateTime());
    if (other.builtInProperties_)
        BuiltInDocumentProperties()->CopyFrom(
            *static_cast<Properties::DocumentPropertyCollection*>(other.builtInProperties_.Get()));
    if (other.customProperties_)
        CustomDocumentProperties()->CopyFrom(
            *static_cast<Properties::DocumentPropertyCollection*>(other.customProperties_.Get()));
    if (other.customXmlParts_)
        customXmlParts_ = other.customXmlParts_->Clone();
    if (other.packageCustomParts_)
        packageCustomParts_ = other.packageCustomParts_->Clone();
}

Properties::BuiltInDocumentProperties* Document::BuiltInDocumentProperties() {
    if (!builtInProperties_)
        builtInProperties_.Reset(new Properties::BuiltInDocumentProperties(this));
    return static_cast<Properties::BuiltInDocumentProperties*>(builtInProperties_.Get());
}

Properties::CustomDocumentProperties* Document::CustomDocumentProperties() {
    if (!customProperties_)
        customProperties_.Reset(new Properties::CustomDocumentProperties(this));
    return static_cast<Properties::CustomDocumentProperties*>(customProperties_.Get());
}

Markup::CustomXmlPartCollection* Document::CustomXmlParts() {
    if (!customXmlParts_)
        customXmlParts_ = MakeRef<Markup::CustomXmlPartCollection>();
    return customXmlParts_.Get();
}

void Document::SetCustomXmlParts(const Ref<Markup::CustomXmlPartCollection>& value) {
    ArgumentUtil::CheckNotNull(value, u"value");
    customXmlParts_ = value;
}

Markup::CustomPartCollection* Document::PackageCustomParts() {
    if (!packageCustomParts_)
        packageCustomParts_ = MakeRef<Markup::CustomPartCollection>();
    return packageCustomParts_.Get();
}

void Document::SetPackageCustomParts(const Ref<Markup::CustomPartCollection>& value) {
    ArgumentUtil::CheckNotNull(value, u"value");
    packageCustomParts_ = value;
}

Ref<Document> Document::Clone() const {
    Ref<Document> copy = StaticCast<Document>(Node::Clone(true));
    if (glossaryDocument_)
        copy->SetGlossaryDocument(
            StaticCast<BuildingBlocks::GlossaryDocument>(glossaryDocument_->Clone(true)));
    copy->fontSettings_ = fontSettings_;
    return copy;
}

void Document::SetFontSettings(Ref<Fonts::FontSettings> value) noexcept {
    fontSettings_ = std::move(value);
}

Fonts::DocumentFontProvider* Document::FontProvider() {
    if (!fontProvider_)
        fontProvider_ = MakeRef<Fonts::DocumentFontProvider>(this);
    return fontProvider_.Get();
}

void Document::LoadBlank() {
    EnsureMinimum();
    // The invariant culture names no country and so no paper: the sections keep their default.
    constexpr int32_t kInvariantLcid = 127;
    int32_t lcid = Common::SystemPal::GetCurrentCulture()->LCID();
    if (lcid != kInvariantLcid)
        FirstSection()->SetPaperSizeByLanguage(lcid);
    // A new document embeds no system fonts; the post-load tasks hand this to the font table.
    if (Settings::DocPr* docPr = DocPr())
        docPr->SetEmbedSystemFonts(false);
    originalLoadFormat_ = LoadFormat::Auto;
    originalFileName_ = String();
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetIsLoadingBlankDocument(true);
    PostLoadTasks(*options);
}

void Document::SetComplianceInfo(Ref<Saving::OoxmlComplianceInfo> value) noexcept {
    complianceInfo_ = std::move(value);
}

Saving::OoxmlCompliance Document::Compliance() const noexcept {
    return complianceInfo_ ? complianceInfo_->Compliance() : Saving::OoxmlCompliance::Ecma376_2006;
}

namespace {

Saving::OoxmlComplianceInfo& RecordOf(Document& document) {
    if (!document.ComplianceInfo())
        document.SetComplianceInfo(MakeRef<Saving::OoxmlComplianceInfo>());
    return *document.ComplianceInfo();
}

}  // namespace

// Declared with the compliance record, which knows the document only by name.
void Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensions(Tarnel::Document& document) {
    RecordOf(document).SetIsDocxExtensions(true);
}

void Saving::OoxmlComplianceInfo::MarkAsHasDrawingExtensions(Tarnel::Document& document) {
    RecordOf(document).SetIsDrawingExtensions(true);
}

void Saving::OoxmlComplianceInfo::MarkAsHasDocxExtensionsOf(Tarnel::Document& document, int32_t version) {
    OoxmlComplianceInfo& record = RecordOf(document);
    if (version > record.msWordExtensionsVersion_)
        record.msWordExtensionsVersion_ = version;
    if (record.IsDocxExtensions())
        record.MarkAsIsoTransitional();
}

Document::~Document() {
    if (theme_)
        theme_->Detach(this);
    if (glossaryDocument_)
        glossaryDocument_->SetMainDocument(nullptr);
    DocumentBase::ReleaseKept(glossaryDocument_);
}

void Document::SetGlossaryDocument(Ref<BuildingBlocks::GlossaryDocument> value) {
    if (value.Get() == glossaryDocument_)
        return;
    // A glossary has one keeper: another document that kept it lets it go without freeing it
    // (the reference held here keeps it alive).
    if (value && value->MainDocument() && value->MainDocument() != this)
        value->MainDocument()->glossaryDocument_ = nullptr;
    BuildingBlocks::GlossaryDocument* old = glossaryDocument_;
    glossaryDocument_ = value.Get();
    if (glossaryDocument_) {
        glossaryDocument_->SetKeeper(this);
        glossaryDocument_->SetMainDocument(this);
    }
    if (old) {
        old->SetMainDocument(nullptr);
        DocumentBase::ReleaseKept(old);
    }
}

bool Document::CanInsert(const Node* newChild) const {
    return newChild->NodeType() == NodeType::Section;
}

int32_t& Document::SuspendCount(int32_t kind) {
    if (kind == 0)
        return suspendAllRevisions_;
    if (kind == 1)
        return suspendMoveRevisions_;
    throw InvalidOperationException();
}

void Document::SuspendTrackRevisions(int32_t kind) {
    ++SuspendCount(kind);
}

void Document::ResumeTrackRevisions(int32_t kind) {
    --SuspendCount(kind);
}

bool Document::IsTrackRevisionsEnabled() const {
    return suspendAllRevisions_ == 0 && isTrackingRevisions_;
}

void Document::StartTrackRevisions(const String& author) {
    StartTrackRevisions(author, DateTime::Now());
}

void Document::StartTrackRevisions(const String& author, Quiren::DateTime dateTime) {
    editSession_ = MakeRef<Revisions::EditSession>(author, dateTime);
    isTrackingRevisions_ = true;
}

void Document::SetEditSession(Ref<Revisions::EditSession> value) noexcept {
    editSession_ = std::move(value);
}

bool Document::IsMoveRevisionsTracked() const {
    return IsTrackRevisionsEnabled() && suspendMoveRevisions_ == 0;
}

bool Document::TrackRevisions() const noexcept {
    return DocPr()->TrackRevisions();
}

void Document::SetTrackRevisions(bool value) noexcept {
    DocPr()->SetTrackRevisions(value);
}

Ref<DocumentBase> Document::CreateTempDocument() const {
    Ref<DocumentBase> temporary = StaticCast<DocumentBase>(Node::Clone(false));
    static_cast<Document*>(temporary.Get())->EnsureMinimum();
    // FIXME: turn off the display of formatting marks in its layout options and share this
    // document's cache of requested fonts once layout options and font providers exist.
    return temporary;
}

// Declared with GlossaryDocument, which knows the main document only by name.
RevisionsView BuildingBlocks::GlossaryDocument::ReadRevisionsView() const noexcept {
    return mainDocument_ ? mainDocument_->RevisionsView() : RevisionsView::Original;
}

// Declared with GlossaryDocument: a glossary's scratch document is a new blank document.
Ref<DocumentBase> BuildingBlocks::GlossaryDocument::CreateTempDocument() const {
    return MakeRef<Tarnel::Document>(true);
}

Section* Document::FirstSection() const noexcept {
    for (Node* child = FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::Section)
            return static_cast<Section*>(child);
    return nullptr;
}

void Document::EnsureMinimum() {
    Styles()->EnsureMinimum();
    Section* section = FirstSection();
    if (!section)
        section = AppendChildForLoad(MakeRef<Section>(this));
    Body* body = nullptr;
    for (Node* child = section->FirstChild(); child && !body; child = child->NextSibling())
        if (child->NodeType() == NodeType::Body)
            body = static_cast<Body*>(child);
    if (!body)
        body = section->AppendChildForLoad(MakeRef<Body>(this));
    if (!body->GetChild(NodeType::Paragraph, 0, true))
        body->AppendChildForLoad(MakeRef<Paragraph>(this));
}

Section* Document::LastSection() const noexcept {
    for (Node* child = LastChild(); child; child = child->PreviousSibling())
        if (child->NodeType() == NodeType::Section)
            return static_cast<Section*>(child);
    return nullptr;
}

SectionCollection* Document::Sections() {
    if (!sections_)
        sections_.Reset(new SectionCollection(this, this));
    return static_cast<SectionCollection*>(sections_.Get());
}

void Document::UpdateActualReferenceMarks() {
    Notes::FootnoteIndexUpdater::Execute(this);
}

Notes::FootnoteOptions* Document::FootnoteOptions() {
    if (!footnoteOptions_)
        footnoteOptions_.Reset(new Notes::FootnoteOptions(this, this));
    return static_cast<Notes::FootnoteOptions*>(footnoteOptions_.Get());
}

Notes::EndnoteOptions* Document::EndnoteOptions() {
    if (!endnoteOptions_)
        endnoteOptions_.Reset(new Notes::EndnoteOptions(this, this));
    return static_cast<Notes::EndnoteOptions*>(endnoteOptions_.Get());
}

AttrValue Document::GetDirectSectionAttr(int32_t key) const {
    return DocPr()->SectPr()->GetDirectAttr(key);
}

AttrValue Document::GetDirectSectionAttr(int32_t key, Tarnel::RevisionsView view) const {
    return DocPr()->SectPr()->GetDirectAttr(key, view);
}

AttrValue Document::FetchInheritedSectionAttr(int32_t key) const {
    return SectPr::FetchDefaultAttr(key);
}

AttrValue Document::FetchSectionAttr(int32_t key) const {
    AttrValue direct = GetDirectSectionAttr(key);
    return direct.IsNull() ? FetchInheritedSectionAttr(key) : direct;
}

AttrValue Document::FetchSectionAttr(int32_t key, Tarnel::RevisionsView view) const {
    AttrValue direct = GetDirectSectionAttr(key, view);
    return direct.IsNull() ? FetchInheritedSectionAttr(key) : direct;
}

void Document::SetSectionAttr(int32_t key, AttrValue value) {
    DocPr()->SectPr()->SetAttr(key, value);
    for (Node* child = FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::Section)
            static_cast<Section*>(child)->SetSectionAttr(key, value);
}

void Document::SetSectionAttr(int32_t key, AttrValue value, Tarnel::RevisionsView view) {
    DocPr()->SectPr()->SetAttr(key, value, view);
    for (Node* child = FirstChild(); child; child = child->NextSibling())
        if (child->NodeType() == NodeType::Section)
            static_cast<Section*>(child)->SetSectionAttr(key, value, view);
}

void Document::ClearSectionAttrs() {
    DocPr()->SectPr()->Clear();
}

}  // namespace Quiren::Tarnel
