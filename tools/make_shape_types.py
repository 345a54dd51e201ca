#!/usr/bin/env python3
"""Writes resources/ShapeTypes.txt: one VML shape-type definition per line for the shape types -2 to
202 (line n defines type n - 2; line 0 is the picture frame, which OLE objects use), ASCII with CR LF
line ends. A type whose geometry is not drawn here gets only its id, coordinate size and number, so
that lookups stay exact; CustomShape (100) has an empty line.

usage: make_shape_types.py [OUTPUT]
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MITER = '<v:stroke joinstyle="miter" />'
PICTURE_FRAME = (
    '<v:shapetype id="_x0000_t75" coordsize="21600,21600" o:spt="75" o:preferrelative="t" '
    'path="m@4@5l@4@11@9@11@9@5xe" filled="f" stroked="f"><v:stroke joinstyle="miter" /><v:formulas>'
    '<v:f eqn="if lineDrawn pixelLineWidth 0" /><v:f eqn="sum @0 1 0" /><v:f eqn="sum 0 0 @1" />'
    '<v:f eqn="prod @2 1 2" /><v:f eqn="prod @3 21600 pixelWidth" /><v:f eqn="prod @3 21600 pixelHeight" />'
    '<v:f eqn="sum @0 0 1" /><v:f eqn="prod @6 1 2" /><v:f eqn="prod @7 21600 pixelWidth" />'
    '<v:f eqn="sum @8 21600 0" /><v:f eqn="prod @7 21600 pixelHeight" /><v:f eqn="sum @10 21600 0" />'
    '</v:formulas><v:path o:extrusionok="f" gradientshapeok="t" o:connecttype="rect" />'
    '<o:lock v:ext="edit" aspectratio="t" /></v:shapetype>')


def element(spt, attrs="", body="", coordsize="21600,21600"):
    head = f'<v:shapetype id="_x0000_t{spt}" coordsize="{coordsize}" o:spt="{spt}"'
    if attrs:
        head += " " + attrs
    if not body:
        return head + " />"
    return f"{head}>{body}</v:shapetype>"


def polygon(spt, path, textbox=None):
    textboxrect = f' textboxrect="{textbox}"' if textbox else ""
    return element(spt, f'path="{path}"',
                   f'{MITER}<v:path gradientshapeok="t" o:connecttype="rect"{textboxrect} />')


def line(spt):
    return element(spt, 'o:oned="t" path="m,l21600,21600e" filled="f"',
                   '<v:path arrowok="t" fillok="f" o:connecttype="none" /><o:lock v:ext="edit" shapetype="t" />')


# The types drawn here; every other type gets the bare element.
DRAWN = {
    -1: element(-1, body='<v:path gradientshapeok="t" />', coordsize="1000,1000")
    + "<!-- a group draws only its members -->",
    0: element(0, body='<v:path gradientshapeok="t" />') + "<!-- geometry comes with the shape -->",
    1: element(1, body=MITER + '<v:path gradientshapeok="t" />') + "<!-- the whole box -->",
    2: element(2, 'arcsize="10923f"', MITER + '<v:path gradientshapeok="t" />')
    + "<!-- corners rounded by the arc size -->",
    3: element(3, body=MITER + '<v:path gradientshapeok="t" />') + "<!-- the ellipse inscribed in the box -->",
    4: polygon(4, "m10800,l,10800,10800,21600,21600,10800xe", "5400,5400,16200,16200"),
    6: polygon(6, "m,l,21600r21600,xe", "1800,12600,12600,19800"),
    20: line(20) + "<!-- from the top left corner to the bottom right one -->",
    32: line(32),
    75: PICTURE_FRAME,
    109: polygon(109, "m,l,21600r21600,l21600,xe"),
    110: polygon(110, "m10800,l,10800,10800,21600,21600,10800xe", "5400,5400,16200,16200"),
    111: polygon(111, "m4321,l21600,,17204,21600,,21600xe", "4321,0,17204,21600"),
    120: polygon(120, "m10800,qx,10800,10800,21600,21600,10800,10800,xe", "3163,3163,18437,18437"),
    202: element(202, 'path="m,l,21600r21600,l21600,xe"',
                 MITER + '<v:path gradientshapeok="t" o:connecttype="rect" />'),
}


def definition(spt):
    if spt == -2:
        return PICTURE_FRAME
    if spt == 100:
        return ""
    return DRAWN.get(spt) or element(spt)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "resources", "ShapeTypes.txt")
    lines = [definition(spt) for spt in range(-2, 203)]
    assert len(lines) == 205
    with open(out, "wb") as f:
        f.write("".join(text + "\r\n" for text in lines).encode("ascii"))
    undrawn = [spt for spt in range(-2, 203) if spt not in DRAWN and spt not in (-2, 100)]
    print(f"{out}: {len(lines)} lines; {len(undrawn)} types with id, coordsize and o:spt only")


if __name__ == "__main__":
    main()
