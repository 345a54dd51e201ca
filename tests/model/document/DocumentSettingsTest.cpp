#include "model/document/Document.h"

#include <limits>

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/framesets/Frameset.h"
#include "model/settings/DocPr.h"
#include "model/settings/DocumentProtection.h"
#include "model/settings/MailMergeSettings.h"
#include "model/settings/WriteProtection.h"

namespace Quiren::Tarnel {
namespace {

TEST(DocumentSettingsTest, DefaultTabStopIsInPointsOverTwips) {
    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->DefaultTabStop(), 36.0);
    doc->SetDefaultTabStop(18);
    EXPECT_EQ(doc->DocPr()->DefaultTabStop(), 360);
    doc->SetDefaultTabStop(0.5);
    EXPECT_EQ(doc->DocPr()->DefaultTabStop(), 10);
    EXPECT_THROW(doc->SetDefaultTabStop(std::numeric_limits<double>::quiet_NaN()),
                 ArgumentOutOfRangeException);
    EXPECT_THROW(doc->SetDefaultTabStop(1e12), ArgumentOutOfRangeException);
    EXPECT_EQ(doc->DocPr()->DefaultTabStop(), 10);
}

TEST(DocumentSettingsTest, NegatedFacadesInvertTheirSettings) {
    auto doc = MakeRef<Document>();
    Settings::DocPr& pr = *doc->DocPr();
    EXPECT_TRUE(doc->ShadeFormData());
    EXPECT_TRUE(doc->ShowGrammaticalErrors());
    EXPECT_TRUE(doc->ShowSpellingErrors());
    EXPECT_TRUE(doc->IncludeTextboxesFootnotesEndnotesInStat());
    doc->SetShadeFormData(false);
    doc->SetShowGrammaticalErrors(false);
    doc->SetShowSpellingErrors(false);
    doc->SetIncludeTextboxesFootnotesEndnotesInStat(false);
    EXPECT_TRUE(pr.DoNotShadeFormData());
    EXPECT_TRUE(pr.HideGrammaticalErrors());
    EXPECT_TRUE(pr.HideSpellingErrors());
    EXPECT_TRUE(pr.DoNotIncludeSubdocsInStats());

    doc->SetAutomaticallyUpdateStyles(true);
    EXPECT_TRUE(pr.LinkStyles());
    doc->SetPunctuationKerning(true);
    EXPECT_TRUE(pr.PunctuationKerning());
    doc->SetAttachedTemplate(u"c:\\normal.dotm");
    EXPECT_EQ(pr.AttachedTemplate(), u"c:\\normal.dotm");
    EXPECT_THROW(doc->SetAttachedTemplate(String()), ArgumentNullException);
}

TEST(DocumentSettingsTest, ProofStatesAreStoredRaw) {
    auto doc = MakeRef<Document>();
    Settings::DocPr& pr = *doc->DocPr();
    EXPECT_FALSE(doc->GrammarChecked());
    pr.SetGrammarState(2);
    EXPECT_TRUE(doc->GrammarChecked());
    doc->SetGrammarChecked(false);
    EXPECT_EQ(pr.GrammarState(), 0);
    doc->SetGrammarChecked(true);
    EXPECT_EQ(pr.GrammarState(), 1);
    pr.SetSpellingState(2);
    EXPECT_TRUE(doc->SpellingChecked());
    doc->SetSpellingChecked(false);
    EXPECT_EQ(pr.SpellingState(), 0);
}

TEST(DocumentSettingsTest, ProtectWithAPasswordAndUnprotect) {
    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->ProtectionType(), ProtectionType::NoProtection);
    doc->Protect(ProtectionType::ReadOnly, u"pw");
    EXPECT_EQ(doc->ProtectionType(), ProtectionType::ReadOnly);
    Settings::DocumentProtection* protection = doc->DocPr()->DocumentProtection();
    EXPECT_NE(protection->LegacyHash(), 0);
    EXPECT_EQ(protection->PasswordHash()->AlgorithmSid(), 4);
    EXPECT_EQ(protection->PasswordHash()->SpinCount(), 50000);

    EXPECT_FALSE(doc->Unprotect(u"bad"));
    EXPECT_EQ(doc->ProtectionType(), ProtectionType::ReadOnly);
    EXPECT_NE(protection->LegacyHash(), 0);
    EXPECT_TRUE(doc->Unprotect(u"pw"));
    EXPECT_EQ(doc->ProtectionType(), ProtectionType::NoProtection);
    EXPECT_EQ(protection->LegacyHash(), 0);

    // Without a password any password opens it; Protect(type) keeps the stored password.
    doc->Protect(ProtectionType::AllowOnlyComments);
    EXPECT_TRUE(doc->Unprotect(u"whatever"));
    doc->Protect(ProtectionType::AllowOnlyFormFields, u"pw");
    doc->Protect(ProtectionType::AllowOnlyRevisions);
    EXPECT_EQ(doc->ProtectionType(), ProtectionType::AllowOnlyRevisions);
    EXPECT_FALSE(doc->Unprotect(u"other"));
    doc->Unprotect();
    EXPECT_EQ(doc->ProtectionType(), ProtectionType::NoProtection);
    EXPECT_TRUE(protection->PasswordHash()->IsEmpty());
}

TEST(DocumentSettingsTest, OptionObjectsAndFramesetComeFromTheSettings) {
    auto doc = MakeRef<Document>();
    EXPECT_EQ(doc->CompatibilityOptions(), &doc->DocPr()->CompatibilityOptions());
    EXPECT_EQ(doc->ViewOptions(), doc->DocPr()->ViewOptions());
    EXPECT_EQ(doc->HyphenationOptions(), doc->DocPr()->HyphenationOptions());
    EXPECT_EQ(doc->WriteProtection(), doc->DocPr()->WriteProtection());
    EXPECT_EQ(doc->MailMergeSettings(), doc->DocPr()->MailMergeSettings());
    EXPECT_THROW(doc->SetMailMergeSettings(nullptr), ArgumentNullException);
    auto settings = MakeRef<Settings::MailMergeSettings>();
    doc->SetMailMergeSettings(settings.Get());
    EXPECT_EQ(doc->MailMergeSettings(), settings.Get());

    EXPECT_EQ(doc->Frameset(), nullptr);
    auto frameset = MakeRef<Framesets::Frameset>();
    doc->SetFrameset(frameset.Get());
    EXPECT_EQ(doc->Frameset(), frameset.Get());
    doc->SetFrameset(nullptr);
    EXPECT_EQ(doc->Frameset(), nullptr);
}

TEST(DocumentSettingsTest, AClonedDocumentHasSettingsOfItsOwn) {
    auto doc = MakeRef<Document>();
    doc->Protect(ProtectionType::ReadOnly, u"pw");
    doc->SetFrameset(MakeRef<Framesets::Frameset>().Get());
    Ref<Node> cloned = doc->Clone(true);
    auto* copy = static_cast<Document*>(cloned.Get());
    EXPECT_EQ(copy->ProtectionType(), ProtectionType::ReadOnly);
    EXPECT_TRUE(copy->Unprotect(u"pw"));
    copy->SetDefaultTabStop(72);
    copy->Frameset()->SetTitle(u"copy");
    EXPECT_EQ(doc->ProtectionType(), ProtectionType::ReadOnly);
    EXPECT_EQ(doc->DefaultTabStop(), 36.0);
    EXPECT_EQ(doc->Frameset()->Title(), u"");
}

}  // namespace
}  // namespace Quiren::Tarnel
