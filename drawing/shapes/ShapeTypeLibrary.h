// The built-in VML definitions of the preset shape types: the middle layer of shape attribute
// inheritance (a shape's own value, else its type's definition, else the ShapePr default).
//
// The definitions are one embedded text of 205 lines; line n defines the type n - 2 (line 0, for
// OleObject, is the picture frame). Each definition is parsed into a ShapePr on first need by the
// shape-type reader that the VML format registers at start-up; without one nothing is parsed or
// cached. Any thread may call; the text is loaded once and each type parsed at most once, each
// under its own lock. A definition whose parsing fails reads as absent from then on.
#pragma once

#include <cstdint>
#include <functional>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Drawing {

class ShapePr;

class ShapeTypeLibrary {
public:
    ShapeTypeLibrary() = delete;

    // Reads one definition line into a new store; may raise on a bad definition.
    using ShapeTypeReader = std::function<Ref<ShapePr>(const String& definition)>;
    // Installs the reader (an empty one uninstalls it) and returns the one it replaces.
    static ShapeTypeReader RegisterShapeTypeReader(ShapeTypeReader reader);

    // The definition line of the type: null below -2 and above 202, "" for CustomShape (100).
    [[nodiscard]] static String GetShapeTypeXml(int32_t shapeType);
    // The definition of the type whose number ends the text ("_x0000_t202", "#_x0000_t202"); the
    // trailing digits are read as a non-negative number; null without a trailing digit.
    [[nodiscard]] static String GetShapeTypeXml(const String& shapeTypeId);
    // The parsed, frozen definition of the type, the same object on every call; null when the type
    // has no non-empty definition, when no reader is registered (nothing is cached then) or when
    // its parsing failed.
    [[nodiscard]] static const ShapePr* GetShapeTypePr(int32_t shapeType);

    // The lowest and highest type that has a line.
    static constexpr int32_t kFirstType = -2;
    static constexpr int32_t kLastType = 202;
    // Forgets the parsed definitions, so that a test can install another reader.
    static void ClearParsedForTesting();
};

}  // namespace Quiren::Tarnel::Drawing
