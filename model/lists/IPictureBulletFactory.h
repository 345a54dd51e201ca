// The seam through which the list model makes picture-bullet shapes: the shape model sits above
// the lists, so it registers a factory at start-up (tests register a fake one).
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {
class DocumentBase;
class Node;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::Lists {

class IPictureBulletFactory {
public:
    virtual ~IPictureBulletFactory() = default;
    // A new detached image shape of `document` holding the built-in placeholder picture.
    [[nodiscard]] virtual Ref<Node> CreatePlaceholderPictureBullet(DocumentBase* document) = 0;
    // Marks `shape` as a picture bullet.
    virtual void MarkAsPictureBullet(Node* shape) = 0;
    // A detached deep copy of `shape` (of another document) that belongs to `destination`.
    [[nodiscard]] virtual Ref<Node> ImportPictureBullet(Node& shape, DocumentBase& destination) = 0;
};

// The registered factory; without one, creating a bullet raises NotSupportedException, marking
// does nothing and importing gives null (the bullet is not carried over). Not owned; the caller keeps it
// alive while registered (null unregisters).
void SetPictureBulletFactory(IPictureBulletFactory* factory) noexcept;
[[nodiscard]] IPictureBulletFactory& PictureBulletFactory() noexcept;

}  // namespace Quiren::Tarnel::Lists
