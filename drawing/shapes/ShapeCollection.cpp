#include "drawing/shapes/ShapeCollection.h"

#include "model/nodes/Story.h"

namespace Quiren::Tarnel {

// Declared with the story, which sits below the shapes.
Drawing::ShapeCollection* Story::Shapes() {
    if (!shapes_)
        shapes_.Reset(new Drawing::ShapeCollection(this, this));
    return static_cast<Drawing::ShapeCollection*>(shapes_.Get());
}

}  // namespace Quiren::Tarnel
