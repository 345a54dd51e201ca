// The base of the built-in and custom property collections: properties kept sorted by name, names
// compared ordinally with case ignored (so enumeration is in that order and a name is found in any
// letter case). Owned by its document; a handle to it keeps the document alive.
#pragma once

#include <cstdint>

#include "base/collections/SortedStringListGeneric.h"
#include "base/core/OwnedObject.h"
#include "model/properties/DocumentProperty.h"

namespace Quiren::Tarnel::Properties {

class DocumentPropertyCollection : public OwnedObject {
public:
    using List = Collections::Generic::SortedStringListGeneric<Ref<DocumentProperty>>;

    // Walks the properties in name order; a step after the collection changed raises
    // InvalidOperationException.
    class Enumerator {
    public:
        explicit Enumerator(Ref<DocumentPropertyCollection> owner) noexcept;
        bool MoveNext();
        [[nodiscard]] Ref<DocumentProperty> Current() const;

    private:
        Ref<DocumentPropertyCollection> owner_;
        int32_t index_ = -1;
        uint32_t version_;
    };

    [[nodiscard]] int32_t Count() const noexcept { return items_.Count(); }
    // Raises ArgumentOutOfRangeException outside 0..Count-1.
    [[nodiscard]] Ref<DocumentProperty> Item(int32_t index) const;
    // The property of that name, or null; a null or empty name raises ArgumentException.
    [[nodiscard]] virtual Ref<DocumentProperty> Item(const String& name);
    [[nodiscard]] bool Contains(const String& name) const;
    // -1 when absent.
    [[nodiscard]] int32_t IndexOf(const String& name) const;
    // Nothing happens when the name is absent.
    void Remove(const String& name);
    void RemoveAt(int32_t index);
    void Clear();
    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(Ref<DocumentPropertyCollection>(this)); }

    // The property of that name unchanged when one exists; else a new property with the value,
    // added and returned. A null or empty name, or no value, raises ArgumentException.
    Ref<DocumentProperty> AddSafe(const String& name, PropertyValue value);
    // Replaces the properties by copies of those of `source` (a document's copy takes its
    // source's properties).
    void CopyFrom(const DocumentPropertyCollection& source);

protected:
    explicit DocumentPropertyCollection(const Object* owner) noexcept : OwnedObject(owner), items_(false) {}

    // Null when absent; no check of the name.
    [[nodiscard]] Ref<DocumentProperty> Find(const String& name) const;
    // Adds a new property; a name already present raises ArgumentException.
    Ref<DocumentProperty> AddNew(const String& name, PropertyValue value);
    static void CheckName(const String& name);

private:
    void Changed() noexcept { ++version_; }

    List items_;
    uint32_t version_ = 0;
};

}  // namespace Quiren::Tarnel::Properties
