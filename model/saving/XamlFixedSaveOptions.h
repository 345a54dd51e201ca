// Save options of fixed-page XAML.
#pragma once

#include "model/saving/FixedPageSaveOptions.h"
#include "model/saving/ResourcesFolderOptions.h"

namespace Quiren::Rendering::Xaml {
class XamlOptionsCore;
}
namespace Quiren::Common {
class DocumentInfo;
}
namespace Quiren::Tarnel {
class Document;
class IDocumentRenderingContext;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {

class XamlFixedSaveOptions
    : public SingleFormatSaveOptions<Tarnel::SaveFormat::XamlFixed, FixedPageSaveOptions>,
      public ResourcesFolderOptions {
public:
    XamlFixedSaveOptions() noexcept = default;

    // The fixed-XAML writer's options for saving `document`: metafile options, resources folder and
    // alias, JPEG quality, the document's warning callback, the resource callback adapted, and the
    // generator name of `info` when `ExportGeneratorName`. Defined with the writer.
    [[nodiscard]] Ref<::Quiren::Rendering::Xaml::XamlOptionsCore> ToCore(
        Document& document, const Common::DocumentInfo& info) const;
};

}  // namespace Quiren::Tarnel::Saving
