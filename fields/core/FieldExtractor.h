// Walks nodes as a visitor and pairs every field end with the start and separator open at that
// moment, handing each complete field to the subclass. Fields are reported at their ends, so a
// nested field comes before the field that holds it. Fields of headers and footers pair among
// themselves. A deleted start or end hides its field but still takes part in the pairing; a field
// whose characters lie in different stories is not reported.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/core/Object.h"
#include "fields/core/Field.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel {
class NodeRange;
}

namespace Quiren::Tarnel::Fields {

class FieldExtractor : public DocumentVisitor {
public:
    // Every field below the node (or in the range), nested ones included.
    [[nodiscard]] static std::vector<Ref<Field>> ExtractToCollection(Node* node) {
        return ExtractToCollection(node, true, {});
    }
    [[nodiscard]] static std::vector<Ref<Field>> ExtractToCollection(const NodeRange& range) {
        return ExtractToCollection(range, true, {});
    }
    // Nested fields dropped unless kept; only the types listed unless the list is empty.
    [[nodiscard]] static std::vector<Ref<Field>> ExtractToCollection(Node* node, bool keepNested,
                                                                     std::vector<FieldType> typeFilter);
    [[nodiscard]] static std::vector<Ref<Field>> ExtractToCollection(const NodeRange& range, bool keepNested,
                                                                     std::vector<FieldType> typeFilter);
    // The fields below the node keyed by their start.
    [[nodiscard]] static std::unordered_map<const Node*, Ref<Field>> ExtractToHashtable(Node* node);

    // The node and its whole subtree are visited.
    void Extract(Node* node);
    // The field characters wholly inside the range, in document order: a field whose start lies
    // before the range or whose end lies after it is not found.
    void Extract(const NodeRange& range);

    // DocumentVisitor:
    VisitorAction VisitHeaderFooterStart(HeaderFooter* headerFooter) override;
    VisitorAction VisitHeaderFooterEnd(HeaderFooter* headerFooter) override;
    VisitorAction VisitFieldStart(FieldStart* fieldStart) override;
    VisitorAction VisitFieldSeparator(FieldSeparator* fieldSeparator) override;
    VisitorAction VisitFieldEnd(FieldEnd* fieldEnd) override;

protected:
    explicit FieldExtractor(std::vector<FieldType> typeFilter) : typeFilter_(std::move(typeFilter)) {}

    // Called once per field found, with CurrentField set.
    virtual void OnFieldExtracted() = 0;
    // Made by the factory on first request, reused until the next field.
    [[nodiscard]] Ref<Field> CurrentField();
    [[nodiscard]] FieldType CurrentFieldType() const noexcept {
        return currentStart_ ? currentStart_->FieldType() : FieldType::FieldNone;
    }
    // Some start or separator is still open.
    [[nodiscard]] bool IsInField() const noexcept { return !open_.empty(); }

private:
    struct Saved {
        std::vector<Ref<FieldChar>> open;
    };

    std::vector<Ref<FieldChar>> open_;
    std::vector<Saved> saved_;
    std::vector<FieldType> typeFilter_;
    Ref<FieldStart> currentStart_;
    Ref<FieldSeparator> currentSeparator_;
    Ref<FieldEnd> currentEnd_;
    Ref<Field> currentField_;
};

class FieldExtractorToCollection final : public FieldExtractor {
public:
    FieldExtractorToCollection(bool keepNested, std::vector<FieldType> typeFilter)
        : FieldExtractor(std::move(typeFilter)), keepNested_(keepNested) {}

    [[nodiscard]] std::vector<Ref<Field>>& Fields() noexcept { return fields_; }

protected:
    void OnFieldExtracted() override;

private:
    std::vector<Ref<Field>> fields_;
    bool keepNested_ = true;
};

class FieldExtractorToHashtable final : public FieldExtractor {
public:
    // The key character's node type: FieldStart, FieldSeparator or FieldEnd; another raises
    // ArgumentOutOfRangeException at the first field.
    explicit FieldExtractorToHashtable(NodeType keyNodeType = NodeType::FieldStart)
        : FieldExtractor({}), keyNodeType_(keyNodeType) {}

    [[nodiscard]] std::unordered_map<const Node*, Ref<Field>>& Fields() noexcept { return fields_; }

protected:
    void OnFieldExtracted() override;

private:
    std::unordered_map<const Node*, Ref<Field>> fields_;
    NodeType keyNodeType_ = NodeType::FieldStart;
};

}  // namespace Quiren::Tarnel::Fields
