#include "formats/docx/reader/DocxSettingsReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/VariableCollection.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/settings/DocPr.h"
#include "model/settings/DocumentProtection.h"
#include "model/settings/PasswordHash.h"
#include "model/settings/StylePaneFormatFilterSettings.h"
#include "model/settings/ViewOptions.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Testing::DocxTestPackage;
using Testing::DocxTestXml;

struct SettingsLoad {
    Ref<Document> document;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();

    [[nodiscard]] Settings::DocPr& DocPr() const { return *document->DocPr(); }
    [[nodiscard]] int32_t CountWarnings(const std::u16string& text) const {
        int32_t count = 0;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            count += warnings->Item(i)->Description() == text ? 1 : 0;
        return count;
    }
    [[nodiscard]] bool IsTransitional() const {
        return document->ComplianceInfo()->Compliance() != Saving::OoxmlCompliance::Ecma376_2006;
    }
};

const std::string kSettingsBody = DocxTestXml("w:document", "<w:body><w:p/></w:body>");

// A document whose settings part holds `content` (no settings part when `content` is null).
SettingsLoad LoadSettings(const char* content, const std::string& rootAttributes = "") {
    SettingsLoad loaded;
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetWarningCallback(loaded.warnings);
    DocxTestPackage package(kSettingsBody);
    if (content != nullptr)
        package.AddEntry("word/settings.xml", DocxTestXml("w:settings" + rootAttributes, content))
            .Relate("word/document.xml", "rId9", Testing::DocxTestRelType("settings"), "settings.xml");
    loaded.document = MakeRef<Document>(package.Save().Get(), options.Get());
    return loaded;
}

TEST(DocxSettingsReaderTest, NoPartKeepsDefaultsAndABareRootMeansKerningAndPrintLayout) {
    const SettingsLoad none = LoadSettings(nullptr);
    EXPECT_FALSE(none.DocPr().PunctuationKerning());
    EXPECT_EQ(none.DocPr().ViewOptions()->ViewType(), Settings::ViewType::Normal);
    const SettingsLoad bare = LoadSettings("");
    EXPECT_TRUE(bare.DocPr().PunctuationKerning());
    EXPECT_EQ(bare.DocPr().ViewOptions()->ViewType(), Settings::ViewType::PageLayout);
    EXPECT_FALSE(LoadSettings("<w:noPunctuationKerning/>").DocPr().PunctuationKerning());
}

TEST(DocxSettingsReaderTest, OnOffElementsFollowTheTokensAndABadTokenFailsTheLoad) {
    EXPECT_TRUE(LoadSettings("<w:trackRevisions/>").DocPr().TrackRevisions());
    EXPECT_FALSE(LoadSettings("<w:trackRevisions w:val=\"off\"/>").DocPr().TrackRevisions());
    EXPECT_THROW(LoadSettings("<w:trackRevisions w:val=\"yes\"/>"), FileCorruptedException);
    // The later element wins; a false printing flag leaves the one before.
    const SettingsLoad pages = LoadSettings("<w:mirrorMargins/><w:bookFoldPrinting w:val=\"0\"/>");
    EXPECT_EQ(pages.DocPr().MultiplePages(), MultiplePagesType::MirrorMargins);
}

TEST(DocxSettingsReaderTest, ViewZoomAndNumbers) {
    const struct {
        const char* token;
        Settings::ViewType view;
    } kViews[] = {{"outline", Settings::ViewType::Outline},
                  {"masterPages", Settings::ViewType::Outline},
                  {"none", Settings::ViewType::PageLayout},
                  {"web", Settings::ViewType::Web},
                  {"normal", Settings::ViewType::Normal}};
    for (const auto& view : kViews) {
        SCOPED_TRACE(view.token);
        const std::string xml = std::string("<w:view w:val=\"") + view.token + "\"/>";
        EXPECT_EQ(LoadSettings(xml.c_str()).DocPr().ViewOptions()->ViewType(), view.view);
    }
    const SettingsLoad plain = LoadSettings("<w:zoom w:val=\"bestFit\" w:percent=\"150\"/>");
    EXPECT_EQ(plain.DocPr().ViewOptions()->ZoomPercent(), 150);
    EXPECT_EQ(plain.DocPr().ViewOptions()->ZoomType(), Settings::ZoomType::PageWidth);
    EXPECT_FALSE(plain.IsTransitional());
    const SettingsLoad percent =
        LoadSettings("<w:zoom w:percent=\"90%\" w:odd=\"1\"/><w:defaultTabStop w:val=\"1in\"/>");
    EXPECT_EQ(percent.DocPr().ViewOptions()->ZoomPercent(), 90);
    EXPECT_TRUE(percent.IsTransitional());
    EXPECT_EQ(percent.CountWarnings(u"odd"), 1);
    EXPECT_EQ(percent.DocPr().DefaultTabStop(), 1440);
}

TEST(DocxSettingsReaderTest, StylePaneSortMethodAndFilter) {
    const SettingsLoad numbered = LoadSettings("<w:stylePaneSortMethod w:val=\"0001\"/>");
    EXPECT_EQ(numbered.DocPr().StylePaneSortMethod(), 2);
    EXPECT_FALSE(numbered.IsTransitional());
    const SettingsLoad named = LoadSettings("<w:stylePaneSortMethod w:val=\"priority\"/>");
    EXPECT_EQ(named.DocPr().StylePaneSortMethod(), 1);
    EXPECT_TRUE(named.IsTransitional());
    const SettingsLoad filter = LoadSettings("<w:stylePaneFormatFilter w:val=\"3F01\" w:allStyles=\"0\"/>");
    EXPECT_EQ(filter.DocPr().StylePaneFormatFilterSettings()->Data(), 0x3F00);
    EXPECT_TRUE(filter.IsTransitional());
    EXPECT_EQ(filter.warnings->Count(), 0);
}

TEST(DocxSettingsReaderTest, DocumentVariablesDecodeAndTheLaterNameWins) {
    const SettingsLoad loaded = LoadSettings(
        "<w:docVars><w:docVar w:name=\"a\" w:val=\"x_x000D_y\"/><w:docVar w:name=\"b\" w:val=\"1\"/>"
        "<w:docVars><w:docVar w:name=\"b\" w:val=\"2\"/></w:docVars><w:docVar w:val=\"no "
        "name\"/></w:docVars>");
    const VariableCollection& variables = *loaded.document->Variables();
    EXPECT_EQ(variables.Count(), 2);
    EXPECT_EQ(variables.Get(String(u"a")), String(u"x\ry"));
    EXPECT_EQ(variables.Get(String(u"b")), String(u"2"));
}

TEST(DocxSettingsReaderTest, ProtectionHashes) {
    const SettingsLoad loaded = LoadSettings(
        "<w:documentProtection w:edit=\"readOnly\" w:enforcement=\"1\" w:hashValue=\"not base 64!\""
        " w:saltValue=\"AAEC\" w:algorithmName=\"SHA-512\" w:spinCount=\"100000\"/>");
    const Settings::DocumentProtection& protection = *loaded.DocPr().DocumentProtection();
    EXPECT_EQ(protection.Edit(), ProtectionType::ReadOnly);
    EXPECT_TRUE(protection.Enforcement());
    EXPECT_TRUE(protection.PasswordHash()->Hash().IsNull());
    EXPECT_EQ(protection.PasswordHash()->Salt().Length(), 3);
    EXPECT_EQ(protection.PasswordHash()->AlgorithmSid(), 14);
    EXPECT_EQ(protection.PasswordHash()->SpinCount(), 100000);
    EXPECT_EQ(loaded.CountWarnings(u"Unexpected base-64 string used for protection document, ignored."), 1);
    EXPECT_TRUE(loaded.IsTransitional());
}

TEST(DocxSettingsReaderTest, NoteSeparatorReferencesWithoutTheirPartWarnAndUnknownElementsAreSkipped) {
    const SettingsLoad loaded = LoadSettings(
        "<w:footnotePr><w:numFmt w:val=\"lowerRoman\"/><w:footnote w:id=\"-1\"/><w:footnote w:id=\"0\"/>"
        "</w:footnotePr><w:captions><w:caption w:name=\"x\"/></w:captions><w:clrSchemeMapping/>"
        "<w:defaultTabStop w:val=\"360\"/>");
    EXPECT_EQ(loaded.CountWarnings(u"Footnote/endnote document part is missing."), 2);
    EXPECT_EQ(loaded.DocPr().SectPr()->FetchAttr(SectPr::kFootnoteNumberStyle).AsEnum<NumberStyle>(),
              NumberStyle::LowercaseRoman);
    EXPECT_EQ(loaded.DocPr().DefaultTabStop(), 360);
    int32_t skipped = 0;
    for (int32_t i = 0; i < loaded.warnings->Count(); ++i)
        skipped += loaded.warnings->Item(i)->WarningType() == WarningType::MinorFormattingLoss ? 1 : 0;
    EXPECT_EQ(skipped, 1);  // captions only
}

TEST(DocxSettingsReaderTest, CompatibilitySettings) {
    const SettingsLoad loaded = LoadSettings(
        "<w:compat><w:swapBordersFacingPages/><w:doNotExpandShiftReturn w:val=\"0\"/><w:usePrinterMetrics/>"
        "<w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\""
        " w:val=\"15\"/><w:compatSetting w:name=\"compatibilityMode\" w:val=\"16\"/></w:compat>");
    const Settings::CompatibilityOptions& compat = loaded.DocPr().CompatibilityOptions();
    EXPECT_TRUE(compat.SwapBordersFacingPgs());
    EXPECT_TRUE(compat.UsePrinterMetrics());
    EXPECT_FALSE(compat.DoNotExpandShiftReturn());
    // The second mode (16, no version of ours) wins; both stay listed.
    EXPECT_EQ(compat.MswVersion(), 0);
    ASSERT_EQ(compat.CustomCompatibilitySettings()->Count(), 2);
    EXPECT_EQ(compat.CustomCompatibilitySettings()->Item(0)->Value(), String(u"15"));
    EXPECT_EQ(compat.CustomCompatibilitySettings()->Item(1)->Uri(), String(u""));
    EXPECT_TRUE(loaded.IsTransitional());

    const SettingsLoad fifteen =
        LoadSettings("<w:compat><w:compatSetting w:name=\"compatibilityMode\" w:val=\"15\"/></w:compat>");
    EXPECT_EQ(fifteen.DocPr().CompatibilityOptions().MswVersion(), 15);
    EXPECT_TRUE(fifteen.DocPr().CompatibilityOptions().IsWord2013OrLaterCompatible());
    const SettingsLoad plain = LoadSettings("<w:compat><w:spaceForUL/></w:compat>");
    EXPECT_FALSE(plain.IsTransitional());
}

TEST(DocxSettingsReaderTest, DeeplyNestedVariablesAreRefused) {
    constexpr int32_t kDepth = 100000;
    std::string content;
    content.reserve(kDepth * 23);
    for (int32_t i = 0; i < kDepth; ++i)
        content += "<w:docVars>";
    for (int32_t i = 0; i < kDepth; ++i)
        content += "</w:docVars>";
    EXPECT_THROW(LoadSettings(content.c_str()), FileCorruptedException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
