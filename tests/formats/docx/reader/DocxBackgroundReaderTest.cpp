// The page background as a load reads it and a save writes it back.
#include "formats/docx/reader/DocxBackgroundReader.h"

#include <gtest/gtest.h>

#include <string>

#include "JudgeProcess.h"
#include "base/core/MemoryStream.h"
#include "drawing/shapes/Shape.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Drawing::ShapePr;
using Testing::DocxTestPackage;

constexpr char kBackgroundOffice[] = "/usr/bin/soffice";

std::string BackgroundDocument(const std::string& background) {
    return Testing::DocxTestXml("w:document", background + "<w:body><w:p/></w:body>");
}

struct BackgroundLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
};

BackgroundLoad LoadBackground(const std::string& background) {
    BackgroundLoad load;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(load.warnings);
    load.document =
        MakeRef<Document>(DocxTestPackage(BackgroundDocument(background)).Save().Get(), options.Get());
    return load;
}

std::string SavedMainPart(Document& document) {
    auto stream = MemoryStream::Create();
    document.Save(stream.Get(), SaveFormat::Docx);
    return Testing::DocxTestEntryText(*stream, u"/word/document.xml", true);
}

TEST(DocxBackgroundReaderTest, ColourWithoutShapeGivesAFilledRectangle) {
    BackgroundLoad load = LoadBackground("<w:background w:color=\"FF0000\"/>");
    Drawing::Shape* shape = load.document->BackgroundShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->ShapeType(), Drawing::ShapeType::Rectangle);
    EXPECT_EQ(shape->MarkupLanguage(), Drawing::ShapeMarkupLanguage::Vml);
    EXPECT_EQ(shape->GetDirectShapeAttr(ShapePr::kFillColor).AsColor(), 0xFFFF0000u);
    EXPECT_EQ(load.warnings->Count(), 0);
    const std::string xml = SavedMainPart(*load.document);
    EXPECT_NE(xml.find("<w:background w:color=\"ff0000\"/><w:body>"), std::string::npos) << xml;
}

TEST(DocxBackgroundReaderTest, WhiteIsNoFillAndWritesNothing) {
    for (const char* color : {"FFFFFF", "ffffff", "auto"}) {
        SCOPED_TRACE(color);
        BackgroundLoad load = LoadBackground(std::string("<w:background w:color=\"") + color + "\"/>");
        Drawing::Shape* shape = load.document->BackgroundShape();
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->GetDirectShapeAttr(ShapePr::kFillColor).IsNull());
        EXPECT_EQ(SavedMainPart(*load.document).find("w:background"), std::string::npos);
    }
}

TEST(DocxBackgroundReaderTest, KeepsThemeTextsAndSkipsShapesWithOneWarning) {
    BackgroundLoad load = LoadBackground(
        "<w:background w:color=\"1F4E79\" w:themeColor=\"accent1\" w:themeShade=\"BF\">"
        "<v:background xmlns:v=\"urn:schemas-microsoft-com:vml\" id=\"b\"/><w:drawing/></w:background>");
    Drawing::Shape* shape = load.document->BackgroundShape();
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetDirectShapeAttr(ShapePr::kThemeColor).AsString(), String(u"accent1"));
    EXPECT_EQ(shape->GetDirectShapeAttr(ShapePr::kThemeShade).AsString(), String(u"BF"));
    EXPECT_TRUE(shape->GetDirectShapeAttr(ShapePr::kThemeTint).IsNull());
    ASSERT_EQ(load.warnings->Count(), 1);
    EXPECT_EQ(load.warnings->Item(0)->WarningType(), WarningType::DataLoss);
    const std::string xml = SavedMainPart(*load.document);
    EXPECT_NE(xml.find("<w:background w:color=\"1f4e79\" w:themeColor=\"accent1\" w:themeShade=\"BF\"/>"),
              std::string::npos)
        << xml;
}

TEST(DocxBackgroundReaderTest, NoBackgroundElementNoShape) {
    BackgroundLoad load = LoadBackground("");
    EXPECT_EQ(load.document->BackgroundShape(), nullptr);
}

// LibreOffice shows the page background of our output when the settings ask for it.
TEST(DocxBackgroundReaderTest, JudgedRedBackgroundSurvivesOurSave) {
    if (!Quiren::Testing::HasProgram(kBackgroundOffice))
        GTEST_SKIP() << "soffice is not installed";
    DocxTestPackage package(BackgroundDocument("<w:background w:color=\"FF0000\"/>"));
    package.AddPart("word/settings.xml",
                    "application/vnd.openxmlformats-officedocument.wordprocessingml.settings+xml",
                    Testing::DocxTestRelType("settings"),
                    Testing::DocxTestXml("w:settings", "<w:displayBackgroundShape/>"));
    auto document = MakeRef<Document>(package.Save().Get());
    Quiren::Testing::ScratchFolder scratch;
    const std::string docx = scratch.File("background.docx");
    auto saved = MemoryStream::Create();
    document->Save(saved.Get(), SaveFormat::Docx);
    Quiren::Testing::WriteFile(docx, saved->ToArray());
    ASSERT_TRUE(Quiren::Testing::RunJudge({kBackgroundOffice, "--headless",
                                           "-env:UserInstallation=file://" + scratch.File("profile"),
                                           "--convert-to", "fodt", "--outdir", scratch.Path(), docx}));
    const ByteArray fodt = Quiren::Testing::ReadFile(scratch.File("background.fodt"));
    const std::string text(reinterpret_cast<const char*>(fodt.Data()), static_cast<size_t>(fodt.Length()));
    EXPECT_NE(text.find("fo:background-color=\"#ff0000\""), std::string::npos);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
