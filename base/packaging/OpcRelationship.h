// One relationship of an OPC package: from a part (or the package) to a part, named relative to
// the source, or to an external URI.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::OpcPackaging {

class OpcRelationship : public Object {
public:
    // A null or empty id, type or target raises "The argument cannot be null or empty string."
    // naming "id", "type" or "target".
    [[nodiscard]] static Ref<OpcRelationship> Create(const String& id, const String& type,
                                                     const String& target, bool isExternal);

    [[nodiscard]] const String& Id() const noexcept { return id_; }
    [[nodiscard]] const String& Type() const noexcept { return type_; }
    [[nodiscard]] const String& Target() const noexcept { return target_; }
    [[nodiscard]] bool IsExternal() const noexcept { return isExternal_; }
    [[nodiscard]] Ref<OpcRelationship> Clone() const { return Create(id_, type_, target_, isExternal_); }

private:
    OpcRelationship(const String& id, const String& type, const String& target, bool isExternal)
        : id_(id), type_(type), target_(target), isExternal_(isExternal) {}

    String id_;
    String type_;
    String target_;
    bool isExternal_ = false;
};

}  // namespace Quiren::OpcPackaging
