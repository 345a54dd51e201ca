// The result of a node selection: a list filled lazily from a pull source and never changed
// afterwards, even when the tree changes (its nodes may have been removed meanwhile).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/Array.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

// Where a NodeList takes its nodes from (the selection's iterator): MoveNext advances and
// answers false at the end; CurrentNode may be null for a result that is no node.
class INodeSource {
public:
    virtual ~INodeSource() = default;
    virtual bool MoveNext() = 0;
    [[nodiscard]] virtual Node* CurrentNode() = 0;
};

class NodeList : public Object {
public:
    explicit NodeList(std::unique_ptr<INodeSource> source) noexcept : source_(std::move(source)) {}

    // Takes every remaining node from the source.
    [[nodiscard]] int32_t Count();
    // A negative index counts from the end; null out of range.
    [[nodiscard]] Node* Item(int32_t index);
    [[nodiscard]] Array<Ref<Node>> ToArray();
    // Takes nodes from the source until more than `index` are cached or the source ends.
    void CacheUntil(int32_t index);

    // Its Current never fails: null before the start and after the end.
    class Enumerator {
    public:
        explicit Enumerator(Ref<NodeList> list) noexcept : list_(std::move(list)) {}
        bool MoveNext();
        [[nodiscard]] Node* Current() const noexcept { return current_.Get(); }
        void Reset() noexcept {
            index_ = -1;
            current_ = nullptr;
        }

    private:
        Ref<NodeList> list_;
        int32_t index_ = -1;
        Ref<Node> current_;
    };
    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(Ref<NodeList>(this)); }

private:
    std::unique_ptr<INodeSource> source_;
    std::vector<Ref<Node>> nodes_;
    bool done_ = false;
};

}  // namespace Quiren::Tarnel
