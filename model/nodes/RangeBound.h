// Where a marked range effectively begins or ends once a marker displaced by a content control is
// resolved: the node, whether it belongs to the range, and the neighbours it had when the bound
// was made (so that a marker can be put back after the node is gone). Immutable; it keeps its
// nodes alive.
#pragma once

#include "base/core/Object.h"
#include "model/nodes/DisplaceableNode.h"

namespace Quiren::Tarnel {

class CompositeNode;

class RangeBound : public Object {
public:
    RangeBound(Tarnel::Node* node, bool isNodeIncluded)
        : RangeBound(node, isNodeIncluded, nullptr, nullptr) {}
    RangeBound(Tarnel::Node* node, bool isNodeIncluded, Tarnel::Node* displacingNode,
               Tarnel::Node* displacedAnnotation);

    [[nodiscard]] Tarnel::Node* Node() const noexcept { return node_.Get(); }
    [[nodiscard]] bool IsNodeIncluded() const noexcept { return isNodeIncluded_; }
    [[nodiscard]] Tarnel::Node* PreviousSibling() const noexcept { return previousSibling_.Get(); }
    [[nodiscard]] Tarnel::Node* NextSibling() const noexcept { return nextSibling_.Get(); }
    [[nodiscard]] CompositeNode* Parent() const noexcept;
    [[nodiscard]] Tarnel::Node* DisplacingNode() const noexcept { return displacingNode_.Get(); }
    [[nodiscard]] Tarnel::Node* DisplacedAnnotation() const noexcept { return displacedAnnotation_.Get(); }
    [[nodiscard]] bool IsAnnotationAChildOfSdt() const noexcept { return isAnnotationAChildOfSdt_; }
    // None without a displaced annotation, else the annotation's displacement.
    [[nodiscard]] Tarnel::DisplacedByType DisplacedByType() const noexcept;

private:
    Ref<Tarnel::Node> node_;
    Ref<Tarnel::Node> previousSibling_;
    Ref<Tarnel::Node> nextSibling_;
    Ref<Tarnel::Node> parent_;
    Ref<Tarnel::Node> displacingNode_;
    Ref<Tarnel::Node> displacedAnnotation_;
    bool isNodeIncluded_ = false;
    bool isAnnotationAChildOfSdt_ = false;
};

// Turns an annotation marker into its RangeBound, resolving displacement by content controls.
class AnnotationUtil {
public:
    AnnotationUtil() = delete;
    // A bound on the marker itself, not included, unless the marker was displaced by the next
    // or previous content control; null when that control cannot be found.
    [[nodiscard]] static Ref<RangeBound> GetAnnotationRangeBound(Tarnel::Node* node, bool isStart);
    // Descends through first (last) non-annotation children down to a leaf or an inline-level
    // node; the composite itself when it is empty.
    [[nodiscard]] static Tarnel::Node* GetDeepestChild(CompositeNode* composite, bool first);

private:
    static Ref<RangeBound> GetBoundByNextSdt(Tarnel::Node* node, bool isStart);
    static Ref<RangeBound> GetBoundByPreviousSdt(Tarnel::Node* node, bool isStart);
    static Tarnel::Node* GetSdtRangeNode(Tarnel::Node* node, bool forward);
    static Ref<RangeBound> GetBoundBySdt(Tarnel::Node* control, bool isStart, bool first, Tarnel::Node* node);
    static Ref<RangeBound> GetBound(Tarnel::Node* displacing, bool isStart, bool first,
                                    Tarnel::Node* annotation, Tarnel::Node* candidate);
};

}  // namespace Quiren::Tarnel
