// Helpers over embedded OLE objects.
//
// FIXME: the rest of the helpers come with the OLE layer.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {

class IEmbeddedObject;

class OleUtil {
public:
    OleUtil() = delete;

    // The content type of an embedded object's part by its ProgID: the legacy spreadsheet, word
    // processing, presentation and diagram types for ProgIDs that start with "Excel.Sheet.8",
    // "Word.Document.8", "PowerPoint.Show.8" or "Visio.Drawing.11" (letter case counts), the
    // generic embedded-object type for any other ProgID, null included.
    [[nodiscard]] static String GetContentType(const String& progId);
    // The name of the object's storage or part in Word's files: "_" and its id ("_1042").
    [[nodiscard]] static String GetMsWordId(const IEmbeddedObject& object);
};

}  // namespace Quiren::Tarnel::Drawing
