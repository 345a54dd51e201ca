#include "drawing/dml/format/DmlNullEffect.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

DmlNullEffect& DmlNullEffect::Instance() {
    static DmlNullEffect* instance = [] {
        auto* effect = new DmlNullEffect();
        effect->MakeImmortal();
        return effect;
    }();
    return *instance;
}

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
