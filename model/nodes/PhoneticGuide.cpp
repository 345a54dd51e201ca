#include "model/nodes/PhoneticGuide.h"

#include "model/nodes/Ruby.h"
#include "model/nodes/Run.h"

namespace Quiren::Tarnel {

PhoneticGuide::PhoneticGuide(Run* run) noexcept : OwnedObject(run), run_(run) {}

Tarnel::Ruby* PhoneticGuide::Ruby() const noexcept {
    return run_->RunPr()->GetDirectAttr(RunPr::kRuby).As<Tarnel::Ruby>();
}

String PhoneticGuide::BaseText() const {
    Tarnel::Ruby* ruby = Ruby();
    return ruby ? ruby->Base()->Text() : String::Empty();
}

String PhoneticGuide::RubyText() const {
    Tarnel::Ruby* ruby = Ruby();
    return ruby ? ruby->Top()->Text() : String::Empty();
}

}  // namespace Quiren::Tarnel
