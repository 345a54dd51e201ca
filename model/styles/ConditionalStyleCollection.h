// The conditional styles of a table style, one per region, in insertion order. Public reads
// never answer nothing: a missing region is created (empty) on access, so enumerating a fresh
// collection leaves twelve entries. Owned by its table style (see OwnedObject).
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/styles/ConditionalStyle.h"

namespace Quiren::Tarnel {

class TableStyle;

class ConditionalStyleCollection final : public OwnedObject {
public:
    static constexpr int32_t kCount = 12;

    ConditionalStyleCollection(TableStyle* parent, const Object* owner) noexcept
        : OwnedObject(owner), parent_(parent) {}
    // Clears the parent link of every entry.
    ~ConditionalStyleCollection() override;

    [[nodiscard]] static TableStyleOverrideType ConditionalStyleTypeToOverrideType(
        ConditionalStyleType type) noexcept;

    // Walks the twelve positions through the positional indexer, so it creates missing entries.
    class Enumerator {
    public:
        explicit Enumerator(ConditionalStyleCollection& collection) noexcept : collection_(&collection) {}
        bool MoveNext() noexcept { return index_ + 1 < kCount && (++index_, true); }
        [[nodiscard]] ConditionalStyle* Current() const {
            return index_ >= 0 && index_ < kCount ? collection_->Item(index_) : nullptr;
        }
        void Reset() noexcept { index_ = -1; }

    private:
        Ref<ConditionalStyleCollection> collection_;
        int32_t index_ = -1;
    };
    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(*this); }

    [[nodiscard]] int32_t Count() const noexcept { return kCount; }
    [[nodiscard]] ConditionalStyle* Item(ConditionalStyleType type);
    // Position 0-11; another raises IndexOutOfRangeException.
    [[nodiscard]] ConditionalStyle* Item(int32_t index);
    [[nodiscard]] ConditionalStyle* Item(TableStyleOverrideType type);
    [[nodiscard]] ConditionalStyle* FirstRow() { return Item(ConditionalStyleType::FirstRow); }
    [[nodiscard]] ConditionalStyle* FirstColumn() { return Item(ConditionalStyleType::FirstColumn); }
    [[nodiscard]] ConditionalStyle* LastRow() { return Item(ConditionalStyleType::LastRow); }
    [[nodiscard]] ConditionalStyle* LastColumn() { return Item(ConditionalStyleType::LastColumn); }
    [[nodiscard]] ConditionalStyle* OddRowBanding() { return Item(ConditionalStyleType::OddRowBanding); }
    [[nodiscard]] ConditionalStyle* OddColumnBanding() {
        return Item(ConditionalStyleType::OddColumnBanding);
    }
    [[nodiscard]] ConditionalStyle* EvenRowBanding() { return Item(ConditionalStyleType::EvenRowBanding); }
    [[nodiscard]] ConditionalStyle* EvenColumnBanding() {
        return Item(ConditionalStyleType::EvenColumnBanding);
    }
    [[nodiscard]] ConditionalStyle* TopLeftCell() { return Item(ConditionalStyleType::TopLeftCell); }
    [[nodiscard]] ConditionalStyle* TopRightCell() { return Item(ConditionalStyleType::TopRightCell); }
    [[nodiscard]] ConditionalStyle* BottomLeftCell() { return Item(ConditionalStyleType::BottomLeftCell); }
    [[nodiscard]] ConditionalStyle* BottomRightCell() { return Item(ConditionalStyleType::BottomRightCell); }

    // Removes every region except None and WholeTable.
    void ClearFormatting();

    // Inserts under the style's region and makes it this collection's; a region already present
    // raises InvalidOperationException "A value with the specified key has already been added.".
    void Add(Ref<ConditionalStyle> style);
    void Clear();
    [[nodiscard]] bool ContainsTableStyleOverride(TableStyleOverrideType type) const noexcept {
        return Find(type) != nullptr;
    }
    [[nodiscard]] bool ContainsConditionalStyle(ConditionalStyleType type) const noexcept {
        return Find(ConditionalStyleTypeToOverrideType(type)) != nullptr;
    }
    // The entry of the region, or null (nothing created).
    [[nodiscard]] ConditionalStyle* Find(TableStyleOverrideType type) const noexcept;
    // The entries present, in insertion order.
    [[nodiscard]] std::vector<Ref<ConditionalStyle>> DefinedStyles() const { return entries_; }

private:
    TableStyle* parent_;  // not owned: the owner
    std::vector<Ref<ConditionalStyle>> entries_;
};

}  // namespace Quiren::Tarnel
