// The facade through which a paragraph or a paragraph style is made a list item, moved between
// levels or taken out of its list. It reads and writes the owner's list id (1120) and list level
// number (1110) and hands out the owner's effective list level as a level view, once for the
// original and once for the final view of tracked changes.
//
// Owned by its paragraph or style (OwnedObject): a handle to it keeps the owner alive. It keeps no
// attribute values, only the two cached level views.
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/formatting/RevisionsView.h"

namespace Quiren::Tarnel {
class IParaAttrSource;
class IRunAttrSource;
class Paragraph;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class List;
class ListCollection;
class ListLevel;

class ListFormat : public OwnedObject {
public:
    // The list count from which a new default list draws a warning.
    static constexpr int32_t kMaxListCount = 2046;

    // `owner` is the paragraph or style as attribute source; `levelSource` the same object as the
    // level views' run-attribute source; `paragraph` the paragraph, or null for a style.
    ListFormat(IParaAttrSource* owner, IRunAttrSource* levelSource, Paragraph* paragraph,
               ListCollection* lists, const Object* ownerObject) noexcept;
    ~ListFormat() override;

    [[nodiscard]] bool IsListItem() const { return ListId() != 0; }
    // Null for list id 0, else the list the id names (or the nearest one).
    [[nodiscard]] Lists::List* List() const;
    [[nodiscard]] Lists::List* ListFinal() const;
    // Null takes the owner out of its list (direct id 0 and level 0). A list of another document:
    // ArgumentException "The list belongs to a different document."; a list style's definition:
    // "The list is a definition of a list style.".
    void SetList(Lists::List* value);
    [[nodiscard]] int32_t ListLevelNumber() const;
    // Stored without a range check; readers bring it into range.
    void SetListLevelNumber(int32_t value);
    [[nodiscard]] int32_t ListLevelNumberOriginal() const;
    [[nodiscard]] int32_t ListLevelNumberFinal() const;
    [[nodiscard]] Lists::ListLevel* ListLevel();
    [[nodiscard]] Lists::ListLevel* ListLevelOriginal();
    [[nodiscard]] Lists::ListLevel* ListLevelFinal();
    [[nodiscard]] int32_t ListId() const;
    // Moves a direct left indent along into the new list, keeping its distance from the number.
    void SetListId(int32_t value);
    [[nodiscard]] int32_t ListIdFinal() const;
    void ApplyBulletDefault();
    void ApplyNumberDefault();
    void RemoveNumbers();
    void ListIndent();
    void ListOutdent();
    void Invalidate() noexcept;

private:
    [[nodiscard]] bool IsFinalView() const;
    void ApplyDefault(bool bullet);
    [[nodiscard]] Lists::ListLevel* MakeView(Lists::List* list, int32_t levelNumber,
                                             Lists::ListLevel*& cache);

    IParaAttrSource* owner_;              // not owned: the owner owns this facade
    IRunAttrSource* levelSource_;         // not owned: the same object
    Paragraph* paragraph_;                // not owned: the owner when it is a paragraph, else null
    ListCollection* lists_;               // not owned: the owner's document's lists
    Lists::ListLevel* cached_ = nullptr;  // owned views (OwnedObject::Disown)
    Lists::ListLevel* cachedFinal_ = nullptr;
};

}  // namespace Quiren::Tarnel::Lists
