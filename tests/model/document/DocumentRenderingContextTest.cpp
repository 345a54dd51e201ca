#include "model/document/DocumentRenderingContext.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/document/Document.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel {
namespace {

class CollectingCallback : public IWarningCallback {
public:
    std::vector<Ref<WarningInfo>> warnings;
    void Warning(WarningInfo* info) override { warnings.emplace_back(info); }
};

TEST(DocumentRenderingContextTest, WarningsReachTheDocumentCallbackUnlessDropped) {
    auto document = MakeRef<Document>();
    auto callback = MakeRef<CollectingCallback>();
    document->SetWarningCallback(callback);
    Ref<IDocumentRenderingContext> context = document->RenderingContext();
    context->WarningCallbackCore()->Warn(0, 5, u"lost");
    ASSERT_EQ(callback->warnings.size(), 1u);
    EXPECT_EQ(callback->warnings[0]->WarningType(), WarningType::DataLoss);
    EXPECT_EQ(callback->warnings[0]->Source(), WarningSource::Pdf);
    EXPECT_EQ(callback->warnings[0]->Description(), u"lost");

    Ref<IDocumentRenderingContext> quiet = context->WithNoWarningCallback();
    ASSERT_NE(quiet->WarningCallbackCore(), nullptr);
    quiet->WarningCallbackCore()->Warn(1, 2, u"dropped");
    EXPECT_EQ(callback->warnings.size(), 1u);

    // A document without a callback gives a context that drops everything.
    auto silent = MakeRef<Document>();
    silent->RenderingContext()->WarningCallbackCore()->Warn(0, 5, u"nowhere");
    Ref<IDocumentRenderingContext> silentContext = silent->RenderingContext();
    auto* concrete = dynamic_cast<DocumentRenderingContext*>(silentContext.Get());
    ASSERT_NE(concrete, nullptr);
    EXPECT_EQ(concrete->WarningCallback(), nullptr);
}

}  // namespace
}  // namespace Quiren::Tarnel
