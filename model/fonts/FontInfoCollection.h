// The font table of a document: its entries in table order (an entry's position is its font
// code), looked up by name or alternate name ignoring case, and the options that steer font
// embedding on save.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/core/OwnedObject.h"
#include "base/core/String.h"
#include "model/fonts/FontInfo.h"

namespace Quiren::Tarnel::Fonts {

// Owned by its document (see OwnedObject), or free (null owner) for a copy made for a save.
class FontInfoCollection : public OwnedObject {
public:
    explicit FontInfoCollection(const Object* owner) noexcept : OwnedObject(owner) {}
    // An independent copy (entries cloned, options kept) owned by `newOwner`.
    [[nodiscard]] FontInfoCollection* Clone(const Object* newOwner) const;
    // A free copy whose entries carry no embedded fonts.
    [[nodiscard]] Ref<FontInfoCollection> CloneWithoutEmbeddedFonts() const;

    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(fonts_.size()); }
    // ArgumentOutOfRangeException ("index") outside 0 to Count() - 1.
    [[nodiscard]] FontInfo* Item(int32_t index) const;
    // The entry whose name matches ignoring case; null when there is none or `name` is null.
    [[nodiscard]] FontInfo* Item(const String& name) const;
    [[nodiscard]] bool Contains(const String& name) const { return Item(name) != nullptr; }
    // The position of the first entry that brought this alternate name (ignoring case), or -1.
    [[nodiscard]] int32_t IndexOfAltName(const String& name) const;

    // Holds `fontInfo` itself, replacing an entry of the same name. ArgumentNullException
    // ("fontInfo") for null.
    void Add(Ref<FontInfo> fontInfo);
    // An entry of the same name (ignoring case) takes what it lacks from `fontInfo`; otherwise a
    // copy is appended, unless the name is empty. Returns the entry's position (0 when nothing was
    // added).
    int32_t Merge(const FontInfo& fontInfo);
    // Merge of every entry of `other`, in its order.
    void Merge(const FontInfoCollection& other);
    // The position of the entry of that name, adding a bare entry when there is none.
    int32_t NameToCode(const String& name);
    // The name recorded by the code-th Merge (so the n-th name of a file's font table even when
    // names repeat). An empty table first gains "Times New Roman"; a negative code or one past
    // the recorded names reads as 0.
    [[nodiscard]] String CodeToName(int32_t code);
    // Keeps the entries whose name or alternate name is among `names`, in their old order, then
    // adds a bare entry for each name found in neither, in sorted order.
    void UpdateToUsedFonts(const std::vector<String>& names);
    // Removes every entry and recorded name; the embedding settings stay.
    void Clear() noexcept;
    [[nodiscard]] bool HasEmbeddedFonts() const noexcept;
    void RemoveEmbeddedFonts() noexcept;

    // Font embedding on save: the fonts the document uses, common system fonts too, and subsets of
    // the characters used instead of whole fonts. All off for a new table.
    [[nodiscard]] bool EmbedTrueTypeFonts() const noexcept { return embedTrueTypeFonts_; }
    void SetEmbedTrueTypeFonts(bool value) noexcept { embedTrueTypeFonts_ = value; }
    [[nodiscard]] bool EmbedSystemFonts() const noexcept { return embedSystemFonts_; }
    void SetEmbedSystemFonts(bool value) noexcept { embedSystemFonts_ = value; }
    [[nodiscard]] bool SaveSubsetFonts() const noexcept { return saveSubsetFonts_; }
    void SetSaveSubsetFonts(bool value) noexcept { saveSubsetFonts_ = value; }
    // The three options at once, as the document settings hold them after a load.
    void UpdateEmbedFontOptions(bool embedTrueTypeFonts, bool embedSystemFonts,
                                bool saveSubsetFonts) noexcept {
        embedTrueTypeFonts_ = embedTrueTypeFonts;
        embedSystemFonts_ = embedSystemFonts;
        saveSubsetFonts_ = saveSubsetFonts;
    }

private:
    [[nodiscard]] static std::u16string KeyOf(const String& name) {
        return name.ToUpperInvariant().ToU16String();
    }
    void AddAltNames(const FontInfo& fontInfo, size_t index);
    void CopyInto(FontInfoCollection& copy) const;

    std::vector<Ref<FontInfo>> fonts_;
    // Upper-cased names to positions in `fonts_`, so a lookup per symbol read stays cheap.
    std::unordered_map<std::u16string, size_t> indexByName_;
    std::unordered_map<std::u16string, size_t> indexByAltName_;
    // One name per Merge, in call order: the font codes of a file's table.
    std::vector<String> codeNames_;
    bool embedTrueTypeFonts_ = false;
    bool embedSystemFonts_ = false;
    bool saveSubsetFonts_ = false;
};

}  // namespace Quiren::Tarnel::Fonts
