// Writes the document's task panes as the package's task panes part, and the web add-in of each
// pane as its own part below it.
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxWriter;

class DocxTaskPaneAddinsWriter {
public:
    DocxTaskPaneAddinsWriter() = delete;
    // Nothing when the document has no task panes.
    static void Write(DocxWriter& writer);
};

}  // namespace Quiren::Tarnel::Docx
