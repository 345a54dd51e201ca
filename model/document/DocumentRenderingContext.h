// The rendering services a document hands to whatever draws it (page builders, metafile players,
// picture effects): where warnings go and, once font sources and shaping exist, its font provider
// and text shaper.
//
// FIXME: `FontProviderCore` and `TextShaper` join the interface when the document font provider
// and the text-shaping provider land; the context then carries them into `WithNoWarningCallback`
// unchanged.
#pragma once

#include "base/core/Object.h"
#include "base/util/IWarningCallbackCore.h"
#include "model/warnings/IWarningCallback.h"

namespace Quiren::Tarnel {

class Document;

class IDocumentRenderingContext : public Object {
public:
    // Never null: warnings sent here reach the document's warning callback, or are dropped.
    [[nodiscard]] virtual Warnings::IWarningCallbackCore* WarningCallbackCore() = 0;
    // A new context with the same services whose warnings are dropped: for work whose problems
    // the caller reports itself (rasterising effect layers, measuring a metafile).
    [[nodiscard]] virtual Ref<IDocumentRenderingContext> WithNoWarningCallback() = 0;
};

class DocumentRenderingContext final : public IDocumentRenderingContext {
public:
    // `warningCallback` may be null: then every warning is dropped.
    explicit DocumentRenderingContext(Ref<IWarningCallback> warningCallback);

    // The caller's callback the warnings go to, or null.
    [[nodiscard]] IWarningCallback* WarningCallback() const noexcept { return warningCallback_.Get(); }

    // IDocumentRenderingContext:
    [[nodiscard]] Warnings::IWarningCallbackCore* WarningCallbackCore() override {
        return warningCallbackCore_.Get();
    }
    [[nodiscard]] Ref<IDocumentRenderingContext> WithNoWarningCallback() override;
    // The same under the name the effects use.
    [[nodiscard]] Ref<IDocumentRenderingContext> WithNoWarningCallbacks() { return WithNoWarningCallback(); }

private:
    Ref<IWarningCallback> warningCallback_;
    Ref<Warnings::IWarningCallbackCore> warningCallbackCore_;
};

}  // namespace Quiren::Tarnel
