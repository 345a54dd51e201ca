// The context of one load of a word-processing markup document: the document being filled, the
// container the next node goes into, the revisions open in each story, the style identifiers read,
// and the nesting guard shared by every recursive reader of the layer.
//
// FIXME: only what the revision stacks, the style identifiers, the hyperlink reader and the
// pending inlines and paragraphs need of the reader base, and the shared binary data, is here yet;
// the pending queues, the shape and text-box tables and the post-read passes are still to come.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/collections/BytesHash.h"
#include "base/core/Array.h"
#include "base/core/Object.h"
#include "formats/wordml/INrxStyleIdToIstd.h"
#include "formats/wordml/NrxXmlReader.h"
#include "formats/wordml/StoryRevisionStack.h"
#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentBase.h"
#include "model/nodes/HeaderFooter.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase : public INrxStyleIdToIstd {
public:
    // Below the pull reader's own limit (256 open elements), so that our readers stop first with
    // the layer's own error rather than recursing until the parser refuses.
    static constexpr int32_t kMaxNestingDepth = 200;

    NrxDocumentReaderBase(DocumentBase* document, Ref<IWarningCallback> warningCallback,
                          WarningSource source);
    ~NrxDocumentReaderBase() override = default;

    // The reader positioned on the markup being read.
    [[nodiscard]] virtual NrxXmlReader& XmlReader() = 0;
    [[nodiscard]] virtual bool IsDocx() const = 0;

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_.Get(); }
    [[nodiscard]] CompositeNode* CurContainer() const noexcept { return curContainer_; }
    void SetCurContainer(CompositeNode* value) noexcept { curContainer_ = value; }
    [[nodiscard]] StoryRevisionStack& StoryRevisions() noexcept { return storyRevisions_; }
    [[nodiscard]] WarningSource Source() const noexcept { return source_; }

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
    Ref<IWarningCallback> warningCallback_;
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
};

}  // namespace Quiren::Tarnel::WordML
