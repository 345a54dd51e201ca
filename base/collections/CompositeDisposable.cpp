#include "base/collections/CompositeDisposable.h"

namespace Quiren::Common {

void CompositeDisposable::Dispose() {
    for (IDisposable* disposable : disposables_)
        if (disposable)
            disposable->Dispose();
}

}  // namespace Quiren::Common
