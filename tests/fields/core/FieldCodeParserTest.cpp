#include "fields/core/FieldCodeParser.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCode.h"
#include "fields/core/FieldTestDocument.h"
#include "fields/core/NodeRangeFieldCodeTokenizer.h"
#include "fields/core/TextFieldCodeTokenizer.h"
#include "model/nodes/BookmarkStart.h"

namespace Quiren::Tarnel::Fields {
namespace {

String S(const char16_t* text) {
    return String(std::u16string_view(text));
}

// The switch table of a field type with "\l", "\o" (arguments) and "\h" (a flag).
class LinkSwitches final : public IFieldCodeTokenInfoProvider {
public:
    FieldSwitchType GetSwitchType(const String& name) const override {
        if (name == u"\\l" || name == u"\\o")
            return FieldSwitchType::WithArgument;
        return name == u"\\h" ? FieldSwitchType::Flag : FieldSwitchType::None;
    }
};

const LinkSwitches kLink;

using FieldDocument = Testing::FieldTestDocument;

TEST(FieldCodeParserTest, SplitsTextCodesIntoTypeArgumentsAndSwitches) {
    struct Case {
        const char16_t* code;
        const char16_t* type;
        std::vector<std::u16string> rawArguments;
        std::vector<std::u16string> arguments;
        std::vector<std::u16string> switches;  // name=argument
    };
    const Case cases[] = {
        {u" MERGEFIELD  Name ", u"MERGEFIELD", {u"Name"}, {u"Name"}, {}},
        {u"X ab\"c d\"", u"X", {u"ab", u"\"c d\""}, {u"ab", u"c d"}, {}},
        {u"X \\lname", u"X", {}, {}, {u"\\l=name"}},
        {u"X \\h \\o \"tip text\" last", u"X", {u"last"}, {u"last"}, {u"\\h=", u"\\o=tip text"}},
        // A short name the type does not know is dropped; a longer or escaped one is text.
        {u"X \\x \\\\h \\xyzw", u"X", {u"\\\\h", u"\\xyzw"}, {u"\\h", u"xyzw"}, {}},
        // A known name is a switch at once: the rest is the next token.
        {u"X \\hello", u"X", {u"ello"}, {u"ello"}, {u"\\h="}},
        {u"X \"a\\\"b\"", u"X", {u"\"a\\\"b\""}, {u"a\"b"}, {}},
        // Text before a switch without white space is its own token.
        {u"X abc\\l d", u"X", {u"abc"}, {u"abc"}, {u"\\l=d"}},
        {u"X \\* Upper", u"X", {}, {}, {u"\\*=Upper"}},
        {u"X \"unterminated text", u"X", {u"\"unterminated text"}, {u"unterminated text"}, {}},
        {u"", u"", {}, {}, {}},
        // The type word keeps a backslash.
        {u"A\\lb c", u"A\\lb", {u"c"}, {u"c"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.code).ToUtf8());
        Ref<FieldCode> code = FieldCode::Create(S(c.code), &kLink);
        EXPECT_EQ(code->FieldType(), S(c.type));
        ASSERT_EQ(code->Arguments().size(), c.rawArguments.size());
        for (size_t i = 0; i < c.rawArguments.size(); ++i) {
            EXPECT_EQ(code->Arguments()[i]->Text().ToU16String(), c.rawArguments[i]);
            EXPECT_EQ(code->GetArgumentAsString(static_cast<int32_t>(i)).ToU16String(), c.arguments[i]);
        }
        ASSERT_EQ(code->Switches().size(), c.switches.size());
        for (size_t i = 0; i < c.switches.size(); ++i) {
            FieldSwitch* s = code->Switches()[i].Get();
            const String argument = s->HasArgument() ? s->GetArgumentNormalizedText() : String(u"");
            EXPECT_EQ(s->Name().ToU16String() + u"=" + argument.ToU16String(), c.switches[i]);
        }
        EXPECT_FALSE(code->HasParseError());
    }
}

TEST(FieldCodeParserTest, QuotedArgumentsKeepTheirRawFormAndQuoteFlag) {
    Ref<FieldCode> code = FieldCode::Create(u"X ab\"c d\"", &kLink);
    ASSERT_EQ(code->Arguments().size(), 2u);
    EXPECT_FALSE(code->Arguments()[0]->IsInDoubleQuotes());
    EXPECT_TRUE(code->Arguments()[1]->IsInDoubleQuotes());
    EXPECT_EQ(code->GetArgumentAsString(1, false), String(u"\"c d\""));
    EXPECT_EQ(code->GetArgumentAsString(5), String());
    EXPECT_EQ(code->GetArgumentAsString(5, true, true), String(u""));
}

TEST(FieldCodeParserTest, RecordsTheFormattingSwitchErrors) {
    struct Case {
        const char16_t* code;
        const char16_t* error;  // null: none
    };
    const Case cases[] = {
        {u"X \\* \\l a", u"Error! Switch argument not specified."},
        {u"X \\# 0 \\# 1", u"Error! Too many picture switches defined."},
        {u"X \\* Upper \\# 0", u"Error! Picture switch must be first formatting switch."},
        {u"X \\# 0 \\* Upper", nullptr},
        // A formatting switch at the very end without argument is no error.
        {u"X a \\*", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(S(c.code).ToUtf8());
        Ref<FieldCode> code = FieldCode::Create(S(c.code), &kLink);
        EXPECT_EQ(code->ParseErrorMessage(), c.error ? S(c.error) : String());
    }
}

TEST(FieldCodeParserTest, SwitchesAreFoundByNameWithoutCaseAndTheLastCounts) {
    Ref<FieldCode> code = FieldCode::Create(u"X \\o first \\O second \\h", &kLink);
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\o"), String(u"second"));
    const auto all = code->GetSwitchArgumentsAsStrings(u"\\O");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], String(u"first"));
    EXPECT_TRUE(code->HasSwitch(u"\\H"));
    EXPECT_FALSE(code->HasSwitch(u"\\l"));
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\l"), String());
    EXPECT_THROW((void)code->GetSwitchArgumentAsInt32(u"\\l"), InvalidOperationException);
    EXPECT_EQ(code->GetSwitchArgumentAsDouble(u"\\l"), -1);
}

TEST(FieldCodeParserTest, TextTokenizerOnEmptyTextIsAtEndAtOnce) {
    TextFieldCodeTokenizer tokenizer(u"", true);
    EXPECT_TRUE(tokenizer.IsEof());
    EXPECT_FALSE(tokenizer.MoveToNextToken());
}

TEST(FieldCodeParserTest, NestedFieldYieldsStartResultCharactersAndEnd) {
    FieldDocument d;
    FieldStart* start = d.Start(FieldType::FieldQuote);
    d.AddRun(u"QUOTE ");
    d.Start(FieldType::FieldRef);
    d.AddRun(u" REF bm ");
    d.Separator(FieldType::FieldRef);
    d.AddRun(u"r s");
    d.End(FieldType::FieldRef);
    d.AddRun(u" x");
    d.Separator(FieldType::FieldQuote);
    d.AddRun(u"result");
    d.End(FieldType::FieldQuote);

    Ref<Field> field = start->GetField();
    NodeRangeFieldCodeTokenizer tokenizer(*field, true);
    std::u16string seen;
    while (!tokenizer.IsEof()) {
        switch (tokenizer.CurrentToken()) {
            case FieldCodeTokenKind::TextChar:
                seen.push_back(tokenizer.CurrentChar());
                break;
            case FieldCodeTokenKind::ChildFieldStart:
                seen += u"<S>";
                break;
            case FieldCodeTokenKind::ChildFieldResult:
                seen += u"<R>";
                break;
            case FieldCodeTokenKind::ChildFieldEnd:
                seen += u"<E>";
                break;
            default:
                seen += u"<?>";
        }
        tokenizer.MoveToNextToken();
    }
    EXPECT_EQ(seen, std::u16string(u"QUOTE <S><R>r s<E> x"));
    EXPECT_EQ(NodeRangeFieldCodeTokenizer::GetCodeAsString(*field), String(u"QUOTE r s x"));

    // The nested field is one argument: its result read literally, its whole field its complete range.
    FieldCode* code = field->FieldCodeCache();
    EXPECT_EQ(code->FieldType(), String(u"QUOTE"));
    ASSERT_EQ(code->Arguments().size(), 2u);
    EXPECT_EQ(code->Arguments()[0]->Text(), String(u"r s"));
    EXPECT_TRUE(code->Arguments()[0]->IsSingleFieldResult());
    EXPECT_FALSE(code->Arguments()[0]->CompleteFieldRange().IsVoid());
    // Read again from the nodes: still the result, literally.
    code->Arguments()[0]->InvalidateText();
    EXPECT_EQ(code->Arguments()[0]->Text(), String(u"r s"));
    EXPECT_EQ(code->Arguments()[1]->Text(), String(u"x"));
    EXPECT_FALSE(code->Arguments()[1]->ContainsChildFields());
}

TEST(FieldCodeParserTest, NestedFieldWithoutResultYieldsResultAndEndOnItsEnd) {
    FieldDocument d;
    FieldStart* start = d.Start(FieldType::FieldQuote);
    d.AddRun(u"QUOTE ");
    d.Start(FieldType::FieldPage);
    d.AddRun(u"PAGE");
    d.End(FieldType::FieldPage, false);
    d.Separator(FieldType::FieldQuote);
    d.End(FieldType::FieldQuote);

    Ref<Field> field = start->GetField();
    NodeRangeFieldCodeTokenizer tokenizer(*field, true);
    std::vector<FieldCodeTokenKind> kinds;
    for (; !tokenizer.IsEof(); tokenizer.MoveToNextToken()) {
        if (tokenizer.CurrentToken() != FieldCodeTokenKind::TextChar)
            kinds.push_back(tokenizer.CurrentToken());
    }
    EXPECT_EQ(kinds, (std::vector<FieldCodeTokenKind>{FieldCodeTokenKind::ChildFieldStart,
                                                      FieldCodeTokenKind::ChildFieldResult,
                                                      FieldCodeTokenKind::ChildFieldEnd}));
}

TEST(FieldCodeParserTest, CodeAcrossRunsKeepsFormattingAndReReadsArguments) {
    FieldDocument d;
    FieldStart* start = d.Start();
    d.AddRun(u" X \"a ");
    Tarnel::Run* bold = d.AddRun(u"b\" c");
    bold->RunPr()->SetAttr(RunPr::kBold, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
    d.Separator();
    d.End();

    Ref<Field> field = start->GetField();
    FieldCode* code = field->FieldCodeCache();
    ASSERT_EQ(code->Arguments().size(), 2u);
    FieldArgument* quoted = code->Arguments()[0].Get();
    EXPECT_EQ(quoted->Text(), String(u"\"a b\""));
    Ref<RichString> rich = quoted->GetNormalizedRichText();
    ASSERT_EQ(rich->Length(), 3);
    EXPECT_EQ(rich->At(2)->RunPr(), bold->RunPr());
    EXPECT_EQ(rich->ToChunks().size(), 2u);
    // Re-read from the nodes.
    quoted->InvalidateText();
    EXPECT_EQ(quoted->Text(), String(u"\"a b\""));
    EXPECT_EQ(code->Arguments()[1]->Text(), String(u"c"));
}

TEST(FieldCodeParserTest, HiddenTextInACodeIsSkippedUnlessTheStartIsHidden) {
    for (bool startHidden : {false, true}) {
        SCOPED_TRACE(startHidden);
        FieldDocument d;
        FieldStart* start = d.Start();
        if (startHidden)
            start->RunPr()->SetAttr(RunPr::kHidden, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
        d.AddRun(u" X a");
        d.AddRun(u"hidden")->RunPr()->SetAttr(RunPr::kHidden,
                                              AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
        d.AddRun(u"b ");
        d.Separator();
        d.End();
        Ref<Field> field = start->GetField();
        FieldCode* code = field->FieldCodeCache();
        ASSERT_EQ(code->Arguments().size(), 1u);
        EXPECT_EQ(code->Arguments()[0]->Text(), S(startHidden ? u"ahiddenb" : u"ab"));
    }
}

TEST(FieldCodeParserTest, LanguagesComeFromTheFirstTextCharacter) {
    FieldDocument d;
    FieldStart* start = d.Start();
    Tarnel::Run* first = d.AddRun(u" X");
    first->Font()->SetLocaleId(1031);
    d.Separator();
    d.End();
    Ref<Field> field = start->GetField();
    FieldCode* code = field->FieldCodeCache();
    EXPECT_EQ(code->LanguageId(), 1031);
    EXPECT_EQ(code->LanguageNode(), first);

    FieldDocument e;
    FieldStart* emptyStart = e.Start();
    e.Separator();
    e.End();
    Ref<Field> emptyField = emptyStart->GetField();
    FieldCode* empty = emptyField->FieldCodeCache();
    EXPECT_EQ(empty->FieldType(), String(u""));
    EXPECT_EQ(empty->LanguageId(), -1);
    EXPECT_EQ(empty->LanguageNode(), nullptr);
}

TEST(FieldCodeParserTest, DeadNestedFieldsBookmarksAndTablesInTheCode) {
    FieldDocument d;
    FieldStart* start = d.Start();
    d.AddRun(u" X a");
    // An index entry has no result of its own: nothing of it is read.
    d.Start(FieldType::FieldIndexEntry);
    d.AddRun(u" XE \"entry\" ");
    d.End(FieldType::FieldIndexEntry, false);
    d.paragraph->AppendChildForLoad(MakeRef<BookmarkStart>(d.doc.Get(), String(u"bm")));
    d.AddRun(u"b c");
    d.Separator();
    d.End();
    Ref<Field> field = start->GetField();
    FieldCode* code = field->FieldCodeCache();
    ASSERT_EQ(code->Arguments().size(), 2u);
    EXPECT_EQ(code->Arguments()[0]->Text(), String(u"ab"));
    EXPECT_TRUE(code->Arguments()[0]->ContainsChildFields());
    EXPECT_EQ(code->Arguments()[1]->Text(), String(u"c"));
    // A missing argument's range is empty, at a run of the document in no tree.
    NodeRange missing = code->GetArgumentRange(5);
    ASSERT_FALSE(missing.IsVoid());
    EXPECT_TRUE(missing.IsEmpty());
    EXPECT_EQ(missing.Start().Node()->Document(), d.doc.Get());
    EXPECT_EQ(missing.Start().Node()->ParentNode(), nullptr);
    EXPECT_TRUE(FieldCode::Create(u"X", nullptr)->GetSwitchArgumentRange(u"\\o").IsVoid());
}

TEST(FieldCodeParserTest, QuotesCarryParagraphBreaksFormattedLikeTheMark) {
    FieldDocument d;
    FieldStart* start = d.Start();
    d.AddRun(u" X \"a");
    Ref<RunPr> mark = RunPr::Create();
    mark->SetAttr(RunPr::kBold, AttrValue::FromBoolEx(AttrBoolEx(AttrBoolEx::kTrue)));
    d.paragraph->SetParagraphBreakRunPr(mark);
    Paragraph* second = d.body->AppendChildForLoad(MakeRef<Paragraph>(d.doc.Get()));
    second->AppendChildForLoad(MakeRef<Tarnel::Run>(d.doc.Get(), String(u"b\" c")));
    second->AppendChildForLoad(MakeRef<FieldSeparator>(d.doc.Get(), FieldType::FieldNone));
    second->AppendChildForLoad(MakeRef<FieldEnd>(d.doc.Get(), FieldType::FieldNone, true));
    Ref<Field> field = start->GetField();
    FieldCode* code = field->FieldCodeCache();
    ASSERT_EQ(code->Arguments().size(), 2u);
    FieldArgument* quoted = code->Arguments()[0].Get();
    EXPECT_EQ(quoted->GetNormalizedText(), String(u"a\rb"));
    EXPECT_TRUE(quoted->GetNormalizedRichText()->At(1)->RunPr()->ContainsKey(RunPr::kBold));
    EXPECT_EQ(code->Arguments()[1]->Text(), String(u"c"));
}

TEST(FieldCodeParserTest, VerbatimArgumentKeepsInnerWhiteSpace) {
    Ref<FieldCode> code = FieldCode::Create(u"EQ  \\f(1, 2)  \"x\" ", nullptr);
    ASSERT_EQ(code->Arguments().size(), 1u);
    EXPECT_EQ(code->Arguments()[0]->Text(), String(u"\\f(1, 2)  \"x\""));
}

// Codes nest as deep as documents make them: the walk keeps its own stack.
TEST(FieldCodeParserTest, DeeplyNestedFieldsParseWithoutRecursion) {
    constexpr int32_t kDepth = 10000;
    FieldDocument d;
    FieldStart* start = d.Start();
    d.AddRun(u" X ");
    for (int32_t i = 0; i < kDepth; ++i)
        d.Start(FieldType::FieldQuote);
    d.AddRun(u"deep");
    for (int32_t i = 0; i < kDepth; ++i)
        d.End(FieldType::FieldQuote, false);
    d.AddRun(u" y");
    d.Separator();
    d.End();
    Ref<Field> field = start->GetField();
    FieldCode* code = field->FieldCodeCache();
    ASSERT_EQ(code->Arguments().size(), 2u);
    EXPECT_EQ(code->Arguments()[0]->Text(), String(u""));
    EXPECT_EQ(code->Arguments()[1]->Text(), String(u"y"));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
