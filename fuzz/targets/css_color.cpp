// A colour in CSS text, parsed by each reader and written back.
#include "binding/marshal/CssColorParser.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;
using namespace Quiren::NodeJs;

QUIREN_FUZZ_TARGET(css_color) {
    String text = Fuzz::TextFromBytes(input);
    (void)CssColorParser::ToCssColor(CssColorParser::ParseColor(text));
    (void)CssColorParser::ParseColorName(text);
    (void)CssColorParser::ParseSystemColor(text);
    (void)CssColorParser::ParseHexColor(text);
    (void)CssColorParser::ParseRGBColor(text);
    (void)CssColorParser::ParseRGBAColor(text);
}
