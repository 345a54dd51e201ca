#include "model/fonts/FontInfoCollection.h"

#include <algorithm>
#include <set>

#include "base/core/Exceptions.h"
#include "base/util/StringUtil.h"

namespace Quiren::Tarnel::Fonts {

void FontInfoCollection::CopyInto(FontInfoCollection& copy) const {
    copy.embedTrueTypeFonts_ = embedTrueTypeFonts_;
    copy.embedSystemFonts_ = embedSystemFonts_;
    copy.saveSubsetFonts_ = saveSubsetFonts_;
    for (const Ref<FontInfo>& font : fonts_)
        copy.fonts_.push_back(font->Clone());
    copy.indexByName_ = indexByName_;
    copy.indexByAltName_ = indexByAltName_;
    for (const Ref<FontInfo>& font : fonts_)
        copy.codeNames_.push_back(font->Name());
}

FontInfoCollection* FontInfoCollection::Clone(const Object* newOwner) const {
    auto* copy = new FontInfoCollection(newOwner);
    CopyInto(*copy);
    return copy;
}

Ref<FontInfoCollection> FontInfoCollection::CloneWithoutEmbeddedFonts() const {
    auto copy = MakeRef<FontInfoCollection>(nullptr);
    CopyInto(*copy);
    copy->RemoveEmbeddedFonts();
    return copy;
}

FontInfo* FontInfoCollection::Item(int32_t index) const {
    if (index < 0 || index >= Count())
        throw ArgumentOutOfRangeException(u"index");
    return fonts_[static_cast<size_t>(index)].Get();
}

FontInfo* FontInfoCollection::Item(const String& name) const {
    if (name.IsNull())
        return nullptr;
    const auto it = indexByName_.find(KeyOf(name));
    return it == indexByName_.end() ? nullptr : fonts_[it->second].Get();
}

int32_t FontInfoCollection::IndexOfAltName(const String& name) const {
    if (name.IsNull())
        return -1;
    const auto it = indexByAltName_.find(KeyOf(name));
    return it == indexByAltName_.end() ? -1 : static_cast<int32_t>(it->second);
}

void FontInfoCollection::AddAltNames(const FontInfo& fontInfo, size_t index) {
    for (const String& altName : fontInfo.GetAltNameList())
        indexByAltName_.emplace(KeyOf(altName), index);
}

void FontInfoCollection::Add(Ref<FontInfo> fontInfo) {
    if (!fontInfo)
        throw ArgumentNullException(u"fontInfo");
    std::u16string key = KeyOf(fontInfo->Name());
    const auto it = indexByName_.find(key);
    if (it != indexByName_.end()) {
        AddAltNames(*fontInfo, it->second);
        fonts_[it->second] = std::move(fontInfo);
        return;
    }
    indexByName_.emplace(std::move(key), fonts_.size());
    AddAltNames(*fontInfo, fonts_.size());
    fonts_.push_back(std::move(fontInfo));
}

int32_t FontInfoCollection::Merge(const FontInfo& fontInfo) {
    codeNames_.push_back(fontInfo.Name());
    size_t index = 0;
    std::u16string key = KeyOf(fontInfo.Name());
    if (const auto it = indexByName_.find(key); it != indexByName_.end()) {
        index = it->second;
        fonts_[index]->Merge(fontInfo);
    } else if (!key.empty()) {
        index = fonts_.size();
        indexByName_.emplace(std::move(key), index);
        fonts_.push_back(fontInfo.Clone());
    } else {
        // A nameless font is not kept, so its alternate names lead nowhere.
        return 0;
    }
    AddAltNames(fontInfo, index);
    return static_cast<int32_t>(index);
}

void FontInfoCollection::Merge(const FontInfoCollection& other) {
    if (&other == this)
        return;
    for (const Ref<FontInfo>& font : other.fonts_)
        Merge(*font);
}

int32_t FontInfoCollection::NameToCode(const String& name) {
    if (!name.IsNull()) {
        if (const auto it = indexByName_.find(KeyOf(name)); it != indexByName_.end())
            return static_cast<int32_t>(it->second);
    }
    return Merge(FontInfo(name.IsNull() ? String(u"") : name));
}

String FontInfoCollection::CodeToName(int32_t code) {
    if (fonts_.empty())
        Merge(FontInfo(u"Times New Roman"));
    if (code < 0 || static_cast<size_t>(code) >= codeNames_.size())
        code = 0;
    return codeNames_[static_cast<size_t>(code)];
}

void FontInfoCollection::UpdateToUsedFonts(const std::vector<String>& names) {
    std::vector<String> sorted(names);
    std::stable_sort(sorted.begin(), sorted.end(), [](const String& a, const String& b) {
        return StringUtil::CompareStringSort(a, b) < 0;
    });
    std::set<size_t> used;
    std::vector<String> added;
    for (const String& name : sorted) {
        if (name.IsNull())
            continue;
        std::u16string key = KeyOf(name);
        auto it = indexByName_.find(key);
        if (it == indexByName_.end())
            it = indexByAltName_.find(key);
        if (it != indexByName_.end() && it != indexByAltName_.end())
            used.insert(it->second);
        else
            added.push_back(name);
    }
    std::vector<Ref<FontInfo>> old = std::move(fonts_);
    Clear();
    for (size_t index : used)
        Merge(*old[index]);
    for (const String& name : added)
        Merge(FontInfo(name));
}

void FontInfoCollection::Clear() noexcept {
    fonts_.clear();
    indexByName_.clear();
    indexByAltName_.clear();
    codeNames_.clear();
}

bool FontInfoCollection::HasEmbeddedFonts() const noexcept {
    for (const Ref<FontInfo>& font : fonts_)
        if (font->HasEmbeddedFonts())
            return true;
    return false;
}

void FontInfoCollection::RemoveEmbeddedFonts() noexcept {
    for (const Ref<FontInfo>& font : fonts_)
        font->RemoveEmbeddedFonts();
}

}  // namespace Quiren::Tarnel::Fonts
