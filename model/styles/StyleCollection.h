// The style table of a document: its styles by istd, and the document's default run and paragraph
// formatting. Normal (istd 0) and Default Paragraph Font (istd 10) are always there.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/core/OwnedObject.h"
#include "model/styles/LatentStyles.h"
#include "model/styles/Style.h"

namespace Quiren::Tarnel {

class DocumentBase;
class IWarningCallback;

// Owned by its document (see OwnedObject): a reference to the table keeps the document alive.
class StyleCollection : public OwnedObject {
public:
    static constexpr int32_t kNormalIstd = 0;
    static constexpr int32_t kDefaultParagraphFontIstd = 10;

    // A style table bound to `document` with the two built-in styles; `owner` is the same
    // document seen as an Object (this folder sits below the node tree and cannot convert the
    // pointer itself).
    StyleCollection(DocumentBase* document, const Object* owner);
    ~StyleCollection() override;

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // A copy of the table (styles and defaults) for `newRoot`, owned by it.
    [[nodiscard]] StyleCollection* Clone(DocumentBase* newRoot, const Object* newOwner) const;

    // Adds the style, replacing a style of the same istd. ArgumentNullException ("style").
    void Add(Ref<Style> style);
    // A new user-defined style of the type on the next free istd, its own next style.
    // ArgumentException ("name") for a null or empty name, "Cannot add a style because a style with
    // the same name already exists." for a taken one; InvalidOperationException "There are too many
    // styles in the document." when no istd is left.
    // FIXME: a list style gets its list once the list model is complete.
    Style* Add(StyleType type, const String& name);
    // The largest istd held, -1 when empty. New styles take the next istd above it and above 14,
    // never a gap below it; the last one handed out is 12285.
    [[nodiscard]] int32_t MaxIstd() const noexcept { return styles_.empty() ? -1 : styles_.back()->Istd(); }
    [[nodiscard]] bool HasFreeIstd() const noexcept { return NextIstd() < kIstdLimit; }
    [[nodiscard]] int32_t GetNextFreeIstd() const;
    [[nodiscard]] int32_t Count() const noexcept { return static_cast<int32_t>(styles_.size()); }
    // The styles in collection order (by istd). ArgumentOutOfRangeException ("index") outside
    // 0..Count-1.
    [[nodiscard]] Style* StyleAt(int32_t index) const;
    // The style with that istd, or null (no built-in style set to import from yet).
    [[nodiscard]] Style* GetByIstd(int32_t istd, bool import) const noexcept;
    // The style with that istd, else with `fallbackIstd`; InvalidOperationException "Cannot find a
    // style with this istd." when neither exists.
    [[nodiscard]] Style* FetchByIstd(int32_t istd, int32_t fallbackIstd) const;
    // The style with that built-in identifier, or null. ArgumentException "Cannot return user
    // defined styles by style identifier." for 4094.
    [[nodiscard]] Style* GetBySti(int32_t styleIdentifier, bool import) const;

    // The repairs after a load: base istds naming no style, then base chains that loop or mix
    // types, lose their base.
    void FixUpBasedOnStyles();
    // Validates every style (see Style::Validate).
    void Validate(IWarningCallback* callback);

    // The style with that name, or null. ArgumentNullException ("name").
    // FIXME: aliases, a name map and built-in creation come with the full collection.
    [[nodiscard]] Style* GetByName(const String& name, bool import) const;
    // The same; InvalidOperationException "Cannot find style '{0}'." when there is none.
    [[nodiscard]] Style* FetchByName(const String& name) const;

    // Never null.
    [[nodiscard]] Tarnel::ParaPr* DefaultParaPr() const noexcept { return defaultParaPr_.Get(); }
    [[nodiscard]] Tarnel::RunPr* DefaultRunPr() const noexcept { return defaultRunPr_.Get(); }
    // Never null; starts empty.
    [[nodiscard]] Tarnel::LatentStyles* LatentStyles() const noexcept { return latentStyles_.Get(); }

private:
    // Istds below 15 are reserved for built-in styles; 0x2FFE and above are never handed out.
    static constexpr int32_t kFirstUserIstd = 15;
    static constexpr int32_t kIstdLimit = 0x2FFE;

    [[nodiscard]] int32_t NextIstd() const noexcept { return std::max(MaxIstd() + 1, kFirstUserIstd); }

    DocumentBase* document_;  // not owned: the owner
    std::vector<Ref<Style>> styles_;
    Ref<Tarnel::ParaPr> defaultParaPr_;
    Ref<Tarnel::RunPr> defaultRunPr_;
    Ref<Tarnel::LatentStyles> latentStyles_ = MakeRef<Tarnel::LatentStyles>();
};

}  // namespace Quiren::Tarnel
