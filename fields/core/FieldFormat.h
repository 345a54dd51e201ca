// A field's format switches: the numeric picture "\#", the date-time picture "\@" and the general
// formats "\*", read from and written into the field's parsed code. Owned by its field, to which it
// forwards its reference count.
//
// FIXME: stand-in until result formatting: the switches are listed and changed; nothing formats a
// result with them yet.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "fields/core/GeneralFormat.h"

namespace Quiren::Tarnel::Fields {

class Field;
class FieldFormat;

// The "\*" switches of the code that have an argument, in code order, each read as a format; a
// live view that stores nothing of its own.
class GeneralFormatCollection : public OwnedObject {
public:
    [[nodiscard]] int32_t Count() const;
    // None for an index beyond the items.
    [[nodiscard]] GeneralFormat Item(int32_t index) const;
    // Appends a "\*" switch naming the format.
    void Add(GeneralFormat format);
    // Removes the item's switch. ArgumentOutOfRangeException ("index") beyond the items.
    void RemoveAt(int32_t index);
    // Removes every item equal to the format.
    void Remove(GeneralFormat format);
    [[nodiscard]] bool HasFormat(GeneralFormat format) const;

private:
    friend class FieldFormat;
    GeneralFormatCollection(const Object* owner, Field* field) noexcept : OwnedObject(owner), field_(field) {}
    [[nodiscard]] std::vector<String> Arguments() const;

    Field* field_ = nullptr;  // not owned: the field owns the format that owns this
};

class FieldFormat : public OwnedObject {
public:
    ~FieldFormat() override;

    // The "\#" argument; null when absent. Writing sets every such switch, appends one when there
    // is none; null removes them.
    [[nodiscard]] String NumericFormat() const;
    void SetNumericFormat(const String& value);
    // The same for "\@".
    [[nodiscard]] String DateTimeFormat() const;
    void SetDateTimeFormat(const String& value);
    // Made on first read, then kept.
    [[nodiscard]] GeneralFormatCollection* GeneralFormats();

private:
    friend class Field;
    explicit FieldFormat(Field* field) noexcept;

    Field* field_ = nullptr;  // not owned: the owner
    OwnedPtr<GeneralFormatCollection> generalFormats_;
};

}  // namespace Quiren::Tarnel::Fields
