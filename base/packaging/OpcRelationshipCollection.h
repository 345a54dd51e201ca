// The relationships whose source is one part, or the package ("/"). Enumerates in ordinal id order
// (rId10 before rId2). New ids count every relationship ever added, so they never go down.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/core/String.h"
#include "base/packaging/OpcRelationship.h"

namespace Quiren::OpcPackaging {

class OpcRelationshipCollection {
public:
    using Map = std::map<String, Ref<OpcRelationship>>;

    explicit OpcRelationshipCollection(const String& partName) : partName_(partName) {}
    OpcRelationshipCollection(const OpcRelationshipCollection&) = delete;
    OpcRelationshipCollection& operator=(const OpcRelationshipCollection&) = delete;

    [[nodiscard]] const String& PartName() const noexcept { return partName_; }
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(byId_.size()); }

    // Returns the id. An internal target is made relative to the source and shared: one internal
    // relationship per target and type. An external file path becomes an escaped "file:///" URI.
    String Add(const String& type, const String& target, bool isExternal);
    // Backslashes of an internal target become slashes.
    void Add(const String& id, const String& type, const String& target, bool isExternal);
    // Replaces a relationship with the same id.
    void Add(const Ref<OpcRelationship>& relationship);
    // The id must exist (the key-not-found error otherwise).
    void Remove(const String& id);
    [[nodiscard]] OpcRelationship* GetById(const String& id) const;
    [[nodiscard]] OpcRelationship* GetFirstByType(const String& type) const;
    // Appends a clone of every relationship to `into`, which has this collection's part name.
    void CloneInto(OpcRelationshipCollection& into) const;
    [[nodiscard]] static String GetTypedTarget(const String& target, const String& type) {
        return target + type;
    }

    [[nodiscard]] Map::const_iterator begin() const noexcept { return byId_.begin(); }
    [[nodiscard]] Map::const_iterator end() const noexcept { return byId_.end(); }

private:
    String partName_;
    Map byId_;
    int32_t targetIndexCount_ = 0;  // entries ever added to the target index
    std::unordered_map<String, Ref<OpcRelationship>> lastByTypedTarget_;
};

}  // namespace Quiren::OpcPackaging
