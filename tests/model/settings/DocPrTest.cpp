#include "model/settings/DocPr.h"

#include <memory>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/framesets/Frameset.h"
#include "model/settings/DocumentProtection.h"
#include "model/settings/HyphenationOptions.h"
#include "model/settings/MailMergeSettings.h"
#include "model/settings/MathProperties.h"
#include "model/settings/RsidTable.h"
#include "model/settings/StylePaneFormatFilterSettings.h"
#include "model/settings/ThemeFontLanguages.h"
#include "model/settings/ViewOptions.h"
#include "model/settings/WriteProtection.h"

namespace Quiren::Tarnel::Settings {
namespace {

TEST(DocPrTest, NewRecordHasTheDocumentDefaults) {
    auto doc = MakeRef<Document>();
    const DocPr& pr = *doc->DocPr();
    EXPECT_EQ(pr.DefaultTabStop(), 720);
    EXPECT_EQ(pr.StylePaneSortMethod(), 2);
    EXPECT_EQ(pr.DefaultTableStyle(), 12287);
    EXPECT_EQ(pr.DrawingGridHorizontalSpacing(), 180);
    EXPECT_EQ(pr.DrawingGridVerticalSpacing(), 180);
    EXPECT_EQ(pr.DisplayHorizontalDrawingGridEvery(), 1);
    EXPECT_EQ(pr.DisplayVerticalDrawingGridEvery(), 1);
    EXPECT_EQ(pr.DrawingGridHorizontalOrigin(), 1800);
    EXPECT_EQ(pr.DrawingGridVerticalOrigin(), 1440);
    EXPECT_EQ(pr.PixelsPerInch(), 96);
    EXPECT_EQ(pr.TargetScreenSize(), 3);
    EXPECT_EQ(pr.DopLevel(), 9);
    EXPECT_EQ(pr.ClickAndTypeStyle(), 0);
    EXPECT_EQ(pr.RsidRoot(), 0);
    EXPECT_EQ(pr.MultiplePages(), MultiplePagesType::Normal);
    EXPECT_EQ(pr.JustificationMode(), JustificationMode::Expand);
    EXPECT_EQ(pr.AttachedTemplate(), u"");
    // The settings that are on in a new record.
    EXPECT_TRUE(pr.UseMarginsForDrawingGridOrigin());
    EXPECT_TRUE(pr.ValidateAgainstSchema());
    EXPECT_TRUE(pr.WidowControl());
    EXPECT_TRUE(pr.MaybeFitText());
    EXPECT_TRUE(pr.RevisionViewMarkup() && pr.RevisionViewComments() && pr.RevisionViewInsDel() &&
                pr.RevisionViewFormatting() && pr.RevisionViewInkAnnotations());
    EXPECT_FALSE(pr.PunctuationKerning());
    EXPECT_FALSE(pr.TrackRevisions());

    EXPECT_EQ(pr.ViewOptions()->ViewType(), ViewType::Normal);
    EXPECT_EQ(pr.ViewOptions()->ZoomPercent(), 100);
    EXPECT_EQ(pr.ViewOptions()->ZoomType(), ZoomType::None);
    EXPECT_EQ(pr.HyphenationOptions()->HyphenationZone(), 360);
    EXPECT_TRUE(pr.HyphenationOptions()->HyphenateCaps());
    EXPECT_FALSE(pr.HyphenationOptions()->AutoHyphenation());
    EXPECT_EQ(pr.HyphenationOptions()->ConsecutiveHyphenLimit(), 0);
    EXPECT_EQ(pr.MathProperties()->WrapIndent(), 1440);
    EXPECT_EQ(pr.MathProperties()->DefaultJustification(), 1);
    EXPECT_EQ(pr.StylePaneFormatFilterSettings()->Data(), 0x5024);
    EXPECT_EQ(pr.ThemeFontLanguages()->Latin(), 1024);
    EXPECT_EQ(pr.ThemeFontLanguages()->EastAsian(), 1024);
    EXPECT_EQ(pr.ThemeFontLanguages()->ComplexScript(), 1024);
    EXPECT_EQ(pr.DocumentProtection()->Edit(), ProtectionType::NoProtection);
    EXPECT_EQ(pr.CompatibilityOptions().MswVersion(), 0);
    EXPECT_EQ(pr.RsidTable()->Count(), 0);
    EXPECT_TRUE(pr.MailMergeSettings()->IsEmpty());
    EXPECT_EQ(pr.Frameset(), nullptr);
}

TEST(DocPrTest, ShowRevisionsReadsTheFourViewFlagsThenInkAnnotations) {
    auto doc = MakeRef<Document>();
    DocPr& pr = *doc->DocPr();
    pr.SetShowRevisions(false);
    EXPECT_FALSE(pr.ShowRevisions());
    EXPECT_FALSE(pr.RevisionViewInkAnnotations());

    using Setter = void (DocPr::*)(bool) noexcept;
    for (Setter set : {&DocPr::SetRevisionViewMarkup, &DocPr::SetRevisionViewComments,
                       &DocPr::SetRevisionViewInsDel, &DocPr::SetRevisionViewFormatting}) {
        pr.SetShowRevisions(false);
        (pr.*set)(true);
        EXPECT_TRUE(pr.ShowRevisions());
    }
    pr.SetShowRevisions(false);
    pr.SetRevisionViewInkAnnotations(true);
    EXPECT_TRUE(pr.ShowRevisions());

    pr.SetShowRevisions(true);
    EXPECT_TRUE(pr.RevisionViewMarkup() && pr.RevisionViewComments() && pr.RevisionViewInsDel() &&
                pr.RevisionViewFormatting() && pr.RevisionViewInkAnnotations());
}

TEST(DocPrTest, IsBookFoldForEitherFoldDirection) {
    auto doc = MakeRef<Document>();
    DocPr& pr = *doc->DocPr();
    const struct {
        MultiplePagesType type;
        bool bookFold;
    } cases[] = {{MultiplePagesType::Normal, false},
                 {MultiplePagesType::MirrorMargins, false},
                 {MultiplePagesType::TwoPagesPerSheet, false},
                 {MultiplePagesType::BookFoldPrinting, true},
                 {MultiplePagesType::BookFoldPrintingReverse, true}};
    for (const auto& c : cases) {
        pr.SetMultiplePages(c.type);
        EXPECT_EQ(pr.IsBookFold(), c.bookFold) << static_cast<int>(c.type);
    }
}

TEST(DocPrTest, CloneCopiesEveryOptionObjectIndependently) {
    auto doc = MakeRef<Document>();
    DocPr& pr = *doc->DocPr();
    pr.SetDefaultTabStop(360);
    pr.SetAttachedTemplate(u"normal.dotm");
    pr.CompatibilityOptions().SetGrowAutofit(true);
    pr.RsidTable()->Add(5);
    pr.SetFrameset(MakeRef<Framesets::Frameset>().Get());
    pr.Frameset()->ChildFramesets()->Add(MakeRef<Framesets::Frameset>());
    pr.MailMergeSettings()->Odso()->FieldMapDatas()->Add(MakeRef<OdsoFieldMapData>());

    std::unique_ptr<DocPr, void (*)(DocPr*)> copy(pr.Clone(nullptr),
                                                  [](DocPr* p) { OwnedObject::Disown(p); });
    EXPECT_EQ(copy->DefaultTabStop(), 360);
    EXPECT_EQ(copy->AttachedTemplate(), u"normal.dotm");
    EXPECT_TRUE(copy->CompatibilityOptions().GrowAutofit());
    EXPECT_EQ(copy->RsidTable()->Count(), 1);
    ASSERT_NE(copy->Frameset(), nullptr);
    EXPECT_EQ(copy->Frameset()->ChildFramesets()->Count(), 1);

    // Changing the copy's sub-objects leaves the source alone.
    copy->CompatibilityOptions().SetGrowAutofit(false);
    copy->ViewOptions()->SetZoomPercent(50);
    copy->HyphenationOptions()->SetAutoHyphenation(true);
    copy->MathProperties()->SetWrapIndent(0);
    copy->DocumentProtection()->SetEdit(ProtectionType::ReadOnly);
    copy->WriteProtection()->SetReadOnlyRecommended(true);
    copy->StylePaneFormatFilterSettings()->SetData(0);
    copy->ThemeFontLanguages()->SetLatin(1033);
    copy->RsidTable()->Add(9);
    copy->MailMergeSettings()->SetMainDocumentType(MailMergeMainDocumentType::Catalog);
    copy->MailMergeSettings()->Odso()->FieldMapDatas()->Add(MakeRef<OdsoFieldMapData>());
    copy->Frameset()->SetName(u"changed");
    copy->SectPr()->SetAttr(2600, AttrValue::FromInt32(1));

    EXPECT_TRUE(pr.CompatibilityOptions().GrowAutofit());
    EXPECT_EQ(pr.ViewOptions()->ZoomPercent(), 100);
    EXPECT_FALSE(pr.HyphenationOptions()->AutoHyphenation());
    EXPECT_EQ(pr.MathProperties()->WrapIndent(), 1440);
    EXPECT_EQ(pr.DocumentProtection()->Edit(), ProtectionType::NoProtection);
    EXPECT_FALSE(pr.WriteProtection()->ReadOnlyRecommended());
    EXPECT_EQ(pr.StylePaneFormatFilterSettings()->Data(), 0x5024);
    EXPECT_EQ(pr.ThemeFontLanguages()->Latin(), 1024);
    EXPECT_EQ(pr.RsidTable()->Count(), 1);
    EXPECT_EQ(pr.MailMergeSettings()->MainDocumentType(), MailMergeMainDocumentType::NotAMergeDocument);
    EXPECT_EQ(pr.MailMergeSettings()->Odso()->FieldMapDatas()->Count(), 1);
    EXPECT_EQ(pr.Frameset()->Name(), u"");
    EXPECT_FALSE(pr.SectPr()->ContainsKey(2600));
}

TEST(DocPrTest, RefusesNullOptionObjects) {
    auto doc = MakeRef<Document>();
    EXPECT_THROW(doc->DocPr()->SetMailMergeSettings(nullptr), ArgumentNullException);
    EXPECT_THROW(doc->DocPr()->SetCompatibilityOptions(Ref<CompatibilityOptions>()), ArgumentNullException);
    EXPECT_NE(doc->DocPr()->MailMergeSettings(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel::Settings
