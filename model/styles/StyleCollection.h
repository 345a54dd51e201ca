// The style table of a document: its styles by istd, and the document's default run and paragraph
// formatting. Normal (istd 0) and Default Paragraph Font (istd 10) are always there.
//
// A lookup that may create (an indexer, the Fetch forms) imports a missing built-in style from the
// built-in style sets: prototype documents read once per process from the module's resources and
// shared by all threads afterwards. The sets and the import sit above this folder: their members
// are declared here and defined with the prototype documents (model/document/BuiltInStyles.cpp)
// and with the import context (model/editing/ImportContext.cpp).
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/collections/StringListGeneric.h"
#include "base/core/OwnedObject.h"
#include "model/styles/IStyleReferences.h"
#include "model/styles/LatentStyles.h"
#include "model/styles/Style.h"

namespace Quiren::Tarnel {

class Document;
class DocumentBase;
class ImportContext;
class IWarningCallback;

// Owned by its document (see OwnedObject): a reference to the table keeps the document alive.
class StyleCollection : public OwnedObject {
public:
    static constexpr int32_t kNormalIstd = 0;
    static constexpr int32_t kDefaultParagraphFontIstd = 10;
    static constexpr int32_t kTableNormalIstd = 11;

    // A style table bound to `document` with the two built-in styles; `owner` is the same
    // document seen as an Object (this folder sits below the node tree and cannot convert the
    // pointer itself). `references` (may be null) walks the document's nodes when a style's istd
    // changes or the style goes.
    StyleCollection(DocumentBase* document, const Object* owner, IStyleReferences* references = nullptr);
    ~StyleCollection() override;

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    // A copy of the table (styles and defaults) for `newRoot`, owned by it.
    [[nodiscard]] StyleCollection* Clone(DocumentBase* newRoot, const Object* newOwner) const;

    // Adds the style under its istd, name and (built-in) identifier, replacing a style of the same
    // istd. ArgumentNullException ("style"); ArgumentException "Style already belongs to another
    // collection of styles.", "Cannot add a style because a style with the same name already
    // exists." or "Cannot add a style because a style with this identifier already exists.".
    void Add(Ref<Style> style);
    // Adds a style read from a file with its aliases, mending clashes instead of failing: a taken
    // name becomes unique, a taken built-in identifier makes the style user-defined, and the alias
    // "Normal" stays only with Normal's identifier. A built-in style of the wrong type is dropped
    // and the real one made sure of instead.
    void AddForLoad(Ref<Style> style, const std::vector<String>& aliases);
    // The name itself when no style uses it as name or alias, else the first free "{name}_{n}".
    [[nodiscard]] String GetUniqueStyleName(const String& name) const;
    // Enters the alias (made unique) for the style.
    void AddAlias(Style* style, const String& alias);
    // Drops every alias of the style.
    void RemoveAliases(Style* style);
    // The style's aliases joined by commas ("" without any); with `withName`, the name first.
    [[nodiscard]] String GetAliases(const Style* style, bool withName) const;
    // The style's aliases one by one, in the order they were entered.
    [[nodiscard]] Array<String> AliasesOf(const Style* style) const;
    // Told by a style before it changes its istd: the style takes the new istd's place (a style
    // there leaves the sheet), and styles and nodes naming the old istd name the new one.
    void UpdateIstdMap(Style* style, int32_t oldIstd, int32_t newIstd);
    // Rebuilds the istd order from the styles' istds after they were renumbered directly; of two
    // styles on one istd the later in the old order stays.
    void UpdateIstdMap();
    // Told before a rename: the new name maps to the style, and a style that had it as its own name
    // leaves the name map.
    void UpdateNameMap(Style* style, const String& oldName, const String& newName);
    // Told before a change of built-in identifier.
    void UpdateStiMap(Style* style, int32_t oldIdentifier, int32_t newIdentifier);
    // Removes the named style: styles based on it keep what they inherited through it and are
    // based on their type's default base, nodes lose their reference to it, and a linked style that
    // nothing else links to goes as well. ArgumentException "Style not found.".
    void Remove(const String& name);
    // Drops the style from the sheet without touching the document.
    void RemoveCore(Style* style);
    // Makes sure Normal sits on istd 0 and Default Paragraph Font on istd 10: a user style there
    // moves (with its nodes) to the next free istd, one that took the name is renamed.
    void EnsureMinimum();
    // The style with that built-in identifier; InvalidOperationException "Cannot find a style
    // with this style identifier." when there is none.
    [[nodiscard]] Style* FetchBySti(int32_t styleIdentifier);
    // Takes every style and latent style out of the quick style gallery.
    void ClearQuickStyleGallery();
    // Every style loses its three locale ids.
    void RemoveLocaleIdsFromStyles();
    // The document defaults hold anything beyond the font names and locale ids.
    [[nodiscard]] bool IsExpandDocumentDefaultsNeeded() const;
    // Without a Normal by name or identifier, the first style without a base named "normal" in
    // any case becomes Normal (name and identifier).
    void FixUpCaseIssue();
    // The base a style of the type falls back to: Normal, Default Paragraph Font, Table Normal.
    [[nodiscard]] static int32_t DefaultBaseIstd(StyleType type) noexcept;
    // The styles once each, ordered by name with an ordinal comparison; a snapshot.
    [[nodiscard]] std::vector<Style*> StylesByName() const;
    // Walks a snapshot of the styles in name order; changes to the sheet do not disturb it.
    class Enumerator {
    public:
        explicit Enumerator(const StyleCollection& styles);
        bool MoveNext() noexcept { return ++index_ < styles_.size(); }
        [[nodiscard]] Style* Current() const noexcept {
            return index_ < styles_.size() ? styles_[index_].Get() : nullptr;
        }

    private:
        std::vector<Ref<Style>> styles_;
        size_t index_ = static_cast<size_t>(-1);
    };
    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*this); }
    // Script indexers: by position in istd order, and by name or alias.
    [[nodiscard]] Style* Item(int32_t index) const { return StyleAt(index); }
    [[nodiscard]] Style* Item(const String& name) { return GetByName(name, true); }
    // A new user-defined style of the type on the next free istd, its own next style.
    // ArgumentException ("name") for a null or empty name, "Cannot add a style because a style with
    // the same name already exists." for a taken one; InvalidOperationException "There are too many
    // styles in the document." when no istd is left. A list style gets a new NumberDefault list
    // as its own.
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
    // The style with that istd, or null. With `create`, a missing style on a reserved istd (below
    // 15) is imported from the document's built-in set when the set has one there; user istds are
    // never created, since an imported user style would land on another istd.
    [[nodiscard]] Style* GetByIstd(int32_t istd, bool create);
    [[nodiscard]] Style* GetByIstd(int32_t istd) const noexcept;
    // The style with that istd, else with `fallbackIstd` (each created when below 15);
    // InvalidOperationException "Cannot find a style with this istd." when neither exists.
    [[nodiscard]] Style* FetchByIstd(int32_t istd, int32_t fallbackIstd);
    // The style with that built-in identifier, or null. With `create`, a missing one is imported
    // from the first built-in set that has it (the document's, then 2013, 2007, 2003).
    // ArgumentException "Cannot return user defined styles by style identifier." for 4094.
    [[nodiscard]] Style* GetBySti(int32_t styleIdentifier, bool create);
    [[nodiscard]] Style* GetBySti(int32_t styleIdentifier) const;
    // The prototype of the built-in style in the first set that has it, or null.
    [[nodiscard]] Style* GetBuiltInStylePrototype(int32_t styleIdentifier) const;
    // An identifier in the identifier map.
    [[nodiscard]] bool Contains(int32_t styleIdentifier) const {
        return identifiers_.contains(styleIdentifier);
    }

    // The built-in style sets. A set is read on its first request under a lock of its own; a set
    // that cannot be read raises InvalidOperationException "Cannot load built in styles from an
    // embedded resource." with the failure as inner exception, and is tried again next time.
    // The document's set follows its compatibility version, else its load format (see
    // BuiltInStyles.cpp). The MsoHtml set is not carried, so it always fails.
    [[nodiscard]] StyleCollection* BuiltInStyles() const;
    [[nodiscard]] static StyleCollection* BuiltInStyles2003();
    [[nodiscard]] static StyleCollection* BuiltInStyles2007();
    [[nodiscard]] static StyleCollection* BuiltInStyles2013();
    [[nodiscard]] static StyleCollection* BuiltInStylesMsoHtml();
    // This sheet is one of the 2003, 2007 and 2013 prototypes (never changed once read).
    [[nodiscard]] bool IsBuiltinStylesTemplate() const noexcept;

    // Imports a style of another document in the mode UseDestinationStyles (see below).
    Style* ImportStyle(Style* srcStyle);
    // Imports a style of another sheet: a style of this sheet is returned as it is; a style already
    // imported through the context gives the style it became. UseDestinationStyles uses this
    // sheet's match (by identifier, then name) when there is one; otherwise, and always in
    // KeepSourceFormatting, the style is copied (a name taken here becomes unique and user-defined
    // on the next free istd; else istds up to 14 are kept), with its base, next and linked styles
    // imported once each. ArgumentNullException ("srcStyle"); InvalidOperationException "Unknown
    // import format action." for a mode outside the three; NotSupportedException for
    // KeepDifferentStyles until style comparison on import exists.
    Style* ImportStyle(ImportContext& context, Style* srcStyle);
    // The style of this sheet that stands for `style` of another: a built-in style by identifier
    // (whatever its name), else the style under the same name or alias; null when none.
    [[nodiscard]] Style* FindLocaleIndependentMatch(const Style* style) const;
    // The same restricted to styles of the style's type: the identifier match when its type
    // agrees, else GetByNameSameType.
    [[nodiscard]] Style* FindLocaleIndependentMatchSameType(const Style* style) const;
    // The first name-map entry under the style's name or one of its aliases whose style has the
    // style's type, or null.
    [[nodiscard]] Style* GetByNameSameType(const Style* style) const;
    // The first style in istd order, other than `style`, equal to it (Style::Equals), or null.
    [[nodiscard]] Style* FindEqualStyle(const Style* style) const;

    // Adds a copy of a style of any document (with its linked style, the two copies linked to each
    // other), formatted to look as it did in its own document: a taken name becomes unique, a
    // built-in name makes a built-in style on its reserved istd when free. ArgumentException
    // "Style can not be null.".
    Style* AddCopy(Style* style);
    Style* AddCopy(Style* style, ImportContext* context);
    // Recomputes `dst`'s formatting so that it looks like `src` in src's document: src's full
    // formatting expressed as a difference from what dst inherits here. ArgumentException "Unknown
    // style type" for a type outside the four.
    static void CopyStyleAttributes(const Style* src, Style* dst, ImportContext* context);
    // Takes the template's document defaults and every template style: a match here (by identifier,
    // then name) takes the template style's formatting in place, other styles are added. A style
    // whose match is of another type is skipped with a DataLoss warning to the document's callback.
    // ArgumentNullException ("templateStyles").
    void CopyStylesFromTemplate(StyleCollection* templateStyles);
    // The destination istd of a template style (0x2FFF when it cannot be copied), copying it when
    // the context has not recorded it yet; its base, linked and next styles and its list follow.
    int32_t CopyStyle(Style* source, ImportContext& context);
    // Refreshes the formatting of the styles the template also has (by identifier, then name):
    // each takes the template style's formatting, Normal the template's defaults with its Normal
    // expanded onto them; the template's theme fonts are applied when the themes' fonts differ.
    // Styles without a match stay; nothing is added. ArgumentNullException ("templateDocument").
    void UpdateFromTemplate(Tarnel::Document* templateDocument);

    // The repairs after a load: base istds naming no style, then base chains that loop or mix
    // types, lose their base.
    void FixUpBasedOnStyles();
    // Validates every style (see Style::Validate); then Balloon Text and its linked style lose a
    // zero size, and a non-table style named "Table Normal" leaves the sheet.
    void Validate(IWarningCallback* callback);

    // The style with that name or alias (exact), or null. With `create`, a missing built-in style
    // is imported from the first built-in set that knows the name (the document's, then 2013, 2007,
    // 2003); a user-defined prototype is not. ArgumentNullException ("name").
    [[nodiscard]] Style* GetByName(const String& name, bool create);
    [[nodiscard]] Style* GetByName(const String& name) const;
    // The same with creation; InvalidOperationException "Cannot find style '{0}'." when there is
    // none.
    [[nodiscard]] Style* FetchByName(const String& name);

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
    // The first of the document's set and the 2013, 2007 and 2003 sets whose `find` gives a style.
    template <typename Find>
    Style* FindPrototype(Find find) const;
    struct ImportTask;
    Style* ImportWithBases(ImportContext& context, Style* srcStyle, std::vector<ImportTask>& tasks);
    Style* ImportSingle(ImportContext& context, Style* srcStyle, std::vector<ImportTask>& tasks);
    Style* ImportKeepSourceFormatting(ImportContext& context, Style* srcStyle,
                                      std::vector<ImportTask>& tasks);
    int32_t GetDstBasedOnIstd(ImportContext& context, const Style* srcStyle) const;
    void RunImportTasks(ImportContext& context, std::vector<ImportTask>& tasks, size_t floor);
    Style* ImportKeepDifferentStyles(ImportContext& context, Style* srcStyle, std::vector<ImportTask>& tasks);
    void CalculateDifference(ImportContext& context, const Style* srcStyle, Style* copy);
    Style* AddCopyCore(Style* source, ImportContext* context);
    // Template copying: the source's destination istd, copying the style when it is not recorded
    // yet; a copied style is queued for its base, linked and next styles.
    struct CopyTask;
    int32_t CopyStyleShallow(Style* source, ImportContext& context, std::vector<CopyTask>& tasks);
    Style* CopyStyleCore(Style* source, ImportContext& context);
    void CloneFormatting(Style* dst, const Style* src);
    // Copies queued by a template copy under way, which CopyStyle joins; null otherwise.
    std::vector<CopyTask>* pendingCopies_ = nullptr;
    static void CopyRunPr(const Style* src, Style* dst, ImportContext* context);
    static void CopyParaPr(const Style* src, Style* dst, ImportContext* context);
    static void CopyTableStyle(const Style* src, Style* dst, ImportContext* context);
    // Lists travelling with styles. Defined with the list model (model/lists/StyleCopyingLists.cpp),
    // which sits above the style sheet.
    // Import: the source's list (its ListId through its bases, when not 0) imported into this
    // document, named by the copy; a list style's copy becomes its list's style.
    void ImportListDefinition(ImportContext& context, const Style* srcStyle, Style* copy);
    // AddCopy: the source's list copied here without import, named by the copy; levels linked to
    // the source link to the copy.
    void CopyListOf(const Style* source, Style* copy);
    // Template copy: the source's own list copied with CopyList, named by the destination.
    void CopyListOf(ImportContext& context, const Style* source, Style* destination);
    // Template refresh: the template list the style now names is imported and named instead.
    void ImportTemplateList(ImportContext& context, Style* style);
    // The level of the source's list that `source` (its expanded paragraph attributes) names,
    // expanded into `inherited`.
    static void ExpandDirectList(const Style* src, const Tarnel::ParaPr& source, Tarnel::ParaPr& inherited);
    void EraseNames(const Style* style);
    void Detach(Style* style);
    void InvalidateAliases() noexcept { aliases_.reset(); }

    DocumentBase* document_;        // not owned: the owner
    IStyleReferences* references_;  // not owned: the owner, or null
    std::vector<Ref<Style>> styles_;
    // Every style under its name and each alias, in insertion order; built-in styles by identifier.
    Ref<Collections::Generic::StringListGeneric<Style*>> names_ =
        MakeRef<Collections::Generic::StringListGeneric<Style*>>();
    std::map<int32_t, Style*> identifiers_;
    // Where GetUniqueStyleName's search for a name resumes; forgotten whenever a name leaves.
    mutable std::unordered_map<std::u16string, int32_t> uniqueNameCounters_;
    // Each style's aliases joined by commas, built on demand and dropped on any change.
    mutable std::unique_ptr<std::unordered_map<const Style*, String>> aliases_;
    Ref<Tarnel::ParaPr> defaultParaPr_;
    Ref<Tarnel::RunPr> defaultRunPr_;
    Ref<Tarnel::LatentStyles> latentStyles_ = MakeRef<Tarnel::LatentStyles>();
};

}  // namespace Quiren::Tarnel
