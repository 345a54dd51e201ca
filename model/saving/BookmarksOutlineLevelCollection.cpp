#include "model/saving/BookmarksOutlineLevelCollection.h"

#include "base/core/Exceptions.h"
#include "model/saving/OutlineOptions.h"

namespace Quiren::Tarnel::Saving {

namespace {
int32_t CheckedLevel(int32_t level, const char16_t* paramName) {
    if (level < 0 || level > OutlineOptions::kMaxLevel)
        throw ArgumentOutOfRangeException(String(std::u16string_view(paramName)));
    return level;
}
}  // namespace

void BookmarksOutlineLevelCollection::Add(const String& name, int32_t outlineLevel) {
    levels_.Add(name, CheckedLevel(outlineLevel, u"outlineLevel"));
}

void BookmarksOutlineLevelCollection::SetItem(const String& name, int32_t value) {
    levels_.SetItem(name, CheckedLevel(value, u"value"));
}

void BookmarksOutlineLevelCollection::SetItem(int32_t index, int32_t value) {
    String name = levels_.GetKey(index);
    levels_.SetItem(name, CheckedLevel(value, u"value"));
}

void BookmarksOutlineLevelCollection::RemoveAt(int32_t index) {
    String name = levels_.GetKey(index);
    (void)levels_.Remove(name);
}

}  // namespace Quiren::Tarnel::Saving
