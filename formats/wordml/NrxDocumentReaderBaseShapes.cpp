// The shape tables of NrxDocumentReaderBase and the repairs run on them after the main text.
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "drawing/shapes/ShapeZOrderSorter.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "model/validation/DrawingMLIdValidator.h"

namespace Quiren::Tarnel::WordML {

namespace {

// The smallest id at or above a given one that no shape holds yet. Each taken id points past
// itself and lookups shorten the paths they walk, so that a run of taken ids is crossed once
// however many searches start inside it: renumbering n shapes that share one id stays near
// linear. Ids are searched as 64-bit values, so a search that runs past the largest 32-bit id is
// seen and started again from the first positive id.
class FreeIdFinder {
public:
    explicit FreeIdFinder(size_t expected) { next_.reserve(expected * 2); }

    [[nodiscard]] bool IsTaken(int32_t id) const { return next_.contains(id); }
    void Take(int32_t id) { next_.emplace(id, static_cast<int64_t>(id) + 1); }

    // The first free id at or above `from`.
    [[nodiscard]] int32_t Find(int32_t from) {
        int64_t found = FindFrom(from);
        if (found > INT32_MAX)
            found = FindFrom(1);
        return static_cast<int32_t>(found);
    }

private:
    int64_t FindFrom(int64_t from) {
        int64_t id = from;
        for (auto it = next_.find(id); it != next_.end(); it = next_.find(id))
            id = it->second;
        // Points every taken id on the walk straight at the free one.
        for (auto it = next_.find(from); it != next_.end() && it->second != id; it = next_.find(from)) {
            from = it->second;
            it->second = id;
        }
        return id;
    }

    std::unordered_map<int64_t, int64_t> next_;
};

constexpr int32_t kShapeIdClusterSize = 1024;

void RenumberZOrders(std::vector<Ref<Drawing::ShapeBase>>& shapes) {
    Drawing::ShapeZOrderSorter::Sort(shapes);
    for (size_t i = 0; i < shapes.size(); ++i)
        shapes[i]->SetZOrder(static_cast<int32_t>(i));
}

// The text after the first character, or null when there is none to drop.
String WithoutReferenceMark(const String& reference) {
    return String::IsNullOrEmpty(reference) ? String() : reference.Substring(1);
}

}  // namespace

void NrxDocumentReaderBase::AddToZOrderList(const Ref<Drawing::ShapeBase>& shape) {
    (isInHeaderFooter_ ? headerFooterZOrderShapes_ : mainZOrderShapes_).push_back(shape);
}

void NrxDocumentReaderBase::AddToDmlTextboxesMap(const Ref<Drawing::ShapeBase>& shape) {
    // Only word-processing shapes of DrawingML take part; no shape has a DrawingML node yet.
    (void)shape;
}

void NrxDocumentReaderBase::AddToShapeMap(const String& id, const Ref<Drawing::ShapeBase>& shape) {
    shapesById_[id.ToU16String()] = shape;
    registeredShapes_.push_back(shape);
}

Drawing::ShapeBase* NrxDocumentReaderBase::GetShapeById(const String& id) const {
    if (id.IsNull())
        return nullptr;
    const auto found = shapesById_.find(std::u16string(id.View()));
    return found == shapesById_.end() ? nullptr : found->second.Get();
}

void NrxDocumentReaderBase::AddShapeType(const String& id, Ref<Drawing::ShapePr> shapeTypePr) {
    if (!String::IsNullOrEmpty(id))
        shapeTypes_[id.ToU16String()] = std::move(shapeTypePr);
}

Drawing::ShapePr* NrxDocumentReaderBase::GetShapeTypePr(const String& reference) const {
    if (String::IsNullOrEmpty(reference))
        return nullptr;
    std::u16string_view id = reference.View();
    if (id.starts_with(u'#'))
        id.remove_prefix(1);
    if (id.empty())
        return nullptr;
    const auto found = shapeTypes_.find(std::u16string(id));
    return found == shapeTypes_.end() ? nullptr : found->second.Get();
}

void NrxDocumentReaderBase::MarkMissingSource(const String& key, const String& value) {
    missingSources_.emplace(key.ToU16String(), value);
}

String NrxDocumentReaderBase::GetMissingSource(const String& key) const {
    const auto found = missingSources_.find(key.ToU16String());
    return found == missingSources_.end() ? String() : found->second;
}

void NrxDocumentReaderBase::RepairShapes() {
    UpdateZOrders();
    ResolveDuplicateShapeIds();
    UpdateTextboxNextShapeIds();
    if (IsDocx())
        UpdateDmlNextShapeIds();
    UpdateConnectors();
}

void NrxDocumentReaderBase::UpdateZOrders() {
    RenumberZOrders(headerFooterZOrderShapes_);
    RenumberZOrders(mainZOrderShapes_);
}

void NrxDocumentReaderBase::ResolveDuplicateShapeIds() {
    FreeIdFinder ids(shapesById_.size());
    std::vector<Drawing::ShapeBase*> duplicates;
    for (const Ref<Drawing::ShapeBase>& shape : registeredShapes_) {
        // Shapes without an id take no part.
        if (shape->Id() == 0)
            continue;
        if (ids.IsTaken(shape->Id()))
            duplicates.push_back(shape.Get());
        else
            ids.Take(shape->Id());
    }
    for (Drawing::ShapeBase* shape : duplicates) {
        // Division truncates toward zero, so the cluster of a negative id starts at or above it;
        // 0 means no id and is never given.
        const int32_t id = ids.Find(std::max(shape->Id() / kShapeIdClusterSize * kShapeIdClusterSize, 1));
        shape->SetId(id);
        ids.Take(id);
    }
}

void NrxDocumentReaderBase::UpdateTextboxNextShapeIds() {
    std::unordered_set<int32_t> targeted;
    for (const Ref<Drawing::ShapeBase>& shape : registeredShapes_) {
        const AttrValue next = shape->GetDirectShapeAttr(Drawing::ShapePr::kNextTextboxName);
        const String name = next.IsNull() ? String() : next.AsString();
        if (String::IsNullOrEmpty(name) || name == shape->Name())
            continue;
        Drawing::ShapeBase* target = GetShapeById(name);
        if (!target || targeted.contains(target->Id()))
            continue;
        shape->SetTextboxNextShapeId(target->Id());
        if (shape->Id() != target->Id())
            targeted.insert(target->Id());
    }
}

void NrxDocumentReaderBase::UpdateDmlNextShapeIds() {
    DrawingMLIdValidator::ProcessLinkedTxbxId(dmlTextboxesById_, linkedTextboxChains_);
    for (const auto& [linkedId, chain] : linkedTextboxChains_) {
        // The chain's key is the id its members named when read; the pass above renumbers the
        // members of the chains it links, so their own ids would no longer tell.
        if (chain.empty() || dmlTextboxesById_.contains(linkedId))
            continue;
        if (linkedId >= 0 && static_cast<size_t>(linkedId) < unlinkedDmlShapes_.size())
            DrawingMLIdValidator::UpdateTxbxId(*unlinkedDmlShapes_[static_cast<size_t>(linkedId)], chain,
                                               *document_);
    }
}

void NrxDocumentReaderBase::UpdateConnectors() {
    for (const auto& [key, rule] : connectorRules_) {
        Drawing::ShapeBase* connector = GetShapeById(WithoutReferenceMark(String(key)));
        if (!connector)
            continue;
        if (Drawing::ShapeBase* start = GetShapeById(WithoutReferenceMark(rule->StartShapeRef())))
            rule->SetStartShapeId(start->Id());
        if (Drawing::ShapeBase* end = GetShapeById(WithoutReferenceMark(rule->EndShapeRef())))
            rule->SetEndShapeId(end->Id());
        connector->SetShapeAttrInternal(Drawing::ShapePr::kConnectorRule, AttrValue::FromObject(rule));
    }
}

}  // namespace Quiren::Tarnel::WordML
