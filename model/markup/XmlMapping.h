// The binding of a content control to a node of a custom XML part: the XPath, its prefix mappings,
// the part's store item id and the checksum of the bound data. Owned by its content control.
//
// FIXME: the document has no collection of custom XML parts yet, so a mapping never resolves its
// store item id to a part; the id is kept as text, which is what is written back.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/markup/SdtType.h"

namespace Quiren::Tarnel::Markup {

class XmlMapping final : public Object {
public:
    // Binds to the part whose id is `storeItemId` when one is loaded, else keeps the id as text.
    // Null texts count as empty.
    void SetMapping(const String& storeItemId, const String& xpath, const String& prefixMappings);
    [[nodiscard]] const String& XPath() const noexcept { return xpath_; }
    void SetXPath(const String& value) { xpath_ = value.IsNull() ? String(u"") : value; }
    [[nodiscard]] const String& PrefixMappings() const noexcept { return prefixMappings_; }
    // The bound part's id, or the id kept as text.
    [[nodiscard]] const String& StoreItemId() const noexcept { return storeItemId_; }
    [[nodiscard]] const String& StoreItemChecksum() const noexcept { return storeItemChecksum_; }
    void SetStoreItemChecksum(const String& value) {
        storeItemChecksum_ = value.IsNull() ? String(u"") : value;
    }
    // True while no XPath is set.
    [[nodiscard]] bool IsEmpty() const noexcept { return xpath_.IsEmpty(); }
    // A non-empty mapping of a control whose binding needs the later markup extension.
    [[nodiscard]] bool IsDocx15Extension(SdtType type) const noexcept;
    // Clears everything.
    void Delete();
    // The text of the bound XML node; null when the mapping does not resolve.
    // FIXME: bound values are read once the document keeps its custom XML parts; null until then.
    [[nodiscard]] String GetValue() const { return String(); }
    // Writes the text of the bound XML node; false when the mapping does not resolve.
    // FIXME: written once the document keeps its custom XML parts; nothing is written until then.
    bool SetValue(const String& value) {
        (void)value;
        return false;
    }
    // Brings the owning control's content in line with the bound value.
    // FIXME: comes with bound content updates; does nothing until then.
    void UpdateContent() noexcept {}
    [[nodiscard]] Ref<XmlMapping> Clone() const;

private:
    String xpath_ = u"";
    String prefixMappings_ = u"";
    String storeItemId_ = u"";
    String storeItemChecksum_ = u"";
};

}  // namespace Quiren::Tarnel::Markup
