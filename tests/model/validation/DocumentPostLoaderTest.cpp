#include "model/validation/DocumentPostLoader.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/MemoryStream.h"
#include "drawing/shapes/Shape.h"
#include "fields/core/FieldEnd.h"
#include "fields/core/FieldSeparator.h"
#include "fields/core/FieldStart.h"
#include "model/document/PostLoadHook.h"
#include "model/lists/List.h"
#include "model/lists/ListCollection.h"
#include "model/loading/LoadOptions.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/settings/MsWordVersion.h"
#include "model/styles/StyleCollection.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

struct PostLoad {
    SmallDocument d;
    Ref<WarningInfoCollection> warnings = MakeRef<WarningInfoCollection>();
    Ref<Loading::LoadOptions> options = MakeRef<Loading::LoadOptions>();

    PostLoad() { options->SetWarningCallback(warnings); }
    void Run() { DocumentPostLoader().Execute(*d.doc, *options, LoadFormat::Docx); }
    std::vector<std::u16string> Texts() const {
        std::vector<std::u16string> texts;
        for (int32_t i = 0; i < warnings->Count(); ++i)
            texts.emplace_back(warnings->Item(i)->Description().View());
        return texts;
    }
};

// A field start and separator without an end get an end after the paragraph's last node; a lone
// start elsewhere goes; one warning for all.
TEST(DocumentPostLoaderTest, FieldsWithoutEndAreClosedOrRemoved) {
    PostLoad p;
    Paragraph* paragraph = p.d.paragraph;
    auto* start = paragraph->AppendChildForLoad(
        MakeRef<Fields::FieldStart>(p.d.doc.Get(), Fields::FieldType::FieldPage));
    p.d.AddRun(u"PAGE");
    auto* separator = paragraph->AppendChildForLoad(MakeRef<Fields::FieldSeparator>(p.d.doc.Get()));
    Tarnel::Run* result = p.d.AddRun(u"3");
    auto* other = p.d.body->AppendChildForLoad(MakeRef<Paragraph>(p.d.doc.Get()));
    Ref<Node> lone(
        other->AppendChildForLoad(MakeRef<Fields::FieldStart>(p.d.doc.Get())));  // held to see it go
    (void)start;

    p.Run();
    ASSERT_NE(result->NextSibling(), nullptr);
    ASSERT_EQ(result->NextSibling()->NodeType(), NodeType::FieldEnd);
    auto* end = static_cast<Fields::FieldEnd*>(result->NextSibling());
    EXPECT_TRUE(end->HasSeparator());
    EXPECT_EQ(end->FieldType(), Fields::FieldType::FieldPage);
    EXPECT_EQ(separator->FieldType(), Fields::FieldType::FieldPage);
    EXPECT_EQ(lone->ParentNode(), nullptr);
    EXPECT_EQ(p.Texts(), std::vector<std::u16string>{u"Invalid fields were updated or removed."});
}

// A separator followed in its paragraph by a run and another field's start gets its end before
// that run; a complete field is left alone and nothing is reported.
TEST(DocumentPostLoaderTest, AFieldEndStopsBeforeTheNextField) {
    PostLoad p;
    Paragraph* paragraph = p.d.paragraph;
    paragraph->AppendChildForLoad(MakeRef<Fields::FieldStart>(p.d.doc.Get()));
    auto* separator = paragraph->AppendChildForLoad(MakeRef<Fields::FieldSeparator>(p.d.doc.Get()));
    Tarnel::Run* between = p.d.AddRun(u"between");
    paragraph->AppendChildForLoad(MakeRef<Fields::FieldStart>(p.d.doc.Get()));
    paragraph->AppendChildForLoad(MakeRef<Fields::FieldEnd>(p.d.doc.Get()));
    p.Run();
    ASSERT_EQ(separator->NextSibling()->NodeType(), NodeType::FieldEnd);
    EXPECT_EQ(separator->NextSibling()->NextSibling(), between);
    EXPECT_EQ(p.warnings->Count(), 1);

    PostLoad whole;
    whole.d.paragraph->AppendChildForLoad(MakeRef<Fields::FieldStart>(whole.d.doc.Get()));
    whole.d.paragraph->AppendChildForLoad(MakeRef<Fields::FieldSeparator>(whole.d.doc.Get()));
    whole.d.paragraph->AppendChildForLoad(MakeRef<Fields::FieldEnd>(whole.d.doc.Get()));
    whole.Run();
    EXPECT_EQ(whole.warnings->Count(), 0);
    EXPECT_EQ(whole.d.paragraph->LastChild()->NodeType(), NodeType::FieldEnd);
    EXPECT_EQ(whole.d.paragraph->FirstChild()->NodeType(), NodeType::FieldStart);
}

// Of user styles on one numbered level only the first keeps the link; on a bullet level all do.
TEST(DocumentPostLoaderTest, OnlyTheFirstStyleKeepsANumberedLevel) {
    for (bool bullet : {false, true}) {
        PostLoad p;
        Lists::List* list = p.d.doc->Lists()->Add(bullet ? Lists::ListTemplate::BulletDefault
                                                         : Lists::ListTemplate::NumberDefault);
        std::vector<Style*> styles;
        for (const char16_t* name : {u"S1", u"S2", u"S3"}) {
            Style* style = p.d.doc->Styles()->Add(StyleType::Paragraph, String(std::u16string_view(name)));
            style->ParaPr()->SetListId(list->ListId());
            style->ParaPr()->SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(0));
            styles.push_back(style);
        }
        p.Run();
        EXPECT_EQ(styles[0]->ParaPr()->ListId(), list->ListId());
        EXPECT_EQ(styles[1]->ParaPr()->ListId(), bullet ? list->ListId() : 0);
        EXPECT_EQ(styles[2]->ParaPr()->ListId(), bullet ? list->ListId() : 0);
        if (bullet) {
            EXPECT_TRUE(p.Texts().empty());
        } else {
            EXPECT_EQ(p.Texts(),
                      (std::vector<std::u16string>{u"Removed numbering reference for style 'S2'.",
                                                   u"Removed numbering reference for style 'S3'."}));
            // The level's indent stays with the style that lost it.
            EXPECT_FALSE(styles[1]->ParaPr()->GetDirectAttr(ParaPr::kLeftIndent).IsNull());
        }
    }
}

// A picture of no size gets the default size; one with a size keeps it.
TEST(DocumentPostLoaderTest, AnImageOfNoSizeGetsTheDefault) {
    PostLoad p;
    auto* empty =
        p.d.paragraph->AppendChildForLoad(MakeRef<Drawing::Shape>(p.d.doc.Get(), Drawing::ShapeType::Image));
    empty->SetMarkupLanguage(Drawing::ShapeMarkupLanguage::Vml);
    auto* sized =
        p.d.paragraph->AppendChildForLoad(MakeRef<Drawing::Shape>(p.d.doc.Get(), Drawing::ShapeType::Image));
    sized->SetMarkupLanguage(Drawing::ShapeMarkupLanguage::Vml);
    sized->SetWidth(30);
    p.Run();
    EXPECT_EQ(empty->Width(), 216.0);
    EXPECT_EQ(empty->Height(), 216.0);
    EXPECT_EQ(sized->Width(), 30.0);
    EXPECT_EQ(sized->Height(), 0.0);
    EXPECT_EQ(p.Texts(), std::vector<std::u16string>{u"Image has zero dimensions, used defaults."});
}

// A paragraph on a level past the last leaves its list; emulating Word 2013 or earlier it also
// starts with a tab. A character style as paragraph style goes.
TEST(DocumentPostLoaderTest, AParagraphPastTheLastLevelLeavesItsList) {
    for (Settings::MsWordVersion version :
         {Settings::MsWordVersion::Word2016, Settings::MsWordVersion::Word2013}) {
        PostLoad p;
        p.options->SetMswVersion(version);
        Lists::List* list = p.d.doc->Lists()->Add(Lists::ListTemplate::NumberDefault);
        p.d.paragraph->ParaPr()->SetListId(list->ListId());
        p.d.paragraph->ParaPr()->SetAttr(ParaPr::kListLevel, AttrValue::FromInt32(10));
        Style* character = p.d.doc->Styles()->Add(StyleType::Character, String(u"Emphasis run"));
        p.d.paragraph->ParaPr()->SetAttr(ParaPr::kIstd, AttrValue::FromInt32(character->Istd()));
        p.d.AddRun(u"text");
        p.Run();
        EXPECT_EQ(p.d.paragraph->ParaPr()->ListId(), 0);
        EXPECT_EQ(p.d.paragraph->ParaPr()->GetDirectAttr(ParaPr::kListLevel).AsInt32(), 12);
        EXPECT_TRUE(p.d.paragraph->ParaPr()->GetDirectAttr(ParaPr::kIstd).IsNull());
        if (version == Settings::MsWordVersion::Word2013)
            EXPECT_EQ(std::u16string(p.d.paragraph->GetText().View()), u"\ttext\f");
        else
            EXPECT_EQ(std::u16string(p.d.paragraph->GetText().View()), u"text\f");
    }
}

// Every load ends in the pass: it is the pipeline's registered post-load hook.
TEST(DocumentPostLoaderTest, IsThePipelinesPostLoadHook) {
    PostLoadHook registered = SetPostLoadHook(nullptr);
    SetPostLoadHook(registered);
    EXPECT_NE(registered, nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
