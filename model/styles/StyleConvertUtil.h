// The tokens under which word-processing files write built-in style names and other formatting:
// style identifiers and names both ways, positions and sizes of floating objects, lengths, web
// settings, framesets, shading textures, text directions, table-style regions, font pitch and
// style-pane sorting.
//
// Reading a token never fails: an unknown or null token gives the stated fallback. Writing a value
// without a token gives the empty string unless a fallback is named. Tokens compare exactly and
// case-sensitively (the length type alone ignores case). The tables are built once on first use
// and only read afterwards, so concurrent callers are safe.
#pragma once

#include <cstdint>

#include "base/core/String.h"
#include "drawing/placement/HorizontalAlignment.h"
#include "drawing/placement/RelativeHorizontalPosition.h"
#include "drawing/placement/RelativeHorizontalSize.h"
#include "drawing/placement/RelativeVerticalPosition.h"
#include "drawing/placement/RelativeVerticalSize.h"
#include "drawing/placement/VerticalAlignment.h"
#include "model/fonts/FontPitch.h"
#include "model/formatting/TextOrientation.h"
#include "model/formatting/TextureIndex.h"
#include "model/saving/OoxmlCompliance.h"
#include "model/styles/StyleIdentifier.h"
#include "model/styles/TableStyleOverrideType.h"

namespace Quiren::Tarnel {

namespace Saving {
class OoxmlComplianceInfo;
}

class StyleConvertUtil {
public:
    StyleConvertUtil() = delete;

    // Built-in style names. The identifier of a written name (User for null or none); the written
    // name of an identifier (the fallback when it has none; a null fallback then raises the map's
    // invalid-operation error).
    [[nodiscard]] static StyleIdentifier XmlToStyleIdentifier(const String& name);
    [[nodiscard]] static String StyleIdentifierToXml(StyleIdentifier styleIdentifier, const String& fallback);
    // The English name the model shows for a written name, and back; a name outside the pairs
    // passes unchanged. A null name raises the map's invalid-operation error.
    [[nodiscard]] static String XmlToStyleName(const String& name);
    [[nodiscard]] static String StyleNameToXml(const String& name);

    // Positions and sizes of floating objects and tables.
    [[nodiscard]] static Drawing::RelativeHorizontalPosition XmlToRelativeHorizontalPosition(
        const String& token);
    [[nodiscard]] static String RelativeHorizontalPositionToXml(Drawing::RelativeHorizontalPosition value);
    // A floating table's horizontal anchor: "column" means the page there.
    [[nodiscard]] static Drawing::RelativeHorizontalPosition XmlToTableRelativeHorizontalPosition(
        const String& token);
    [[nodiscard]] static Drawing::RelativeVerticalPosition XmlToRelativeVerticalPosition(const String& token);
    [[nodiscard]] static Drawing::RelativeVerticalPosition XmlToRelativeVerticalPosition(
        const String& token, Drawing::RelativeVerticalPosition fallback);
    [[nodiscard]] static String RelativeVerticalPositionToXml(Drawing::RelativeVerticalPosition value);
    [[nodiscard]] static Drawing::RelativeHorizontalSize XmlToRelativeWidth(const String& token);
    [[nodiscard]] static String RelativeWidthToXml(Drawing::RelativeHorizontalSize value);
    [[nodiscard]] static Drawing::RelativeVerticalSize XmlToRelativeHeight(const String& token);
    [[nodiscard]] static String RelativeHeightToXml(Drawing::RelativeVerticalSize value);
    [[nodiscard]] static Drawing::HorizontalAlignment XmlToHorizontalAlignment(const String& token);
    [[nodiscard]] static String HorizontalAlignmentToXml(Drawing::HorizontalAlignment value);
    [[nodiscard]] static Drawing::VerticalAlignment XmlToVerticalAlignment(const String& token);
    [[nodiscard]] static String VerticalAlignmentToXml(Drawing::VerticalAlignment value);

    // The web page's target screen size, an index 0-10 into the known resolutions.
    [[nodiscard]] static int32_t XmlToScreenSize(const String& token);
    [[nodiscard]] static String ScreenSizeToXml(int32_t value);
    // The type of a width: 0 none, 1 automatic, 2 percent, 3 twips.
    [[nodiscard]] static int32_t XmlToLengthType(const String& token);
    [[nodiscard]] static String LengthTypeToXml(int32_t value);
    // Frameset split bars (0 none, 1 flat, 2 other) and layouts (0 rows, 1 columns, -1 unknown).
    [[nodiscard]] static int32_t NrxToFramesetBorderType(const String& token);
    [[nodiscard]] static String FramesetBorderTypeToNrx(int32_t value);
    [[nodiscard]] static int32_t NrxToFrameLayoutType(const String& token);
    [[nodiscard]] static String FrameLayoutTypeToNrx(int32_t value);

    // Shading textures. Writing takes the DOCX form or the older XML form; a texture without a
    // token of its own goes out as a neighbouring percentage.
    [[nodiscard]] static TextureIndex XmlToTextureIndex(const String& token);
    [[nodiscard]] static String TextureIndexToXml(TextureIndex value, bool docx);
    // Text direction. A short (strict) token read raises `record` (when given) to transitional.
    [[nodiscard]] static TextOrientation XmlToTextOrientation(const String& token,
                                                              Saving::OoxmlComplianceInfo* record);
    [[nodiscard]] static String TextOrientationToXml(TextOrientation value, bool docx,
                                                     Saving::OoxmlCompliance compliance);
    [[nodiscard]] static TableStyleOverrideType XmlToTableStyleOverrideType(const String& token);
    [[nodiscard]] static String TableStyleOverrideTypeToXml(TableStyleOverrideType value);
    [[nodiscard]] static Fonts::FontPitch XmlToFontPitch(const String& token);
    [[nodiscard]] static String FontPitchToXml(Fonts::FontPitch value);
    // The stored style-pane sort code and the settings' sort method.
    [[nodiscard]] static int32_t IntToStylePaneSortMethod(int32_t code) noexcept;
    [[nodiscard]] static int32_t StylePaneSortMethodToInt(int32_t method) noexcept;
};

}  // namespace Quiren::Tarnel
