#include "fields/core/FieldCodeUpdater.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldCode.h"
#include "model/nodes/NodeTestUtil.h"

namespace Quiren::Tarnel::Fields {
namespace {

// A field class that knows "\o" and "\l" (arguments) and "\h" (a flag).
class SwitchingField final : public Field, public IFieldCodeTokenInfoProvider {
public:
    explicit SwitchingField(FieldBundle bundle) : Field(std::move(bundle)) {}
    FieldSwitchType GetSwitchType(const String& name) const override {
        if (name == u"\\o" || name == u"\\l")
            return FieldSwitchType::WithArgument;
        return name == u"\\h" ? FieldSwitchType::Flag : FieldSwitchType::None;
    }
};

// One field in the small document's paragraph, its code split into the given runs.
struct CodeDocument : Testing::SmallDocument {
    FieldStart* start = nullptr;
    Ref<Field> field;

    CodeDocument(std::initializer_list<const char16_t*> codeRuns, FieldType type = FieldType::FieldNone,
                 bool withProvider = false) {
        start = paragraph->AppendChildForLoad(MakeRef<FieldStart>(doc.Get(), type));
        for (const char16_t* text : codeRuns)
            AddRun(String(std::u16string_view(text)));
        paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(doc.Get(), type));
        AddRun(u"result");
        paragraph->AppendChildForLoad(MakeRef<FieldEnd>(doc.Get(), type, true));
        FieldBundle bundle = FieldBundle::GetFieldBundle(*start);
        field =
            withProvider ? Ref<Field>(MakeRef<SwitchingField>(bundle)) : Ref<Field>(MakeRef<Field>(bundle));
    }
    String Code() const { return field->GetFieldCode(); }
};

TEST(FieldCodeUpdaterTest, EncodesArgumentsSoThatTheParserReadsThemBack) {
    struct Case {
        const char16_t* text;
        const char16_t* encoded;
    };
    const Case cases[] = {
        {u"a\"b\\", u"a\\\"b\\\\"},   {u"a b", u"\"a b\""}, {u"", u"\"\""},
        {u"x\u201Cy", u"x\\\u201Cy"}, {u"plain", u"plain"},
    };
    for (const Case& c : cases) {
        const String text{std::u16string_view(c.text)};
        SCOPED_TRACE(text.ToUtf8());
        EXPECT_EQ(FieldCodeUpdater::EncodeArgument(text).ToU16String(), std::u16string(c.encoded));
        const String codeText{u"X " + FieldCodeUpdater::EncodeArgument(text).ToU16String()};
        Ref<FieldCode> code = FieldCode::Create(codeText, nullptr);
        EXPECT_EQ(code->GetArgumentAsString(0, true, true), text);
    }
    EXPECT_EQ(FieldCodeUpdater::EncodeArgument(u"ab", true), String(u"\"ab\""));
    EXPECT_EQ(FieldCodeUpdater::EncodeArgument(u"a b", true, true), String(u"a b"));
}

TEST(FieldCodeUpdaterTest, PictureSwitchGoesBeforeTheFirstSwitch) {
    CodeDocument d({u" DATE \\* MERGEFORMAT "}, FieldType::FieldDate);
    d.field->FieldCodeCache()->SetSwitch(u"\\@", u"d MMMM yyyy");
    EXPECT_EQ(d.Code(), String(u" DATE \\@ \"d MMMM yyyy\" \\* MERGEFORMAT "));
    FieldCode* code = d.field->FieldCodeCache();
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\@"), String(u"d MMMM yyyy"));
    EXPECT_FALSE(code->HasParseError());
}

TEST(FieldCodeUpdaterTest, OtherSwitchesGoToTheEndAndFlagsComeAndGo) {
    CodeDocument d({u" X ", u"a"}, FieldType::FieldNone, true);
    FieldCode* code = d.field->FieldCodeCache();
    code->SetSwitch(u"\\*", u"Upper");
    EXPECT_EQ(d.Code(), String(u" X a \\* Upper"));
    code->SetSwitch(u"\\h", true);
    code->SetSwitch(u"\\H", true);
    EXPECT_EQ(d.Code(), String(u" X a \\* Upper \\h"));
    // The blank before the removed switch stays.
    code->SetSwitch(u"\\h", false);
    EXPECT_EQ(d.Code(), String(u" X a \\* Upper "));
    EXPECT_FALSE(code->HasSwitch(u"\\h"));
}

TEST(FieldCodeUpdaterTest, RepeatedSwitchIsRewrittenEverywhereOrAtOneOccurrence) {
    CodeDocument d({u" X \\o one \\o ", u"\"two words\""}, FieldType::FieldNone, true);
    FieldCode* code = d.field->FieldCodeCache();
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\o"), String(u"two words"));
    code->SetSwitch(u"\\o", u"b", 1);
    EXPECT_EQ(d.Code(), String(u" X \\o one \\o b"));
    code->SetSwitch(u"\\o", u"c d");
    EXPECT_EQ(d.Code(), String(u" X \\o \"c d\" \\o \"c d\""));
    code->SetSwitch(u"\\o", String());
    EXPECT_EQ(d.Code(), String(u" X  "));
    EXPECT_TRUE(code->Switches().empty());
}

TEST(FieldCodeUpdaterTest, ArgumentsAreReplacedAppendedAndRemoved) {
    CodeDocument d({u" X \"a b\"", u" \\h"}, FieldType::FieldNone, true);
    FieldCode* code = d.field->FieldCodeCache();
    code->SetArgument(0, u"c");
    EXPECT_EQ(d.Code(), String(u" X c \\h"));
    // Missing arguments up to the index are written as "", before the first switch.
    code->SetArgument(2, u"e f");
    EXPECT_EQ(d.Code(), String(u" X c \"\" \"e f\" \\h"));
    ASSERT_EQ(code->Arguments().size(), 3u);
    EXPECT_EQ(code->GetArgumentAsString(2), String(u"e f"));
    // Null removes the last argument and rewrites any other as "".
    code->SetArgument(2, String());
    code->SetArgument(0, String());
    EXPECT_EQ(code->Arguments().size(), 2u);
    EXPECT_EQ(code->GetArgumentAsString(0), String(u""));
}

TEST(FieldCodeUpdaterTest, RefWithHyperlinkSwitchKeepsASpaceBeforeItsSeparator) {
    CodeDocument d({u" REF bm \\h \\* MERGEFORMAT"}, FieldType::FieldRef, true);
    d.field->FieldCodeCache()->SetArgument(0, u"other");
    EXPECT_EQ(d.Code(), String(u" REF other \\h \\* MERGEFORMAT "));
}

TEST(FieldCodeUpdaterTest, IsolationGivesEachElementRunsOfItsOwn) {
    CodeDocument d({u" X arg\\o tip", u" more"}, FieldType::FieldNone, true);
    const String before = d.Code();
    FieldCode* code = d.field->FieldCodeCache();
    code->IsolateElements();
    EXPECT_EQ(d.Code(), before);
    FieldArgument* argument = code->Arguments()[0].Get();
    FieldSwitch* tip = code->Switches()[0].Get();
    EXPECT_EQ(argument->Text(), String(u"arg"));
    EXPECT_NE(argument->Range().Start().Node(), tip->Range().Start().Node());
    EXPECT_EQ(static_cast<Tarnel::Run*>(tip->Range().Start().Node())->GetText(), String(u"\\o"));
    EXPECT_EQ(static_cast<Tarnel::Run*>(tip->Argument()->Range().Start().Node())->GetText(), String(u"tip"));
    code->ParseField();
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\o"), String(u"tip"));
    EXPECT_EQ(code->GetArgumentAsString(1), String(u"more"));
}

TEST(FieldCodeUpdaterTest, NumbersAsSwitchArguments) {
    CodeDocument d({u" X a"}, FieldType::FieldNone, true);
    FieldCode* code = d.field->FieldCodeCache();
    code->SetSwitch(u"\\o", int32_t{-12});
    EXPECT_EQ(code->GetSwitchArgumentAsInt32(u"\\o"), -12);
    code->SetSwitch(u"\\o", -0.0);
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\o"), String(u"0"));
    code->SetSwitchAsDouble(u"\\o", u"2.5");
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\o"), String(u"2.5"));
    code->SetSwitchAsInt32(u"\\o", u"x");
    EXPECT_EQ(code->GetSwitchArgumentAsString(u"\\o"), String(u"-2147483648"));
    EXPECT_EQ(d.Code(), String(u" X a \\o -2147483648"));
}

// Updating has no engine yet: the field stays as it is.
TEST(FieldCodeUpdaterTest, UpdatingADateFieldChangesNothing) {
    CodeDocument d({u" DATE \\@ \"d MMMM\" "}, FieldType::FieldDate);
    const String code = d.Code();
    const String result = d.field->Result();
    EXPECT_NO_THROW(d.field->Update());
    EXPECT_EQ(d.Code(), code);
    EXPECT_EQ(d.field->Result(), result);
}

TEST(FieldCodeUpdaterTest, CodesParsedFromTextCannotChange) {
    Ref<FieldCode> code = FieldCode::Create(u"X a", nullptr);
    EXPECT_THROW(code->SetArgument(0, u"b"), InvalidOperationException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
