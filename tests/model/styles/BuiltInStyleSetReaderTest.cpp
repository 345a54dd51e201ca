#include "model/styles/BuiltInStyleSetReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/platform/PlatformUtilPal.h"
#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/formatting/ComplexFontName.h"
#include "model/nodes/QuirenResource.h"
#include "model/nodes/ResourceUtil.h"
#include "model/settings/DocPr.h"
#include "model/styles/StyleCollection.h"
#include "model/styles/StyleIndex.h"
#include "tests/TestPaths.h"

namespace Quiren::Tarnel {

namespace Detail {
std::span<const uint8_t> FindStyleSetResource(std::u16string_view key) noexcept;
}  // namespace Detail

namespace {

struct SetFacts {
    const char* label;
    StyleCollection* (*get)();
    int32_t count;
    int32_t paragraph;
    int32_t character;
    int32_t table;
    int32_t list;
    int32_t linkedPairs;
};

TEST(BuiltInStyleSetReaderTest, EachSetHoldsItsStylesByTypeWithTheirEnglishNamesAndLinks) {
    const SetFacts sets[] = {
        {"2003", &StyleCollection::BuiltInStyles2003, 265, 94, 27, 143, 1, 3},
        {"2007", &StyleCollection::BuiltInStyles2007, 265, 94, 27, 143, 1, 3},
        {"2013", &StyleCollection::BuiltInStyles2013, 264, 93, 64, 106, 1, 40},
    };
    for (const SetFacts& facts : sets) {
        SCOPED_TRACE(facts.label);
        StyleCollection* styles = facts.get();
        ASSERT_NE(styles, nullptr);
        EXPECT_EQ(facts.get(), styles);  // read once
        EXPECT_TRUE(styles->IsBuiltinStylesTemplate());
        EXPECT_EQ(styles->Count(), facts.count);
        std::map<StyleType, int32_t> byType;
        int32_t linkedPairs = 0;
        for (int32_t i = 0; i < styles->Count(); ++i) {
            Style* style = styles->StyleAt(i);
            ++byType[style->Type()];
            if (style->BuiltIn()) {
                EXPECT_EQ(static_cast<int32_t>(StyleIndex::BuiltInStyleNameEnglish(style->Name())),
                          style->StyleIdentifier())
                    << style->Name().ToUtf8();
                const int32_t reserved =
                    StyleIndex::StyleIdentifierToIstd(static_cast<StyleIdentifier>(style->StyleIdentifier()));
                if (reserved != StyleIndex::kNil) {
                    EXPECT_EQ(style->Istd(), reserved);
                }
            }
            if (style->Type() == StyleType::Paragraph && style->LinkedIstd() != Style::kNil) {
                ++linkedPairs;
                Style* linked = style->GetLinkedStyle();
                EXPECT_EQ(linked->Type(), StyleType::Character);
                EXPECT_EQ(linked->LinkedIstd(), style->Istd());
            }
            EXPECT_EQ(style->RunPr()->GetDirectAttr(RunPr::kLocaleId), AttrValue());
        }
        EXPECT_EQ(byType[StyleType::Paragraph], facts.paragraph);
        EXPECT_EQ(byType[StyleType::Character], facts.character);
        EXPECT_EQ(byType[StyleType::Table], facts.table);
        EXPECT_EQ(byType[StyleType::List], facts.list);
        EXPECT_EQ(linkedPairs, facts.linkedPairs);
    }
    // The document defaults the sets name: Times New Roman in 2003, the theme's minor fonts at
    // 11 points later on.
    EXPECT_EQ(StyleCollection::BuiltInStyles2003()->DefaultRunPr()->NameAscii(), u"Times New Roman");
    RunPr* modern = StyleCollection::BuiltInStyles2013()->DefaultRunPr();
    EXPECT_EQ(modern->Size(), 22);
    ASSERT_NE(modern->ComplexNameAscii(), nullptr);
    EXPECT_TRUE(modern->ComplexNameAscii()->IsThemeFont());
    EXPECT_TRUE(StyleCollection::BuiltInStyles2007()->LatentStyles()->IsWord2007Default());
    EXPECT_TRUE(StyleCollection::BuiltInStyles2013()->GetBySti(1)->RunPr()->Bold().ToBool());
}

TEST(BuiltInStyleSetReaderTest, DataFilesAreWellFormedXml) {
    for (const char* version : {"2003", "2007", "2013"}) {
        const std::string path =
            Quiren::Testing::SourceRoot() + "/resources/StyleSets/AllStyles" + version + ".xml";
        Ref<ProcessExecutionResult> result = PlatformUtilPal::RunProcess(
            u"xmllint", Array<String>{u"--noout", u"--nonet", String::FromUtf8(path)});
        EXPECT_TRUE(result->Successful()) << version << ": " << result->StandardError().ToUtf8();
    }
}

TEST(BuiltInStyleSetReaderTest, RefusesDataItDoesNotExpect) {
    struct Case {
        const char* xml;
        const char16_t* message;
    };
    const Case cases[] = {
        {R"(<StyleSet latent="2007"><Style id="0" name="Normal" type="Paragraph"><Run Boldly="true"/></Style></StyleSet>)",
         u"The built-in style set has an unexpected attribute 'Boldly'."},
        {R"(<StyleSet latent="2007"><Styles/></StyleSet>)",
         u"The built-in style set has an unexpected element 'Styles'."},
        {R"(<StyleSet latent="2007"><Style id="400" name="X" type="Paragraph"/></StyleSet>)",
         u"The built-in style set has an unexpected style identifier '400'."},
        {R"(<StyleSet latent="2007"><Style id="User" name="X" type="Paragraph" base="Y"/></StyleSet>)",
         u"The built-in style set has an unexpected style name 'Y'."},
        {R"(<StyleSet latent="2007"><Defaults><Run Size="1e3"/></Defaults></StyleSet>)",
         u"The built-in style set has an unexpected number '1e3'."},
        {R"(<StyleSet latent="1999"/>)",
         u"The built-in style set has an unexpected latent style table '1999'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        auto doc = MakeRef<Document>(false);
        Ref<MemoryStream> stream = MemoryStream::Create(
            ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(c.xml), std::strlen(c.xml))),
            false);
        try {
            BuiltInStyleSetReader::Read(stream, *doc->Styles());
            ADD_FAILURE();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
}

TEST(BuiltInStyleSetReaderTest, TheMsoHtmlSetIsNotCarriedAndFailsEveryTime) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            (void)StyleCollection::BuiltInStylesMsoHtml();
            ADD_FAILURE();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"Cannot load built in styles from an embedded resource.");
            ASSERT_NE(e.InnerException(), nullptr);
            EXPECT_EQ(e.InnerException()->Message(),
                      u"Resource 'Quiren.Tarnel.Resources.AllStylesMsoHtml.docx' not found.");
        }
    }
}

TEST(BuiltInStyleSetReaderTest, AFailedReadIsNotKeptAndTheNextRequestReadsAgain) {
    static constexpr uint8_t kBroken[] = {'<', 'S', 't', 'y', 'l', 'e', 'S', 'e', 't'};
    QuirenResource::Register(u"AllStyles2007_docx", kBroken);
    bool failed = false;
    try {
        (void)StyleCollection::BuiltInStyles2007();
    } catch (const InvalidOperationException& e) {
        failed = true;
        EXPECT_EQ(e.Message(), u"Cannot load built in styles from an embedded resource.");
        EXPECT_NE(e.InnerException(), nullptr);
    }
    QuirenResource::Register(u"AllStyles2007_docx", Detail::FindStyleSetResource(u"AllStyles2007_docx"));
    if (!failed)
        GTEST_SKIP() << "the 2007 set was read earlier in this process";
    StyleCollection* styles = StyleCollection::BuiltInStyles2007();
    EXPECT_EQ(styles->Count(), 265);
    EXPECT_EQ(StyleCollection::BuiltInStyles2007(), styles);
}

TEST(BuiltInStyleSetReaderTest, ADocumentsSetFollowsItsVersionThenItsLoadFormat) {
    auto doc = MakeRef<Document>();
    StyleCollection* styles = doc->Styles();
    EXPECT_EQ(styles->BuiltInStyles(), StyleCollection::BuiltInStyles2003());
    doc->SetOriginalLoadFormat(LoadFormat::Docx);
    EXPECT_EQ(styles->BuiltInStyles(), StyleCollection::BuiltInStyles2007());
    doc->SetOriginalLoadFormat(LoadFormat::FlatOpcTemplateMacroEnabled);
    EXPECT_EQ(styles->BuiltInStyles(), StyleCollection::BuiltInStyles2007());
    doc->SetOriginalLoadFormat(LoadFormat::Rtf);
    EXPECT_EQ(styles->BuiltInStyles(), StyleCollection::BuiltInStyles2003());
    const std::pair<int32_t, StyleCollection* (*)()> versions[] = {
        {8, &StyleCollection::BuiltInStyles2003},  {11, &StyleCollection::BuiltInStyles2003},
        {12, &StyleCollection::BuiltInStyles2007}, {14, &StyleCollection::BuiltInStyles2007},
        {15, &StyleCollection::BuiltInStyles2013}, {17, &StyleCollection::BuiltInStyles2013},
        {13, &StyleCollection::BuiltInStyles2003}, {18, &StyleCollection::BuiltInStyles2003},
    };
    for (const auto& [version, expected] : versions) {
        SCOPED_TRACE(version);
        doc->DocPr()->CompatibilityOptions().SetMswVersion(version);
        EXPECT_EQ(styles->BuiltInStyles(), expected());
    }
    // A glossary counts as a DOCX document and follows its main document's version.
    auto glossary = MakeRef<BuildingBlocks::GlossaryDocument>();
    EXPECT_EQ(glossary->Styles()->BuiltInStyles(), StyleCollection::BuiltInStyles2007());
    doc->SetGlossaryDocument(glossary);
    doc->DocPr()->CompatibilityOptions().SetMswVersion(15);
    EXPECT_EQ(glossary->Styles()->BuiltInStyles(), StyleCollection::BuiltInStyles2013());
    EXPECT_FALSE(styles->IsBuiltinStylesTemplate());
}

}  // namespace
}  // namespace Quiren::Tarnel
