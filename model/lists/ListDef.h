// A list definition (the document's abstract numbering): the levels of a numbering scheme, and
// optionally a link to a list style, as that style's own definition or as a reference that takes
// its levels from the style's definition.
//
// Belongs to one document (raw pointer: the document owns the list table that holds it).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/lists/ListEnums.h"
#include "model/lists/ListLevelCollection.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Style;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Revisions {
class EditSession;
class ParagraphNumberRevision;
}  // namespace Quiren::Tarnel::Revisions

namespace Quiren::Tarnel::Lists {

class ListDef : public Object {
public:
    // The istd of the built-in "No List" style: a definition with it has no list style.
    static constexpr int32_t kNoListIstd = 12;
    static constexpr int32_t kNoStyleIstd = 0x2FFF;

    // Empty levels, MultiLevel, no list style.
    explicit ListDef(DocumentBase* document) : document_(document), levels_(MakeRef<ListLevelCollection>()) {}
    // 1 or 9 default levels for `type`.
    ListDef(DocumentBase* document, int32_t listDefId, ListType type, int32_t templateCode);

    [[nodiscard]] DocumentBase* Document() const noexcept { return document_; }
    void SetDocument(DocumentBase* document) noexcept { document_ = document; }
    [[nodiscard]] const String& Name() const noexcept { return name_; }
    void SetName(const String& value) { name_ = value; }
    [[nodiscard]] ListLevelCollection* Levels() const noexcept { return levels_.Get(); }
    [[nodiscard]] int32_t ListDefId() const noexcept { return listDefId_; }
    void SetListDefId(int32_t value) noexcept { listDefId_ = value; }
    [[nodiscard]] Lists::ListType ListType() const noexcept { return listType_; }
    void SetListType(Lists::ListType value) noexcept { listType_ = value; }
    [[nodiscard]] int32_t TemplateCode() const noexcept { return templateCode_; }
    void SetTemplateCode(int32_t value) noexcept { templateCode_ = value; }
    [[nodiscard]] int32_t ListStyleIstd() const noexcept { return listStyleIstd_; }
    // The no-style istd is stored as the "No List" istd.
    void SetListStyleIstd(int32_t value) noexcept {
        listStyleIstd_ = value == kNoStyleIstd ? kNoListIstd : value;
    }
    [[nodiscard]] bool IsRestartAtEachSection() const noexcept { return isRestartAtEachSection_; }
    void SetIsRestartAtEachSection(bool value) noexcept { isRestartAtEachSection_ = value; }

    // The linked list style (brought in from the built-in sets when missing), or null.
    [[nodiscard]] Tarnel::Style* Style() const;
    [[nodiscard]] bool IsListStyleDefinition() const;
    [[nodiscard]] bool IsListStyleReference() const;
    // The definition whose levels apply, following list-style references; a cycle ends at the
    // definition met again. A definition without levels and without a reference gives the
    // "No List" style's definition, or itself when the document lacks that style.
    [[nodiscard]] ListDef* GetTerminalListDef() const;
    // The own levels, or the terminal definition's for a reference without levels of its own.
    [[nodiscard]] ListLevelCollection* GetListLevels() const;
    // Fresh default levels for the list type.
    void PurgeLevels();
    // How a paragraph at `levelNumber` is numbered, as a revision of `session`'s author and time:
    // the level's format, and the styles and starts of the levels down to it. Null for a level
    // number outside the levels.
    [[nodiscard]] Ref<Revisions::ParagraphNumberRevision> CreateNumberRevision(
        int32_t levelNumber, const Revisions::EditSession& session) const;

    [[nodiscard]] Ref<ListDef> Clone(DocumentBase* document, int32_t listDefId) const;
    // Structural equality; ids, name, template code and the section restart take no part.
    [[nodiscard]] bool EqualsCore(const ListDef* other) const;
    bool Equals(const Object* other) const override {
        return EqualsCore(dynamic_cast<const ListDef*>(other));
    }
    int32_t GetHashCode() const override;
    [[nodiscard]] int32_t CompareTo(const ListDef* other) const noexcept;

private:
    DocumentBase* document_ = nullptr;  // not owned
    String name_;
    Ref<ListLevelCollection> levels_;
    int32_t listDefId_ = 0;
    Lists::ListType listType_ = Lists::ListType::MultiLevel;
    int32_t templateCode_ = 0;
    int32_t listStyleIstd_ = kNoListIstd;
    bool isRestartAtEachSection_ = false;
};

}  // namespace Quiren::Tarnel::Lists
