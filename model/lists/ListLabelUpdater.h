// The label walk: one pass over the whole document in document order that numbers every list
// paragraph and stores its label, for the original and (when the document has paragraph-level
// revisions) the final view of tracked changes. Numbers run separately in each numbering area.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
#include "model/lists/ListEnums.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {
class Document;
class DocumentBase;
class Node;
class Paragraph;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class IListNumFieldHooks;
class ListNumberGenerator;

// Turns story events into numbering-area events.
class ListItemProcessor : public DocumentVisitor {
public:
    VisitorAction VisitBodyStart(Body*) override;
    VisitorAction VisitBodyEnd(Body*) override;
    VisitorAction VisitHeaderFooterStart(HeaderFooter*) override;
    VisitorAction VisitHeaderFooterEnd(HeaderFooter*) override;
    // A footnote of neither kind raises ArgumentOutOfRangeException.
    VisitorAction VisitFootnoteStart(Notes::Footnote* footnote) override;
    VisitorAction VisitFootnoteEnd(Notes::Footnote*) override;
    VisitorAction VisitCommentStart(Comment*) override;
    VisitorAction VisitCommentEnd(Comment*) override;
    VisitorAction VisitShapeStart(Drawing::Shape*) override;
    VisitorAction VisitShapeEnd(Drawing::Shape*) override;

protected:
    virtual void OnNumberingAreaStart(ListNumberingArea area) = 0;
    virtual void OnNumberingAreaEnd() = 0;
};

class ListLabelUpdater : public ListItemProcessor {
public:
    ListLabelUpdater(DocumentBase& document, bool isFinalView);
    ~ListLabelUpdater() override;

    // Recomputes every label of the document.
    static void UpdateListLabels(DocumentBase& document);

    [[nodiscard]] bool HasRevisions() const noexcept { return hasRevisions_; }

    VisitorAction VisitSectionStart(Section*) override;
    VisitorAction VisitParagraphStart(Paragraph* paragraph) override;
    VisitorAction VisitParagraphEnd(Paragraph* paragraph) override;
    VisitorAction VisitFieldStart(Fields::FieldStart* fieldStart) override;
    VisitorAction VisitFieldSeparator(Fields::FieldSeparator* separator) override;
    VisitorAction VisitFieldEnd(Fields::FieldEnd* fieldEnd) override;

protected:
    void OnNumberingAreaStart(ListNumberingArea area) override;
    void OnNumberingAreaEnd() override;

private:
    struct ParagraphProcessingState {
        Paragraph* paragraph;  // not owned: the tree holds it during the walk
        bool isProcessed = false;
    };

    void ProcessCurrentParagraph();
    [[nodiscard]] ListNumberGenerator& CurrentGenerator() const { return *generatorStack_.back(); }
    [[nodiscard]] bool IsBodyGenerator() const {
        return !generatorStack_.empty() && generatorStack_.back() == generators_[0].Get();
    }

    bool isFinalView_;
    bool hasRevisions_ = false;
    std::vector<Node*> fieldCharStack_;  // not owned
    std::array<Ref<ListNumberGenerator>, 6> generators_;
    std::vector<ListNumberGenerator*> generatorStack_;
    std::unique_ptr<IListNumFieldHooks> fieldHooks_;
    std::vector<ParagraphProcessingState> paragraphStack_;
    std::unordered_set<int32_t> sectionListIds_;
};

}  // namespace Quiren::Tarnel::Lists
