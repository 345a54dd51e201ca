// The prototype documents of the built-in style sets: built once per process from the module's
// resources, they are where documents import missing built-in styles from. The StyleCollection
// members that hand them out are defined with them (see StyleCollection.h).
#pragma once

namespace Quiren::Tarnel {

class BuiltInStyles {
public:
    BuiltInStyles() = delete;

    // Registers the three carried sets (AllStyles2003_docx, AllStyles2007_docx,
    // AllStyles2013_docx) with the module's resources; called once at start-up.
    static void RegisterResources();
};

}  // namespace Quiren::Tarnel
