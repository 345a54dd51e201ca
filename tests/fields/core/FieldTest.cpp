#include "fields/core/Field.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "fields/core/FieldCharCounter.h"
#include "fields/core/FieldCollection.h"
#include "fields/core/FieldExtractor.h"
#include "fields/core/FieldFactory.h"
#include "fields/core/FieldUnknown.h"
#include "fields/core/FieldUpdateAction.h"
#include "fields/core/FieldUtil.h"
#include "fields/toc/FieldTC.h"
#include "model/nodes/BookmarkEnd.h"
#include "model/nodes/BookmarkStart.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/nodes/Range.h"
#include "model/revisions/records/EditRevision.h"

namespace Quiren::Tarnel::Fields {
namespace {

// Field characters appended to the small document's paragraph.
struct FieldCharsDocument : Testing::SmallDocument {
    FieldStart* Start(FieldType type) {
        return paragraph->AppendChildForLoad(MakeRef<FieldStart>(doc.Get(), type));
    }
    FieldSeparator* Separator(FieldType type) {
        return paragraph->AppendChildForLoad(MakeRef<FieldSeparator>(doc.Get(), type));
    }
    FieldEnd* End(FieldType type, bool hasSeparator = true) {
        return paragraph->AppendChildForLoad(MakeRef<FieldEnd>(doc.Get(), type, hasSeparator));
    }
    // A whole field: start, code run, separator, result run, end.
    FieldStart* AddField(FieldType type, const String& code, const String& result) {
        FieldStart* start = Start(type);
        AddRun(code);
        Separator(type);
        AddRun(result);
        End(type);
        return start;
    }
};

TEST(FieldTest, EveryCharacterOfAFieldGivesTheSameThreeCharacters) {
    FieldCharsDocument f;
    FieldStart* start = f.Start(FieldType::FieldRef);
    f.AddRun(u" REF bm ");
    FieldSeparator* separator = f.Separator(FieldType::FieldRef);
    Tarnel::Run* result = f.AddRun(u"r");
    FieldEnd* end = f.End(FieldType::FieldRef);
    (void)result;
    for (FieldChar* origin :
         {static_cast<FieldChar*>(start), static_cast<FieldChar*>(separator), static_cast<FieldChar*>(end)}) {
        Ref<Field> field = origin->GetField();
        EXPECT_EQ(start, field->Start());
        EXPECT_EQ(separator, field->Separator());
        EXPECT_EQ(end, field->End());
        EXPECT_EQ(FieldType::FieldRef, field->Type());
    }
    Ref<Field> field = start->GetField();
    EXPECT_EQ(String(u" REF bm "), field->GetFieldCode());
    EXPECT_EQ(String(u"r"), field->Result());
}

TEST(FieldTest, AnEndClaimingAnAbsentSeparatorIsABrokenModel) {
    FieldCharsDocument f;
    FieldStart* start = f.Start(FieldType::FieldDate);
    f.AddRun(u" DATE ");
    f.End(FieldType::FieldDate, true);
    try {
        (void)start->GetField();
        FAIL() << "expected InvalidOperationException";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Invalid document model. Operation can not be completed."), e.Message());
    }
}

TEST(FieldTest, WritingAResultInsertsAMissingSeparatorWhereTheTypeAllowsOne) {
    FieldCharsDocument f;
    FieldStart* start = f.Start(FieldType::FieldDate);
    f.AddRun(u" DATE ");
    FieldEnd* end = f.End(FieldType::FieldDate, false);
    Ref<Field> field = start->GetField();
    EXPECT_EQ(nullptr, field->Separator());
    field->SetResult(u"today");
    ASSERT_NE(nullptr, field->Separator());
    EXPECT_EQ(end, field->Separator()->NextSibling()->NextSibling());
    EXPECT_TRUE(end->HasSeparator());
    EXPECT_EQ(String(u"today"), field->Result());
    // Another view over the same characters sees the new separator.
    EXPECT_EQ(field->Separator(), start->GetField()->Separator());
    // Writing again replaces the result.
    field->SetResult(u"later");
    EXPECT_EQ(String(u"later"), start->GetField()->Result());
    EXPECT_THROW(field->SetResult(String()), ArgumentNullException);
}

TEST(FieldTest, ATypeWithoutSeparatorRefusesAResult) {
    FieldCharsDocument f;
    FieldStart* start = f.Start(FieldType::FieldSymbol);
    f.AddRun(u" SYMBOL 65 ");
    f.End(FieldType::FieldSymbol, false);
    Ref<Field> field = start->GetField();
    try {
        field->SetResult(u"A");
        FAIL() << "expected InvalidOperationException";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Cannot set result of a field that does not have a separator."), e.Message());
    }
    EXPECT_EQ(nullptr, field->Separator());
    EXPECT_FALSE(field->Unlink());
}

TEST(FieldTest, ResultTakesTheFormattingOfTheCodesFirstVisibleRun) {
    FieldCharsDocument f;
    FieldStart* start = f.Start(FieldType::FieldDate);
    f.AddRun(u" ");
    Tarnel::Run* keyword = f.AddRun(u"DATE");
    keyword->RunPr()->SetAttr(RunPr::kBold, AttrValue::FromBool(true));
    f.Separator(FieldType::FieldDate);
    f.AddRun(u"old");
    f.End(FieldType::FieldDate);
    Ref<Field> field = start->GetField();
    field->SetResult(u"new");
    auto* written = dynamic_cast<Tarnel::Run*>(field->Separator()->NextSibling());
    ASSERT_NE(nullptr, written);
    EXPECT_EQ(String(u"new"), written->Text());
    EXPECT_TRUE(written->RunPr()->GetDirectAttr(RunPr::kBold).AsBool());
    EXPECT_EQ(field->End(), written->NextSibling());
}

TEST(FieldTest, TenThousandFieldsEachInThePreviousResultAreTopmost) {
    FieldCharsDocument f;
    constexpr int kDepth = 10000;
    std::vector<FieldStart*> starts;
    for (int i = 0; i < kDepth; ++i) {
        starts.push_back(f.Start(FieldType::FieldQuote));
        f.AddRun(u" QUOTE x ");
        f.Separator(FieldType::FieldQuote);
    }
    for (int i = 0; i < kDepth; ++i)
        f.End(FieldType::FieldQuote);
    // The innermost asks past every enclosing field; the walk is a loop, not a recursion.
    EXPECT_TRUE(starts.back()->GetField()->IsTopmostField());
    EXPECT_TRUE(starts.front()->GetField()->IsTopmostField());
}

TEST(FieldTest, AFieldInAnotherFieldsCodeIsNotTopmost) {
    FieldCharsDocument f;
    FieldStart* outer = f.Start(FieldType::FieldQuote);
    f.AddRun(u" QUOTE ");
    FieldStart* inner = f.AddField(FieldType::FieldPage, u" PAGE ", u"1");
    f.Separator(FieldType::FieldQuote);
    FieldStart* inResult = f.AddField(FieldType::FieldPage, u" PAGE ", u"2");
    f.End(FieldType::FieldQuote);
    EXPECT_FALSE(inner->GetField()->IsTopmostField());
    EXPECT_TRUE(inResult->GetField()->IsTopmostField());
    EXPECT_TRUE(outer->GetField()->IsTopmostField());
}

TEST(FieldTest, UpdateOfADateFieldChangesNothing) {
    FieldCharsDocument f;
    FieldStart* start = f.AddField(FieldType::FieldDate, u" DATE ", u"1/1/2000");
    Ref<Field> field = start->GetField();
    EXPECT_NO_THROW(field->Update());
    EXPECT_NO_THROW(field->Update(true));
    EXPECT_EQ(String(u"1/1/2000"), field->Result());
    EXPECT_EQ(FieldUpdateStage::MainLoop, field->GetUpdateStage());
    EXPECT_EQ(FieldUpdateStage::DeferredUpdateLayout,
              f.AddField(FieldType::FieldPage, u"PAGE", u"1")->GetField()->GetUpdateStage());
}

TEST(FieldTest, MergeFormatKeepsTheOldResultForItsFormatting) {
    FieldCharsDocument f;
    EXPECT_TRUE(f.AddField(FieldType::FieldDate, u" DATE \\* mergeformat ", u"d")
                    ->GetField()
                    ->NeedStoreOldResultNodes());
    EXPECT_FALSE(
        f.AddField(FieldType::FieldDate, u" DATE \\* Upper ", u"d")->GetField()->NeedStoreOldResultNodes());
    EXPECT_FALSE(f.AddField(FieldType::FieldSymbol, u" SYMBOL 65 \\* MERGEFORMAT ", u"")
                     ->GetField()
                     ->NeedStoreOldResultNodes());
}

TEST(FieldTest, TypesOfCodesAndTheFactorysClasses) {
    struct Case {
        String code;
        FieldType type;
    } cases[] = {
        {u" mergeField  Name ", FieldType::FieldMergeField},
        {u"=2+2", FieldType::FieldFormula},
        {u"= 2", FieldType::FieldFormula},
        {u"PAGE\\* Arabic", FieldType::FieldNone},
        {u"INHALT", FieldType::FieldTOCEntry},
        {u"\"REF\" bm", FieldType::FieldRef},
        {u"", FieldType::FieldNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.ToUtf8());
        EXPECT_EQ(c.type, FieldUtil::GetFieldType(c.code));
    }
    EXPECT_EQ(String(u"TC"), FieldUtil::FetchFieldCode(FieldType::FieldTOCEntry));
    EXPECT_EQ(FieldType::FieldNone, FieldUtil::GetFieldType(76));
    EXPECT_EQ(FieldType::FieldNone, FieldUtil::GetFieldType(86));
    EXPECT_EQ(FieldType::FieldHyperlink, FieldUtil::GetFieldType(88));
    try {
        (void)FieldUtil::FetchFieldCode(FieldType::FieldRefNoKeyword);
        FAIL() << "expected InvalidOperationException";
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(String(u"Field type 'FieldRefNoKeyword' is invalid or not supported."), e.Message());
    }
    EXPECT_EQ(String(u"FieldTOCEntry"), FieldUtil::FieldTypeToString(FieldType::FieldTOCEntry));
    EXPECT_THROW((void)FieldUtil::FieldTypeToString(static_cast<FieldType>(76)), InvalidOperationException);

    EXPECT_NE(nullptr, dynamic_cast<FieldUnknown*>(FieldFactory::CreateField(FieldType::FieldNone).Get()));
    EXPECT_NE(nullptr,
              dynamic_cast<FieldUnknown*>(FieldFactory::CreateField(FieldType::FieldRefNoKeyword).Get()));
    EXPECT_NE(nullptr, dynamic_cast<FieldTC*>(FieldFactory::CreateField(FieldType::FieldTOCEntry).Get()));
    EXPECT_THROW((void)FieldFactory::CreateField(FieldType::FieldCannotParse), NotSupportedException);
    EXPECT_THROW((void)FieldFactory::CreateField(static_cast<FieldType>(82)), ArgumentOutOfRangeException);
}

TEST(FieldTest, EveryTypeWithAKeywordMakesItsOwnClassAndCastsToIt) {
    for (const EnumMember& member : Enum::Members<FieldType>()) {
        const auto type = static_cast<FieldType>(member.value);
        if (type == FieldType::FieldCannotParse)
            continue;
        SCOPED_TRACE(String(member.name).ToUtf8());
        Ref<Field> field = FieldFactory::CreateField(type);
        // A registered class, not the base stand-in.
        EXPECT_NE(typeid(Field), typeid(*field));
    }
    Ref<Field> tc = FieldFactory::CreateField(FieldType::FieldTOCEntry);
    EXPECT_EQ(tc.Get(), tc->AsFieldTC());
    EXPECT_EQ(tc.Get(), tc->AsField());
    try {
        (void)tc->AsFieldRef();
        FAIL() << "expected InvalidCastException";
    } catch (const InvalidCastException& e) {
        EXPECT_EQ(String(u"Specified cast is not valid."), e.Message());
    }
}

TEST(FieldTest, BookmarkReferencesOfUnknownFields) {
    EXPECT_TRUE(FieldUnknown::IsBookmarkRef(u"bm1", FieldType::FieldNone));
    EXPECT_TRUE(FieldUnknown::IsBookmarkRef(u"bm1", FieldType::FieldRefNoKeyword));
    EXPECT_FALSE(FieldUnknown::IsBookmarkRef(u"1bm", FieldType::FieldNone));
    EXPECT_FALSE(FieldUnknown::IsBookmarkRef(u"FTNREF", FieldType::FieldNone));
    EXPECT_FALSE(FieldUnknown::IsBookmarkRef(u"ftnref", FieldType::FieldNone));
    EXPECT_FALSE(FieldUnknown::IsBookmarkRef(u"PAGE", FieldType::FieldNone));
    EXPECT_FALSE(FieldUnknown::IsBookmarkRef(u"a-b", FieldType::FieldNone));

    FieldCharsDocument f;
    Ref<Field> named = f.AddField(FieldType::FieldNone, u" missing ", u"x")->GetField();
    ASSERT_NE(nullptr, dynamic_cast<FieldUnknown*>(named.Get()));
    EXPECT_FALSE(FieldUtil::IsFieldResultInvisible(*named));
    Ref<FieldUpdateAction> action = named->UpdateCore();
    ASSERT_NE(nullptr, action);
    EXPECT_EQ(FieldUpdateAction::Kind::InsertErrorMessage, action->ActionKind());
    EXPECT_EQ(String(u"Error! Bookmark not defined."), action->Text());

    Ref<Field> digit = f.AddField(FieldType::FieldNone, u" 1bm ", u"y")->GetField();
    EXPECT_TRUE(FieldUtil::IsFieldResultInvisible(*digit));
    EXPECT_EQ(FieldUpdateAction::Kind::DoNothing, digit->UpdateCore()->ActionKind());
}

TEST(FieldTest, ExtractionListsNestedFieldsFirstAndDropsThemOnRequest) {
    FieldCharsDocument f;
    FieldStart* outer = f.Start(FieldType::FieldQuote);
    f.AddRun(u" QUOTE ");
    FieldStart* inner = f.AddField(FieldType::FieldPage, u" PAGE ", u"1");
    f.Separator(FieldType::FieldQuote);
    f.AddRun(u"1");
    f.End(FieldType::FieldQuote);
    FieldStart* after = f.AddField(FieldType::FieldDate, u" DATE ", u"d");

    std::vector<Ref<Field>> all = FieldExtractor::ExtractToCollection(f.doc.Get());
    ASSERT_EQ(3u, all.size());
    EXPECT_EQ(inner, all[0]->Start());
    EXPECT_EQ(outer, all[1]->Start());
    EXPECT_EQ(after, all[2]->Start());

    std::vector<Ref<Field>> topmost = FieldExtractor::ExtractToCollection(f.doc.Get(), false, {});
    ASSERT_EQ(2u, topmost.size());
    EXPECT_EQ(outer, topmost[0]->Start());

    std::vector<Ref<Field>> dates =
        FieldExtractor::ExtractToCollection(f.doc.Get(), true, {FieldType::FieldDate});
    ASSERT_EQ(1u, dates.size());
    EXPECT_EQ(after, dates[0]->Start());

    auto byStart = FieldExtractor::ExtractToHashtable(f.doc.Get());
    EXPECT_EQ(3u, byStart.size());
    EXPECT_EQ(FieldType::FieldQuote, byStart[outer]->Type());
}

TEST(FieldTest, ADeletedStartHidesItsFieldButStillPairs) {
    FieldCharsDocument f;
    FieldStart* outer = f.Start(FieldType::FieldQuote);
    f.AddRun(u" QUOTE ");
    FieldStart* deleted = f.AddField(FieldType::FieldPage, u" PAGE ", u"1");
    deleted->SetDeleteRevision(MakeRef<Revisions::EditRevision>(Revisions::EditRevision::kDelete, String(u""),
                                                                DateTime(2020, 1, 1)));
    f.Separator(FieldType::FieldQuote);
    f.End(FieldType::FieldQuote);
    std::vector<Ref<Field>> all = FieldExtractor::ExtractToCollection(f.doc.Get());
    ASSERT_EQ(1u, all.size());
    EXPECT_EQ(outer, all[0]->Start());
}

TEST(FieldTest, RangeFieldsAreLiveAndARangeOverPartOfAFieldExcludesIt) {
    FieldCharsDocument f;
    FieldStart* first = f.AddField(FieldType::FieldDate, u" DATE ", u"d");
    Tarnel::Run* middle = f.AddRun(u"text");
    FieldStart* second = f.AddField(FieldType::FieldPage, u" PAGE ", u"1");

    Ref<Range> range = f.doc->Range();
    FieldCollection* fields = range->Fields();
    EXPECT_EQ(fields, range->Fields());
    ASSERT_EQ(2, fields->Count());
    EXPECT_EQ(first, fields->Item(0)->Start());
    EXPECT_EQ(second, fields->Item(-1)->Start());
    EXPECT_EQ(nullptr, fields->Item(2));
    int seen = 0;
    for (auto it = fields->GetEnumerator(); it.MoveNext();)
        seen += it.Current() != nullptr;
    EXPECT_EQ(2, seen);

    // From the middle of the first field to the end: only the second is wholly inside.
    FieldCollection partial(NodeRange(first->NextSibling(), true, second->GetField()->End(), true));
    ASSERT_EQ(1, partial.Count());
    EXPECT_EQ(second, partial.Item(0)->Start());

    fields->RemoveAt(0);
    EXPECT_EQ(1, fields->Count());
    EXPECT_EQ(f.paragraph, middle->ParentNode());
    EXPECT_THROW(fields->RemoveAt(3), ArgumentOutOfRangeException);
    EXPECT_THROW(fields->Remove(nullptr), ArgumentNullException);
    fields->Clear();
    EXPECT_EQ(0, fields->Count());
    EXPECT_EQ(String(u"text"), f.paragraph->GetText().Trim());
}

TEST(FieldTest, CharCounterFollowsCodeAndResult) {
    FieldCharsDocument f;
    FieldStart* outer = f.Start(FieldType::FieldQuote);
    FieldStart* inner = f.Start(FieldType::FieldPage);
    FieldEnd* innerEnd = f.End(FieldType::FieldPage, false);
    FieldSeparator* separator = f.Separator(FieldType::FieldQuote);
    FieldEnd* end = f.End(FieldType::FieldQuote);
    FieldCharCounter counter;
    counter.VisitNode(outer);
    EXPECT_TRUE(counter.IsInFieldCode());
    counter.VisitNode(inner);
    EXPECT_EQ(2, counter.FieldsDepth());
    EXPECT_EQ(inner, counter.CurrentField());
    counter.VisitNode(innerEnd);
    EXPECT_TRUE(counter.IsInFieldCode());
    counter.VisitNode(separator);
    EXPECT_TRUE(counter.IsInFieldResult());
    counter.VisitNode(end);
    EXPECT_FALSE(counter.IsInField());

    FieldCharCounter strict;
    EXPECT_THROW(strict.VisitNode(end), InvalidOperationException);
    FieldCharCounter tolerant(FieldCharCounterOptions::IgnoreUnbalanced);
    tolerant.VisitNode(separator);
    tolerant.VisitNode(end);
    EXPECT_FALSE(tolerant.IsInField());
    EXPECT_FALSE(tolerant.IsInFieldCode());
    FieldCharCounter inside(true);
    EXPECT_TRUE(inside.IsInFieldResult());
    EXPECT_EQ(nullptr, inside.CurrentField());
}

TEST(FieldTest, OpenStreamOpensRegularFilesOnly) {
    EXPECT_EQ(nullptr, FieldUtil::OpenStream(u"/nonexistent/file.txt"));
    // A device would be read forever: it counts as missing.
    EXPECT_EQ(nullptr, FieldUtil::OpenStream(u"/dev/zero"));
    EXPECT_EQ(nullptr, FieldUtil::OpenStream(u"/tmp"));
    EXPECT_TRUE(FieldUtil::IsUriHttpOrHttps(u"HTTPS://example.com/a"));
    EXPECT_FALSE(FieldUtil::IsUriHttpOrHttps(u"file:///tmp/a"));
    EXPECT_EQ(String(u"/tmp/a b"), FieldUtil::GetLocalPathSafely(u"file:///tmp/a%20b"));
    EXPECT_EQ(String(), FieldUtil::GetLocalPathSafely(String()));
}

TEST(FieldTest, TypePredicates) {
    EXPECT_EQ(2, FieldUtil::GetSeparatorPresence(FieldType::FieldDate));
    EXPECT_EQ(1, FieldUtil::GetSeparatorPresence(FieldType::FieldNextIf));
    EXPECT_EQ(0, FieldUtil::GetSeparatorPresence(FieldType::FieldTOCEntry));
    EXPECT_TRUE(FieldUtil::RequiresLayoutDocumentOnUpdate(FieldType::FieldNoteRef));
    EXPECT_TRUE(FieldUtil::IsUpdatedWithLayoutInHeaderFooter(FieldType::FieldSequence));
    EXPECT_FALSE(FieldUtil::IsUpdatedWithLayoutInHeaderFooter(FieldType::FieldDate));
    EXPECT_TRUE(FieldUtil::IsFieldResultInvisible(FieldType::FieldAsk));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
