// Importing a loaded document into others: the input (text, see FuzzTarget.h) is the content of
// "w:body" of a DOCX main part; the loaded document is appended to a fresh document in each import
// format mode, inserted at a builder cursor in the middle of a paragraph, and its first section is
// imported node by node with kept source formatting. Hostile trees (deep nesting, dangling list,
// style and comment references, odd shape ids) meet the import walk, its fix-ups and the document
// inserter.
#include "base/core/Exceptions.h"
#include "fuzz/FuzzTarget.h"
#include "model/builder/DocumentBuilder.h"
#include "model/builder/DocumentInserter.h"
#include "model/builder/NodeImporter.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/Run.h"
#include "model/nodes/Section.h"
#include "tests/formats/docx/DocxTestPackage.h"

using namespace Quiren;
using namespace Quiren::Tarnel;

QUIREN_FUZZ_TARGET(node_import) {
    Tarnel::Testing::DocxTestPackage package(
        Tarnel::Testing::DocxTestDocument(Fuzz::TextFromBytes(input).ToUtf8()));
    auto options = MakeRef<Loading::LoadOptions>();
    auto source = MakeRef<Document>(package.Save().Get(), options.Get());
    for (ImportFormatMode mode :
         {ImportFormatMode::UseDestinationStyles, ImportFormatMode::KeepSourceFormatting,
          ImportFormatMode::KeepDifferentStyles}) {
        auto target = MakeRef<Document>();
        target->AppendDocument(source.Get(), mode);
    }
    auto target = MakeRef<Document>();
    DocumentBuilder builder(target.Get());
    builder.Write(u"Head");
    Run* tail = builder.InsertRun(u"Tail");
    builder.MoveTo(tail);
    (void)DocumentInserter::InsertDocument(&builder, source.Get(), ImportFormatMode::KeepSourceFormatting,
                                           nullptr);
    if (Section* section = source->FirstSection()) {
        NodeImporter importer(source.Get(), target.Get(), ImportFormatMode::KeepSourceFormatting);
        for (Node* child = section->Body() ? section->Body()->FirstChild() : nullptr; child;
             child = child->NextSibling())
            (void)importer.ImportNode(child, true);
    }
}
