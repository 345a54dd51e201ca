// The facade of character formatting over a run attribute source. For now it carries what the
// character categories read (the complex-script flag, the East Asian font, locale and hint); the
// font facade itself completes it.
//
// The facade owns no values. Over a source of its own (MakeFont()) it keeps that collection
// alive; over a given source it borrows it, and the caller keeps the source alive.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/formatting/AttrValue.h"
#include "model/formatting/CharacterCategory.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel {

class IRunAttrSource;
class RunPr;

class Font : public Object {
public:
    // A facade over a new empty run attribute collection.
    static Ref<Font> MakeFont();
    // A null source raises ArgumentNullException naming "parent".
    static Ref<Font> MakeFont(IRunAttrSource* source);

    [[nodiscard]] IRunAttrSource* Parent() const noexcept { return source_; }
    // The direct value (a toggle resolved against the inherited value), else the inherited one.
    [[nodiscard]] AttrValue FetchAttr(int32_t key) const;
    // FetchAttr as a Boolean; a toggle that does not resolve to false or true raises
    // InvalidOperationException.
    [[nodiscard]] bool GetBool(int32_t key) const;

    [[nodiscard]] bool ComplexScript() const;
    // The East Asian font name; a theme font reference raises InvalidOperationException.
    [[nodiscard]] String NameFarEast() const;
    // The theme family of the East Asian font, None for a plain name.
    [[nodiscard]] Themes::ThemeFont ThemeFontFarEast() const;
    [[nodiscard]] int32_t LocaleIdFarEast() const;
    // The run's hint: Other (none), FarEast or ComplexScript.
    [[nodiscard]] CharacterCategory CharacterCategoryHint() const;

private:
    Font(IRunAttrSource* source, Ref<RunPr> ownSource) noexcept;

    IRunAttrSource* source_;  // not owned unless it is ownSource_
    Ref<RunPr> ownSource_;
};

}  // namespace Quiren::Tarnel
