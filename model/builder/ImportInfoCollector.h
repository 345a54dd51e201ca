// Gathers what the document inserter needs to know about a section it has just imported: where
// the copied body starts and ends, whether it starts with a table or a content control, its first
// run, the lists its paragraphs use, and whether a source paragraph names directly a list that a
// source style names too. It listens to the importer's clones, parents before children; each
// section clone starts its facts afresh.
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "base/core/Object.h"
#include "model/nodes/Body.h"
#include "model/nodes/INodeCloningListener.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

class DocumentBase;
class Node;
class Paragraph;

class ImportInfoCollector final : public Object, public INodeCloningListener {
public:
    ImportInfoCollector() = default;

    // INodeCloningListener:
    void NotifyNodeCloned(const Node* sourceNode, Node* copy) override;

    // Forgets the facts of the section imported last (not the source's style lists, nor
    // HasStyleListInDirectAttrs).
    void Init();

    // The copied body's first and last children other than annotation markers; null before a
    // body was copied.
    [[nodiscard]] Node* FirstNode();
    [[nodiscard]] Node* LastNode();
    [[nodiscard]] bool IsFirstNodeTable();
    [[nodiscard]] bool IsFirstNodeSdt();
    [[nodiscard]] bool IsLastNodeSdt();
    [[nodiscard]] bool HasLists() const noexcept { return !listIds_.empty(); }
    [[nodiscard]] bool HasSingleList() const noexcept { return listIds_.size() == 1; }
    // Every paragraph of the copied body, in document order, read when asked.
    [[nodiscard]] std::vector<Paragraph*> ImportedParagraphs() const;
    [[nodiscard]] bool IsFirstSection() const noexcept { return isFirstSection_; }
    void SetIsFirstSection(bool value) noexcept { isFirstSection_ = value; }
    [[nodiscard]] bool IsLastSection() const noexcept { return isLastSection_; }
    void SetIsLastSection(bool value) noexcept { isLastSection_ = value; }
    [[nodiscard]] Run* FirstRun() const noexcept { return firstRun_.Get(); }
    void SetFirstRun(Run* value) noexcept { firstRun_ = Ref<Run>(value); }
    [[nodiscard]] bool HasStyleListInDirectAttrs() const noexcept { return hasStyleListInDirectAttrs_; }
    void SetHasStyleListInDirectAttrs(bool value) noexcept { hasStyleListInDirectAttrs_ = value; }
    // The list definitions of the lists that the source document's styles name (built once).
    [[nodiscard]] const std::unordered_set<int32_t>& SrcStylesListDefIds();

private:
    void ComputeEnds();

    DocumentBase* srcDoc_ = nullptr;  // not owned: the inserter keeps the source alive
    Ref<Body> body_;
    bool inBody_ = false;
    bool endsComputed_ = false;
    Node* firstNode_ = nullptr;  // not owned: children of body_
    Node* lastNode_ = nullptr;   // not owned
    std::unordered_set<int32_t> listIds_;
    std::unordered_set<int32_t> srcStylesListDefIds_;
    bool srcStylesListDefIdsBuilt_ = false;
    bool isFirstSection_ = false;
    bool isLastSection_ = false;
    Ref<Run> firstRun_;
    bool hasStyleListInDirectAttrs_ = false;
};

}  // namespace Quiren::Tarnel
