// Joins what the comment extension entries of a package say about comments to the comments
// themselves. Those entries name a comment by the paragraph id of one of its paragraphs (and the
// extensible entry by durable id only), so one load collects the records by paragraph id, maps
// the paragraphs of comments as they are read, and applies the records once the body is read.
//
// One mapper serves one load. Paragraph ids and durable ids that repeat are replaced by new
// random ones (never 0, never one already taken); nothing here raises for bad input.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/platform/RandomUtil.h"

namespace Quiren::Tarnel {

class CommentReactionCollection;
class Paragraph;

// What one "commentEx" item says: the paragraph id of the answered comment (0 for none) and
// whether the comment is done.
struct CommentEx {
    int32_t ParentParaId = 0;
    bool Done = false;
};

// What the identifier and extensible entries say about one comment.
struct CommentExtensible {
    int32_t ParaId = 0;
    int32_t DurableId = 0;
    Quiren::DateTime UtcDateTime = Quiren::DateTime::MinValue();
    bool IsIntelligentPlaceholder = false;
    Ref<CommentReactionCollection> Reactions;
};

class ParagraphToCommentMapper {
public:
    ParagraphToCommentMapper();
    ~ParagraphToCommentMapper();
    ParagraphToCommentMapper(const ParagraphToCommentMapper&) = delete;
    ParagraphToCommentMapper& operator=(const ParagraphToCommentMapper&) = delete;

    // Stores (or replaces) the record of `paraId`.
    void MapParaIdAndParentParaId(int32_t paraId, int32_t parentParaId, bool done);
    // Stores (or replaces) the record of `paraId` with `durableId`; a durable id taken by another
    // paragraph is replaced by a new one.
    void MapParaIdAndDurableId(int32_t paraId, int32_t durableId);
    // The first record (in the order stored) with the durable id, or null. The pointer lives until
    // the next Map call.
    [[nodiscard]] CommentExtensible* FindCommentExtensible(int32_t durableId);

    // The paragraph id a comment paragraph keeps: `paraId` when it is new, else a new one (which
    // takes over fresh records when the old id had an extended-comment record).
    [[nodiscard]] int32_t MapParaIdAndResolveDuplicateIfNeeded(int32_t paraId);
    // Remembers the comment paragraph carrying `paraId` when a record names that id.
    void MapParaIdAndParagraph(int32_t paraId, Paragraph& paragraph);

    // Sets Done and ParentId of the comments the records reach.
    void ApplyCommentExData();
    // Sets DurableId, DateTimeUtc, Reactions and IsIntelligentPlaceholder likewise.
    void ApplyCommentExtensibleData();

    // A new value in 1 to 2147483647 that `storage` does not hold yet, added to it: a new GUID's
    // four 32-bit quarters folded by exclusive-or, top bit cleared. `kind` names the id for the
    // GUID source.
    template <typename IdSet>
    static int32_t GenerateAndStoreIdToStorage(IdSet& storage, const char16_t* kind) {
        for (;;) {
            const int32_t id = Common::RandomUtil::NewGuid(kind).GetHashCode() & 0x7FFFFFFF;
            if (id != 0 && storage.insert(id).second)
                return id;
        }
    }

private:
    int32_t GenerateAndStoreParaId();
    int32_t GenerateAndStoreDurableId();
    // The index of the record of `paraId`, made at the end of the order when missing.
    size_t CommentExtensibleOf(int32_t paraId);
    void SetDurableIdOf(size_t index, int32_t durableId);

    std::unordered_set<int32_t> paraIdsUsedInComments_;
    std::unordered_set<int32_t> durableIdsUsedInComments_;
    // Records in the order first stored, each found through its paragraph id.
    std::vector<std::pair<int32_t, CommentEx>> commentEx_;
    std::unordered_map<int32_t, size_t> commentExByParaId_;
    std::vector<CommentExtensible> commentExtensible_;
    std::unordered_map<int32_t, size_t> commentExtensibleByParaId_;
    // Record indexes by durable id, lowest first, so that finding one stays cheap on long lists.
    std::unordered_map<int32_t, std::vector<size_t>> commentExtensibleByDurableId_;
    // Held: a comment dropped during the load (a repeated id) must not leave a dangling entry.
    std::unordered_map<int32_t, Ref<Paragraph>> paraIdToParagraph_;
};

}  // namespace Quiren::Tarnel
