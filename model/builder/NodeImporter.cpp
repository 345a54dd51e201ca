#include "model/builder/NodeImporter.h"

#include <array>
#include <set>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "drawing/shapes/GroupShape.h"
#include "drawing/shapes/Shape.h"
#include "drawing/shapes/ShapeBase.h"
#include "model/buildingblocks/BuildingBlock.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/fonts/FontInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/formatting/ComplexFontName.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/IComplexAttr.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ImportContextLists.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/lists/ListLevel.h"
#include "model/markup/CustomXmlPart.h"
#include "model/markup/CustomXmlPartCollection.h"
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
// Paragraph expansion flags: the base chain without clear tab stops (0x40); 1 adds the document
// defaults for paragraph styles.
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

bool IsAsciiFontName(const String& text) {
    for (char16_t c : text.View())
        if (c > 0x7F)
            return false;
    return true;
}

// A plain font name with characters outside ASCII becomes the ASCII alternate name the font table
// gives it (the first entry of that exact name with one), so that localized names compare equal.
void ReplaceWithAsciiFontNames(RunPr& runPr, const Fonts::FontInfoCollection* fonts) {
    if (!fonts)
        return;
    for (int32_t key : {230, 235, 270, 240}) {
        const AttrValue value = runPr.GetDirectAttr(key);
        const auto* font = value.As<ComplexFontName>();
        if (!font || font->IsThemeFont() || IsAsciiFontName(font->Name()))
            continue;
        for (int32_t i = 0; i < fonts->Count(); ++i) {
            const Fonts::FontInfo* entry = fonts->Item(i);
            if (entry->Name().View() != font->Name().View() || entry->AltName().IsEmpty() ||
                !IsAsciiFontName(entry->AltName()))
                continue;
            runPr.SetAttr(key, AttrValue::FromObject(ComplexFontName::FromName(entry->AltName())));
            break;
        }
    }
}

// A document's default run formatting as the look-alike test reads it: theme fonts resolved in
// the document's theme and non-ASCII names replaced, in a copy.
Ref<RunPr> AdjustedDefaultRunPr(const DocumentBase& document, const Themes::Theme* theme) {
    Ref<RunPr> defaults = AttrCollection::Clone(*document.Styles()->DefaultRunPr());
    Themes::Theme::Apply(theme, *defaults);
    ReplaceWithAsciiFontNames(*defaults, document.FontInfos());
    return defaults;
}

// A style's run formatting over the class defaults and, for a paragraph style, the adjusted
// document defaults.
Ref<RunPr> ExpandedStyleRunPr(const Style& style, const RunPr& adjustedDefaults) {
    Ref<RunPr> expanded = AttrCollection::Clone(RunPr::Defaults());
    if (style.Type() == StyleType::Paragraph)
        adjustedDefaults.ExpandTo(expanded.Get());
    style.ExpandRunPr(*expanded, 0);
    return expanded;
}

// Run formatting compares with theme fonts resolved in each style's own document, so that two styles
// naming the same theme font under different themes differ.
bool ExpandedFormattingEquals(const Style& src, const Style& dst, const ImportContext& context,
                              const RunPr& srcDefaults, const RunPr& dstDefaults) {
    const bool paragraphStyle = src.Type() == StyleType::Paragraph;
    Ref<RunPr> srcRunPr = ExpandedStyleRunPr(src, srcDefaults);
    Ref<RunPr> dstRunPr = ExpandedStyleRunPr(dst, dstDefaults);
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
    if (srcDoc != dstDoc) {
        // Theme references in the imported formatting resolve as in the source when the
        // destination has no theme of its own to resolve them against.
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
    context_ = std::make_unique<ImportContext>(srcDoc, dstDoc, importFormatMode, importFormatOptions_.Get());
    calculator_ = std::make_unique<FormattingDifferenceCalculator>(
        *context_, [this](const ParaPr& src, ParaPr& dst) { ImportList(src, dst); });
}

NodeImporter::~NodeImporter() = default;

Ref<Node> NodeImporter::ImportNode(Node* srcNode, bool isImportChildren,
                                   INodeCloningListener* cloningListener) {
    if (!srcNode)
        throw ArgumentNullException(u"srcNode");
    if (srcNode->Document() != srcDoc_.Get())
        throw ArgumentException(u"The node does not belong to the source document.", u"srcNode");
    context_->SetTopmostNode(srcNode);
    SetFormattingDifferenceFlag();
    isNodeImport_ = true;
    MappedCustomXmlUpdateSuspension suspension(*dstDoc_);
    Ref<Node> copy = ImportNodeCore(srcNode, isImportChildren, cloningListener);
    FinishCall();
    return copy;
}

void NodeImporter::ImportAndAppendChildren(CompositeNode* srcContainer, CompositeNode* dstContainer,
                                           INodeCloningListener* cloningListener) {
    if (!srcContainer)
        throw ArgumentNullException(u"srcContainer");
    if (srcContainer->Document() != srcDoc_.Get())
        throw ArgumentException(u"srcContainer should belong to the source document.");
    if (!dstContainer)
        throw ArgumentNullException(u"dstContainer");
    if (dstContainer->Document() != dstDoc_.Get())
        throw ArgumentException(u"dstContainer should belong to the destination document.");
    context_->SetTopmostNode(srcContainer);
    SetFormattingDifferenceFlag();
    isNodeImport_ = false;
    for (Ref<Node> child(srcContainer->FirstChild()); child; child = child->NextSibling())
        dstContainer->AppendChild(ImportNodeCore(child.Get(), true, cloningListener).Get());
    FinishCall();
}

void NodeImporter::SetFormattingDifferenceFlag() {
    isFormattingDifference_ = importFormatMode_ == Tarnel::ImportFormatMode::KeepSourceFormatting &&
                              !importFormatOptions_->ForceCopyStyles() &&
                              !CanPreserveSourceStyles(context_->TopmostNode());
}

// The shape working sets are emptied even when the call failed half-way, so a later call starts
// clean; the renumbering itself only runs after a complete copy.
void NodeImporter::FinishCall() {
    struct Clear {
        NodeImporter& importer;
        ~Clear() {
            importer.vmlShapes_.clear();
            importer.vmlShapeIndex_.clear();
            importer.textBoxHeads_.clear();
            importer.linkedTextBoxes_.clear();
        }
    } clear{*this};
    UpdateShapes();
    RemoveGoBackBookmarks();
}

// Copies node by node: each source node is cloned alone, its children are imported into the clone
// from an explicit stack, and the clone is fixed up once its children are in.
Ref<Node> NodeImporter::ImportNodeCore(Node* srcNode, bool isImportChildren,
                                       INodeCloningListener* cloningListener) {
    if (!srcNode)
        throw ArgumentNullException(u"srcNode");
    struct Frame {
        Node* source;
        Ref<Node> copy;
        Ref<Node> nextChild;
    };
    auto cloneAlone = [&](Node* source) {
        Ref<Node> copy = source->Clone(false, cloningListener);
        dstDoc_->AdoptDetachedNode(copy.Get());
        return copy;
    };
    auto firstChildOf = [&](Node* source) -> Ref<Node> {
        return isImportChildren && source->IsComposite()
                   ? Ref<Node>(static_cast<CompositeNode*>(source)->FirstChild())
                   : Ref<Node>();
    };
    std::vector<Frame> stack;
    stack.push_back(Frame{srcNode, cloneAlone(srcNode), firstChildOf(srcNode)});
    while (true) {
        Frame& frame = stack.back();
        if (frame.nextChild) {
            Ref<Node> child = frame.nextChild;
            frame.nextChild = Ref<Node>(child->NextSibling());
            Ref<Node> childCopy = cloneAlone(child.Get());
            Ref<Node> grandChild = firstChildOf(child.Get());
            stack.push_back(Frame{child.Get(), std::move(childCopy), std::move(grandChild)});
            continue;
        }
        ImportNodeWithoutChildren(frame.source, frame.copy.Get());
        Ref<Node> done = std::move(frame.copy);
        stack.pop_back();
        if (stack.empty())
            return done;
        static_cast<CompositeNode*>(stack.back().copy.Get())->AppendChildForLoad(done.Get());
    }
}

void NodeImporter::ImportNodeWithoutChildren(Node* srcNode, Node* copy) {
    if (auto* annotated = dynamic_cast<INodeWithAnnotationId*>(copy))
        if (auto* srcAnnotated = dynamic_cast<const INodeWithAnnotationId*>(srcNode))
            ImportAnnotationIds(*srcAnnotated, *annotated);
    if (auto* shape = dynamic_cast<Drawing::ShapeBase*>(srcNode)) {
        ImportShapeBase(*shape, static_cast<Drawing::ShapeBase&>(*copy));
        return;
    }
    if (dynamic_cast<Inline*>(srcNode)) {
        ImportInline(*srcNode, *copy);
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
            if (importFormatOptions_->RenameDuplicateBookmarks() && !IsWithinImportingBuildingBlock(*srcNode))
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
        case NodeType::StructuredDocumentTag:
            ImportStructuredDocumentTag(*static_cast<Markup::StructuredDocumentTag*>(srcNode),
                                        *static_cast<Markup::StructuredDocumentTag*>(copy));
            return;
        default:
            return;
    }
}

void NodeImporter::ImportInline(Node& srcNode, Node& copy) {
    auto& srcInline = static_cast<Inline&>(srcNode);
    auto& copyInline = static_cast<Inline&>(copy);
    ImportStyleReference(*srcInline.RunPr(), *copyInline.RunPr(), RunPr::kIstd);
    if (isFormattingDifference_ && CanApplyFormattingDifference(srcInline.ParentParagraph()))
        calculator_->Apply(srcInline, copyInline);
}

void NodeImporter::ImportStructuredDocumentTag(Markup::StructuredDocumentTag& src,
                                               Markup::StructuredDocumentTag& copy) {
    // The copy's id, drawn in the source, is registered here (a fresh one when taken).
    if (copy.Id() != -1) {
        copy.SetId(copy.Id());
        context_->ImportedSdtIds().try_emplace(src.Id(), copy.Id());
    }
    if (src.ContentsRunPr()->Count() > 0)
        ImportStyleReference(*src.ContentsRunPr(), *copy.ContentsRunPr(), RunPr::kIstd);
    if (src.EndCharacterRunPr()->Count() > 0)
        ImportStyleReference(*src.EndCharacterRunPr(), *copy.EndCharacterRunPr(), RunPr::kIstd);
    Node* parent = src.ParentNode();
    if (isFormattingDifference_ && parent && parent->NodeType() == NodeType::Paragraph &&
        CanApplyFormattingDifference(static_cast<Paragraph*>(parent))) {
        calculator_->ApplyToRunPr(src, *src.ContentsRunPr(), *copy.ContentsRunPr());
        calculator_->ApplyToRunPr(src, *src.EndCharacterRunPr(), *copy.EndCharacterRunPr());
    }
    ImportPlaceholderIfNeeded(src, copy);
    HandleCustomXmlParts(copy);
}

// The placeholder a copied control names comes along into the destination's glossary, unless the
// glossary has it (same GUID) or it is one of the predefined placeholders every glossary can make.
// A placeholder's own controls do not bring placeholders in turn, so a block naming itself cannot
// loop.
void NodeImporter::ImportPlaceholderIfNeeded(const Markup::StructuredDocumentTag& src,
                                             Markup::StructuredDocumentTag& copy) {
    if (!importPlaceholders_ || srcDoc_ == dstDoc_)
        return;
    BuildingBlocks::BuildingBlock* placeholder = src.Placeholder();
    if (!placeholder)
        return;
    BuildingBlocks::GlossaryDocument* glossary =
        dynamic_cast<BuildingBlocks::GlossaryDocument*>(dstDoc_.Get());
    if (!glossary) {
        auto* main = dynamic_cast<Document*>(dstDoc_.Get());
        if (!main)
            return;
        if (!main->GlossaryDocument())
            main->SetGlossaryDocument(MakeRef<BuildingBlocks::GlossaryDocument>());
        glossary = main->GlossaryDocument();
    }
    if (!IsImportPlaceholder(*glossary, *placeholder))
        return;
    NodeImporter importer(placeholder->Document(), glossary, importFormatMode_, importFormatOptions_.Get());
    importer.importPlaceholders_ = false;
    glossary->AppendChild(importer.ImportNode(placeholder, true).Get());
    (void)copy;
}

bool NodeImporter::IsImportPlaceholder(const BuildingBlocks::GlossaryDocument& glossary,
                                       const BuildingBlocks::BuildingBlock& placeholder) const {
    if (placeholder.Document() == &glossary)
        return false;
    if (placeholder.Type() != BuildingBlocks::BuildingBlockType::StructuredDocumentTagPlaceholderText)
        return true;
    for (Node* node = glossary.FirstChild(); node; node = node->NextSibling())
        if (node->NodeType() == NodeType::BuildingBlock &&
            static_cast<BuildingBlocks::BuildingBlock*>(node)->Guid() == placeholder.Guid())
            return false;
    static constexpr std::u16string_view kPredefined[] = {
        u"DefaultPlaceholder_22675703", u"DefaultPlaceholder_22675704", u"DefaultPlaceholder_22675705",
        u"DefaultPlaceholder_22675706"};
    for (std::u16string_view name : kPredefined)
        if (placeholder.Name().View() == name)
            return false;
    return true;
}

// A control bound to a custom XML part the destination lacks brings a copy of the source's part.
// FIXME: the binding is to be redirected instead to the one destination part in which its XPath
// finds a node, once the custom XML XPath helper exists.
void NodeImporter::HandleCustomXmlParts(Markup::StructuredDocumentTag& copy) {
    Markup::XmlMapping* mapping = copy.XmlMapping();
    if (!mapping || mapping->IsEmpty() || String::IsNullOrEmpty(mapping->StoreItemId()))
        return;
    auto mainOf = [](DocumentBase* document) -> Document* {
        if (auto* main = dynamic_cast<Document*>(document))
            return main;
        auto* glossary = dynamic_cast<BuildingBlocks::GlossaryDocument*>(document);
        return glossary ? glossary->MainDocument() : nullptr;
    };
    Document* dstMain = mainOf(dstDoc_.Get());
    Document* srcMain = mainOf(srcDoc_.Get());
    if (!dstMain || !srcMain || dstMain == srcMain ||
        dstMain->CustomXmlParts()->GetById(mapping->StoreItemId()))
        return;
    if (Ref<Markup::CustomXmlPart> part = srcMain->CustomXmlParts()->GetById(mapping->StoreItemId()))
        dstMain->CustomXmlParts()->Add(part->Clone());
}

bool NodeImporter::CanApplyFormattingDifference(const Paragraph* srcParagraph) const {
    if (!srcParagraph || dynamic_cast<const Document*>(srcParagraph->Document()) == nullptr)
        return false;
    Node* topmost = context_->TopmostNode();
    const bool wholeStories =
        topmost && (topmost->NodeType() == NodeType::Document || topmost->NodeType() == NodeType::Section);
    if (wholeStories && importFormatOptions_->IgnoreHeaderFooter() &&
        srcParagraph->GetAncestor(NodeType::HeaderFooter) != nullptr)
        return false;
    Node* parent = srcParagraph->ParentNode();
    if (!parent)
        return true;
    bool parentWithin = false;
    for (Node* n = parent; n && !parentWithin; n = n->ParentNode())
        parentWithin = n == topmost;
    if (!parentWithin)
        return true;
    if (parent->NodeType() == NodeType::Footnote || parent->NodeType() == NodeType::Comment)
        return false;
    if (!srcParagraph->IsInShape())
        return true;
    if (importFormatOptions_->IgnoreTextBoxes())
        return false;
    for (Node* n = parent; n; n = n->ParentNode()) {
        if (NodeUtil::IsMarkupNode(n))
            continue;
        return n->NodeType() == NodeType::Shape && static_cast<Drawing::ShapeBase*>(n)->IsTextBox();
    }
    return false;
}

// A building block imported as a whole keeps its bookmark names: they are unique within the
// block, not within the destination's text.
bool NodeImporter::IsWithinImportingBuildingBlock(const Node& srcStart) const {
    if (!dynamic_cast<const BuildingBlocks::GlossaryDocument*>(srcStart.Document()))
        return false;
    const Node* block = srcStart.GetAncestor(NodeType::BuildingBlock);
    const Node* topmost = context_->TopmostNode();
    if (!block || !topmost)
        return false;
    if (block == topmost)
        return isNodeImport_;
    for (const Node* n = block->ParentNode(); n; n = n->ParentNode())
        if (n == topmost)
            return true;
    return false;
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
    if (src.ParentIdInternal() == -1)
        return;
    // A reply whose parent was not imported by this importer names no parent: an id taken for it
    // here would point at nothing, or at an unrelated comment imported later.
    const auto parent = context_->ImportedCommentIds().find(src.ParentIdInternal());
    copy.SetParentIdInternal(parent != context_->ImportedCommentIds().end() ? parent->second : -1);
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
    // The paragraph mark drops what only repeated its source style, so that the destination
    // style shows through.
    if (importFormatMode_ == Tarnel::ImportFormatMode::UseDestinationStyles && srcDoc_ != dstDoc_)
        if (const Style* srcStyle = srcDoc_->Styles()->GetByIstd(srcParagraph.ParaPr()->Istd()))
            copy.ParagraphBreakRunPr()->RemoveEquals(*srcStyle->RunPr());
    if (isFormattingDifference_ && CanApplyFormattingDifference(&srcParagraph))
        calculator_->Apply(srcParagraph, copy);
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
        // Kept source formatting maps to the destination's styles here; the look is kept either
        // because they look the same or by the formatting difference.
        const bool mapToDestination = importFormatMode_ == Tarnel::ImportFormatMode::KeepSourceFormatting &&
                                      !importFormatOptions_->ForceCopyStyles();
        ImportModeRestorer mode(
            *context_, mapToDestination ? Tarnel::ImportFormatMode::UseDestinationStyles : importFormatMode_);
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

// Whether every style the node and its descendants use looks the same in the destination (or
// will arrive unchanged), so that the destination's styles can stand for the source's. The
// documents' default run formatting takes part with theme fonts resolved and non-ASCII font names
// replaced by their ASCII alternates; it is adjusted in copies, so the documents are not touched.
bool NodeImporter::CanPreserveSourceStyles(Node* srcNode) const {
    if (!srcNode)
        return true;
    std::set<int32_t> used;
    if (dynamic_cast<Inline*>(srcNode))
        used.insert(StyleCollection::kNormalIstd);
    auto addBoth = [&used](const AttrCollection& attrs, int32_t key) {
        used.insert(attrs.FetchAttr(key).AsInt32());
        if (const AttrCollection* former = RevisedAttrs(attrs); former && former->ContainsKey(key))
            used.insert(former->GetDirectAttr(key).AsInt32());
    };
    for (Node* node = srcNode; node; node = node->NextPreOrder(srcNode)) {
        if (auto* inlineNode = dynamic_cast<Inline*>(node))
            addBoth(*inlineNode->RunPr(), RunPr::kIstd);
        else if (auto* paragraph = dynamic_cast<Paragraph*>(node))
            addBoth(*paragraph->ParaPr(), ParaPr::kIstd);
    }
    StyleCollection* srcStyles = srcDoc_->Styles();
    StyleCollection* dstStyles = dstDoc_->Styles();
    const Ref<RunPr> srcDefaults = AdjustedDefaultRunPr(*srcDoc_, context_->SrcTheme());
    const Ref<RunPr> dstDefaults = AdjustedDefaultRunPr(*dstDoc_, context_->DstTheme());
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
        if (!ExpandedFormattingEquals(*srcStyle, *match, *context_, *srcDefaults, *dstDefaults))
            return false;
        if (srcStyle->Type() != StyleType::Character && !AreListsEqual(*srcStyle, *match))
            return false;
    }
    return true;
}

// The lists two otherwise equal styles name: equal when both or neither name one, when the list
// ids differ without kept source numbering, when the destination may reuse the source's list
// definition, or when the lists are equal.
bool NodeImporter::AreListsEqual(const Style& srcStyle, const Style& dstStyle) const {
    const Lists::List* a =
        srcDoc_->Lists()->GetListByListId(srcStyle.ParaPr()->FetchAttr(ParaPr::kListId).AsInt32());
    const Lists::List* b =
        dstDoc_->Lists()->GetListByListId(dstStyle.ParaPr()->FetchAttr(ParaPr::kListId).AsInt32());
    if (!a || !b)
        return !a && !b;
    if (a->ListId() != b->ListId() && !context_->KeepSourceNumbering())
        return true;
    if (dstDoc_->Lists()->GetListDefByListDefId(a->ListDefId()) &&
        context_->CanReuseListDefId(a->ListDefId()))
        return true;
    return a->Equals(b);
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
