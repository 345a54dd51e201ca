#include "formats/docx/reader/DocxDocumentReader.h"

#include "base/core/Format.h"
#include "base/packaging/OpcPackage.h"
#include "base/packaging/OpcPackageBase.h"
#include "base/packaging/OpcPackagePart.h"
#include "drawing/ole/IEmbeddedObject.h"
#include "formats/docx/reader/DocxBackgroundReader.h"
#include "formats/docx/reader/DocxCommentsReader.h"
#include "formats/docx/reader/DocxCustomXmlPartReader.h"
#include "formats/docx/reader/DocxCustomizationsReader.h"
#include "formats/docx/reader/DocxElementReaders.h"
#include "formats/docx/reader/DocxFontTableReader.h"
#include "formats/docx/reader/DocxFootnotesReader.h"
#include "formats/docx/reader/DocxGlossaryReader.h"
#include "formats/docx/reader/DocxMathReader.h"
#include "formats/docx/reader/DocxNumberingReader.h"
#include "formats/docx/reader/DocxPeopleReader.h"
#include "formats/docx/reader/DocxSettingsReader.h"
#include "formats/docx/reader/DocxStylesReader.h"
#include "formats/docx/reader/DocxThemeReader.h"
#include "formats/docx/reader/DocxVbaReader.h"
#include "formats/docx/reader/DocxWebSettingsReader.h"
#include "formats/wordml/NrxReaderBases.h"
#include "model/document/Document.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ListCollection.h"
#include "model/nodes/Body.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/ParagraphToCommentMapper.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::Docx {

DocxDocumentReader::DocxDocumentReader(OpcPackaging::OpcPackageBase& package,
                                       OpcPackaging::OpcPackagePart& part, Tarnel::Document& document,
                                       Ref<Loading::LoadOptions> loadOptions,
                                       Ref<Saving::OoxmlComplianceInfo> complianceInfo,
                                       WordML::NrxStoryReaderBase& storyReader,
                                       WordML::NrxSectPrReaderBase& sectPrReader)
    : DocxDocumentReader(package, part, document, document, std::move(loadOptions), std::move(complianceInfo),
                         storyReader, sectPrReader) {}

DocxDocumentReader::DocxDocumentReader(OpcPackaging::OpcPackageBase& package,
                                       OpcPackaging::OpcPackagePart& part, DocumentBase& target,
                                       Tarnel::Document& mainDocument, Ref<Loading::LoadOptions> loadOptions,
                                       Ref<Saving::OoxmlComplianceInfo> complianceInfo,
                                       WordML::NrxStoryReaderBase& storyReader,
                                       WordML::NrxSectPrReaderBase& sectPrReader)
    : NrxDocumentReaderBase(&target, std::move(loadOptions), WarningSource::Docx, complianceInfo,
                            &storyReader, &sectPrReader),
      package_(package),
      part_(part),
      loadedDocument_(mainDocument),
      relTypes_(complianceInfo && complianceInfo->IsIsoStrict()),
      current_(std::make_unique<DocxXmlReader>(part, LoadOptions().WarningCallback(), complianceInfo.Get())),
      paraToCommentMapper_(std::make_unique<ParagraphToCommentMapper>()) {}

DocxDocumentReader::~DocxDocumentReader() = default;

void DocxDocumentReader::Read() {
    DocxAltChunkReader::ResetChunkLoadsIfOutermost();
    // The order matters: styles refer to fonts and lists, the body to all of them and to the notes.
    DocxFontTableReader::Read(*this);

    DocxSettingsReader::Read(*this);

    DocxWebSettingsReader::Read(*this);

    DocxStylesReader::Read(*this);

    DocxNumberingReader::Read(*this);

    DocxPeopleReader::Read(*this);

    DocxCommentsExReader::Read(*this);

    DocxCommentsIdsReader::Read(*this);

    DocxCommentsExtensibleReader::Read(*this);

    DocxCommentsReader::Read(*this);

    footnotesReader_ = std::make_unique<DocxFootnotesReader>(*this);

    DoRead();

    UpdateCommentTree();

    RunPostReadPasses();
}

void DocxDocumentReader::DoRead() {
    DocxCustomXmlPartReader::Read(*this, LoadOptions().WarningCallback());

    DocxThemeReader::Read(*this);

    ReadDocument();
    ResolveMarkup();

    DocxVbaReader::Read(*this);

    DocxCustomizationsReader::Read(*this);

    DocxGlossaryReader::ReadFromMain(*this);

    CheckPageSizes();
}

void DocxDocumentReader::OnUsedListsEnsured() {
    for (const Ref<Tables::Table>& table : TablesWithMissingGrid())
        table->UpdateLayout();
}

void DocxDocumentReader::ReadDocument() {
    DocxXmlReader& xml = CurrentReader();
    SetPreserveSpace(xml.ReadAttribute(u"space", String()) == u"preserve");
    const String root = xml.LocalName();
    while (xml.ReadChild(root)) {
        const String local = xml.LocalName();
        if (local == u"background") {
            DocxBackgroundReader::Read(*this);
        } else if (local == u"body") {
            ReadBody();
        } else {
            StartSection();
            StoryReader()->ReadChild(*this);
        }
    }
    EndSection();
}

void DocxDocumentReader::ReadBody() {
    // FIXME: loading progress is reported here once the progress processor serves format readers.
    StartSection();
    DocxXmlReader& xml = CurrentReader();
    const String element = xml.LocalName();
    while (xml.ReadChild(element)) {
        if (xml.LocalName() == u"sectPr")
            ReadGlobalSectPr(true);
        else
            StoryReader()->ReadChild(*this);
        FlushPendingBlocks();
    }
    FlushPendingText();
}

void DocxDocumentReader::FlushPendingText() {
    StringBuilder& text = CurrentReader().RunTextBuilder();
    if (text.Length() == 0)
        return;
    AddAndPushContainer(MakeRef<Paragraph>(Document()));
    AddChild(MakeRef<Run>(Document(), text.ToString(), RunPr::Create()));
    text.Clear();
    PopContainer(NodeType::Paragraph);
}

void DocxDocumentReader::StartSection() {
    if (CurContainer()->NodeType() == NodeType::Body)
        return;
    AddAndPushContainer(MakeRef<Section>(Document()));
    AddAndPushContainer(MakeRef<Body>(Document()));
}

void DocxDocumentReader::EndSection() {
    if (CurContainer()->NodeType() != NodeType::Body)
        return;
    PopContainer(NodeType::Body);
    auto* section = static_cast<Section*>(CurContainer());
    SectPr& source = GlobalSectPr().Count() > 0 ? GlobalSectPr() : LastSectPr();
    source.ExpandTo(section->SectPr());
    PopContainer(NodeType::Section);
}

void DocxDocumentReader::CheckPageSizes() {
    for (Node* node = loadedDocument_.FirstChild(); node; node = node->NextSibling()) {
        if (node->NodeType() != NodeType::Section)
            continue;
        SectPr& sectPr = *static_cast<Section*>(node)->SectPr();
        if (sectPr.PageWidth() > kMaxPageSize) {
            sectPr.SetPageWidth(kMaxPageSize);
            Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, u"PageWidth has been truncated.");
        }
        if (sectPr.PageHeight() > kMaxPageSize) {
            sectPr.SetPageHeight(kMaxPageSize);
            Warn(WarningType::MinorFormattingLoss, WarningSource::Docx, u"PageHeight has been truncated.");
        }
    }
}

OpcPackaging::OpcPackagePart& DocxDocumentReader::CurrentPart() const {
    OpcPackaging::OpcPackagePart* part = current_->Part();
    return part ? *part : part_;
}

DocxXmlReader* DocxDocumentReader::SwitchToPartReaderByRelId(const String& relationshipId) {
    OpcPackaging::OpcPackagePart* part = GetRelationshipTargetPart(relationshipId);
    if (!part)
        return nullptr;
    readerStack_.push_back(std::move(current_));
    current_ = std::make_unique<DocxXmlReader>(*part, LoadOptions().WarningCallback(), ComplianceInfo());
    return current_.get();
}

DocxXmlReader* DocxDocumentReader::SwitchToPartReaderByRelType(const String& relationshipType) {
    OpcPackaging::OpcPackagePart* part = package_.GetPartByRelationshipType(&part_, relationshipType);
    if (!part)
        return nullptr;
    readerStack_.push_back(std::move(current_));
    current_ = std::make_unique<DocxXmlReader>(*part, LoadOptions().WarningCallback(), ComplianceInfo());
    return current_.get();
}

DocxXmlReader* DocxDocumentReader::SwitchToPackagePartReaderByRelType(const String& relationshipType) {
    OpcPackaging::OpcPackagePart* part = package_.GetPartByRelationshipType(nullptr, relationshipType);
    if (!part)
        return nullptr;
    readerStack_.push_back(std::move(current_));
    current_ = std::make_unique<DocxXmlReader>(*part, LoadOptions().WarningCallback(), ComplianceInfo());
    return current_.get();
}

DocxXmlReader* DocxDocumentReader::RestorePartReader() {
    if (readerStack_.empty())
        return nullptr;
    current_ = std::move(readerStack_.back());
    readerStack_.pop_back();
    return current_.get();
}

DocxXmlReader& DocxDocumentReader::PushPartReader(std::unique_ptr<DocxXmlReader> reader) {
    readerStack_.push_back(std::move(current_));
    current_ = std::move(reader);
    return *current_;
}

String DocxDocumentReader::GetRelationshipTarget(const String& relationshipId) {
    return CurrentPart().GetRelationshipTarget(relationshipId);
}

OpcPackaging::OpcPackagePart* DocxDocumentReader::GetRelationshipTargetPart(const String& relationshipId) {
    const OpcPackaging::OpcRelationship* relationship = CurrentPart().Rels().GetById(relationshipId);
    if (!relationship || relationship->IsExternal())
        return nullptr;
    const String target = GetRelationshipTarget(relationshipId);
    if (String::IsNullOrEmpty(target))
        return nullptr;
    // A target climbing out of the package, or otherwise no part name, names nothing we load.
    if (!OpcPackaging::OpcPackage::IsValidPartName(target)) {
        Warn(WarningType::DataLoss, WarningSource::Docx,
             Format(u"Relationship target '{0}' is no valid part name and is ignored.", target));
        return nullptr;
    }
    return package_.GetPartByName(target);
}

bool DocxDocumentReader::IsExternalImage(const String& relationshipId) {
    const OpcPackaging::OpcRelationship* relationship = CurrentPart().Rels().GetById(relationshipId);
    return !relationship || relationship->IsExternal();
}

bool DocxDocumentReader::IsExternalPackage(const String& relationshipId) {
    const OpcPackaging::OpcRelationship* relationship = CurrentPart().Rels().GetById(relationshipId);
    return relationship && relationship->IsExternal();
}

Ref<Drawing::IEmbeddedObject> DocxDocumentReader::GetEmbeddedObject(const String&) {
    // FIXME: embedded objects come with the drawing readers.
    return nullptr;
}

Array<uint8_t> DocxDocumentReader::GetBinData(const String&) {
    // FIXME: images come with the drawing readers.
    return Array<uint8_t>();
}

void DocxDocumentReader::ReadTextboxContent(CompositeNode&) {
    // FIXME: text boxes come with the drawing readers.
    CurrentReader().IgnoreElementNoWarn();
}

bool DocxDocumentReader::IsSmartTag() {
    throw InvalidOperationException(u"Not expected to call this.");
}

bool DocxDocumentReader::IsCustomXmlTag() {
    throw InvalidOperationException(u"Not expected to call this.");
}

Ref<Notes::Footnote> DocxDocumentReader::GetFootnoteById(Notes::FootnoteType type, int32_t id) {
    return footnotesReader_ ? footnotesReader_->GetFootnoteById(type, id) : nullptr;
}

void DocxDocumentReader::ReadBookmarkStart() {
    DocxBookmarkReader::ReadStart(*this);
}

void DocxDocumentReader::ReadBookmarkEnd() {
    DocxBookmarkReader::ReadEnd(*this);
}

void DocxDocumentReader::ReadOMath() {
    DocxMathReader::ReadOMath(*this);
}

void DocxDocumentReader::AddComment(const Ref<Comment>& comment) {
    comments_.emplace(comment->Id(), comment);
}

Ref<Comment> DocxDocumentReader::GetCommentById(int32_t id) {
    const auto found = comments_.find(id);
    return found == comments_.end() ? nullptr : found->second;
}

void DocxDocumentReader::OnDocPrStylesResolved() {
    InsertAltChunks();
    // Cycles among list styles are broken before list styles are pointed at lists.
    Lists::ListCollection& lists = *Document()->Lists();
    lists.FixUpListsWithCircularReferences();
    lists.EnsureListStylesPointToExistingLists();
}

void DocxDocumentReader::BeforeToggleIssuesResolved() {
    Document()->Lists()->ClearListStyleReferencesLevels();
}

void DocxDocumentReader::ReadCommentRangeStart() {
    DocxCommentsReader::ReadCommentRangeStart(*this);
}

void DocxDocumentReader::ReadCommentRangeEnd() {
    DocxCommentsReader::ReadCommentRangeEnd(*this);
}

void DocxDocumentReader::MapParaId(int32_t paraId, Paragraph& paragraph) {
    if (!paragraph.GetAncestor(NodeType::Comment)) {
        paragraph.SetParaId(paraId);
        return;
    }
    paraId = paraToCommentMapper_->MapParaIdAndResolveDuplicateIfNeeded(paraId);
    paragraph.SetParaId(paraId);
    paraToCommentMapper_->MapParaIdAndParagraph(paraId, paragraph);
}

void DocxDocumentReader::UpdateCommentTree() {
    paraToCommentMapper_->ApplyCommentExData();
    paraToCommentMapper_->ApplyCommentExtensibleData();
}

}  // namespace Quiren::Tarnel::Docx
