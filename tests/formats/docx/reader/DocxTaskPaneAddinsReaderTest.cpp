// The task panes part and the web add-in parts as a load reads them.
#include "formats/docx/reader/DocxTaskPaneAddinsReader.h"

#include <gtest/gtest.h>

#include <string>

#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/markup/WebExtension.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestPackage;
using namespace WebExtensions;

constexpr char kTaskPanesPart[] = "word/webextensions/taskpanes.xml";
constexpr char kPaneNs[] =
    " xmlns:wetp=\"http://schemas.microsoft.com/office/webextensions/taskpanes/2010/11\""
    " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
constexpr char kExtensionNs[] =
    " xmlns:we=\"http://schemas.microsoft.com/office/webextensions/webextension/2010/11\"";

struct PaneLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    TaskPane& Pane(int32_t index) const { return *document->WebExtensionTaskPanes()->Item(index); }
};

// A package with the task panes given and, below them, the add-in parts given (webextension1.xml...).
DocxTestPackage PanePackage(const std::string& panes, const std::vector<std::string>& extensions) {
    DocxTestPackage package(Testing::DocxTestDocument("<w:body><w:p/></w:body>"));
    package.AddPackagePart(String::FromUtf8(std::string("/") + kTaskPanesPart),
                           u"application/vnd.ms-office.webextensiontaskpanes+xml",
                           DocxTestPackage::RelTypes().WebExtensionTaskPanes(),
                           "<wetp:taskpanes" + std::string(kPaneNs) + ">" + panes + "</wetp:taskpanes>");
    for (size_t i = 0; i < extensions.size(); ++i)
        package.AddPart("word/webextensions/webextension" + std::to_string(i + 1) + ".xml",
                        "application/vnd.ms-office.webextension+xml",
                        DocxTestPackage::RelTypes().WebExtension().ToUtf8(),
                        "<we:webextension" + std::string(kExtensionNs) + extensions[i] + "</we:webextension>",
                        kTaskPanesPart);
    return package;
}

PaneLoad Load(const DocxTestPackage& package) {
    PaneLoad load;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(load.warnings);
    load.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return load;
}

constexpr char kFullExtension[] =
    " id=\"{A1}\" frozen=\"t\">"
    "<we:reference id=\"wa104\" version=\"1.0.0.0\" store=\"en-US\" storeType=\"OMEX\"/>"
    "<we:alternateReferences><we:reference id=\"alt\" storeType=\"filesystem\"/></we:alternateReferences>"
    "<we:properties><we:property name=\"k\" value=\"&quot;v&quot;\"/></we:properties>"
    "<we:bindings><we:binding id=\"b1\" type=\"Text\" appref=\"a\"/></we:bindings>"
    "<we:snapshot xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"/>";

TEST(DocxTaskPaneAddinsReaderTest, ReadsPanesAndTheirAddins) {
    PaneLoad load = Load(PanePackage(
        "<wetp:taskpane dockstate=\"LEFT\" visibility=\"1\" locked=\"true\" width=\"350.5\" row=\"4\">"
        "<wetp:webextensionref r:id=\"rId1\"/></wetp:taskpane>"
        "<wetp:taskpane dockstate=\"top\" visibility=\"on\" width=\"wide\" row=\"x\"/>",
        {kFullExtension}));
    ASSERT_EQ(load.document->WebExtensionTaskPanes()->Count(), 2);
    const TaskPane& first = load.Pane(0);
    EXPECT_EQ(first.DockState(), TaskPaneDockState::Left);
    EXPECT_TRUE(first.IsVisible());
    EXPECT_TRUE(first.IsLocked());
    EXPECT_EQ(first.Width(), 350.5);
    EXPECT_EQ(first.Row(), 4);
    const WebExtension& extension = *first.WebExtension();
    EXPECT_EQ(extension.Id(), u"{A1}");
    EXPECT_TRUE(extension.IsFrozen());
    EXPECT_EQ(extension.Reference()->Id(), u"wa104");
    EXPECT_EQ(extension.Reference()->Version(), u"1.0.0.0");
    EXPECT_EQ(extension.Reference()->Store(), u"en-US");
    EXPECT_EQ(extension.Reference()->StoreType(), WebExtensionStoreType::OMEX);
    ASSERT_EQ(extension.AlternateReferences()->Count(), 1);
    EXPECT_EQ(extension.AlternateReferences()->Item(0)->StoreType(), WebExtensionStoreType::FileSystem);
    ASSERT_EQ(extension.Properties()->Count(), 1);
    EXPECT_EQ(extension.Properties()->Item(0)->Value(), u"\"v\"");
    ASSERT_EQ(extension.Bindings()->Count(), 1);
    EXPECT_EQ(extension.Bindings()->Item(0)->BindingType(), WebExtensionBindingType::Text);
    EXPECT_EQ(extension.Bindings()->Item(0)->AppRef(), u"a");

    const TaskPane& second = load.Pane(1);
    EXPECT_EQ(second.DockState(), TaskPaneDockState::Right);
    EXPECT_FALSE(second.IsVisible());
    EXPECT_EQ(second.Width(), 0);
    EXPECT_EQ(second.Row(), 0);
    EXPECT_EQ(second.WebExtension()->Reference()->Id(), String());

    // The snapshot is not kept, and said so.
    ASSERT_EQ(load.warnings->Count(), 1);
    EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::DataLoss);
}

TEST(DocxTaskPaneAddinsReaderTest, ExternalAndDanglingReferencesLeaveTheAddinEmpty) {
    DocxTestPackage package = PanePackage(
        "<wetp:taskpane dockstate=\"left\"><wetp:webextensionref r:id=\"rId7\"/></wetp:taskpane>"
        "<wetp:taskpane><wetp:webextensionref r:id=\"rId8\"/></wetp:taskpane>"
        "<wetp:taskpane><wetp:webextensionref r:id=\"rId9\"/></wetp:taskpane>",
        {});
    package.Relate(kTaskPanesPart, "rId7", DocxTestPackage::RelTypes().WebExtension().ToUtf8(),
                   "http://example.com/x.xml", true);
    package.Relate(kTaskPanesPart, "rId9", DocxTestPackage::RelTypes().WebExtension().ToUtf8(),
                   "missing.xml");
    PaneLoad load = Load(package);
    ASSERT_EQ(load.document->WebExtensionTaskPanes()->Count(), 3);
    EXPECT_EQ(load.Pane(0).DockState(), TaskPaneDockState::Left);
    ASSERT_EQ(load.warnings->Count(), 3);
    EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::UnexpectedContent);
    EXPECT_EQ(load.warnings->Item(0)->Source(), WarningSource::Nrx);
    EXPECT_EQ(load.warnings->Item(0)->Description(), u"Reference to web extension can not be external.");
    for (int32_t i = 1; i < 3; ++i)
        EXPECT_EQ(load.warnings->Item(i)->WarningType(), WarningType::UnexpectedContent);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(load.Pane(i).WebExtension()->Id(), String());
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
