#include "model/markup/SuspendMappedCustomXmlUpdateDocument.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "model/document/Document.h"
#include "model/revisions/records/SuspendTrackRevisionsDocument.h"

namespace Quiren::Tarnel::Markup {
namespace {

TEST(SuspendMappedCustomXmlUpdateDocumentTest, BothScopesResumeWhenAnExceptionLeavesThem) {
    auto doc = MakeRef<Document>();
    doc->StartTrackRevisions(String(u""));
    try {
        SuspendMappedCustomXmlUpdateDocument mapped(doc.Get());
        Revisions::SuspendTrackRevisionsDocument tracking(doc.Get());
        EXPECT_TRUE(doc->IsMappedCustomXmlUpdateSuspended());
        EXPECT_FALSE(doc->IsTrackRevisionsEnabled());
        throw std::runtime_error("leaves the scopes");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(doc->IsMappedCustomXmlUpdateSuspended());
    EXPECT_TRUE(doc->IsTrackRevisionsEnabled());
    {
        SuspendMappedCustomXmlUpdateDocument outer(doc.Get());
        { SuspendMappedCustomXmlUpdateDocument inner(doc.Get()); }
        EXPECT_TRUE(doc->IsMappedCustomXmlUpdateSuspended());
    }
    EXPECT_FALSE(doc->IsMappedCustomXmlUpdateSuspended());
}

}  // namespace
}  // namespace Quiren::Tarnel::Markup
