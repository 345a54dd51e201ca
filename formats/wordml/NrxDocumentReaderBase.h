// The context of one load of a word-processing markup document: the document being filled, the
// container the next node goes into, the revisions open in each story, the style identifiers read,
// and the nesting guard shared by every recursive reader of the layer.
//
// FIXME: the shape and text-box tables and the shape repairs are still to come.
#pragma once

#include <cstdint>
#include <memory>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/collections/BytesHash.h"
#include "base/core/Array.h"
#include "base/core/Object.h"
#include "drawing/shapes/ConnectorRule.h"
#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/INrxStyleIdToIstd.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/StoryRevisionStack.h"
#include "model/formatting/NoteEnums.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/lists/ListDef.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/MarkupResolver.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/Style.h"
#include "model/styles/StyleType.h"
#include "model/tables/Cell.h"
#include "model/tables/Table.h"
#include "model/tables/properties/TablePr.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Tarnel {
class Comment;
}
namespace Quiren::Tarnel::Drawing {
class IEmbeddedObject;
class ShapeBase;
}
namespace Quiren::Tarnel::Notes {
class Footnote;
}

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

    // What each dialect supplies. A dialect that has no use for an operation raises
    // InvalidOperationException from it.
    // The embedded object a reference names, or null.
    [[nodiscard]] virtual Ref<Drawing::IEmbeddedObject> GetEmbeddedObject(const String& reference) = 0;
    // The bytes a reference names, or null.
    [[nodiscard]] virtual Array<uint8_t> GetBinData(const String& reference) = 0;
    [[nodiscard]] virtual String GetRelationshipTarget(const String& reference) = 0;
    // The image a reference names lies outside the document.
    [[nodiscard]] virtual bool IsExternalImage(const String& reference) = 0;
    // Reads the current binary-data element.
    virtual void ReadBinData() = 0;
    // Reads the text-box content elements among the current element's children into `container`.
    virtual void ReadTextboxContent(CompositeNode& container) = 0;
    [[nodiscard]] virtual bool IsSmartTag() = 0;
    [[nodiscard]] virtual bool IsCustomXmlTag() = 0;
    // The footnote or endnote with that identifier, or null.
    [[nodiscard]] virtual Ref<Notes::Footnote> GetFootnoteById(Notes::FootnoteType type, int32_t id) = 0;
    // Registers a comment under its identifier; GetCommentById gives it back, or null.
    virtual void AddComment(const Ref<Comment>& comment) = 0;
    [[nodiscard]] virtual Ref<Comment> GetCommentById(int32_t id) = 0;

    [[nodiscard]] const Loading::LoadOptions& LoadOptions() const noexcept { return *loadOptions_; }
    // The same options, for a reader of another part of the same load.
    [[nodiscard]] const Ref<Loading::LoadOptions>& SharedLoadOptions() const noexcept { return loadOptions_; }
    // Null for a dialect without one.
    [[nodiscard]] Saving::OoxmlComplianceInfo* ComplianceInfo() const noexcept {
        return complianceInfo_.Get();
    }
    [[nodiscard]] NrxStoryReaderBase* StoryReader() const noexcept { return storyReader_; }
    [[nodiscard]] NrxSectPrReaderBase* SectPrReader() const noexcept { return sectPrReader_; }

    // Read state that the element readers share; see each user for its meaning.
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

    // Post-read fix-ups (NrxDocumentReaderBaseFixUps.cpp).
    // A paragraph's or table's properties without a style of their own take the style the styles
    // part marked as default for the type, unless that is the built-in default anyway.
    // ArgumentOutOfRangeException ("type") for a type other than Paragraph or Table.
    void ApplyDefaultStyle(AttrCollection& properties, StyleType type);
    // Notes the styles of a run whose toggle properties a paragraph style and a character (or
    // table) style both set and the run does not: such toggles cancel, and ResolveToggleIssues
    // makes the styles say so.
    void DetectToggleIssue(Node& run);
    // Makes the toggle properties of the noted styles, and of their base styles, relative to what
    // each inherits. A noted style no longer in the document is skipped.
    void ResolveToggleIssues();
    // Every list a paragraph named that the document lacks is added over one generated numbered
    // definition (the first such list uses it as it is, later ones restart every level).
    void EnsureUsedListsExist();
    // In a document without Table Normal, a table on its index gets Table Normal's cell paddings
    // and, below compatibility version 15, the indent its first cell's padding implies.
    void FixMissingTableNormalIfNeeded(Tables::Table& table);
    // The style identifiers the settings named, as style indexes in the document settings.
    void ResolveDocPrStyles();
    // The passes after the main text, in the dialect's order, with the dialect's own steps coming
    // through the hooks below; last, every node gets run properties of its own.
    void RunPostReadPasses();

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_.Get(); }
    [[nodiscard]] CompositeNode* CurContainer() const noexcept { return curContainer_; }
    void SetCurContainer(CompositeNode* value) noexcept { curContainer_ = value; }
    [[nodiscard]] StoryRevisionStack& StoryRevisions() noexcept { return storyRevisions_; }
    [[nodiscard]] WarningSource Source() const noexcept { return source_; }
    // The last cell whose horizontal merge the cell reader judged, and whether it continued a
    // merge, so that a long run of merged cells is judged in one pass.
    [[nodiscard]] const Tables::Cell* LastJudgedCell() const noexcept { return lastJudgedCell_.Get(); }
    [[nodiscard]] bool LastJudgedCellContinuesMerge() const noexcept { return lastJudgedCellContinuesMerge_; }
    void SetLastJudgedCell(Ref<Tables::Cell> cell, bool continuesMerge) noexcept {
        lastJudgedCell_ = std::move(cell);
        lastJudgedCellContinuesMerge_ = continuesMerge;
    }

    // Appends the node to the current container; an inline takes the revisions open in the story.
    void AddChild(const Ref<Node>& node);
    // Checked insertion before `reference` (null appends); an inline takes the open revisions.
    void InsertChildBefore(CompositeNode& parent, const Ref<Node>& node, Node* reference);
    // After `reference`: a new node after the parent's last child (or into an empty parent) is
    // linked without checks or events, otherwise it is inserted with them (a null reference then
    // puts it first); an inline takes the open revisions.
    void InsertChildAfter(CompositeNode& parent, const Ref<Node>& node, Node* reference);
    // Reads the current element's children into `story` through the story reader, the current
    // container standing aside meanwhile. Without a story reader the element is skipped.
    void ReadStory(CompositeNode& story);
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

    // Content controls. An inline-level control becomes the current container until its end;
    // every control starts at the next node given to FlushPendingMarkup and ends at the node the
    // XML reader holds as the possible end. ResolveMarkup places them once their story is read.
    void MarkupStart(const Ref<Markup::StructuredDocumentTag>& control);
    void FlushPendingMarkup(Node* node) { markupResolver_.FlushPendingStarts(node); }
    void MarkupEnd(Markup::StructuredDocumentTag& control);
    void ResolveMarkup() { markupResolver_.Resolve(); }
    [[nodiscard]] Markup::InlineMarkupResolver& InlineResolver() noexcept {
        return markupResolver_.InlineResolver();
    }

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

    // Blocks nested in a paragraph wait for the story reader to place them after the enclosing
    // paragraph: a waiting paragraph merges into the last paragraph of the container (its content
    // appended, its properties over the last one's), the other blocks follow it. They are placed
    // only while `container` or a body or header/footer is current.
    void AddPendingBlock(Ref<Node> block, CompositeNode* container);
    void FlushPendingBlocks();
    [[nodiscard]] CompositeNode* PendingBlockContainer() const noexcept {
        return pendingBlockContainer_.Get();
    }

    // The style the styles part marked as the default of each type (set by the styles readers).
    [[nodiscard]] std::unordered_map<StyleType, Ref<Style>>& DefaultStyles() noexcept {
        return defaultStyles_;
    }
    // The numbered definition made for lists the document names but lacks; null until needed.
    [[nodiscard]] Lists::ListDef* PredefinedListDef() const noexcept { return predefinedListDef_.Get(); }
    // Filled and read by the dialects' bookmark and numbering readers: bookmark names by
    // annotation identifier, list definitions by abstract numbering identifier.
    [[nodiscard]] std::unordered_map<int32_t, String>& IdToBookmarkName() noexcept {
        return idToBookmarkName_;
    }
    [[nodiscard]] std::unordered_map<int32_t, Ref<Lists::ListDef>>& AbstractNumIdToListDef() noexcept {
        return abstractNumIdToListDef_;
    }
    // The revision of the custom XML range being read, or null.
    [[nodiscard]] Revisions::EditRevision* CurrentCustomXmlRevision() const noexcept {
        return currentCustomXmlRevision_.Get();
    }
    void SetCurrentCustomXmlRevision(Ref<Revisions::EditRevision> value) noexcept {
        currentCustomXmlRevision_ = std::move(value);
    }

    // One shared copy of each distinct binary payload: the array already stored for equal bytes,
    // else `bytes`, now stored.
    Array<uint8_t> GetNonDuplicatedBytes(const Array<uint8_t>& bytes);

    // Run content that only some dialects read; each reads the current element, and the base
    // skips it with the not-supported warning. A drawing is placed in the current container and
    // returned (null when nothing was placed).
    virtual Ref<Drawing::ShapeBase> ReadDrawing(const Ref<RunPr>& runPr);
    virtual void ReadBookmarkStart();
    virtual void ReadBookmarkEnd();
    virtual void ReadCommentRangeStart();
    virtual void ReadCommentRangeEnd();
    virtual void ReadOMath();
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

    // The shape repairs alone, in their order: UpdateZOrders, ResolveDuplicateShapeIds,
    // UpdateTextboxNextShapeIds, UpdateDmlNextShapeIds (DOCX only) and UpdateConnectors. The
    // end-of-read pass runs the same steps with the dialect's connector timing.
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

    // Annotation markers (bookmark, comment-range, editable-range and move-range starts and ends)
    // arrive anywhere in the markup. AddCrossStructureAnnotation puts one where the tree can take
    // it: a marker displaced by the content control just ended goes into that control's last
    // paragraph; otherwise into the current container; otherwise it waits for the next paragraph.
    void AddCrossStructureAnnotation(const Ref<Node>& marker);
    // Called right after a paragraph is pushed, and at the end of a body or story: the waiting
    // markers go, in order, into the current paragraph, else the current container's last
    // paragraph child, else a new paragraph appended to the container; a container that takes no
    // paragraph (a row, say) leaves them waiting.
    void FlushPendingCrossStructureAnnotations();
    // Waiting markers displaced by the next element move into the ended control's last paragraph
    // (they stay waiting when it has none).
    void FlushDisplacedCrossStructureAnnotationsOnSdtEnd(Markup::StructuredDocumentTag& control);
    [[nodiscard]] const std::vector<Ref<Node>>& PendingCrossStructureAnnotations() const noexcept {
        return pendingCrossStructureAnnotations_;
    }

    // The code page that repaired mis-decoded math text last (null until then); shared by every
    // equation of the load.
    [[nodiscard]] Encoding* DetectedEncoding() const noexcept { return detectedEncoding_.Get(); }
    void SetDetectedEncoding(Ref<Encoding> value) noexcept { detectedEncoding_ = std::move(value); }

protected:
    // The dialect's own steps between the post-read passes: after the settings' style references
    // are resolved, after the missing lists are added, and just before the toggles are converted.
    virtual void OnDocPrStylesResolved() {}
    virtual void OnUsedListsEnsured() {}
    virtual void BeforeToggleIssuesResolved() {}

private:
    void MarkRevisions(Node& node);
    // Bit i set when the style or its bases set the i-th toggle property.
    uint8_t ToggleKeysSetBy(int32_t istd);
    void ConvertToggle(Style& style, int32_t key);
    void AddPredefinedList(int32_t listId);
    void FixTableIndent(Tables::Table& table);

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
    std::vector<Ref<Node>> pendingBlocks_;
    Ref<CompositeNode> pendingBlockContainer_;
    std::unordered_map<StyleType, Ref<Style>> defaultStyles_;
    Ref<Lists::ListDef> predefinedListDef_;
    Ref<Revisions::EditRevision> currentCustomXmlRevision_;
    // Which toggles each style sets, and the style the answer was for (compared, never followed).
    std::unordered_map<int32_t, std::pair<const Style*, uint8_t>> toggleKeysByIstd_;
    Markup::MarkupResolver markupResolver_;
    std::vector<Ref<Node>> pendingCrossStructureAnnotations_;
    Ref<Encoding> detectedEncoding_;
    Ref<Tables::Cell> lastJudgedCell_;
    bool lastJudgedCellContinuesMerge_ = false;
    std::unordered_map<int32_t, String> idToBookmarkName_;
    std::unordered_map<int32_t, Ref<Lists::ListDef>> abstractNumIdToListDef_;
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
