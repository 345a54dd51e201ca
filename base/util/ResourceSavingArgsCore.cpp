#include "base/util/ResourceSavingArgsCore.h"

#include "base/core/Exceptions.h"
#include "base/util/ArgumentUtil.h"
#include "base/util/UriUtil.h"

namespace Quiren::Warnings {

namespace {

// The name must be its own file-name part: no folder and no drive prefix such as "C:".
bool IsBareFileName(const String& name) {
    if (name.Contains(u'/') || name.Contains(u'\\'))
        return false;
    return !(name.Length() >= 2 && UriUtil::IsDriveLetter(name[0]) && name[1] == u':');
}

}  // namespace

void ResourceSavingArgsCore::SetResourceFileName(const String& value) {
    ArgumentUtil::CheckHasChars(value, u"ResourceFileName");
    if (!IsBareFileName(value))
        throw ArgumentException(u"ResourceFileName must be a file name without path.");
    resourceFileName_ = value;
}

void ResourceSavingArgsCore::SetResourceFileUri(const String& value) {
    ArgumentUtil::CheckHasChars(value, u"ResourceFileUri");
    resourceFileUri_ = value;
    hasUserResourceFileUri_ = true;
}

}  // namespace Quiren::Warnings
