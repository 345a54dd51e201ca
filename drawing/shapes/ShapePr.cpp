#include "drawing/shapes/ShapePr.h"

namespace Quiren::Tarnel::Drawing {

const ShapePr& ShapePr::Defaults() {
    static ShapePr* defaults = [] {
        auto* d = new ShapePr();
        d->SetAttr(kTextboxNextShapeId, AttrValue::FromInt32(0));
        d->SetAttr(kNextTextboxName, AttrValue::FromString(String(u"")));
        d->SetAttr(kName, AttrValue::FromString(String(u"")));
        d->MakeImmortalDefaults();
        return d;
    }();
    return *defaults;
}

}  // namespace Quiren::Tarnel::Drawing
