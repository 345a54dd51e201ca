// The context of one load of a word-processing markup document: the document being filled, the
// container the next node goes into, the revisions open in each story, the style identifiers read,
// and the nesting guard shared by every recursive reader of the layer.
//
// FIXME: the insert operations with revision marking, stories, global section properties, pending
// blocks and annotations, the shape and text-box tables and the post-read passes are still to come.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/collections/BytesHash.h"
#include "base/core/Array.h"
#include "base/core/Object.h"
#include "drawing/shapes/ConnectorRule.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/INrxStyleIdToIstd.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/StoryRevisionStack.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/tables/Table.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {

class NrxSectPrReaderBase;
class NrxStoryReaderBase;

// Shape tables of one read, keyed by the identifiers the markup gives.
using NrxShapeMap = std::unordered_map<std::u16string, Ref<Drawing::ShapeBase>>;
// One DrawingML text-box chain: sequence number to shape, in ascending order.
using NrxTextboxChain = std::map<int32_t, Ref<Drawing::ShapeBase>>;

class NrxDocumentReaderBase : public INrxStyleIdToIstd {
public:
    // Below the pull reader's own limit (256 open elements), so that our readers stop first with
    // the layer's own error rather than recursing until the parser refuses.
    static constexpr int32_t kMaxNestingDepth = 200;

    // `loadOptions` null reads with defaults; the compliance record, the story reader and the
    // section properties reader may be null where a format or a test has none.
    NrxDocumentReaderBase(DocumentBase* document, Ref<Loading::LoadOptions> loadOptions, WarningSource source,
                          Ref<Saving::OoxmlComplianceInfo> complianceInfo = nullptr,
                          NrxStoryReaderBase* storyReader = nullptr,
                          NrxSectPrReaderBase* sectPrReader = nullptr);
    ~NrxDocumentReaderBase() override = default;

    // The reader positioned on the markup being read.
    [[nodiscard]] virtual NrxXmlReader& XmlReader() = 0;
    [[nodiscard]] virtual bool IsDocx() const = 0;
    // The reader converts equation markup rather than loading a document.
    [[nodiscard]] virtual bool IsEquationXmlReader() const { return false; }
    // The target text of a reference: the relationship target of the current part for DOCX, the
    // reference itself for WordprocessingML 2003. FIXME: answers the reference until the DOCX
    // reader overrides it.
    [[nodiscard]] virtual String GetRelationshipTarget(const String& reference) { return reference; }

    [[nodiscard]] const Loading::LoadOptions& LoadOptions() const noexcept { return *loadOptions_; }
    // Null for a dialect without one.
    [[nodiscard]] Saving::OoxmlComplianceInfo* ComplianceInfo() const noexcept {
        return complianceInfo_.Get();
    }
    [[nodiscard]] NrxStoryReaderBase* StoryReader() const noexcept { return storyReader_; }
    [[nodiscard]] NrxSectPrReaderBase* SectPrReader() const noexcept { return sectPrReader_; }

    // Read state that the part readers share; see each user for its meaning.
    [[nodiscard]] std::vector<int32_t>& UsedListIds() noexcept { return usedListIds_; }
    [[nodiscard]] std::vector<Ref<Tables::Table>>& TablesWithMissingGrid() noexcept {
        return tablesWithMissingGrid_;
    }
    [[nodiscard]] SectPr& GlobalSectPr() noexcept { return *globalSectPr_; }
    [[nodiscard]] SectPr& LastSectPr() noexcept { return *lastSectPr_; }
    [[nodiscard]] ParaPr& PendingParaPr() noexcept { return *pendingParaPr_; }
    [[nodiscard]] Tables::TablePr& PendingRowPr() noexcept { return *pendingRowPr_; }
    [[nodiscard]] RunPr& PendingParagraphBreakRunPr() noexcept { return *pendingParagraphBreakRunPr_; }
    [[nodiscard]] String& ClickAndTypeStyleId() noexcept { return clickAndTypeStyleId_; }
    [[nodiscard]] String& DefaultTableStyleId() noexcept { return defaultTableStyleId_; }
    [[nodiscard]] std::unordered_set<int32_t>& ToggleIssueStyles() noexcept { return toggleIssueStyles_; }

    [[nodiscard]] bool IsInAlternateContent() const noexcept { return isInAlternateContent_; }
    void SetIsInAlternateContent(bool value) noexcept { isInAlternateContent_ = value; }
    [[nodiscard]] bool IsBlockLevelGlobalSectPr() const noexcept { return isBlockLevelGlobalSectPr_; }
    void SetIsBlockLevelGlobalSectPr(bool value) noexcept { isBlockLevelGlobalSectPr_ = value; }
    [[nodiscard]] bool IsInHeaderFooter() const noexcept { return isInHeaderFooter_; }
    void SetIsInHeaderFooter(bool value) noexcept { isInHeaderFooter_ = value; }
    [[nodiscard]] bool PreserveSpace() const noexcept { return preserveSpace_; }
    void SetPreserveSpace(bool value) noexcept { preserveSpace_ = value; }
    [[nodiscard]] bool IsLastSectPrRead() const noexcept { return isLastSectPrRead_; }
    void SetIsLastSectPrRead(bool value) noexcept { isLastSectPrRead_ = value; }

    // Notes a run whose toggle properties may need converting after the read.
    // FIXME: nothing is noted until the post-read fix-ups exist.
    void DetectToggleIssue(Node& run) { (void)run; }

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_.Get(); }
    [[nodiscard]] CompositeNode* CurContainer() const noexcept { return curContainer_; }
    void SetCurContainer(CompositeNode* value) noexcept { curContainer_ = value; }
    [[nodiscard]] StoryRevisionStack& StoryRevisions() noexcept { return storyRevisions_; }
    [[nodiscard]] WarningSource Source() const noexcept { return source_; }

    // Appends the node to the current container; an inline takes the revisions open in the story.
    void AddChild(const Ref<Node>& node);
    // Lets the section properties reader read the current element into GlobalSectPr; `isFinal`
    // marks the body's own, last section properties.
    void ReadGlobalSectPr(bool isFinal);

    // Appends the node to the current container without checks or events and makes it current.
    CompositeNode* AddAndPushContainer(const Ref<CompositeNode>& node);
    // Makes the parent current; InvalidOperationException "End of node is out of sync. Expected
    // {0} but got {1}." when the current container is not of that type.
    CompositeNode* PopContainer(NodeType nodeType);

    // A header or footer of a type the section already has is put in front of the existing one's
    // content, separated from it by an empty Normal paragraph; otherwise it goes before the body.
    void InsertHeaderFooter(Section& section, const Ref<HeaderFooter>& headerFooter);

    // Pops the body and the section, then pushes a new section and body.
    void StartNewSection();

    // To the warning callback, when there is one; WarnUnexpected as UnexpectedContent from Nrx.
    void Warn(WarningType type, WarningSource source, const String& description) const;
    void WarnUnexpected(const String& description) const;

    // Style identifiers of the markup: exact keys, a later entry replaces an earlier one.
    void AddStyleIdToIstdMapping(const String& styleId, int32_t istd);
    [[nodiscard]] int32_t ResolveStyleIdToIstd(const String& styleId, int32_t defaultIstd) const override;

    // Inline content met where a paragraph is expected waits for the next paragraph of its story
    // (`container`, default the current one, or its story).
    void AddPendingInline(Ref<Node> node, CompositeNode* container = nullptr);
    // Called right after a paragraph is pushed: the waiting content of the paragraph's story that
    // it can take moves into it, in queue order; the rest keeps waiting.
    void FlushPendingInlines();
    // A body that does not end with a paragraph, or with content still waiting, gets a closing
    // paragraph that receives what waited.
    void EnsureBodyEnd(CompositeNode& body);

    // Paragraphs met directly inside a table row wait for a cell: FlushPendingParagraphs with a
    // cell puts them, in document order, before the cell's content; with a row, into a new last
    // cell. Any other target (or none) keeps them waiting.
    void AddPendingParagraph(Ref<Paragraph> paragraph) { pendingParagraphs_.push_back(std::move(paragraph)); }
    void FlushPendingParagraphs(CompositeNode* target);

    // One shared copy of each distinct binary payload: the array already stored for equal bytes,
    // else `bytes`, now stored.
    Array<uint8_t> GetNonDuplicatedBytes(const Array<uint8_t>& bytes);

    // Shapes and the references between them (collected while reading, repaired afterwards).
    // Collecting: a shape the VML or DrawingML reader gives a z-order, into the header-and-footer
    // list while IsInHeaderFooter is set, else the main one.
    void AddToZOrderList(const Ref<Drawing::ShapeBase>& shape);
    // Registers a DrawingML word-processing shape by its text-box ids. Null is ignored.
    // FIXME: shapes have no DrawingML node yet, so no shape qualifies and nothing is registered.
    void AddToDmlTextboxesMap(const Ref<Drawing::ShapeBase>& shape);
    // The VML reader's own context: group depth, shapes by VML identifier (a later shape with the
    // same identifier replaces the earlier one in the map; every shape is registered in order),
    // shape types, and the image sources found missing.
    [[nodiscard]] int32_t GroupNestingLevel() const noexcept { return groupNestingLevel_; }
    void SetGroupNestingLevel(int32_t value) noexcept { groupNestingLevel_ = value; }
    void AddToShapeMap(const String& id, const Ref<Drawing::ShapeBase>& shape);
    // Null when none.
    [[nodiscard]] Drawing::ShapeBase* GetShapeById(const String& id) const;
    // Ignored for a null or empty identifier.
    void AddShapeType(const String& id, Ref<Drawing::ShapePr> shapeTypePr);
    // One leading '#' is dropped; null for an empty reference or an unknown type.
    [[nodiscard]] Drawing::ShapePr* GetShapeTypePr(const String& reference) const;
    // The first value entered for a key stays.
    void MarkMissingSource(const String& key, const String& value);
    // Null when none.
    [[nodiscard]] String GetMissingSource(const String& key) const;

    [[nodiscard]] std::vector<Ref<Drawing::ShapeBase>>& MainZOrderShapes() noexcept {
        return mainZOrderShapes_;
    }
    [[nodiscard]] std::vector<Ref<Drawing::ShapeBase>>& HeaderFooterZOrderShapes() noexcept {
        return headerFooterZOrderShapes_;
    }
    [[nodiscard]] NrxShapeMap& ShapesById() noexcept { return shapesById_; }
    [[nodiscard]] std::vector<Ref<Drawing::ShapeBase>>& RegisteredShapes() noexcept {
        return registeredShapes_;
    }
    [[nodiscard]] std::map<int32_t, Ref<Drawing::ShapeBase>>& DmlTextboxesById() noexcept {
        return dmlTextboxesById_;
    }
    [[nodiscard]] std::map<int32_t, NrxTextboxChain>& LinkedTextboxChains() noexcept {
        return linkedTextboxChains_;
    }
    // Word-processing shapes that continue no chain, by ordinal in reading order.
    [[nodiscard]] std::vector<Ref<Drawing::ShapeBase>>& UnlinkedDmlShapes() noexcept {
        return unlinkedDmlShapes_;
    }
    // Connector reference (with its '#') to the rule the shape defaults gave it.
    [[nodiscard]] std::map<std::u16string, Ref<Drawing::ConnectorRule>>& ConnectorRules() noexcept {
        return connectorRules_;
    }

    // The shape repairs after the main text, in their order: UpdateZOrders,
    // ResolveDuplicateShapeIds, UpdateTextboxNextShapeIds, UpdateDmlNextShapeIds (DOCX only) and
    // UpdateConnectors. The end-of-read pass calls this once.
    void RepairShapes();
    // Renumbers each z-order list densely from 0 in z-order, ties in list order.
    void UpdateZOrders();
    // A registered shape whose id an earlier one has gets the first free id of its 1024-wide
    // cluster, or above; linear in the number of shapes.
    void ResolveDuplicateShapeIds();
    // Links each VML text box to the text box it names; a text box follows at most one other.
    void UpdateTextboxNextShapeIds();
    // Links the DrawingML chains, attaching a chain whose text box is missing to the unlinked
    // shape of the same ordinal when there is one.
    void UpdateDmlNextShapeIds();
    // Resolves each connector rule's shape references to ids and hands it to its connector.
    void UpdateConnectors();

    // Held while a recursive reader descends one level of document nesting; past
    // kMaxNestingDepth the input is refused with FileCorruptedException.
    class NestingGuard {
    public:
        explicit NestingGuard(NrxDocumentReaderBase& reader);
        ~NestingGuard() { --reader_.nestingDepth_; }
        NestingGuard(const NestingGuard&) = delete;
        NestingGuard& operator=(const NestingGuard&) = delete;

    private:
        NrxDocumentReaderBase& reader_;
    };

private:
    Ref<DocumentBase> document_;
    CompositeNode* curContainer_;
    WarningSource source_;
    Ref<Loading::LoadOptions> loadOptions_;
    Ref<IWarningCallback> warningCallback_;
    Ref<Saving::OoxmlComplianceInfo> complianceInfo_;
    NrxStoryReaderBase* storyReader_;
    NrxSectPrReaderBase* sectPrReader_;
    std::vector<int32_t> usedListIds_;
    std::vector<Ref<Tables::Table>> tablesWithMissingGrid_;
    Ref<SectPr> globalSectPr_ = SectPr::Create();
    Ref<SectPr> lastSectPr_ = SectPr::Create();
    Ref<ParaPr> pendingParaPr_ = ParaPr::Create();
    Ref<Tables::TablePr> pendingRowPr_ = Tables::TablePr::Create();
    Ref<RunPr> pendingParagraphBreakRunPr_ = RunPr::Create();
    String clickAndTypeStyleId_;
    String defaultTableStyleId_;
    std::unordered_set<int32_t> toggleIssueStyles_;
    bool isInAlternateContent_ = false;
    bool isBlockLevelGlobalSectPr_ = false;
    bool isInHeaderFooter_ = false;
    bool preserveSpace_ = false;
    bool isLastSectPrRead_ = false;
    StoryRevisionStack storyRevisions_;
    std::unordered_map<std::u16string, int32_t> styleIdToIstd_;
    Collections::BytesHashToObjDictionary<Array<uint8_t>> binaryDataByHash_;
    struct InlineInfo {
        Ref<Node> Inline;
        Ref<CompositeNode> Story;
    };
    std::vector<InlineInfo> pendingInlines_;
    std::vector<Ref<Paragraph>> pendingParagraphs_;
    int32_t nestingDepth_ = 0;
    std::vector<Ref<Drawing::ShapeBase>> mainZOrderShapes_;
    std::vector<Ref<Drawing::ShapeBase>> headerFooterZOrderShapes_;
    NrxShapeMap shapesById_;
    std::vector<Ref<Drawing::ShapeBase>> registeredShapes_;
    std::unordered_map<std::u16string, Ref<Drawing::ShapePr>> shapeTypes_;
    std::unordered_map<std::u16string, String> missingSources_;
    int32_t groupNestingLevel_ = 0;
    std::map<int32_t, Ref<Drawing::ShapeBase>> dmlTextboxesById_;
    std::map<int32_t, NrxTextboxChain> linkedTextboxChains_;
    std::vector<Ref<Drawing::ShapeBase>> unlinkedDmlShapes_;
    std::map<std::u16string, Ref<Drawing::ConnectorRule>> connectorRules_;
};

}  // namespace Quiren::Tarnel::WordML
