// DrawingML markup kept as read, for the parts of the DrawingML model that do not exist yet (a
// theme's format scheme, object defaults and extension list, colours of the kinds the colour
// model cannot hold). The text is one element with every namespace it uses declared inside it, so
// a writer can copy it anywhere; it is immutable once made and may be shared by copies of its
// holder.
//
// FIXME: the holders give way to the DrawingML fill, effect, shape and extension models.
#pragma once

#include <utility>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

class DmlRawMarkup final : public Object {
public:
    // `namespaceUri` is the element's own namespace, which tells whether the markup is in the
    // strict or the transitional vocabulary.
    DmlRawMarkup(String markup, String namespaceUri) noexcept
        : markup_(std::move(markup)), namespaceUri_(std::move(namespaceUri)) {}

    [[nodiscard]] const String& Markup() const noexcept { return markup_; }
    [[nodiscard]] const String& NamespaceUri() const noexcept { return namespaceUri_; }

private:
    String markup_;
    String namespaceUri_;
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
