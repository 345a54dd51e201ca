#include "model/fonts/FontInfoCollection.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Fonts {

FontInfoCollection* FontInfoCollection::Clone(const Object* newOwner) const {
    auto* copy = new FontInfoCollection(newOwner);
    for (const Ref<FontInfo>& font : fonts_) {
        auto entry = MakeRef<FontInfo>(font->Name());
        entry->SetCharset(font->Charset());
        copy->fonts_.push_back(std::move(entry));
    }
    copy->indexByName_ = indexByName_;
    return copy;
}

void FontInfoCollection::Add(Ref<FontInfo> fontInfo) {
    if (!fontInfo)
        throw ArgumentNullException(String(u"fontInfo"));
    std::u16string key = fontInfo->Name().ToUpperInvariant().ToU16String();
    const auto it = indexByName_.find(key);
    if (it != indexByName_.end()) {
        fonts_[it->second] = std::move(fontInfo);
        return;
    }
    indexByName_.emplace(std::move(key), fonts_.size());
    fonts_.push_back(std::move(fontInfo));
}

FontInfo* FontInfoCollection::Item(const String& name) const {
    if (name.IsNull())
        return nullptr;
    const auto it = indexByName_.find(name.ToUpperInvariant().ToU16String());
    return it == indexByName_.end() ? nullptr : fonts_[it->second].Get();
}

}  // namespace Quiren::Tarnel::Fonts
