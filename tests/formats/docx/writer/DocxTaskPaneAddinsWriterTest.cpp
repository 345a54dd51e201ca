// The task panes part and the web add-in parts as a save writes them, and their way back.
#include "formats/docx/writer/DocxTaskPaneAddinsWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/markup/WebExtension.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using namespace WebExtensions;

TEST(DocxTaskPaneAddinsWriterTest, WritesPanesAndAddinsThatReadBack) {
    auto doc = MakeRef<Document>();
    const double widths[] = {350.125, 350.126, 350};
    for (double width : widths) {
        auto pane = MakeRef<TaskPane>();
        pane->SetWidth(width);
        doc->WebExtensionTaskPanes()->Add(pane);
    }
    TaskPane& first = *doc->WebExtensionTaskPanes()->Item(0);
    first.SetDockState(TaskPaneDockState::Left);
    first.SetIsVisible(true);
    first.SetIsLocked(true);
    first.SetRow(3);
    first.WebExtension()->SetId(u"{A1}");
    first.WebExtension()->Reference()->SetStoreType(WebExtensionStoreType::OMEX);
    auto property = MakeRef<WebExtensionProperty>();
    property->SetName(u"k");
    first.WebExtension()->Properties()->Add(property);
    first.WebExtension()->Properties()->Add(MakeRef<WebExtensionProperty>());
    auto binding = MakeRef<WebExtensionBinding>();
    binding->SetBindingType(WebExtensionBindingType::Table);
    first.WebExtension()->Bindings()->Add(binding);

    auto stream = MemoryStream::Create();
    doc->Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    const std::string panes = Testing::DocxTestEntryText(*stream, u"/word/webextensions/taskpanes.xml", true);
    EXPECT_NE(panes.find("<wetp:taskpane dockstate=\"left\" locked=\"1\" visibility=\"1\" width=\"350.12\" "
                         "row=\"3\"><wetp:webextensionref xmlns:r=\"http://schemas.openxmlformats.org/"
                         "officeDocument/2006/relationships\" r:id=\"rId1\"/></wetp:taskpane>"),
              std::string::npos)
        << panes;
    EXPECT_NE(panes.find("dockstate=\"right\" visibility=\"0\" width=\"350.13\""), std::string::npos)
        << panes;
    EXPECT_NE(panes.find("width=\"350\" row=\"0\"><wetp:webextensionref"), std::string::npos) << panes;
    const std::string first_xml =
        Testing::DocxTestEntryText(*stream, u"/word/webextensions/webextension1.xml", true);
    EXPECT_NE(
        first_xml.find("id=\"{A1}\"><we:reference id=\"\" version=\"\" store=\"\" storeType=\"omex\"/>"
                       "<we:alternateReferences/><we:properties><we:property name=\"k\"/></we:properties>"
                       "<we:bindings><we:binding type=\"table\"/></we:bindings><we:snapshot/>"),
        std::string::npos)
        << first_xml;
    EXPECT_NE(Testing::DocxTestEntryText(*stream, u"/word/webextensions/webextension3.xml"), "");
    EXPECT_NE(Testing::DocxTestEntryText(*stream, u"/word/webextensions/_rels/taskpanes.xml.rels")
                  .find("webextension3.xml"),
              std::string::npos);

    stream->SetPosition(0);
    auto loaded = MakeRef<Document>(stream.Get());
    ASSERT_EQ(loaded->WebExtensionTaskPanes()->Count(), 3);
    const TaskPane& back = *loaded->WebExtensionTaskPanes()->Item(0);
    EXPECT_EQ(back.DockState(), TaskPaneDockState::Left);
    EXPECT_EQ(back.Width(), 350.12);
    EXPECT_EQ(back.WebExtension()->Reference()->StoreType(), WebExtensionStoreType::OMEX);
    EXPECT_EQ(back.WebExtension()->Bindings()->Item(0)->BindingType(), WebExtensionBindingType::Table);
}

TEST(DocxTaskPaneAddinsWriterTest, NoPanesWriteNoPart) {
    auto doc = MakeRef<Document>();
    auto stream = MemoryStream::Create();
    doc->Save(stream.Get(), MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx).Get());
    EXPECT_EQ(Testing::DocxTestEntryText(*stream, u"/word/webextensions/taskpanes.xml"), "");
    EXPECT_EQ(Testing::DocxTestEntryText(*stream, u"/_rels/.rels").find("webextensiontaskpanes"),
              std::string::npos);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
