// The parts of one package, keyed by part name. By default names compare ordinally without
// letter case, so /Word/Document.xml and /word/document.xml are the same part; a writer may pass
// its own order (the order of the ZIP entries).
#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "base/core/String.h"
#include "base/packaging/OpcPackagePart.h"

namespace Quiren::OpcPackaging {

// Less-than on part names.
using PartNameComparer = std::function<bool(const String&, const String&)>;

class OpcPackagePartCollection {
public:
    using Map = std::map<String, Ref<OpcPackagePart>, PartNameComparer>;

    // Null: ordinal, ignoring case.
    explicit OpcPackagePartCollection(PartNameComparer comparer = nullptr);
    OpcPackagePartCollection(const OpcPackagePartCollection&) = delete;
    OpcPackagePartCollection& operator=(const OpcPackagePartCollection&) = delete;

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(parts_.size()); }
    // A part whose name compares equal to one present raises the argument error.
    void Add(const Ref<OpcPackagePart>& part);
    [[nodiscard]] bool Contains(const String& name) const { return parts_.contains(name); }
    // The part or null.
    [[nodiscard]] OpcPackagePart* Item(const String& name) const;
    // Nothing happens when absent.
    void Remove(const String& name) { parts_.erase(name); }

    [[nodiscard]] Map::const_iterator begin() const noexcept { return parts_.begin(); }
    [[nodiscard]] Map::const_iterator end() const noexcept { return parts_.end(); }

private:
    Map parts_;
};

}  // namespace Quiren::OpcPackaging
