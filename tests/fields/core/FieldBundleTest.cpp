#include "fields/core/FieldBundle.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "fields/core/Field.h"
#include "fields/core/FieldTestDocument.h"
#include "model/nodes/NodeTextCollector.h"

namespace Quiren::Tarnel::Fields {
namespace {

using Fields = Testing::FieldTestDocument;

TEST(FieldBundleTest, FindsItsFieldFromEachCharacterPastNestedFields) {
    Fields f;
    FieldStart* start = f.Start();
    f.AddRun(u" QUOTE ");
    FieldStart* innerStart = f.Start(FieldType::FieldPage);
    f.AddRun(u"PAGE");
    FieldSeparator* innerSeparator = f.Separator(FieldType::FieldPage);
    f.AddRun(u"7");
    FieldEnd* innerEnd = f.End(FieldType::FieldPage);
    FieldSeparator* separator = f.Separator();
    f.AddRun(u"result");
    FieldEnd* end = f.End();

    for (FieldChar* origin :
         {static_cast<FieldChar*>(start), static_cast<FieldChar*>(separator), static_cast<FieldChar*>(end)}) {
        FieldBundle bundle = FieldBundle::GetFieldBundle(*origin);
        EXPECT_EQ(start, bundle.Start());
        EXPECT_EQ(separator, bundle.Separator());
        EXPECT_EQ(end, bundle.End());
    }
    FieldBundle inner = FieldBundle::GetFieldBundle(*innerSeparator);
    EXPECT_EQ(innerStart, inner.Start());
    EXPECT_EQ(innerEnd, inner.End());

    Ref<Field> field = start->GetField();
    EXPECT_EQ(String(u" QUOTE \x13PAGE\x14"
                     u"7\x15"),
              field->GetFieldCode());
    EXPECT_EQ(String(u" QUOTE 7"), field->GetFieldCode(false));
    EXPECT_EQ(String(u" QUOTE \x13PAGE\x14"
                     u"7\x15"),
              NodeTextCollector::GetText(field->GetFieldCodeRange()));
    FieldBundle bundle = field->Bundle();
    bundle.DetermineFieldType();
    EXPECT_EQ(FieldType::FieldQuote, end->FieldType());
    EXPECT_EQ(FieldType::FieldQuote, separator->FieldType());
}

TEST(FieldBundleTest, BrokenStructureIsRefused) {
    {
        SCOPED_TRACE("a start with no end");
        Fields f;
        FieldStart* start = f.Start();
        f.AddRun(u"PAGE");
        EXPECT_THROW((void)FieldBundle::GetFieldBundle(*start), InvalidOperationException);
    }
    {
        SCOPED_TRACE("characters of different types");
        Fields f;
        FieldStart* start = f.Start(FieldType::FieldPage);
        f.Separator(FieldType::FieldRef);
        f.End(FieldType::FieldPage);
        EXPECT_THROW((void)start->GetField(), InvalidOperationException);
    }
    {
        SCOPED_TRACE("the end says there is no separator");
        Fields f;
        FieldStart* start = f.Start();
        f.Separator();
        f.End(FieldType::FieldNone, false);
        EXPECT_THROW((void)FieldBundle::GetFieldBundle(*start), InvalidOperationException);
        EXPECT_NO_THROW((void)FieldBundle::GetFieldBundleNoSeparatorCheck(*start));
    }
}

TEST(FieldBundleTest, TypeFromTheVisibleStartOfTheCode) {
    Fields f;
    FieldStart* start = f.Start();
    Tarnel::Run* hidden = f.AddRun(u"REF ");
    hidden->RunPr()->SetHidden(AttrBoolEx::FromBool(true));
    f.AddRun(u" PAGE ");
    FieldEnd* end = f.End(FieldType::FieldNone, false);
    FieldBundle bundle(Ref<FieldStart>(start), nullptr, Ref<FieldEnd>(end));
    EXPECT_EQ(FieldType::FieldPage, bundle.ParseFieldType());

    // INCLUDEPICTURE passes over a nested field that makes its file name; other fields stop there.
    Fields g;
    FieldStart* picture = g.Start(FieldType::FieldIncludePicture);
    g.AddRun(u"INCLUDEPICTURE ");
    g.Start();
    g.AddRun(u"MERGEFIELD x");
    g.End(FieldType::FieldNone, false);
    g.AddRun(u" \\d");
    FieldEnd* pictureEnd = g.End(FieldType::FieldIncludePicture, false);
    FieldBundle pictureBundle(Ref<FieldStart>(picture), nullptr, Ref<FieldEnd>(pictureEnd));
    EXPECT_EQ(String(u"INCLUDEPICTURE MERGEFIELD x \\d"), pictureBundle.GetFieldCodeLimited(false));
    picture->SetFieldType(FieldType::FieldNone);
    EXPECT_EQ(String(u"INCLUDEPICTURE "), pictureBundle.GetFieldCodeLimited(false));
}

TEST(FieldBundleTest, SharedStateAndRemoval) {
    Fields f;
    FieldStart* start = f.Start();
    FieldSeparator* separator = f.Separator();
    FieldEnd* end = f.End();
    separator->SetIsDirty(true);
    end->SetIsLocked(true);
    FieldBundle bundle = FieldBundle::GetFieldBundle(*end);
    bundle.UpdateDirtyLocked();
    EXPECT_TRUE(start->IsDirty() && end->IsDirty() && start->IsLocked() && separator->IsLocked());

    // A separator removed behind a field's back is no longer seen once the end says so.
    Ref<Field> field = start->GetField();
    separator->Remove();
    end->SetHasSeparator(false);
    EXPECT_EQ(nullptr, field->Separator());
    EXPECT_EQ(end, field->FieldCodeEnd());

    bundle.RemoveFieldNodes();
    EXPECT_EQ(nullptr, f.paragraph->FirstChild());
    EXPECT_TRUE(field->IsRemoved());
    EXPECT_TRUE(field->GetFieldCodeRange().IsVoid());
}

TEST(FieldBundleTest, TypeWordIsLookedForInTheCodesFirstNodesOnly) {
    static_assert(FieldBundle::kMaxTypeWordNodes == 256);
    for (int32_t emptyRuns : {FieldBundle::kMaxTypeWordNodes - 1, FieldBundle::kMaxTypeWordNodes}) {
        SCOPED_TRACE(emptyRuns);
        Fields f;
        FieldStart* start = f.Start();
        for (int32_t i = 0; i < emptyRuns; ++i)
            f.AddRun(u"");
        f.AddRun(u"PAGE");
        FieldEnd* end = f.End(FieldType::FieldNone, false);
        FieldBundle bundle(Ref<FieldStart>(start), nullptr, Ref<FieldEnd>(end));
        const bool inReach = emptyRuns < FieldBundle::kMaxTypeWordNodes;
        EXPECT_EQ(inReach ? FieldType::FieldPage : FieldType::FieldNone, bundle.ParseFieldType());
    }
}

TEST(FieldBundleTest, BoundedSearch) {
    Fields f;
    FieldStart* start = f.Start();
    f.AddRun(u"PAGE");
    f.Separator();
    FieldEnd* end = f.End();
    FieldBundle found;
    // Start, code, separator and end: four nodes.
    EXPECT_TRUE(FieldBundle::TryGetFieldBundle(*end, 4, found));
    EXPECT_EQ(start, found.Start());
    EXPECT_FALSE(FieldBundle::TryGetFieldBundle(*start, 3, found));
    f.End();
    EXPECT_FALSE(FieldBundle::TryGetFieldBundle(*f.Start(), 100, found));
}

}  // namespace
}  // namespace Quiren::Tarnel::Fields
