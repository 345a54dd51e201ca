// The font table of a document.
// FIXME: only adding and looking up entries by name exist; the rest of the table comes with the
// document services.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/fonts/FontInfo.h"

namespace Quiren::Tarnel::Fonts {

// Owned by its document (see OwnedObject).
class FontInfoCollection : public OwnedObject {
public:
    explicit FontInfoCollection(const Object* owner) noexcept : OwnedObject(owner) {}
    // An independent copy owned by `newOwner`.
    [[nodiscard]] FontInfoCollection* Clone(const Object* newOwner) const;

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(fonts_.size()); }
    // Replaces an entry of the same name. ArgumentNullException ("fontInfo") for null.
    void Add(Ref<FontInfo> fontInfo);
    // The entry whose name matches ignoring case; null when there is none or `name` is null.
    [[nodiscard]] FontInfo* Item(const String& name) const;

private:
    std::vector<Ref<FontInfo>> fonts_;
    // Upper-cased name to position in `fonts_`, so a lookup per symbol read stays cheap.
    std::unordered_map<std::u16string, size_t> indexByName_;
};

}  // namespace Quiren::Tarnel::Fonts
