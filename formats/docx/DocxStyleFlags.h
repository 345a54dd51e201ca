// The on/off elements of a style in the styles part and the style members they stand for, shared by
// the styles reader and writer so that the two cannot drift apart. In written order: the first
// group comes before "uiPriority", the second after it.
#pragma once

#include <string_view>

#include "model/styles/Style.h"

namespace Quiren::Tarnel::Docx {

struct DocxStyleFlag {
    std::u16string_view element;  // the local name
    bool (Style::*get)() const noexcept;
    void (Style::*set)(bool) noexcept;
};

inline constexpr DocxStyleFlag kStyleFlagsBeforePriority[] = {
    {u"autoRedefine", &Style::AutomaticallyUpdate, &Style::SetAutomaticallyUpdate},
    {u"hidden", &Style::Hidden, &Style::SetHidden},
};

inline constexpr DocxStyleFlag kStyleFlagsAfterPriority[] = {
    {u"semiHidden", &Style::SemiHidden, &Style::SetSemiHidden},
    {u"unhideWhenUsed", &Style::UnhideWhenUsed, &Style::SetUnhideWhenUsed},
    {u"qFormat", &Style::IsQuickStyle, &Style::SetIsQuickStyle},
    {u"locked", &Style::Locked, &Style::SetLocked},
    {u"personal", &Style::Personal, &Style::SetPersonal},
    {u"personalCompose", &Style::PersonalCompose, &Style::SetPersonalCompose},
    {u"personalReply", &Style::PersonalReply, &Style::SetPersonalReply},
};

}  // namespace Quiren::Tarnel::Docx
