#include "model/validation/DocumentValidator.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "model/document/PreSaveHook.h"
#include "model/document/SaveInfo.h"
#include "model/nodes/Footnote.h"
#include "model/nodes/NodeTestUtil.h"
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
    DocumentValidator(info).Execute();
    EXPECT_FALSE(info.HasFootnotes());
    EXPECT_FALSE(info.HasEndnotes());

    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Endnote));
    DocumentValidator(info).Execute();
    EXPECT_FALSE(info.HasFootnotes());
    EXPECT_TRUE(info.HasEndnotes());

    d.paragraph->AppendChild(MakeRef<Notes::Footnote>(d.doc.Get(), Notes::FootnoteType::Footnote));
    DocumentValidator(info).Execute();
    EXPECT_TRUE(info.HasFootnotes());
    EXPECT_TRUE(info.HasEndnotes());
}

// Counts the saves that reach the hook and what the validator found in them.
int hookRuns = 0;
bool hookSawFootnotes = false;

void CountingHook(SaveInfo& saveInfo) {
    ++hookRuns;
    DocumentValidator(saveInfo).Execute();
    hookSawFootnotes = saveInfo.HasFootnotes();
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
