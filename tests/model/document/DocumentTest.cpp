#include "model/document/Document.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/nodes/Body.h"
#include "model/nodes/Paragraph.h"
#include "model/nodes/Section.h"

namespace Quiren::Tarnel {
namespace {

TEST(DocumentTest, BlankAndEmptyDocuments) {
    auto blank = MakeRef<Document>();
    ASSERT_NE(blank->FirstSection(), nullptr);
    EXPECT_NE(blank->GetChild(NodeType::Paragraph, 0, true), nullptr);
    EXPECT_EQ(blank->GetText(), u"\f");
    auto empty = MakeRef<Document>(false);
    EXPECT_FALSE(empty->HasChildNodes());
    auto section = MakeRef<Section>(empty.Get());
    auto body = MakeRef<Body>(empty.Get());
    EXPECT_TRUE(empty->CanInsert(section.Get()));
    EXPECT_FALSE(empty->CanInsert(body.Get()));
    empty->AppendChild(section);
    EXPECT_EQ(empty->FirstSection(), section.Get());
}

TEST(DocumentTest, RevisionSuspension) {
    auto doc = MakeRef<Document>();
    EXPECT_FALSE(doc->IsTrackRevisionsEnabled());
    // The saved setting records nothing; the runtime flag does.
    doc->SetTrackRevisions(true);
    EXPECT_FALSE(doc->IsTrackRevisionsEnabled());
    doc->StartTrackRevisions(String(u""));
    EXPECT_TRUE(doc->IsTrackRevisionsEnabled());
    EXPECT_TRUE(doc->IsMoveRevisionsTracked());
    doc->SuspendTrackRevisions(1);
    EXPECT_TRUE(doc->IsTrackRevisionsEnabled());
    EXPECT_FALSE(doc->IsMoveRevisionsTracked());
    doc->ResumeTrackRevisions(1);
    doc->SuspendTrackRevisions(0);
    EXPECT_FALSE(doc->IsTrackRevisionsEnabled());
    EXPECT_FALSE(doc->IsMoveRevisionsTracked());
    doc->ResumeTrackRevisions(0);
    EXPECT_TRUE(doc->IsTrackRevisionsEnabled());
    try {
        doc->SuspendTrackRevisions(2);
        ADD_FAILURE();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Operation is not valid due to the current state of the object.");
    }
    EXPECT_TRUE(doc->IsTrackRevisionsEnabled());
}

}  // namespace
}  // namespace Quiren::Tarnel
