// The numbering and placement options of footnotes and of endnotes, over a section attribute
// source: a section (through its page setup) or the document, which writes into every section.
// Values are stored as given, without checks.
//
// Ownership: the source is not owned; the options forward their reference count to their owner
// (the page setup or the document), which keeps the source alive.
#pragma once

#include <cstdint>

#include "base/core/OwnedObject.h"
#include "model/formatting/ISectionAttrSource.h"
#include "model/formatting/NoteEnums.h"
#include "model/formatting/SectPr.h"
#include "model/numbering/NumberStyle.h"

namespace Quiren::Tarnel::Notes {

// What the note numbering reads of either kind of options.
class IFootnoteOptions {
public:
    virtual ~IFootnoteOptions() = default;
    [[nodiscard]] virtual int32_t StartNumber() const = 0;
    [[nodiscard]] virtual FootnoteNumberingRule RestartRule() const = 0;
    [[nodiscard]] virtual Tarnel::NumberStyle NumberStyle() const = 0;
};

// The options of one kind of note, by the keys of that kind.
class NoteOptions : public OwnedObject, public IFootnoteOptions {
public:
    [[nodiscard]] int32_t StartNumber() const override;
    void SetStartNumber(int32_t value);
    [[nodiscard]] FootnoteNumberingRule RestartRule() const override;
    void SetRestartRule(FootnoteNumberingRule value);
    [[nodiscard]] Tarnel::NumberStyle NumberStyle() const override;
    void SetNumberStyle(Tarnel::NumberStyle value);

protected:
    struct Keys {
        int32_t position;
        int32_t restartRule;
        int32_t startNumber;
        int32_t numberStyle;
    };
    NoteOptions(ISectionAttrSource* source, const Object* owner, Keys keys) noexcept
        : OwnedObject(owner), source_(source), keys_(keys) {}

    [[nodiscard]] AttrValue Fetch(int32_t key) const { return source_->FetchSectionAttr(key); }
    void Set(int32_t key, AttrValue value) { source_->SetSectionAttr(key, std::move(value)); }
    [[nodiscard]] const Keys& NoteKeys() const noexcept { return keys_; }

private:
    ISectionAttrSource* source_;  // not owned; see the file comment
    Keys keys_;
};

class FootnoteOptions final : public NoteOptions {
public:
    FootnoteOptions(ISectionAttrSource* source, const Object* owner) noexcept
        : NoteOptions(source, owner,
                      {SectPr::kFootnotePosition, SectPr::kFootnoteNumberingRule,
                       SectPr::kFootnoteStartNumber, SectPr::kFootnoteNumberStyle}) {}

    [[nodiscard]] FootnotePosition Position() const;
    void SetPosition(FootnotePosition value);
    // The number of columns of the footnote area; 0 follows the page.
    [[nodiscard]] int32_t Columns() const;
    void SetColumns(int32_t value);
};

class EndnoteOptions final : public NoteOptions {
public:
    EndnoteOptions(ISectionAttrSource* source, const Object* owner) noexcept
        : NoteOptions(source, owner,
                      {SectPr::kEndnotePosition, SectPr::kEndnoteNumberingRule, SectPr::kEndnoteStartNumber,
                       SectPr::kEndnoteNumberStyle}) {}

    [[nodiscard]] EndnotePosition Position() const;
    void SetPosition(EndnotePosition value);
};

}  // namespace Quiren::Tarnel::Notes
