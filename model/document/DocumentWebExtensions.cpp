// The web add-ins' task panes a document carries.
#include "model/document/Document.h"
#include "model/markup/WebExtension.h"

namespace Quiren::Tarnel {

WebExtensions::TaskPaneCollection* Document::WebExtensionTaskPanes() {
    if (!webExtensionTaskPanes_)
        webExtensionTaskPanes_ = MakeRef<WebExtensions::TaskPaneCollection>();
    return webExtensionTaskPanes_.Get();
}

}  // namespace Quiren::Tarnel
