#include "formats/docx/reader/DocxNumberingReader.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "base/packaging/OpcPackage.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxReaderFactory.h"
#include "model/document/Document.h"
#include "model/formatting/ParaPr.h"
#include "model/lists/ListCollection.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/Style.h"
#include "model/styles/StyleCollection.h"
#include "model/warnings/WarningInfo.h"
#include "model/warnings/WarningInfoCollection.h"
#include "tests/formats/docx/DocxTestPackage.h"
#include "tests/formats/wordml/NrxTestUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Lists::List;
using Lists::ListDef;
using Lists::ListLevel;
using Lists::ListLevelOverride;
using WordML::NrxDocumentReaderBase;

constexpr std::u16string_view kNamespaces =
    u" xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'"
    u" xmlns:w14='http://schemas.microsoft.com/office/word/2010/wordml'"
    u" xmlns:w15='http://schemas.microsoft.com/office/word/2012/wordml'"
    u" xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006'"
    u" xmlns:x='urn:unknown'";

// A numbering part read into a new document; style ids map to istds when given.
struct ReadNumbering {
    explicit ReadNumbering(const std::u16string& children,
                           const std::vector<std::pair<std::u16string, int32_t>>& styleIds = {}) {
        doc->SetComplianceInfo(compliance);
        Testing::NrxFragmentReader reader(
            doc.Get(), u"<w:numbering" + std::u16string(kNamespaces) + u">" + children + u"</w:numbering>",
            warnings, true, nullptr, compliance);
        for (const auto& [id, istd] : styleIds)
            reader.AddStyleIdToIstdMapping(String(std::u16string_view(id)), istd);
        DocxNumberingReader::ReadNumbering(reader);
        byAbstractNumId = reader.AbstractNumIdToListDef();
    }
    Lists::ListCollection& Lists() const { return *doc->Lists(); }
    ListLevel& Level(int32_t definition, int32_t level) const {
        return *Lists().GetListDefByIndex(definition)->Levels()->Item(level);
    }

    Ref<Document> doc = MakeRef<Document>(false);
    Ref<Saving::OoxmlComplianceInfo> compliance = MakeRef<Saving::OoxmlComplianceInfo>();
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    std::unordered_map<int32_t, Ref<ListDef>> byAbstractNumId;
};

std::u16string Utf16(const std::string& text) {
    return std::u16string(text.begin(), text.end());
}

// One abstract numbering definition around `content`.
std::u16string AbstractNum(int32_t id, const std::u16string& nsid, const std::u16string& content = u"") {
    std::u16string text = u"<w:abstractNum w:abstractNumId='" + Utf16(std::to_string(id)) + u"'>";
    if (!nsid.empty())
        text += u"<w:nsid w:val='" + nsid + u"'/>";
    return text + content + u"</w:abstractNum>";
}

TEST(DocxNumberingReaderTest, RepeatedAbstractIdsAndDefinitionIds) {
    ReadNumbering read(AbstractNum(0, u"00000001") + AbstractNum(0, u"00000002") +
                       AbstractNum(5, u"00000003") + AbstractNum(5, u"00000004") +
                       AbstractNum(7, u"00000003") + AbstractNum(8, u"") + AbstractNum(9, u""));
    // The second 0 is ignored; both 5 are added and the map keeps the later; the same nsid again
    // reuses the first definition of it.
    ASSERT_EQ(read.Lists().ListDefCount(), 5);
    EXPECT_EQ(read.Lists().GetListDefByIndex(0)->ListDefId(), 1);
    EXPECT_EQ(read.Lists().GetListDefByIndex(1)->ListDefId(), 3);
    EXPECT_EQ(read.Lists().GetListDefByIndex(2)->ListDefId(), 4);
    EXPECT_EQ(read.byAbstractNumId.at(0)->ListDefId(), 1);
    EXPECT_EQ(read.byAbstractNumId.at(5)->ListDefId(), 4);
    EXPECT_EQ(read.byAbstractNumId.at(7)->ListDefId(), 3);
    // Without nsid: a random id that is neither 0 nor taken.
    const int32_t eight = read.byAbstractNumId.at(8)->ListDefId();
    const int32_t nine = read.byAbstractNumId.at(9)->ListDefId();
    EXPECT_NE(eight, 0);
    EXPECT_NE(nine, 0);
    EXPECT_NE(eight, nine);
    for (int32_t taken : {1, 3, 4})
        EXPECT_NE(eight, taken);
}

TEST(DocxNumberingReaderTest, DefinitionHeaderAndLevelsPlacedByNumber) {
    ReadNumbering read(
        u"<w:abstractNum w:abstractNumId='1' w15:restartNumberingAfterBreak='1'>"
        u"<w:nsid w:val='0A0B0C0D'/><w:multiLevelType w:val='multilevel'/><w:tmpl w:val='FF12345678'/>"
        u"<w:name w:val='Outline'/><w:unknown><w:lvl w:ilvl='3'/></w:unknown>"
        u"<w:lvl w:ilvl='12'><w:start w:val='4'/></w:lvl>"
        u"<w:lvl w:ilvl='2' w:tentative='1'><w:start w:val='40000'/></w:lvl>"
        u"<w:lvl w:ilvl='1'><w:lvlText w:val='%1.%2.'/><w:lvlRestart w:val='0'/></w:lvl>"
        u"<w:lvl w:ilvl='4'><w:lvlRestart w:val='12'/><w:lvlText w:null='1'/></w:lvl>"
        u"<w:lvl w:ilvl='5'><w:lvlText w:val='ok'/><w:lvlText w:val='" +
        std::u16string(32, u'x') +
        u"'/></w:lvl>"
        u"<w:name w:val='Late'/><w:multiLevelType w:val='singleLevel'/><w:nsid w:val='zz'/>"
        u"</w:abstractNum>");
    ListDef& definition = *read.Lists().GetListDefByIndex(0);
    EXPECT_EQ(definition.ListDefId(), 0x0A0B0C0D);
    EXPECT_EQ(definition.ListType(), Lists::ListType::MultiLevel);
    EXPECT_EQ(definition.TemplateCode(), 0x12345678);
    EXPECT_EQ(definition.Name(), u"Outline");
    EXPECT_TRUE(definition.IsRestartAtEachSection());
    EXPECT_EQ(read.compliance->MsWordExtensionsVersion(), 15);
    ASSERT_EQ(definition.Levels()->Count(), 9);
    EXPECT_EQ(read.Level(0, 0).StartAt(), 4);  // ilvl 12 lands on level 0
    EXPECT_EQ(read.Level(0, 2).StartAt(), 0);  // out of range: the level keeps the 0 it starts with
    EXPECT_TRUE(read.Level(0, 2).IsTentative());
    EXPECT_EQ(read.Level(0, 1).NumberFormat(), std::u16string(u"\x0000.\x0001.", 4));
    EXPECT_EQ(read.Level(0, 1).RestartAfterLevel(), -1);
    EXPECT_EQ(read.Level(0, 4).RestartAfterLevel(), 3);  // 12 is refused
    EXPECT_EQ(read.Level(0, 4).NumberFormat(), u"");
    EXPECT_TRUE(read.Level(0, 4).IsNumberFormatExplicit());
    EXPECT_EQ(read.Level(0, 5).NumberFormat(), u"ok");  // 32 characters are refused
    EXPECT_EQ(read.Level(0, 3).StartAt(), 1);           // never read
}

TEST(DocxNumberingReaderTest, SingleLevelAndNegativeLevels) {
    ReadNumbering read(AbstractNum(1, u"00000001",
                                   u"<w:multiLevelType w:val='singleLevel'/>"
                                   u"<w:lvl w:ilvl='0'><w:start w:val='2'/></w:lvl>"
                                   u"<w:lvl w:ilvl='1'><w:start w:val='7'/></w:lvl>") +
                       AbstractNum(2, u"00000002",
                                   u"<w:lvl w:ilvl='-3'><w:numFmt w:val='upperRoman'/><w:lvlText w:val='%1'/>"
                                   u"<w:pPr><w:ind w:left='720'/></w:pPr></w:lvl>"
                                   u"<w:lvl w:ilvl='-1'><w:start w:val='9'/></w:lvl>"));
    EXPECT_EQ(read.Lists().GetListDefByIndex(0)->Levels()->Count(), 1);
    EXPECT_EQ(read.Level(0, 0).StartAt(), 2);
    // A later level -1 takes the number off level 0.
    ListLevel& first = read.Level(1, 0);
    EXPECT_EQ(first.NumberStyle(), NumberStyle::None);
    EXPECT_EQ(first.NumberFormat(), u"");
    EXPECT_EQ(first.ParaPr()->Count(), 0);
    EXPECT_EQ(first.StartAt(), 0);
}

TEST(DocxNumberingReaderTest, LevelChildren) {
    ReadNumbering read(
        AbstractNum(
            1, u"00000001",
            u"<w:lvl w:ilvl='0' w:tplc='04090001'><w:numFmt w:val='custom' w:format='001, 002, 003'/>"
            u"<w:pStyle w:val='Heading1'/><w:isLgl/><w:suff w:val='space'/>"
            u"<w:legacy w:legacy='1' w:legacySpace='120' w:legacyIndent='0.5in'/><w:lvlJc w:val='end'/>"
            u"<w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr><w:rPr><w:b/></w:rPr></w:lvl>"
            u"<w:lvl w:ilvl='1'><w:numFmt w:val='noSuchFormat'/><w:pStyle w:val='Missing'/>"
            u"<w:suff w:val='odd'/><w:lvlJc w:val='center'/></w:lvl>"
            u"<w:lvl w:ilvl='2'><w:numFmt w:val='bullet'/><w:numFmt w:val='none'/><w:suff w:val='nothing'/>"
            u"</w:lvl>") +
            AbstractNum(2, u"00000002", u"<w:styleLink w:val='Missing'/>") +
            AbstractNum(3, u"00000003", u"<w:numStyleLink w:val='Missing'/><w:styleLink w:val='MyList'/>"),
        {{u"Heading1", 1}, {u"MyList", 20}});
    ListLevel& zero = read.Level(0, 0);
    EXPECT_EQ(zero.NumberStyle(), NumberStyle::Custom);
    EXPECT_EQ(zero.CustomNumberStyle(), u"001, 002, 003");
    EXPECT_EQ(zero.ParaStyleIstd(), 1);
    EXPECT_TRUE(zero.IsLegal());
    EXPECT_EQ(zero.TrailingCharacter(), Lists::ListTrailingCharacter::Space);
    EXPECT_TRUE(zero.Legacy());
    EXPECT_EQ(zero.LegacySpace(), 120);
    EXPECT_EQ(zero.LegacyIndent(), 720);
    EXPECT_EQ(zero.Alignment(), Lists::ListLevelAlignment::Right);
    EXPECT_EQ(read.compliance->Compliance(), Saving::OoxmlCompliance::Iso29500_2008_Transitional);
    EXPECT_EQ(zero.ParaPr()->LeftIndent(), 720);
    EXPECT_EQ(zero.RunPr()->Bold(), AttrBoolEx::FromBool(true));
    ListLevel& one = read.Level(0, 1);
    EXPECT_EQ(one.NumberStyle(), NumberStyle::Arabic);
    EXPECT_EQ(one.ParaStyleIstd(), ListLevel::kNoStyleIstd);
    EXPECT_EQ(one.TrailingCharacter(), Lists::ListTrailingCharacter::Tab);
    EXPECT_EQ(one.Alignment(), Lists::ListLevelAlignment::Center);
    EXPECT_EQ(read.Level(0, 2).NumberStyle(), NumberStyle::None);
    EXPECT_EQ(read.Level(0, 2).TrailingCharacter(), Lists::ListTrailingCharacter::Nothing);
    EXPECT_EQ(read.Lists().GetListDefByIndex(1)->ListStyleIstd(), ListDef::kNoListIstd);
    EXPECT_EQ(read.Lists().GetListDefByIndex(2)->ListStyleIstd(), 20);  // the later link wins
}

TEST(DocxNumberingReaderTest, TemplateCodesThatAreNoNumbersFailTheRead) {
    for (const char16_t* content : {u"<w:tmpl w:val='xyz'/>", u"<w:lvl w:tplc='nothex'/>"}) {
        SCOPED_TRACE(std::string(content, content + std::char_traits<char16_t>::length(content)));
        EXPECT_THROW(ReadNumbering(AbstractNum(1, u"00000001", content)), Exception);
    }
}

TEST(DocxNumberingReaderTest, AlternateContentInLevels) {
    ReadNumbering read(AbstractNum(
        1, u"00000001",
        u"<w:lvl w:ilvl='0'><mc:AlternateContent>"
        u"<mc:Choice Requires='x'><w:numFmt w:val='upperRoman'/></mc:Choice>"
        u"<mc:Choice Requires='w14' Other='1'><w:numFmt w:val='custom' w:format='a, b'/></mc:Choice>"
        u"<mc:Choice Requires='w15'><w:numFmt w:val='lowerRoman'/></mc:Choice>"
        u"<mc:Fallback><w:numFmt w:val='decimal'/></mc:Fallback><w:stray/></mc:AlternateContent></w:lvl>"
        u"<w:lvl w:ilvl='1'><mc:AlternateContent><mc:Choice Requires=''><w:start w:val='3'/></mc:Choice>"
        u"<mc:Fallback><w:numFmt w:val='lowerLetter'/></mc:Fallback></mc:AlternateContent></w:lvl>"));
    EXPECT_EQ(read.Level(0, 0).NumberStyle(), NumberStyle::Custom);
    EXPECT_EQ(read.Level(0, 0).CustomNumberStyle(), u"a, b");
    EXPECT_EQ(read.Level(0, 1).NumberStyle(), NumberStyle::LowercaseLetter);
    EXPECT_EQ(read.Level(0, 1).StartAt(), 0);
    ASSERT_EQ(read.warnings->Count(), 2);
    EXPECT_EQ(read.warnings->Item(0)->Description(), u"Other");
    EXPECT_EQ(read.warnings->Item(1)->Description(), u"stray");
    EXPECT_EQ(read.warnings->Item(1)->WarningType(), WarningType::UnexpectedContent);
}

// Blocks nested in blocks are read down to the shared nesting limit; deeper input is refused, never
// followed until the stack runs out.
TEST(DocxNumberingReaderTest, NestedAlternateContentStopsAtTheNestingLimit) {
    auto nested = [](int32_t depth) {
        std::u16string open;
        std::u16string close;
        for (int32_t i = 0; i < depth; ++i) {
            open += u"<mc:AlternateContent><mc:Choice Requires='w14'>";
            close += u"</mc:Choice></mc:AlternateContent>";
        }
        return AbstractNum(
            1, u"00000001",
            u"<w:lvl w:ilvl='0'>" + open + u"<w:numFmt w:val='upperLetter'/>" + close + u"</w:lvl>");
    };
    ReadNumbering shallow(nested(20));
    EXPECT_EQ(shallow.Level(0, 0).NumberStyle(), NumberStyle::UppercaseLetter);
    EXPECT_THROW(ReadNumbering(nested(NrxDocumentReaderBase::kMaxNestingDepth + 1)), Exception);
}

TEST(DocxNumberingReaderTest, PictureBulletsAreWarnedAboutAndLevelsKeepTheirText) {
    ReadNumbering read(
        u"<w:numPicBullet w:numPicBulletId='3'><w:pict/></w:numPicBullet>"
        u"<w:numPicBullet w:numPicBulletId='7'><w:drawing/></w:numPicBullet>" +
        AbstractNum(1, u"00000001",
                    u"<w:lvl w:ilvl='0'><w:numFmt w:val='bullet'/><w:lvlText w:val='o'/>"
                    u"<w:lvlPicBulletId w:val='7'/></w:lvl>"
                    u"<w:lvl w:ilvl='1'><w:lvlPicBulletId w:val='9'/></w:lvl>"));
    EXPECT_EQ(read.Lists().PictureBulletCount(), 0);
    ASSERT_EQ(read.warnings->Count(), 2);
    EXPECT_EQ(read.warnings->Item(0)->WarningType(), WarningType::DataLoss);
    EXPECT_EQ(read.Level(0, 0).PictureBulletId(), 1);
    EXPECT_EQ(read.Level(0, 0).NumberFormat(), u"o");
    EXPECT_FALSE(read.Level(0, 0).HasPictureBullet());
    EXPECT_EQ(read.Level(0, 1).PictureBulletId(), 9);
}

TEST(DocxNumberingReaderTest, ListsAndTheirOverrides) {
    ReadNumbering read(
        AbstractNum(4, u"0000000A") + AbstractNum(6, u"0000000B") +
        u"<w:num w:numId='1' w16cid:durableId='77' xmlns:w16cid='urn:cid'><w:abstractNumId w:val='4'/>"
        u"<w:lvlOverride w:ilvl='0'><w:startOverride w:val='3'/><w:lvl w:ilvl='0'><w:numFmt "
        u"w:val='lowerRoman'/></w:lvl></w:lvlOverride>"
        u"<w:lvlOverride w:ilvl='1'><w:startOverride w:val='3'/><w:lvl w:ilvl='1'><w:start "
        u"w:val='5'/></w:lvl>"
        u"</w:lvlOverride></w:num>"
        u"<w:num w:numId='2'><w:abstractNumId w:val='6'/><w:lvlOverride w:ilvl='2'><w:startOverride "
        u"w:val='4'/></w:lvlOverride><w:lvlOverride w:ilvl='99'><w:lvl><w:start w:val='8'/></w:lvl>"
        u"</w:lvlOverride></w:num>"
        u"<w:num w:numId='3'><w:abstractNumId w:val='42'/><w:lvlOverride w:ilvl='4'/></w:num>"
        u"<w:num w:numId='1'><w:abstractNumId w:val='6'/><w:lvlOverride w:ilvl='5'/></w:num>"
        u"<w:numIdMacAtCleanup w:val='12'/>");
    ASSERT_EQ(read.Lists().Count(), 3);
    List& first = *read.Lists().GetListByListId(1);
    // A second num of one id adds to the first list.
    EXPECT_EQ(first.ListDefId(), 0xB);
    EXPECT_EQ(first.DurableId(), 0);
    ASSERT_EQ(first.Overrides()->Count(), 3);
    ListLevelOverride& restart = *first.Overrides()->Item(0);
    EXPECT_TRUE(restart.IsStartAtOverride());
    EXPECT_TRUE(restart.IsFormattingOverride());
    EXPECT_EQ(restart.ListLevel()->StartAt(), 3);  // its level had no start
    EXPECT_EQ(restart.ListLevel()->NumberStyle(), NumberStyle::LowercaseRoman);
    EXPECT_EQ(first.Overrides()->Item(1)->ListLevel()->StartAt(), 5);
    // Once one override restarts, the others restart at 0.
    EXPECT_TRUE(first.Overrides()->Item(2)->IsStartAtOverride());
    EXPECT_EQ(first.Overrides()->Item(2)->StartAt(), 0);

    List& second = *read.Lists().GetListByListId(2);
    EXPECT_EQ(second.ListDefId(), 0xB);
    ListLevelOverride& levelOnly = *second.Overrides()->Item(1);
    EXPECT_EQ(levelOnly.ListLevel()->LevelNumber(), 0);
    EXPECT_EQ(levelOnly.ListLevel()->RestartAfterLevel(), -1);
    EXPECT_EQ(levelOnly.StartAt(), 0);
    EXPECT_TRUE(levelOnly.IsStartAtOverride());
    EXPECT_EQ(levelOnly.ListLevel()->StartAt(), 8);

    List& unknown = *read.Lists().GetListByListId(3);
    EXPECT_EQ(unknown.ListDefId(), 0);
    EXPECT_FALSE(unknown.Overrides()->Item(0)->IsStartAtOverride());
    EXPECT_EQ(read.Lists().NumIdMacAtCleanup(), 12);
}

TEST(DocxNumberingReaderTest, DurableIdsOfLists) {
    ReadNumbering read(AbstractNum(4, u"0000000A") +
                       u"<w:num w:numId='5' w16cid:durableId='77' xmlns:w16cid='urn:cid'><w:abstractNumId "
                       u"w:val='4'/></w:num>");
    EXPECT_EQ(read.Lists().GetListByListId(5)->DurableId(), 77);
    EXPECT_EQ(read.Lists().GetListByListId(5)->ListDefId(), 0xA);
}

TEST(DocxNumberingReaderTest, APackageNumbersItsParagraphsUnlessFormattingIsSkipped) {
    const std::string numbering =
        "<w:abstractNum w:abstractNumId=\"3\"><w:nsid w:val=\"00000010\"/><w:lvl w:ilvl=\"0\">"
        "<w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"-\"/></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"8\"><w:abstractNumId w:val=\"3\"/></w:num>";
    Ref<MemoryStream> package = Quiren::Tarnel::Testing::DocxTestNumberingPackage(
        Quiren::Tarnel::Testing::DocxTestListParagraph(8, 0, "a") +
            Quiren::Tarnel::Testing::DocxTestListParagraph(8, 1, "b"),
        numbering);
    auto doc = MakeRef<Document>(package.Get());
    ASSERT_EQ(doc->Lists()->Count(), 1);
    EXPECT_EQ(doc->Lists()->Item(0)->ListDef()->Levels()->Item(0)->NumberStyle(), NumberStyle::Bullet);
    auto* second = static_cast<Paragraph*>(doc->FirstSection()->Body()->LastChild());
    EXPECT_EQ(second->ParaPr()->ListId(), 8);
    EXPECT_EQ(second->ParaPr()->FetchAttr(ParaPr::kListLevel).AsInt32(), 1);

    auto options = MakeRef<Loading::LoadOptions>();
    options->SetLoadMode(1);
    package->SetPosition(0);
    auto skipped = MakeRef<Document>(package.Get(), options.Get());
    EXPECT_EQ(skipped->Lists()->ListDefCount(), 0);
}

// The repairs of list styles run after the read: a style naming a missing list takes the list that
// uses it, and a definition that takes its levels from a style keeps none of its own.
TEST(DocxNumberingReaderTest, ListStylesAreRepairedAfterTheRead) {
    const std::string numbering =
        "<w:abstractNum w:abstractNumId=\"1\"><w:nsid w:val=\"00000001\"/>"
        "<w:numStyleLink w:val=\"Orphan\"/></w:abstractNum>"
        "<w:abstractNum w:abstractNumId=\"2\"><w:nsid w:val=\"00000002\"/><w:styleLink w:val=\"Bullets\"/>"
        "<w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"bullet\"/></w:lvl></w:abstractNum>"
        "<w:abstractNum w:abstractNumId=\"3\"><w:nsid w:val=\"00000003\"/>"
        "<w:numStyleLink w:val=\"Bullets\"/></w:abstractNum>"
        "<w:num w:numId=\"3\"><w:abstractNumId w:val=\"1\"/></w:num>"
        "<w:num w:numId=\"4\"><w:abstractNumId w:val=\"2\"/></w:num>"
        "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"3\"/></w:num>";
    Ref<MemoryStream> stream = Quiren::Tarnel::Testing::DocxTestNumberingPackage(
        Quiren::Tarnel::Testing::DocxTestListParagraph(5, 0, "x"), numbering);
    OpcPackaging::OpcPackage package(*stream);
    auto doc = MakeRef<Document>();
    Ref<Style> orphan = Style::Create(StyleType::List, 20, Style::kUserDefined, u"Orphan");
    orphan->ParaPr()->SetListId(99);
    doc->Styles()->Add(orphan);
    Ref<Style> bullets = Style::Create(StyleType::List, 21, Style::kUserDefined, u"Bullets");
    bullets->ParaPr()->SetListId(4);
    doc->Styles()->Add(bullets);
    DocxDocumentReader reader(package, *package.FetchPartByName(u"/word/document.xml"), *doc,
                              MakeRef<Loading::LoadOptions>(), MakeRef<Saving::OoxmlComplianceInfo>(),
                              DocxReaderFactory::StoryReader(), DocxReaderFactory::SectPrReader());
    reader.AddStyleIdToIstdMapping(u"Orphan", 20);
    reader.AddStyleIdToIstdMapping(u"Bullets", 21);
    reader.Read();
    EXPECT_EQ(orphan->ParaPr()->ListId(), 3);
    List& reference = *doc->Lists()->GetListByListId(5);
    EXPECT_TRUE(reference.IsListStyleReference());
    EXPECT_EQ(reference.ListDef()->Levels()->Count(), 0);
    EXPECT_EQ(reference.ListLevels()->Item(0)->NumberStyle(), NumberStyle::Bullet);
}

}  // namespace
}  // namespace Quiren::Tarnel::Docx
