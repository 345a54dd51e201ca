#include "model/builder/NodeImporter.h"

#include <array>
#include <set>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/fonts/FontInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/formatting/FormatRevision.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/lists/ImportContextLists.h"
#include "model/lists/ListCollection.h"
#include "model/markup/StructuredDocumentTag.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/Inline.h"
#include "model/nodes/Paragraph.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"
#include "model/tables/Row.h"
#include "model/themes/Theme.h"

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

bool ExpandedFormattingEquals(const Style& src, const Style& dst) {
    const bool paragraphStyle = src.Type() == StyleType::Paragraph;
    const int32_t runFlags = kCompareRunFlags | (paragraphStyle ? kWithDocumentDefaults : 0);
    if (!AttrCollection::Equals(*src.GetExpandedRunPr(runFlags), *dst.GetExpandedRunPr(runFlags),
                                kStyleComparisonIgnoredKeys))
        return false;
    if (src.Type() == StyleType::Character)
        return true;
    const int32_t paraFlags = kCompareParaFlags | (paragraphStyle ? kWithDocumentDefaults : 0);
    return AttrCollection::Equals(*src.GetExpandedParaPr(paraFlags), *dst.GetExpandedParaPr(paraFlags),
                                  kStyleComparisonIgnoredKeys);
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
                                               : MakeRef<ImportFormatOptions>()) {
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
    return ImportNodeCore(srcNode, isImportChildren, cloningListener);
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
    if (auto* inlineNode = dynamic_cast<Inline*>(srcNode)) {
        ImportStyleReference(*inlineNode->RunPr(), *static_cast<Inline*>(copy)->RunPr(), RunPr::kIstd);
        return;
    }
    switch (srcNode->NodeType()) {
        case NodeType::Paragraph:
            ImportParagraph(*static_cast<Paragraph*>(srcNode), *static_cast<Paragraph*>(copy));
            return;
        case NodeType::Row: {
            auto* srcPr = static_cast<Tables::Row*>(srcNode)->TablePr();
            if (!srcPr->ContainsKey(Tables::TablePr::kIstd))
                return;
            // Table styles follow the importer's own mode: no look-alike test covers them.
            ImportModeRestorer mode(*context_, importFormatMode_);
            Style* srcStyle = srcDoc_->Styles()->FetchByIstd(
                srcPr->FetchAttr(Tables::TablePr::kIstd).AsInt32(), StyleCollection::kTableNormalIstd);
            Style* dstStyle = dstDoc_->Styles()->ImportStyle(*context_, srcStyle);
            static_cast<Tables::Row*>(copy)->TablePr()->SetAttr(Tables::TablePr::kIstd,
                                                                AttrValue::FromInt32(dstStyle->Istd()));
            return;
        }
        case NodeType::StructuredDocumentTag: {
            auto* srcTag = static_cast<Markup::StructuredDocumentTag*>(srcNode);
            auto* copyTag = static_cast<Markup::StructuredDocumentTag*>(copy);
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

void NodeImporter::ImportParagraph(const Paragraph& srcParagraph, Paragraph& copy) {
    ImportStyleReference(*srcParagraph.ParaPr(), *copy.ParaPr(), ParaPr::kIstd);
    ImportList(*srcParagraph.ParaPr(), *copy.ParaPr());
    ImportStyleReference(*srcParagraph.ParagraphBreakRunPr(), *copy.ParagraphBreakRunPr(), RunPr::kIstd);
    if (styleMode_ != Tarnel::ImportFormatMode::UseDestinationStyles || srcDoc_ == dstDoc_)
        return;
    // The paragraph mark drops what only repeated its source style, so that the destination
    // style shows through.
    if (const Style* srcStyle = srcDoc_->Styles()->GetByIstd(srcParagraph.ParaPr()->Istd()))
        copy.ParagraphBreakRunPr()->RemoveEquals(*srcStyle->RunPr());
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

// FIXME: a reused destination list level does not yet pass the source level's paragraph look on
// as direct formatting, and the first list paragraph does not yet get a list definition of its own
// when it is indented more than the paragraph before it.
void NodeImporter::ImportList(const ParaPr& src, ParaPr& dst) {
    if (!src.ContainsKey(ParaPr::kListId) || srcDoc_ == dstDoc_)
        return;
    const int32_t srcListId = src.GetDirectAttr(ParaPr::kListId).AsInt32();
    if (srcListId == 0)
        return;
    Lists::ImportContextLists lists(*context_);
    dst.SetListId(dstDoc_->Lists()->ImportList(lists, srcListId));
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
        if (!ExpandedFormattingEquals(*srcStyle, *match))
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
