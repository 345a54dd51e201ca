// Reads the task panes of a package and the web add-in shown in each into the document's task
// panes, in file order.
//
// Bad input: tokens outside the known ones read as the first value, numbers that do not read as
// 0; an external or dangling reference to an add-in part leaves the pane's add-in empty, with a
// warning. The add-in's snapshot picture is not kept (warned as data loss).
#pragma once

namespace Quiren::Tarnel::Docx {

class DocxDocumentReader;

class DocxTaskPaneAddinsReader {
public:
    DocxTaskPaneAddinsReader() = delete;
    // Nothing when the package has no task panes relationship.
    static void Read(DocxDocumentReader& reader);
};

}  // namespace Quiren::Tarnel::Docx
