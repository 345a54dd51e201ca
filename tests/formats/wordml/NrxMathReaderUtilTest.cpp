#include "formats/wordml/NrxMathReaderUtil.h"

#include <gtest/gtest.h>

#include <string>

#include "base/core/Exceptions.h"
#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"
#include "formats/wordml/NrxRunReaderTestUtil.h"
#include "formats/wordml/NrxTestUtil.h"
#include "formats/wordml/WmlMathReader.h"
#include "model/formatting/AttrBoolEx.h"
#include "model/formatting/RunPr.h"
#include "model/nodes/MathObjects.h"
#include "model/nodes/MathTreeTestUtil.h"
#include "model/nodes/NodeCollection.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/OfficeMath.h"
#include "model/nodes/Run.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::WordML {
namespace {

using namespace Quiren::Tarnel::Math;

// Reads a math run "r" with its "t" into a run of the current container; skips anything else.
class MathRunsReader final : public NrxInlineReaderBase {
public:
    void ReadChildren(NrxDocumentReaderBase&, const RunPr*) override {}
    void ReadChild(NrxDocumentReaderBase& reader, const RunPr*) override {
        NrxXmlReader& xml = reader.XmlReader();
        if (xml.LocalName() != u"r") {
            xml.IgnoreElement();
            return;
        }
        String text = String(u"");
        while (xml.ReadChild(String(u"r"))) {
            if (xml.LocalName() == u"t")
                text = xml.ReadString();
            else
                xml.IgnoreElementNoWarn();
        }
        reader.AddChild(MakeRef<Tarnel::Run>(reader.Document(), text));
    }
};

struct MathLoad {
    Testing::SmallDocument small;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    RunTesting::FakeRunPrReader runPrReader;
    MathRunsReader inlineReader;
    std::unique_ptr<Testing::NrxFragmentReader> reader;

    explicit MathLoad(const std::u16string& xml, int32_t detectedCodePage = 0) {
        reader = std::make_unique<Testing::NrxFragmentReader>(small.doc.Get(), xml, warnings, false);
        if (detectedCodePage != 0)
            reader->SetDetectedEncoding(Encoding::GetEncoding(detectedCodePage));
        reader->SetCurContainer(small.paragraph);
        WmlMathReader math(*reader, runPrReader, inlineReader);
        if (reader->XmlReader().LocalName() == u"oMathPara")
            NrxMathReaderUtil::ReadOMathPara(math);
        else
            NrxMathReaderUtil::ReadOMath(math);
    }
    [[nodiscard]] OfficeMath* Root() const { return static_cast<OfficeMath*>(small.paragraph->FirstChild()); }
    // The math nodes as "Type(children)", runs as their text in quotes.
    [[nodiscard]] std::string Tree() const { return Dump(small.paragraph->FirstChild()); }
    static std::string Dump(Node* node) { return ::Quiren::Testing::MathTree(node); }
    [[nodiscard]] int32_t DetectedCodePage() const {
        return reader->DetectedEncoding() ? reader->DetectedEncoding()->CodePage() : 0;
    }
    [[nodiscard]] std::vector<std::string> WarningTexts() const {
        std::vector<std::string> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            texts.push_back(warnings->Item(i)->Description().ToUtf8());
        return texts;
    }
};

// The first math node of the tree with that construct, depth first.
template <typename T>
T* FindMath(Node* node, MathObjectType type) {
    if (node->NodeType() != NodeType::OfficeMath)
        return nullptr;
    auto* math = static_cast<OfficeMath*>(node);
    if (math->MathObjectType() == type)
        return static_cast<T*>(math->MathObject());
    for (Node* child = math->FirstChild(); child; child = child->NextSibling())
        if (T* found = FindMath<T>(child, type))
            return found;
    return nullptr;
}

OfficeMath* NodeOf(Node* node, MathObjectType type) {
    if (node->NodeType() != NodeType::OfficeMath)
        return nullptr;
    auto* math = static_cast<OfficeMath*>(node);
    if (math->MathObjectType() == type)
        return math;
    for (Node* child = math->FirstChild(); child; child = child->NextSibling())
        if (OfficeMath* found = NodeOf(child, type))
            return found;
    return nullptr;
}

TEST(NrxMathReaderUtilTest, AnEmptyParagraphOfMathIsOneNodeWithoutChildren) {
    MathLoad load(u"<m:oMathPara xmlns:m='urn:m'/>");
    EXPECT_EQ(load.Tree(), "OMathPara");
    EXPECT_EQ(load.small.paragraph->GetChildNodes(NodeType::Any, false)->Count(), 1);
    EXPECT_EQ(load.reader->CurContainer(), load.small.paragraph);

    MathLoad justified(
        u"<oMathPara><oMathParaPr><jc "
        u"val='left'/><x/></oMathParaPr><oMath><r><t>a</t></r></oMath></oMathPara>");
    EXPECT_EQ(justified.Tree(), "OMathPara(OMath('a'))");
    EXPECT_EQ(static_cast<MathObjectOMathPara*>(justified.Root()->MathObject())->Justification(),
              OfficeMathJustification::Left);
}

TEST(NrxMathReaderUtilTest, ScriptsTakeOnlyTheirOwnParts) {
    MathLoad load(
        u"<oMath><sSub><sSupPr><ctrlPr><annotation><rPr><b/></rPr></annotation></ctrlPr></sSupPr>"
        u"<e><r><t>x</t></r></e><sup><r><t>no</t></r></sup><sub><r><t>i</t></r></sub></sSub>"
        u"<sSup><sSubSupPr><alnScr/></sSubSupPr><e/><sup/></sSup>"
        u"<limLow><limUppPr><ctrlPr><rPr><b/></rPr><ins/></ctrlPr></limUppPr><e/><lim/></limLow></oMath>");
    EXPECT_EQ(load.Tree(),
              "OMath(Subscript(Argument('x'),SubscriptPart('i')),Superscript(Argument,SuperscriptPart),"
              "LowerLimit(Argument,Limit))");
    EXPECT_EQ(NodeOf(load.Root(), MathObjectType::Subscript)->RunPr()->Bold(), AttrBoolEx::FromBool(true));
    EXPECT_EQ(NodeOf(load.Root(), MathObjectType::LowerLimit)->RunPr()->Bold(), AttrBoolEx::FromBool(true));
    // The misplaced parts, and what this dialect does not read in control properties.
    const std::vector<std::string> expected = {
        "Import of element 'sup' is not supported in WordML format by Quiren.Tarnel.",
        "Import of element 'sSubSupPr' is not supported in WordML format by Quiren.Tarnel.",
        "Import of element 'ins' is not supported in WordML format by Quiren.Tarnel."};
    EXPECT_EQ(load.WarningTexts(), expected);
}

TEST(NrxMathReaderUtilTest, GenericConstructsReadOnlyTheirOwnProperties) {
    MathLoad load(
        u"<oMath><acc><barPr><pos val='top'/></barPr><accPr><chr val='&#x301;'/></accPr><e/></acc>"
        u"<d><dPr><begChr val=''/><sepChr val='|'/><grow val='0'/></dPr><e/><e/></d>"
        u"<box><boxPr><brk alnAt='300'><x/></brk><diff/></boxPr><e/></box></oMath>");
    EXPECT_EQ(load.Tree(), "OMath(Accent(Argument),Delimiter(Argument,Argument),Box(Argument))");
    EXPECT_EQ(FindMath<MathObjectAccent>(load.Root(), MathObjectType::Accent)->Character(), u'\u0301');
    EXPECT_FALSE(
        FindMath<MathObject>(load.Root(), MathObjectType::Accent)->ContainsKey(MathObject::kBarPosition));
    auto* delimiter = FindMath<MathObjectDelimiter>(load.Root(), MathObjectType::Delimiter);
    EXPECT_EQ(delimiter->BeginningCharacter(), u'\0');
    EXPECT_EQ(delimiter->SeparatorCharacter(), u'|');
    EXPECT_FALSE(delimiter->GrowToMatchOperand());
    auto* box = FindMath<MathObjectBox>(load.Root(), MathObjectType::Box);
    ASSERT_TRUE(box->ContainsKey(MathObject::kLineBreak));
    EXPECT_EQ(box->GetDirectAttr(MathObject::kLineBreak).As<MathLineBreak>()->Alignment(), 255);
    EXPECT_TRUE(box->GetDirectAttr(MathObject::kIsDifferential).AsBool());
}

TEST(NrxMathReaderUtilTest, MatrixColumnsAndSpacingRulesAreKeptInRange) {
    struct Case {
        const char16_t* mPr;
        const char16_t* rows;
        int32_t columns;
    };
    const Case cases[] = {
        {u"<mcs><mc><mcPr><count val='0'/></mcPr></mc></mcs>", u"", 1},
        {u"<mcs><mc><mcPr><count val='-4'/></mcPr></mc></mcs>", u"", 1},
        {u"<mcs><mc><mcPr><count val='300'/></mcPr></mc></mcs>", u"", 255},
        {u"<mcs><mc/><mc><mcPr/></mc></mcs>", u"", 1},
        {u"<mcs><mc><mcPr><mcJc val='left'/></mcPr></mc><mc><mcPr/></mc></mcs>", u"<mr><e/><e/><e/></mr>", 3},
        {u"<mcs><mc><mcPr><count val='2'/></mcPr></mc></mcs>", u"<mr><e/></mr>", 2},
        // However many entries and cells the markup asks for, the list stops at the cap.
        {u"<mcs><mc><mcPr><count val='200'/></mcPr></mc><mc><mcPr><count val='200'/></mcPr></mc></mcs>",
         u"<mr><e/></mr>", NrxMathReaderUtil::kMaxMatrixColumns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(String(std::u16string_view(c.mPr)).ToUtf8());
        MathLoad load(std::u16string(u"<oMath><m><mPr>") + c.mPr + u"</mPr>" + c.rows + u"</m></oMath>");
        auto* matrix = FindMath<MathObjectMatrix>(load.Root(), MathObjectType::Matrix);
        EXPECT_EQ(matrix->ColumnPrCollection()->Count(), c.columns);
    }
    MathLoad aligned(
        u"<oMath><m><mPr><mcs><mc><mcPr><mcJc val='left'/></mcPr></mc></mcs></mPr>"
        u"<mr><e/><e/></mr></m></oMath>");
    auto* columns = FindMath<MathObjectMatrix>(aligned.Root(), MathObjectType::Matrix)->ColumnPrCollection();
    EXPECT_EQ(columns->Item(0)->HorizontalAlignment(), Drawing::HorizontalAlignment::Left);
    EXPECT_EQ(columns->Item(1)->HorizontalAlignment(), Drawing::HorizontalAlignment::Center);

    std::u16string wide = u"<oMath><m><mr>";
    for (int i = 0; i < 400; ++i)
        wide += u"<e/>";
    MathLoad cells(wide + u"</mr></m></oMath>");
    EXPECT_EQ(FindMath<MathObjectMatrix>(cells.Root(), MathObjectType::Matrix)->ColumnPrCollection()->Count(),
              NrxMathReaderUtil::kMaxMatrixColumns);
    static_assert(NrxMathReaderUtil::kMaxMatrixColumns == 255);

    const std::pair<const char16_t*, MathSpacingRule> rules[] = {
        {u"7", MathSpacingRule::Multiple}, {u"-1", MathSpacingRule::Single}, {u"2", MathSpacingRule::Double}};
    for (const auto& [value, rule] : rules) {
        MathLoad load(std::u16string(u"<oMath><m><mPr><cGpRule val='") + value + u"'/><rSpRule val='" +
                      value + u"'/></mPr></m></oMath>");
        auto* matrix = FindMath<MathObjectMatrix>(load.Root(), MathObjectType::Matrix);
        EXPECT_EQ(matrix->ColumnSpacingRule(), rule);
        EXPECT_EQ(matrix->RowSpacingRule(), rule);
    }
}

TEST(NrxMathReaderUtilTest, ArgumentSizeIsClampedAndZeroLeavesIt) {
    MathLoad load(
        u"<oMath><argPr><argSz val='3'/></argPr><f><num><argPr><argSz val='3'/></argPr></num>"
        u"<den><argPr><argSz val='-9'/></argPr><argPr><argSz/></argPr></den></f></oMath>");
    auto* num = FindMath<MathObjectArgumentBase>(load.Root(), MathObjectType::Numerator);
    auto* den = FindMath<MathObjectArgumentBase>(load.Root(), MathObjectType::Denominator);
    EXPECT_EQ(num->ArgumentSize(), 2);
    EXPECT_EQ(den->ArgumentSize(), -2);
}

TEST(NrxMathReaderUtilTest, MisDecodedCharactersAreRepairedAndTellTheCodePage) {
    // U+2192 written as UTF-8 (E2 86 92) and read as code page 1252.
    MathLoad arrow(u"<oMath><d><dPr><begChr val='\u00E2\u2020\u2019'/></dPr><e/></d></oMath>");
    EXPECT_EQ(FindMath<MathObjectDelimiter>(arrow.Root(), MathObjectType::Delimiter)->BeginningCharacter(),
              u'\u2192');
    EXPECT_EQ(arrow.DetectedCodePage(), 1252);

    // A code page already detected is kept.
    MathLoad kept(u"<oMath><d><dPr><begChr val='\u00E2\u2020\u2019'/></dPr><e/></d></oMath>", 1250);
    EXPECT_EQ(kept.DetectedCodePage(), 1250);

    // One-character runs never touch the detected code page; a longer one does.
    MathLoad single(u"<oMath><r><t>x</t></r><r><t>y</t></r></oMath>");
    EXPECT_EQ(single.DetectedCodePage(), 0);
    MathLoad two(u"<oMath><r><t>xy</t></r></oMath>");
    EXPECT_EQ(two.DetectedCodePage(), 1252);
    EXPECT_EQ(two.Tree(), "OMath('xy')");

    // Text no candidate page can encode stays as it is.
    MathLoad han(u"<oMath><d><dPr><endChr val='\u4E00\u4E01'/></dPr><e/></d></oMath>");
    EXPECT_EQ(FindMath<MathObjectDelimiter>(han.Root(), MathObjectType::Delimiter)->EndingCharacter(),
              u'\u4E00');
    EXPECT_EQ(han.DetectedCodePage(), 0);
}

TEST(NrxMathReaderUtilTest, ANestedZoneBelongsToTheArgumentAroundIt) {
    MathLoad load(
        u"<oMath><f><num><r><t>a</t></r><oMath><r><t>b</t></r><ctrlPr><rPr><b/></rPr></ctrlPr></oMath>"
        u"<r><t>c</t></r></num><den/></f></oMath>");
    EXPECT_EQ(load.Tree(), "OMath(Fraction(Numerator('a','b','c'),Denominator))");

    // An empty zone in a zone of the same name ends neither.
    MathLoad empty(
        u"<oMathPara><oMath><oMath/><r><t>x</t></r><oMath></oMath><r><t>y</t></r></oMath></oMathPara>");
    EXPECT_EQ(empty.Tree(), "OMathPara(OMath('x','y'))");
    EXPECT_NE(NodeOf(load.Root(), MathObjectType::Numerator)->RunPr()->Bold(), AttrBoolEx::FromBool(true));
}

TEST(NrxMathReaderUtilTest, NestingPastTheLayerLimitIsRefused) {
    auto nested = [](int depth) {
        std::u16string xml = u"<oMath>";
        for (int i = 0; i < depth; ++i)
            xml += u"<oMath>";
        for (int i = 0; i < depth; ++i)
            xml += u"</oMath>";
        return xml + u"</oMath>";
    };
    const int limit = NrxDocumentReaderBase::kMaxNestingDepth;
    EXPECT_NO_THROW(MathLoad(nested(limit - 1)));
    EXPECT_THROW(MathLoad(nested(limit)), FileCorruptedException);
}

}  // namespace
}  // namespace Quiren::Tarnel::WordML
