// Builds lists from the twenty built-in templates. Each call adds one new definition and one new
// list to the collection, with the next free ids.
#pragma once

#include "base/core/String.h"
#include "model/lists/ListEnums.h"

namespace Quiren::Tarnel::Lists {

class List;
class ListCollection;

class ListFactory {
public:
    ListFactory() = delete;

    // Nine levels. A value outside the templates raises ArgumentException "template" and adds nothing.
    static List* CreateList(ListCollection& lists, ListTemplate listTemplate);
    // One level; outline templates and unknown values raise ArgumentException "Unable to apply the
    // outline template to a single level list." ("template") and add nothing.
    static List* CreateSingleLevelList(ListCollection& lists, ListTemplate listTemplate);
    // The font of a standard bullet character, or null.
    static String StandardBulletToFont(char16_t c);
};

}  // namespace Quiren::Tarnel::Lists
