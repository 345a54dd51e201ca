// The engine that carries out accepting and rejecting. While revisions are handled, format changes
// are applied or dropped and marks removed at once, but nodes that must go are only scheduled in
// the context; ProcessDelayedNodes then removes them kind by kind in a fixed order: content
// controls (content kept), inline nodes, paragraph marks (joining paragraphs, cells, sections),
// rows, cells, the paragraphs that waited for a table, and finally empty move ranges. Everything
// runs with revision tracking suspended. Walks over the tree are loops.
#pragma once

#include <utility>
#include <vector>

#include <vector>

#include "base/core/Object.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Node;
class Paragraph;
class RunPr;
class WordAttrCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Revisions {

class RevisionHandlingContext;

class RevisionUtil {
public:
    RevisionUtil() = delete;

    // Handles the revisions of one node; for a single revision the scheduled nodes are removed at
    // once.
    static void HandleNodeRevision(Node* node, RevisionHandlingContext& context);
    static void ProcessDelayedNodes(RevisionHandlingContext& context, DocumentBase* document);

    // Whether the node holds a revision of its own (an empty format change counts).
    [[nodiscard]] static bool HasRevision(const Node* node);
    // The node or a node below it holds one.
    [[nodiscard]] static bool HasRevisions(Node* node);
    // The collection that holds the node's revisions, or null for a node kind without one.
    [[nodiscard]] static WordAttrCollection* GetNodeFormatting(const Node* node);
    // The run formatting of an inline-level node (runs and other inline leaves, shapes, Office
    // Math, notes and comments), or null for any other node.
    [[nodiscard]] static RunPr* GetInlineRunPr(const Node* node);
    // The node carries a moved-to (isMoveTo) or moved-from record.
    [[nodiscard]] static bool HasMoveRevision(const Node* node, bool isMoveTo);
    // Removes the deletion, insertion, move-from and move-to records.
    static void RemoveEditRevisions(WordAttrCollection& attributes);
    static void RemoveEditRevisions(Paragraph& paragraph);
    // Also removes the format change.
    static void RemoveRevisions(WordAttrCollection& attributes);

    // Removes the mark of a scheduled paragraph; false when it cannot go yet (the caller retries).
    // Paragraphs followed by a table are collected in tablePending when one is given.
    static bool DeleteRevisedParagraph(Paragraph* paragraph, RevisionHandlingContext& context,
                                       std::vector<Ref<Paragraph>>* tablePending);
    // Schedules the nodes of the current move range that carry no move record, walking on from
    // the current node up to the first node that carries one.
    static void ProcessNextUnmovedNodes(RevisionHandlingContext& context);
    // Decides, while the removals are still scheduled, which content controls that a move split
    // may be nested back into their receivers; NestSdts does it once the removals are done.
    struct SdtNestingPlan {
        Ref<Node> receiver;
        std::vector<std::pair<Ref<Node>, bool>> sdts;  // in document order, with whether it may nest
    };
    [[nodiscard]] static std::vector<SdtNestingPlan> PlanSdtNesting(RevisionHandlingContext& context);
    static void NestSdts(const std::vector<SdtNestingPlan>& plans);
    // Removes every move range of the document that no longer holds moved content.
    static void DeleteMoveRanges(DocumentBase* document);
};

}  // namespace Quiren::Tarnel::Revisions
