#!/usr/bin/python3
"""Writes the small font fixtures of the font-table tests with the font tools' font builder.

Run by hand from this folder (/usr/bin/python3 make_fixtures.py); the outputs are committed.
"""
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen


def box(x0, y0, x1, y1):
    pen = TTGlyphPen(None)
    pen.moveTo((x0, y0))
    pen.lineTo((x0, y1))
    pen.lineTo((x1, y1))
    pen.lineTo((x1, y0))
    pen.closePath()
    return pen.glyph()


def colour_font():
    order = [".notdef", "A", "A.back", "A.front"]
    fb = FontBuilder(1000, isTTF=True)
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({0x41: "A"})
    fb.setupGlyf({".notdef": box(0, 0, 500, 700), "A": box(0, 0, 600, 700),
                  "A.back": box(0, 0, 600, 700), "A.front": box(100, 100, 500, 600)})
    fb.setupHorizontalMetrics({name: (600, 0) for name in order})
    fb.setupHorizontalHeader(ascent=800, descent=-200)
    fb.setupNameTable({"familyName": "Layers", "styleName": "Regular"})
    fb.setupOS2(usWinAscent=800, usWinDescent=200)
    fb.setupPost()
    fb.setupCOLR({"A": [("A.back", 0), ("A.front", 1)]})
    # Colours are (red, green, blue, alpha) in 0..1.
    fb.setupCPAL([[(1.0, 0.0, 0.0, 0.5), (0.0, 0.0, 1.0, 1.0)]])
    fb.save("ColourLayers.ttf")


if __name__ == "__main__":
    colour_font()
