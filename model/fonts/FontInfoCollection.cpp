#include "model/fonts/FontInfoCollection.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Fonts {

void FontInfoCollection::CopyInto(FontInfoCollection& copy) const {
    copy.embedTrueTypeFonts_ = embedTrueTypeFonts_;
    copy.embedSystemFonts_ = embedSystemFonts_;
    copy.saveSubsetFonts_ = saveSubsetFonts_;
    for (const Ref<FontInfo>& font : fonts_)
        copy.fonts_.push_back(font->Clone());
    copy.indexByName_ = indexByName_;
    copy.indexByAltName_ = indexByAltName_;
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

void FontInfoCollection::Clear() noexcept {
    fonts_.clear();
    indexByName_.clear();
    indexByAltName_.clear();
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
