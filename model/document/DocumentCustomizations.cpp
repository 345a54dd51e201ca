// The template customizations a document carries.
#include "model/document/Document.h"

namespace Quiren::Tarnel {

void Document::RemoveCustomizations() {
    keyMaps_.clear();
    allocatedCommands_.clear();
    attachedToolbars_ = ByteArray();
}

}  // namespace Quiren::Tarnel
