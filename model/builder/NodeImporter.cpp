#include "model/builder/NodeImporter.h"

#include <array>
#include <set>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "model/document/Document.h"
#include "model/fonts/FontInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ImportContextLists.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLevel.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/markup/StructuredDocumentTagRangeEnd.h"
#include "model/markup/StructuredDocumentTagRangeStart.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/Inline.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/UniqueIdManager.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"
#include "model/tables/Cell.h"
#include "model/tables/Row.h"
#include "model/themes/Theme.h"
#include "model/themes/update/ThemeColorUpdater.h"

namespace Quiren::Tarnel {

namespace {

// Keys that do not count when a source style is compared with its destination counterpart:
// style, list and revision references, which differ between documents by nature. Sorted.
constexpr std::array<int32_t, 12> kStyleComparisonIgnoredKeys = {30,   40,   50,   1000, 1120, 1580,
                                                                 1610, 1620, 1630, 1640, 4005, 4400};
// Expansion flags: start from the class defaults (0x20) or, for paragraph formatting, from the
// base chain without clear tab stops (0x40); 1 adds the document defaults for paragraph styles.
constexpr int32_t kCompareRunFlags = 0x20;
constexpr int32_t kCompareParaFlags = 0x40;
constexpr int32_t kWithDocumentDefaults = 1;
// The bookmark that marks the last edit position.
constexpr char16_t kGoBackBookmark[] = u"_GoBack";

// Keeps the destination's mapped custom XML from refreshing while imported nodes are half done.
class MappedCustomXmlUpdateSuspension {
public:
    explicit MappedCustomXmlUpdateSuspension(DocumentBase& document) noexcept : document_(document) {
        document_.SuspendMappedCustomXmlUpdate();
    }
    ~MappedCustomXmlUpdateSuspension() { document_.ResumeMappedCustomXmlUpdate(); }
    MappedCustomXmlUpdateSuspension(const MappedCustomXmlUpdateSuspension&) = delete;
    MappedCustomXmlUpdateSuspension& operator=(const MappedCustomXmlUpdateSuspension&) = delete;

private:
    DocumentBase& document_;
};

// Puts the context's mode back when a style import ends, also by an exception.
class ImportModeRestorer {
public:
    ImportModeRestorer(ImportContext& context, ImportFormatMode mode) noexcept
        : context_(context), saved_(context.ImportFormatMode()) {
        context_.SetImportFormatMode(mode);
    }
    ~ImportModeRestorer() { context_.SetImportFormatMode(saved_); }
    ImportModeRestorer(const ImportModeRestorer&) = delete;
    ImportModeRestorer& operator=(const ImportModeRestorer&) = delete;

private:
    ImportContext& context_;
    ImportFormatMode saved_;
};

// Run formatting compares with theme fonts resolved in each style's own document, so that two styles
// naming the same theme font under different themes differ.
bool ExpandedFormattingEquals(const Style& src, const Style& dst, const ImportContext& context) {
    const bool paragraphStyle = src.Type() == StyleType::Paragraph;
    const int32_t runFlags = kCompareRunFlags | (paragraphStyle ? kWithDocumentDefaults : 0);
    Ref<RunPr> srcRunPr = src.GetExpandedRunPr(runFlags);
    Ref<RunPr> dstRunPr = dst.GetExpandedRunPr(runFlags);
    Themes::Theme::Apply(context.SrcTheme(), *srcRunPr);
    Themes::Theme::Apply(context.DstTheme(), *dstRunPr);
    if (!AttrCollection::Equals(*srcRunPr, *dstRunPr, kStyleComparisonIgnoredKeys))
        return false;
    if (src.Type() == StyleType::Character)
        return true;
    const int32_t paraFlags = kCompareParaFlags | (paragraphStyle ? kWithDocumentDefaults : 0);
    return AttrCollection::Equals(*src.GetExpandedParaPr(paraFlags), *dst.GetExpandedParaPr(paraFlags),
                                  kStyleComparisonIgnoredKeys);
}

// Writes a reused destination level's differences from the source level into a paragraph, unless
// the paragraph sets the attribute itself. A source level without a left indent of its own stands
// for the usual 720 twips.
class ImportParaPrSaver final : public IExpandedAttrSaver {
public:
    static constexpr int32_t kUsualLevelIndent = 720;

    ImportParaPrSaver(const ParaPr& srcLevelPr, const ParaPr& dstLevelPr) noexcept
        : srcLevelPr_(srcLevelPr), dstLevelPr_(dstLevelPr) {}

    void Save(AttrCollection& target, int32_t key, const AttrValue& value) override {
        if (target.ContainsKey(key))
            return;
        if (key != ParaPr::kLeftIndent || srcLevelPr_.ContainsKey(ParaPr::kLeftIndent)) {
            target.SetAttr(key, value);
            return;
        }
        if (dstLevelPr_.FetchAttr(ParaPr::kLeftIndent).AsInt32() != kUsualLevelIndent)
            target.SetAttr(key, AttrValue::FromInt32(kUsualLevelIndent));
    }

private:
    const ParaPr& srcLevelPr_;
    const ParaPr& dstLevelPr_;
};

Ref<ImportFormatOptions> DefaultOptions() {
    auto options = MakeRef<ImportFormatOptions>();
    options->SetUseExistingLists(true);
    return options;
}

// Empty runs and markers of ranges do not make a paragraph count as text before a list.
bool HoldsOnlyEmptyRunsOrCrossAnnotations(const Paragraph& paragraph) {
    for (Node* child = paragraph.FirstChild(); child; child = child->NextSibling()) {
        if (NodeUtil::IsCrossStructureAnnotation(child))
            continue;
        if (child->NodeType() != NodeType::Run || child->GetTextLength() != 0)
            return false;
    }
    return true;
}

int32_t EffectiveIndent(const Paragraph& paragraph) {
    return paragraph.FetchParaAttr(ParaPr::kLeftIndent).AsInt32() +
           paragraph.FetchParaAttr(ParaPr::kFirstLineIndent).AsInt32();
}

AttrCollection* RevisedAttrs(const AttrCollection& attrs) {
    const auto* word = dynamic_cast<const WordAttrCollection*>(&attrs);
    FormatRevision* revision = word ? word->FormatRevision() : nullptr;
    return revision ? revision->RevPr() : nullptr;
}

}  // namespace

NodeImporter::NodeImporter(DocumentBase* srcDoc, DocumentBase* dstDoc,
                           Tarnel::ImportFormatMode importFormatMode,
                           ImportFormatOptions* importFormatOptions)
    : srcDoc_(srcDoc),
      dstDoc_(dstDoc),
      importFormatMode_(importFormatMode),
      importFormatOptions_(importFormatOptions ? Ref<ImportFormatOptions>(importFormatOptions)
                                               : DefaultOptions()) {
    if (!srcDoc)
        throw ArgumentNullException(u"srcDoc");
    if (!dstDoc)
        throw ArgumentNullException(u"dstDoc");
    context_ = std::make_unique<ImportContext>(srcDoc, dstDoc, importFormatMode);
    context_->SetKeepSourceNumbering(importFormatOptions_->KeepSourceNumbering());
    if (srcDoc == dstDoc)
        return;
    // Theme references in the imported formatting resolve as in the source when the destination
    // has no theme of its own to resolve them against.
    auto* srcDocument = dynamic_cast<Document*>(srcDoc);
    auto* dstDocument = dynamic_cast<Document*>(dstDoc);
    if (srcDocument && dstDocument && srcDocument->ThemeIfAny() && !dstDocument->ThemeIfAny())
        dstDocument->SetTheme(srcDocument->ThemeIfAny()->Clone());
    Fonts::FontInfoCollection* srcFonts = srcDoc->FontInfos();
    Fonts::FontInfoCollection* dstFonts = dstDoc->FontInfos();
    if (srcFonts && dstFonts)
        for (int32_t i = 0; i < srcFonts->Count(); ++i)
            (void)dstFonts->Merge(*srcFonts->Item(i));
}

NodeImporter::~NodeImporter() = default;

Ref<Node> NodeImporter::ImportNode(Node* srcNode, bool isImportChildren,
                                   INodeCloningListener* cloningListener) {
    if (!srcNode)
        throw ArgumentNullException(u"srcNode");
    if (srcNode->Document() != srcDoc_.Get())
        throw ArgumentException(u"The node does not belong to the source document.", u"srcNode");
    styleMode_ = StyleMode(srcNode);
    MappedCustomXmlUpdateSuspension suspension(*dstDoc_);
    Ref<Node> copy = ImportNodeCore(srcNode, isImportChildren, cloningListener);
    RemoveGoBackBookmarks();
    return copy;
}

void NodeImporter::ImportAndAppendChildren(CompositeNode* srcContainer, CompositeNode* dstContainer) {
    if (!srcContainer)
        throw ArgumentNullException(u"srcContainer");
    if (srcContainer->Document() != srcDoc_.Get())
        throw ArgumentException(u"srcContainer should belong to the source document.");
    if (!dstContainer)
        throw ArgumentNullException(u"dstContainer");
    if (dstContainer->Document() != dstDoc_.Get())
        throw ArgumentException(u"dstContainer should belong to the destination document.");
    styleMode_ = StyleMode(srcContainer);
    for (Ref<Node> child(srcContainer->FirstChild()); child; child = child->NextSibling())
        dstContainer->AppendChild(ImportNodeCore(child.Get(), true, nullptr).Get());
    RemoveGoBackBookmarks();
}

Ref<Node> NodeImporter::ImportNodeCore(Node* srcNode, bool isImportChildren,
                                       INodeCloningListener* cloningListener) {
    Ref<Node> copy = srcNode->Clone(isImportChildren, cloningListener);
    dstDoc_->AdoptDetachedNode(copy.Get());
    FixUpSubtree(srcNode, copy.Get(), isImportChildren);
    return copy;
}

// The copy has the shape of the source, so one pre-order walk over both pairs each node with its
// copy without recursion.
void NodeImporter::FixUpSubtree(Node* srcRoot, Node* copyRoot, bool isImportChildren) {
    Node* src = srcRoot;
    Node* copy = copyRoot;
    while (src && copy) {
        if (src->NodeType() != copy->NodeType())
            return;
        FixUpNode(src, copy);
        if (!isImportChildren)
            return;
        src = src->NextPreOrder(srcRoot);
        copy = copy->NextPreOrder(copyRoot);
    }
}

void NodeImporter::FixUpNode(Node* srcNode, Node* copy) {
    if (auto* annotated = dynamic_cast<INodeWithAnnotationId*>(copy))
        ImportAnnotationIds(dynamic_cast<const INodeWithAnnotationId&>(*srcNode), *annotated);
    if (auto* inlineNode = dynamic_cast<Inline*>(srcNode)) {
        ImportStyleReference(*inlineNode->RunPr(), *static_cast<Inline*>(copy)->RunPr(), RunPr::kIstd);
        return;
    }
    switch (srcNode->NodeType()) {
        case NodeType::Paragraph:
            ImportParagraph(*static_cast<Paragraph*>(srcNode), *static_cast<Paragraph*>(copy));
            return;
        case NodeType::Row:
            ImportRow(*static_cast<Tables::Row*>(srcNode), *static_cast<Tables::Row*>(copy));
            return;
        case NodeType::Cell:
            // Kept source formatting keeps the plain colours; otherwise they follow the destination
            // theme.
            if (importFormatMode_ == Tarnel::ImportFormatMode::KeepSourceFormatting)
                Themes::ThemeColorRemover::ResetCellThemeAttrs(static_cast<Tables::Cell*>(copy));
            else
                Themes::ThemeColorUpdater::Update(static_cast<Tables::Cell*>(copy));
            return;
        case NodeType::BookmarkStart:
            if (importFormatOptions_->RenameDuplicateBookmarks())
                RenameBookmarkStart(*copy);
            return;
        case NodeType::BookmarkEnd:
            if (importFormatOptions_->RenameDuplicateBookmarks())
                RenameBookmarkEnd(*copy);
            return;
        case NodeType::StructuredDocumentTagRangeStart:
            ImportSdtRangeStart(*static_cast<Markup::StructuredDocumentTagRangeStart*>(srcNode),
                                *static_cast<Markup::StructuredDocumentTagRangeStart*>(copy));
            return;
        case NodeType::StructuredDocumentTagRangeEnd: {
            auto* end = static_cast<Markup::StructuredDocumentTagRangeEnd*>(copy);
            const auto mapped = context_->ImportedSdtIds().find(end->Id());
            if (mapped != context_->ImportedSdtIds().end())
                end->SetIdInternal(mapped->second);
            return;
        }
        case NodeType::StructuredDocumentTag: {
            auto* srcTag = static_cast<Markup::StructuredDocumentTag*>(srcNode);
            auto* copyTag = static_cast<Markup::StructuredDocumentTag*>(copy);
            // The copy's id, drawn in the source, is registered here (a fresh one when taken).
            if (copyTag->Id() != -1) {
                copyTag->SetId(copyTag->Id());
                context_->ImportedSdtIds().try_emplace(srcTag->Id(), copyTag->Id());
            }
            if (srcTag->ContentsRunPr()->Count() > 0)
                ImportStyleReference(*srcTag->ContentsRunPr(), *copyTag->ContentsRunPr(), RunPr::kIstd);
            if (srcTag->EndCharacterRunPr()->Count() > 0)
                ImportStyleReference(*srcTag->EndCharacterRunPr(), *copyTag->EndCharacterRunPr(),
                                     RunPr::kIstd);
            return;
        }
        default:
            return;
    }
}

std::unordered_set<std::u16string>& NodeImporter::BookmarkNames() {
    if (bookmarkNames_)
        return *bookmarkNames_;
    // Only names with both a start and an end count as in use.
    std::unordered_set<std::u16string> starts;
    std::unordered_set<std::u16string> ends;
    for (Node* node = dstDoc_.Get(); node; node = node->NextPreOrder(dstDoc_.Get())) {
        if (auto* start = dynamic_cast<BookmarkStart*>(node))
            starts.insert(start->Name().ToU16String());
        else if (auto* end = dynamic_cast<BookmarkEnd*>(node))
            ends.insert(end->Name().ToU16String());
    }
    bookmarkNames_.emplace();
    for (const std::u16string& name : starts)
        if (ends.count(name) != 0)
            bookmarkNames_->insert(String(name).ToUpperInvariant().ToU16String());
    return *bookmarkNames_;
}

void NodeImporter::RenameBookmarkStart(Node& copy) {
    auto& start = static_cast<BookmarkStart&>(copy);
    std::unordered_set<std::u16string>& names = BookmarkNames();
    const String name = start.Name();
    if (names.insert(name.ToUpperInvariant().ToU16String()).second)
        return;
    if (name == kGoBackBookmark)
        goBackStarts_.emplace_back(&copy);
    // The counter resumes where the last search for this name stopped, so many copies of one name
    // are not quadratic.
    String renamed;
    for (int32_t& counter = bookmarkCounters_[name.ToUpperInvariant().ToU16String()];; ++counter) {
        renamed = Format(u"{0}_{1}", name, counter);
        if (names.insert(renamed.ToUpperInvariant().ToU16String()).second)
            break;
    }
    renamedBookmarks_[name.ToU16String()] = renamed;
    start.SetName(renamed);
}

void NodeImporter::RenameBookmarkEnd(Node& copy) {
    auto& end = static_cast<BookmarkEnd&>(copy);
    const auto renamed = renamedBookmarks_.find(end.Name().ToU16String());
    if (renamed == renamedBookmarks_.end())
        return;
    if (end.Name() == kGoBackBookmark)
        goBackEnds_.emplace_back(&copy);
    end.SetName(renamed->second);
    renamedBookmarks_.erase(renamed);
}

// A "_GoBack" bookmark (the last edit position) that clashed with the destination's own is dropped
// rather than kept under another name, when its start and end both came.
void NodeImporter::RemoveGoBackBookmarks() {
    if (goBackStarts_.size() == goBackEnds_.size())
        for (auto* list : {&goBackStarts_, &goBackEnds_})
            for (const Ref<Node>& node : *list)
                if (node->ParentNode())
                    node->Remove();
    goBackStarts_.clear();
    goBackEnds_.clear();
}

// A ranged control's id is registered in the destination; its end, imported later, takes the id
// the start got.
void NodeImporter::ImportSdtRangeStart(const Markup::StructuredDocumentTagRangeStart& src,
                                       Markup::StructuredDocumentTagRangeStart& copy) {
    Markup::StructuredDocumentTag* control = copy.Control();
    if (!control)
        return;
    control->SetIdExplicitly(dstDoc_->SdtIdManager().AddUniqueId(control->Id()));
    context_->ImportedSdtIds()[src.Id()] = control->Id();
}

// Annotation ids restart from the destination's counter; a source id maps to one destination id for
// the importer's life, so a comment and its range markers, and a reply and its parent, stay paired.
void NodeImporter::ImportAnnotationIds(const INodeWithAnnotationId& src, INodeWithAnnotationId& copy) {
    copy.SetIdInternal(MappedAnnotationId(src.IdInternal()));
    if (src.ParentIdInternal() != -1)
        copy.SetParentIdInternal(MappedAnnotationId(src.ParentIdInternal()));
}

int32_t NodeImporter::MappedAnnotationId(int32_t srcId) {
    auto [it, added] = context_->ImportedCommentIds().try_emplace(srcId, 0);
    if (added)
        it->second = dstDoc_->GetNextAnnotationId();
    return it->second;
}

// Table styles follow the importer's own mode: no look-alike test covers them. A row without a
// style of its own keeps falling back to Table Normal.
void NodeImporter::ImportRow(const Tables::Row& srcRow, Tables::Row& copy) {
    const Tables::TablePr& srcPr = *srcRow.TablePr();
    if (srcPr.ContainsKey(Tables::TablePr::kIstd)) {
        ImportModeRestorer mode(*context_, importFormatMode_);
        Style* srcStyle = srcDoc_->Styles()->FetchByIstd(srcPr.FetchAttr(Tables::TablePr::kIstd).AsInt32(),
                                                         StyleCollection::kTableNormalIstd);
        Style* dstStyle = dstDoc_->Styles()->ImportStyle(*context_, srcStyle);
        copy.TablePr()->SetAttr(Tables::TablePr::kIstd, AttrValue::FromInt32(dstStyle->Istd()));
    }
    if (importFormatMode_ == Tarnel::ImportFormatMode::KeepSourceFormatting)
        Themes::ThemeColorRemover::ResetRowThemeAttrs(&copy);
    else
        Themes::ThemeColorUpdater::Update(&copy);
}

void NodeImporter::ImportParagraph(const Paragraph& srcParagraph, Paragraph& copy) {
    if (srcParagraph.ParaPr()->FetchAttr(ParaPr::kListId).AsInt32() != 0 &&
        context_->ImportedListIds().empty())
        if (std::optional<int32_t> listDefId = NonReusableListDefId(srcParagraph))
            context_->SetNonReusableListDefId(*listDefId);
    CreateMissingBuiltInParagraphStyles(*srcParagraph.ParaPr());
    ImportStyleReference(*srcParagraph.ParaPr(), *copy.ParaPr(), ParaPr::kIstd);
    ImportList(*srcParagraph.ParaPr(), *copy.ParaPr());
    ImportStyleReference(*srcParagraph.ParagraphBreakRunPr(), *copy.ParagraphBreakRunPr(), RunPr::kIstd);
    // A frame keeps its horizontal anchor even when only the source's style gave it.
    ParaPr& copyPr = *copy.ParaPr();
    if (copyPr.ContainsAnyKey(ParaPr::kFrameKeys) &&
        !copyPr.ContainsKey(ParaPr::kFrameRelativeHorizontalPosition))
        copyPr.SetAttr(ParaPr::kFrameRelativeHorizontalPosition,
                       srcParagraph.FetchInheritedParaAttr(ParaPr::kFrameRelativeHorizontalPosition));
    if (styleMode_ != Tarnel::ImportFormatMode::UseDestinationStyles || srcDoc_ == dstDoc_)
        return;
    // The paragraph mark drops what only repeated its source style, so that the destination
    // style shows through.
    if (const Style* srcStyle = srcDoc_->Styles()->GetByIstd(srcParagraph.ParaPr()->Istd()))
        copy.ParagraphBreakRunPr()->RemoveEquals(*srcStyle->RunPr());
}

// A tracked style change names built-in styles on both sides; those the destination lacks come
// from its own built-in set, so that they look there as the destination's built-ins do.
void NodeImporter::CreateMissingBuiltInParagraphStyles(const ParaPr& srcPr) {
    const AttrCollection* revised = RevisedAttrs(srcPr);
    const int32_t istd = srcPr.FetchAttr(ParaPr::kIstd).AsInt32();
    if (!revised || istd == StyleCollection::kNormalIstd)
        return;
    CreateMissedBuiltInStyle(srcDoc_->Styles()->GetByIstd(istd));
    if (revised->ContainsKey(ParaPr::kIstd))
        CreateMissedBuiltInStyle(
            srcDoc_->Styles()->GetByIstd(revised->GetDirectAttr(ParaPr::kIstd).AsInt32()));
}

void NodeImporter::CreateMissedBuiltInStyle(const Style* srcStyle) {
    StyleCollection& styles = *dstDoc_->Styles();
    if (!srcStyle || !srcStyle->BuiltIn() || srcStyle->Collection() == &styles ||
        styles.FindLocaleIndependentMatch(srcStyle))
        return;
    StyleCollection* builtIns = nullptr;
    try {
        builtIns = styles.BuiltInStyles();
    } catch (const Exception&) {
        // Without a built-in set (one that is not carried) the style is copied from the source
        // like any other when its reference is mapped.
        return;
    }
    if (Style* prototype = builtIns ? builtIns->GetBySti(srcStyle->StyleIdentifier()) : nullptr)
        (void)styles.AddCopy(prototype);
}

// A reference to a style that does not exist or cannot be changed (Default Paragraph Font, Table
// Normal) is dropped, and so is one that lands on Normal: both are what an absent reference means.
// A tracked format change carries its own reference, mapped the same way.
void NodeImporter::ImportStyleReference(const AttrCollection& src, AttrCollection& dst, int32_t key) {
    const Style* mapped = nullptr;
    if (Style* srcStyle = srcDoc_->Styles()->GetByIstd(src.FetchAttr(key).AsInt32());
        srcStyle && !StyleIndex::IsNonModifiable(static_cast<StyleIdentifier>(srcStyle->StyleIdentifier()))) {
        ImportModeRestorer mode(*context_, styleMode_);
        mapped = dstDoc_->Styles()->ImportStyle(*context_, srcStyle);
    }
    if (mapped && mapped->StyleIdentifier() != static_cast<int32_t>(StyleIdentifier::Normal))
        dst.SetAttr(key, AttrValue::FromInt32(mapped->Istd()));
    else
        dst.Remove(key);
    AttrCollection* srcRevised = RevisedAttrs(src);
    AttrCollection* dstRevised = RevisedAttrs(dst);
    if (srcRevised && dstRevised && srcRevised->ContainsKey(key))
        ImportStyleReference(*srcRevised, *dstRevised, key);
}

// A paragraph that joins an equal destination list instead of a copy of its own keeps the look of
// its source level as direct formatting.
//
void NodeImporter::ImportList(const ParaPr& src, ParaPr& dst) {
    if (!src.ContainsKey(ParaPr::kListId) || srcDoc_ == dstDoc_)
        return;
    const int32_t srcListId = src.GetDirectAttr(ParaPr::kListId).AsInt32();
    if (srcListId == 0)
        return;
    Lists::ImportContextLists lists(*context_);
    dst.SetListId(dstDoc_->Lists()->ImportList(lists, srcListId));
    const Lists::List* srcList = srcDoc_->Lists()->GetListByListId(srcListId);
    if (!srcList || context_->ImportedListDefIds().count(srcList->ListDefId()) != 0)
        return;
    const Lists::ListLevel* srcLevel = srcDoc_->Lists()->GetDirectListLevel(src);
    const Lists::ListLevel* dstLevel = dstDoc_->Lists()->GetDirectListLevel(dst);
    if (!srcLevel || !dstLevel)
        return;
    Ref<ParaPr> look = AttrCollection::Clone(*srcLevel->ParaPr());
    look->Collapse(dstLevel->ParaPr());
    ImportParaPrSaver saver(*srcLevel->ParaPr(), *dstLevel->ParaPr());
    look->ExpandTo(&dst, &saver);
}

// The first list paragraph, indented more than the text before it, starts a list of its own: its
// list definition is not to be matched with an equal one of the destination.
std::optional<int32_t> NodeImporter::NonReusableListDefId(const Paragraph& srcParagraph) const {
    if (importFormatOptions_->UseExistingLists())
        return std::nullopt;
    const Paragraph* previous = nullptr;
    for (Node* node = srcParagraph.PreviousSibling(); node && !previous; node = node->PreviousSibling())
        if (auto* paragraph = dynamic_cast<Paragraph*>(node);
            paragraph && !HoldsOnlyEmptyRunsOrCrossAnnotations(*paragraph))
            previous = paragraph;
    if (!previous || EffectiveIndent(*previous) >= EffectiveIndent(srcParagraph))
        return std::nullopt;
    const Lists::List* list =
        srcDoc_->Lists()->GetListByListId(srcParagraph.ParaPr()->FetchAttr(ParaPr::kListId).AsInt32());
    return list ? std::optional<int32_t>(list->ListDefId()) : std::nullopt;
}

Tarnel::ImportFormatMode NodeImporter::StyleMode(Node* topmostNode) const {
    if (importFormatMode_ != Tarnel::ImportFormatMode::KeepSourceFormatting ||
        importFormatOptions_->ForceCopyStyles())
        return importFormatMode_;
    return CanPreserveSourceStyles(topmostNode) ? Tarnel::ImportFormatMode::UseDestinationStyles
                                                : Tarnel::ImportFormatMode::KeepSourceFormatting;
}

// Whether every style the node and its descendants use looks the same in the destination (or
// will arrive unchanged), so that the destination's styles can stand for the source's.
bool NodeImporter::CanPreserveSourceStyles(Node* srcNode) const {
    std::set<int32_t> used;
    if (dynamic_cast<Inline*>(srcNode))
        used.insert(StyleCollection::kNormalIstd);
    for (Node* node = srcNode; node; node = node->NextPreOrder(srcNode)) {
        if (auto* inlineNode = dynamic_cast<Inline*>(node))
            used.insert(inlineNode->RunPr()->Istd());
        else if (auto* paragraph = dynamic_cast<Paragraph*>(node))
            used.insert(paragraph->ParaPr()->Istd());
    }
    StyleCollection* srcStyles = srcDoc_->Styles();
    StyleCollection* dstStyles = dstDoc_->Styles();
    for (int32_t istd : used) {
        const Style* srcStyle = srcStyles->GetByIstd(istd);
        if (!srcStyle || srcStyle->Collection() == dstStyles ||
            StyleIndex::IsNonModifiable(static_cast<StyleIdentifier>(srcStyle->StyleIdentifier())))
            continue;
        const Style* match = dstStyles->FindLocaleIndependentMatch(srcStyle);
        if (!match) {
            if (srcStyle->BuiltIn() && srcStyle->LinkedIstd() != Style::kNil)
                return false;
            continue;
        }
        if (!ExpandedFormattingEquals(*srcStyle, *match, *context_))
            return false;
    }
    return true;
}

// Declared with DocumentBase, which knows no importer.
Ref<Node> DocumentBase::ImportNode(Node* srcNode, bool isImportChildren) {
    return ImportNode(srcNode, isImportChildren, Tarnel::ImportFormatMode::UseDestinationStyles, nullptr);
}

Ref<Node> DocumentBase::ImportNode(Node* srcNode, bool isImportChildren,
                                   Tarnel::ImportFormatMode importFormatMode) {
    return ImportNode(srcNode, isImportChildren, importFormatMode, nullptr);
}

Ref<Node> DocumentBase::ImportNode(Node* srcNode, bool isImportChildren,
                                   Tarnel::ImportFormatMode importFormatMode,
                                   ImportFormatOptions* importFormatOptions) {
    if (!srcNode)
        throw ArgumentNullException(u"srcNode");
    NodeImporter importer(srcNode->Document(), this, importFormatMode, importFormatOptions);
    return importer.ImportNode(srcNode, isImportChildren);
}

}  // namespace Quiren::Tarnel
