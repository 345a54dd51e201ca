// What a content control is; its control properties report it.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Markup {

// clang-format off
#define QUIREN_SDT_TYPE(X) \
    X(None, 0) \
    X(Bibliography, 1) \
    X(Citation, 2) \
    X(Equation, 3) \
    X(DropDownList, 4) \
    X(ComboBox, 5) \
    X(Date, 6) \
    X(BuildingBlockGallery, 7) \
    X(DocPartObj, 8) \
    X(Group, 9) \
    X(Picture, 10) \
    X(RichText, 11) \
    X(PlainText, 12) \
    X(Checkbox, 13) \
    X(RepeatingSection, 14) \
    X(RepeatingSectionItem, 15) \
    X(EntityPicker, 16)
// clang-format on
QUIREN_ENUM(SdtType, QUIREN_SDT_TYPE)

// Whether a web extension made the control or is linked to it.
#define QUIREN_SDT_WEB_EXTENSION_RELATIONSHIP(X) \
    X(None, 0) X(CreatedByWebExtension, 1) X(LinkedToWebExtension, 2)
QUIREN_ENUM(SdtWebExtensionRelationship, QUIREN_SDT_WEB_EXTENSION_RELATIONSHIP)

}  // namespace Quiren::Tarnel::Markup
