// A per-level override of a list: a restart of the level's numbering and/or a replacement of the
// level's formatting. ReservedWord and ReservedByte are the binary format's opaque record bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "model/lists/ListLevel.h"

namespace Quiren::Tarnel::Lists {

class ListLevelOverride : public Object {
public:
    ListLevelOverride() = default;
    // With a new level of `document` numbered `levelNumber`.
    ListLevelOverride(DocumentBase* document, int32_t levelNumber)
        : listLevel_(ListLevel::Create(document, levelNumber)) {}

    [[nodiscard]] Lists::ListLevel* ListLevel() const noexcept { return listLevel_.Get(); }
    // Once only: a second assignment raises InvalidOperationException "ListLevel object already assigned.".
    void SetListLevel(Ref<Lists::ListLevel> value);
    [[nodiscard]] int32_t StartAt() const noexcept { return startAt_; }
    void SetStartAt(int32_t value) noexcept { startAt_ = value; }
    [[nodiscard]] bool IsStartAtOverride() const noexcept { return isStartAtOverride_; }
    void SetIsStartAtOverride(bool value) noexcept { isStartAtOverride_ = value; }
    [[nodiscard]] bool IsFormattingOverride() const noexcept { return isFormattingOverride_; }
    void SetIsFormattingOverride(bool value) noexcept { isFormattingOverride_ = value; }
    [[nodiscard]] int32_t ReservedWord() const noexcept { return reservedWord_; }
    void SetReservedWord(int32_t value) noexcept { reservedWord_ = value; }
    [[nodiscard]] int32_t ReservedByte() const noexcept { return reservedByte_; }
    void SetReservedByte(int32_t value) noexcept { reservedByte_ = value; }
    // The override level's StartAt when it both restarts and formats, else its own StartAt.
    [[nodiscard]] int32_t StartAtReal() const noexcept;

    [[nodiscard]] Ref<ListLevelOverride> Clone(DocumentBase* document) const;
    [[nodiscard]] bool EqualsCore(const ListLevelOverride* other) const;
    int32_t GetHashCode() const override;

private:
    Ref<Lists::ListLevel> listLevel_;
    int32_t startAt_ = 1;
    int32_t reservedWord_ = 0;
    int32_t reservedByte_ = 0;
    bool isStartAtOverride_ = false;
    bool isFormattingOverride_ = false;
};

// The overrides of a list, in the order they were added.
class ListLevelOverrideCollection : public Object {
public:
    void Add(Ref<ListLevelOverride> item) { items_.push_back(std::move(item)); }
    void Remove(const ListLevelOverride* item);
    void Clear() noexcept { items_.clear(); }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // ArgumentOutOfRangeException ("index") outside the range.
    [[nodiscard]] ListLevelOverride* Item(int32_t index) const;
    [[nodiscard]] auto begin() const noexcept { return items_.begin(); }
    [[nodiscard]] auto end() const noexcept { return items_.end(); }
    [[nodiscard]] bool EqualsCore(const ListLevelOverrideCollection* other) const;
    bool Equals(const Object* other) const override {
        return EqualsCore(dynamic_cast<const ListLevelOverrideCollection*>(other));
    }
    int32_t GetHashCode() const override;

private:
    std::vector<Ref<ListLevelOverride>> items_;
};

}  // namespace Quiren::Tarnel::Lists
