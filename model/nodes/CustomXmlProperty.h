// The properties of a smart tag: name, namespace URI and value, kept sorted by name with unique
// names. They sit with the node tree because the smart tag node holds them.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Markup {

class CustomXmlProperty final : public Object {
public:
    // A null or empty name raises the argument-null error naming "name"; a null URI or value
    // counts as empty.
    CustomXmlProperty(const String& name, const String& uri, const String& value);
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    [[nodiscard]] const String& Uri() const noexcept { return uri_; }
    [[nodiscard]] const String& Value() const noexcept { return value_; }

private:
    String name_;
    String uri_;
    String value_;
};

class CustomXmlPropertyCollection final : public Object {
public:
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(items_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0..Count-1.
    [[nodiscard]] CustomXmlProperty* Item(int32_t index) const;
    // The property of that name (compared exactly), or null.
    [[nodiscard]] CustomXmlProperty* Item(const String& name) const;
    // Inserts in name order; ArgumentException "A property with the same name already exists."
    // when the name is taken; null raises the argument-null error naming "property".
    void Add(const Ref<CustomXmlProperty>& property);
    // Puts the property in name order, replacing one of the same name.
    void AddSafe(const Ref<CustomXmlProperty>& property);
    [[nodiscard]] bool Contains(const String& name) const { return Item(name) != nullptr; }
    [[nodiscard]] int32_t IndexOfKey(const String& name) const;
    void Remove(const String& name);
    void RemoveAt(int32_t index);
    void Clear() noexcept { items_.clear(); }
    // A copy sharing the immutable properties.
    [[nodiscard]] Ref<CustomXmlPropertyCollection> Clone() const;

private:
    // The position of `name`, or where it would go.
    [[nodiscard]] size_t LowerBound(const String& name) const;

    std::vector<Ref<CustomXmlProperty>> items_;
};

}  // namespace Quiren::Tarnel::Markup
