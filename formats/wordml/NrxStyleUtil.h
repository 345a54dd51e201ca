// Naming a style just read, shared by the style readers of every word-processing format: whether it
// is a built-in style or a user style, which name and which index it gets.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {
class Style;
class StyleCollection;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class NrxStyleUtil {
public:
    NrxStyleUtil() = delete;

    // Sets the style's identifier, name, index and next index (its own) from its written name.
    // `retryInLowerCase` also looks the name up in lower case; `replaceExisting` lets the new
    // style take the place of a style with the same built-in identifier (a character style named
    // like an existing paragraph style becomes the user style "<name> Char" instead), else the new
    // style becomes a user style. ArgumentException ("name") for an empty name,
    // ArgumentNullException ("styles", "style").
    static void SetStyleNameAndIdentifiers(const String& xmlName, StyleCollection* styles, bool isCustomStyle,
                                           bool retryInLowerCase, bool replaceExisting, Style* style);
};

}  // namespace Quiren::Tarnel::WordML
