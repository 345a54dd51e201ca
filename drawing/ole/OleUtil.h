// Helpers over embedded OLE objects.
//
// FIXME: the object's Word id and the rest of the helpers come with the OLE layer.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {

class OleUtil {
public:
    OleUtil() = delete;

    // The content type of an embedded object's part by its ProgID: the legacy spreadsheet, word
    // processing, presentation and diagram types for ProgIDs that start with "Excel.Sheet.8",
    // "Word.Document.8", "PowerPoint.Show.8" or "Visio.Drawing.11" (letter case counts), the
    // generic embedded-object type for any other ProgID, null included.
    [[nodiscard]] static String GetContentType(const String& progId);
};

}  // namespace Quiren::Tarnel::Drawing
