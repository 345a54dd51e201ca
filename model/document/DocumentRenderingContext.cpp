#include "model/document/DocumentRenderingContext.h"

#include "base/util/NullWarningCallbackCore.h"
#include "model/document/Document.h"
#include "model/warnings/WarningCallbackCoreAdapter.h"

namespace Quiren::Tarnel {

DocumentRenderingContext::DocumentRenderingContext(Ref<IWarningCallback> warningCallback)
    : warningCallback_(std::move(warningCallback)) {
    if (warningCallback_)
        warningCallbackCore_ = MakeRef<WarningCallbackCoreAdapter>(warningCallback_);
    else
        warningCallbackCore_ =
            Ref<Warnings::IWarningCallbackCore>(Warnings::NullWarningCallbackCore::Instance());
}

Ref<IDocumentRenderingContext> DocumentRenderingContext::WithNoWarningCallback() {
    return MakeRef<DocumentRenderingContext>(nullptr);
}

Ref<IDocumentRenderingContext> Document::RenderingContext() {
    return MakeRef<DocumentRenderingContext>(Ref<IWarningCallback>(WarningCallback()));
}

}  // namespace Quiren::Tarnel
