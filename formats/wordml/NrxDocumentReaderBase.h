// The context of one load of a word-processing markup document: the document being filled, the
// container the next node goes into, the revisions open in each story, the style identifiers read,
// and the nesting guard shared by every recursive reader of the layer.
//
// FIXME: the insert operations with revision marking, stories, global section properties, pending
// blocks and annotations, the shape and text-box tables and the post-read passes are still to come.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/collections/BytesHash.h"
#include "base/core/Array.h"
#include "base/core/Object.h"
#include "formats/wordml/INrxStyleIdToIstd.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/StoryRevisionStack.h"
#include "model/formatting/ParaPr.h"
#include "model/formatting/RunPr.h"
#include "model/formatting/SectPr.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/MarkupResolver.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/Style.h"
#include "model/tables/Table.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::Drawing {
class ShapeBase;
}

namespace Quiren::Tarnel::WordML {

class NrxSectPrReaderBase;
class NrxStoryReaderBase;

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
    // The style the styles part marks as the default of each style type (keyed by StyleType).
    // FIXME: only held here until the styles readers fill it.
    [[nodiscard]] std::unordered_map<int32_t, Ref<Style>>& DefaultStyles() noexcept { return defaultStyles_; }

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

    // Run content that only some dialects read; each reads the current element, and the base
    // skips it with the not-supported warning. A drawing is placed in the current container and
    // returned (null when nothing was placed).
    virtual Ref<Drawing::ShapeBase> ReadDrawing(const Ref<RunPr>& runPr);
    virtual void ReadBookmarkStart();
    virtual void ReadBookmarkEnd();
    virtual void ReadCommentRangeStart();
    virtual void ReadCommentRangeEnd();
    virtual void ReadOMath();

    // Inline content controls that turn out to hold block content are noted here.
    // FIXME: the content-control operations around it (MarkupStart, MarkupEnd, ResolveMarkup) are
    // still to come; the resolver is made on first use.
    [[nodiscard]] Markup::InlineMarkupResolver& InlineResolver();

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
    std::unordered_map<int32_t, Ref<Style>> defaultStyles_;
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
    std::unique_ptr<Markup::MarkupResolver> markupResolver_;
};

}  // namespace Quiren::Tarnel::WordML
