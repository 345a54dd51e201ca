#include "binding/marshal/CssKnownColors.h"

#include "drawing/DrKnownColors.h"

namespace Quiren::NodeJs {

Drawing::Color CssKnownColors::FromName(const String& name) {
    // Every known colour is opaque, so no name maps onto the empty DrColor by accident.
    return static_cast<Drawing::Color>(Drawing::DrKnownColors::FromName(name));
}

size_t CssKnownColors::CountForTesting() {
    return Drawing::DrKnownColors::CountForTesting();
}

}  // namespace Quiren::NodeJs
