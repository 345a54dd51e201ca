#include "model/validation/DocumentValidator.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "model/document/PreSaveHook.h"
#include "model/document/SaveInfo.h"
#include "model/nodes/Comment.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/NodeTestUtil.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/saving/OoxmlSaveOptions.h"
#include "model/saving/SaveOutputParameters.h"

namespace Quiren::Tarnel {
namespace {

using Testing::SmallDocument;

TEST(DocumentValidatorTest, TellsWhetherNotesOfEachKindExist) {
    SmallDocument d;
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    info.SetHasFootnotes(true);
    DocumentValidator().Execute(info);
    EXPECT_FALSE(info.HasFootnotes());
    EXPECT_FALSE(info.HasEndnotes());

    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Endnote));
    DocumentValidator().Execute(info);
    EXPECT_FALSE(info.HasFootnotes());
    EXPECT_TRUE(info.HasEndnotes());

    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Footnote));
    DocumentValidator().Execute(info);
    EXPECT_TRUE(info.HasFootnotes());
    EXPECT_TRUE(info.HasEndnotes());
}

// Before a package save: an empty comment gets a paragraph, a repeated id a new one, a repeated
// durable id none; what comments use of newer markup raises the extensions version.
TEST(DocumentValidatorTest, PreparesCommentsForTheCommentsWriters) {
    SmallDocument d;
    auto first = MakeRef<Comment>(d.doc.Get(), 5);
    first->SetDurableId(77);
    auto second = MakeRef<Comment>(d.doc.Get(), 5);
    second->SetDurableId(77);
    second->SetDone(true);
    d.paragraph->AppendChild(first);
    d.paragraph->AppendChild(second);
    auto options = MakeRef<Saving::OoxmlSaveOptions>(SaveFormat::Docx);
    SaveInfo info(*d.doc, nullptr, String(), *options);
    DocumentValidator().Execute(info);
    EXPECT_NE(first->LastParagraph(), nullptr);
    // Comments are renumbered from 0 in the order met; the repeated id takes the next one.
    EXPECT_EQ(first->Id(), 0);
    EXPECT_EQ(second->Id(), 1);
    EXPECT_EQ(first->DurableId(), 77);
    EXPECT_EQ(second->DurableId(), 0);
    ASSERT_NE(d.doc->ComplianceInfo(), nullptr);
    EXPECT_EQ(d.doc->ComplianceInfo()->MsWordExtensionsVersion(), 16);

    second->SetDateTimeUtc(DateTime(2024, 1, 2, DateTimeKind::Utc));
    DocumentValidator().Execute(info);
    EXPECT_EQ(d.doc->ComplianceInfo()->MsWordExtensionsVersion(), 17);
}

// Counts the saves that reach the hook and what the validator found in them.
int hookRuns = 0;
bool hookSawFootnotes = false;

std::unique_ptr<IPreSavePass> CountingHook(SaveInfo& saveInfo) {
    ++hookRuns;
    auto pass = std::make_unique<DocumentValidator>();
    pass->Execute(saveInfo);
    hookSawFootnotes = saveInfo.HasFootnotes();
    return pass;
}

// Puts the registered hook back however the test ends.
struct HookSwap {
    PreSaveHook registered = SetPreSaveHook(&CountingHook);
    ~HookSwap() { SetPreSaveHook(registered); }
};

TEST(DocumentValidatorTest, IsThePipelinesPreSaveHookOfFlowFormatSaves) {
    HookSwap swap;
    ASSERT_NE(swap.registered, nullptr);  // registered at start-up
    SmallDocument d;
    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Footnote));
    auto stream = MemoryStream::Create();
    d.doc->Save(stream.Get(), SaveFormat::Docx);
    EXPECT_EQ(hookRuns, 1);
    EXPECT_TRUE(hookSawFootnotes);
}

}  // namespace
}  // namespace Quiren::Tarnel
