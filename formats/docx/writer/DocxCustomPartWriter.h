// Writes back the package parts a load kept without understanding them (the document's package
// custom parts): each below the entry it hung from, under its relationship type, with its bytes.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel::Docx {

class DocxWriter;

class DocxCustomPartWriter {
public:
    DocxCustomPartWriter() = delete;

    // Starts from the parts whose parent is the package root ("/") and goes down to the parts that
    // name each written part as their parent, in collection order. A name that a part of the
    // package had before this step gets "1" before the "." of its last segment (appended when the
    // segment has none), for this save only; a part whose name is then still taken gets its
    // relationship but is not written again, nor anything below it. Internal relationships below a
    // parent keep their original id when the parent has no relationship of that id. External parts
    // hang from their parent part too (the package for "/"). An invalid name raises
    // InvalidOperationException "Invalid part name '{0}'.", and so does the name of an entry the
    // package save writes itself (a relationships entry, the content types entry).
    static void Write(DocxWriter& writer);

    // The name with "1" inserted before the last "." of its last segment, or appended.
    [[nodiscard]] static String MakeDistinctName(const String& name);
};

}  // namespace Quiren::Tarnel::Docx
