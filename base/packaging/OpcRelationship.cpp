#include "base/packaging/OpcRelationship.h"

#include "base/util/ArgumentUtil.h"

namespace Quiren::OpcPackaging {

Ref<OpcRelationship> OpcRelationship::Create(const String& id, const String& type, const String& target,
                                             bool isExternal) {
    ArgumentUtil::CheckHasChars(id, u"id");
    ArgumentUtil::CheckHasChars(type, u"type");
    ArgumentUtil::CheckHasChars(target, u"target");
    return Ref<OpcRelationship>(new OpcRelationship(id, type, target, isExternal));
}

}  // namespace Quiren::OpcPackaging
