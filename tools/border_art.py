#!/usr/bin/env python3
"""Writes the page border art resources: resources/PageBorderArt/Definitions.xml and the small
Windows metafile pictures it names. The art is our own: plain shapes, not copies of any artwork.

usage: border_art.py [OUTPUT_DIR]   (default: resources/PageBorderArt beside this script's parent)
"""
import os
import struct
import sys

NAMES = """Apples|Arched Scallops|Baby Pacifier|Baby Rattle|Balloons3 Colors|BalloonsHot Air|
BasicBlack Dashes|BasicBlack Dots|BasicBlack Squares|BasicThin Lines|BasicWhite Dashes|BasicWhite Dots|
BasicWhite Squares|BasicWide Inline|BasicWide Midline|BasicWide Outline|Bats|Birds|Birds in Flight|Cabins|
Cake Slice|Candy Corn|Celtic Knotwork|Certificate Banner|Chain Link|Champagne Bottle|Checked Bar|
Checked BarColor|Checkered|Christmas Tree|Circles and Lines|Circles and Rectangles|Classical Wave|Clocks|
Compass|Confetti|ConfettiGrays|ConfettiOutline|ConfettiStreamers|ConfettiWhite|Corner Triangles|
Coupon Cutout Dashes|Coupon Cutout Dots|Crazy Maze|CreaturesButterfly|CreaturesFish|CreaturesInsects|
CreaturesLady Bug|Cross-Stitch|Cupids|DecoArch|DecoArch in Color|DecoBlocks|Diamonds in Gray|Double D|
Double Diamonds|EarthOne|EarthTwo|Eclipsing Squares|Eclipsing Squares 2|EggsBlackWhite|Fans|Film|
Firecrackers|FlowersBlock Print|FlowersDaisies|FlowersModern|FlowersModern 2|FlowersPansy|FlowersRed Rose|
FlowersRoses|FlowersTeacup|FlowersTiny|Gems|Gingerbread Man|Gradient|Handmade|Handmade 2|Heart Balloon|
Heart Grey|Hearts|Heebie Jeebies|Holly|House Funky|Hypnotic|Ice Cream Cones|Light Bulb|Lightning|Lightning2|
Map Pins|Maple Leaf|Maple Muffins|Marquee|MarqueeToothed|Moons|Mosaic|Music Notes|Northwest|Ovals|Packages|
PalmsBlack|PalmsColor|Paper Clips|Papyrus|Party Favor|Party Glass|Pencils|People|People Waving|
People with Hats|Pointsettias|Postage Stamp|Pumpkin1|Push Pin in Note 2|Pushpin in Note|Pyramids|
Pyramids from Above|Quadrants|Rings|Safari|Sawtooth|Sawtooth in Gray|Scared Cat|Seattle|Shadowed Squares|
Shark s Teeth|Shorebird Tracks|Skyrocket|SnowflakeFancy|Snowflakes|Sombrero|Southwest|Stars|Stars on Top|
Stars3D|StarsBlack|StarsShadowed|Sun|Swirligig|Torn Paper|Torn PaperBlack|Trees|Triangle Party|Triangles|
Tribal1|Tribal2|Tribal3|Tribal4|Tribal5|Tribal6|Twisted Lines|Twisted Lines 2|Vine|Waveline|WeavingAngles|
WeavingBraid|WeavingRibbon|WeavingStrips|White Flowers|Woodwork|X Illusions|Zany Triangles|Zig Zag|
Zig Zag Stitch""".replace("\n", "").split("|")

# Arts whose metrics differ from the plain square motif: contraction, horizontal and vertical expansion.
METRICS = {64: (660, 660, 660), 70: (80, 193, 193), 73: (120, 528, 696), 81: (600, 600, 20000),
           87: (720, 20000, 20000), 162: (200, 371, 328), 222: (480, 20000, 480)}
PLAIN_METRICS = (240, 240, 240)
# The art with a picture of its own for each of the eight places (top-left, top, top-right, right,
# bottom-right, bottom, bottom-left, left); every other art but 64 shares one motif.
EIGHT_PLACES = 70


def record(function, *words):
    return struct.pack("<IH", 3 + len(words), function) + b"".join(struct.pack("<h", w) for w in words)


def metafile(shape, rgb):
    """A 100 x 100 logical-unit picture: one brush-filled shape."""
    red, green, blue = rgb
    body = b"".join([
        record(0x020B, 0, 0),          # SetWindowOrg(y, x)
        record(0x020C, 100, 100),      # SetWindowExt(y, x)
        # CreateBrushIndirect: solid style, COLORREF, hatch.
        struct.pack("<IHH", 7, 0x02FC, 0) + bytes([red, green, blue, 0]) + struct.pack("<H", 0),
        record(0x012D, 0),             # SelectObject(0)
        shape,
        record(0x01F0, 0),             # DeleteObject(0)
        record(0x0000),                # end of file
    ])
    words = (18 + len(body)) // 2
    header = struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 1, 7, 0)
    return header + body


def rectangle(left, top, right, bottom):
    return record(0x041B, bottom, right, top, left)


def ellipse(left, top, right, bottom):
    return record(0x0418, bottom, right, top, left)


def pictures():
    yield "64.wmf", metafile(ellipse(10, 10, 90, 90), (200, 30, 40))
    corner = rectangle(20, 20, 80, 80)
    across = rectangle(0, 35, 100, 65)
    down = rectangle(35, 0, 65, 100)
    for place, shape in enumerate([corner, across, corner, down, corner, across, corner, down], start=1):
        yield f"70_{place}.wmf", metafile(shape, (0, 0, 0))
    yield "Motif.wmf", metafile(rectangle(25, 25, 75, 75), (96, 96, 96))


def definitions():
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Page border art of this library: our own metrics and pictures. -->",
             "<BorderArtDefinitions>"]
    for offset, name in enumerate(NAMES):
        art = 64 + offset
        contraction, hexpansion, vexpansion = METRICS.get(art, PLAIN_METRICS)
        if art == EIGHT_PLACES:
            files = [f"{art}_{n}.wmf" for n in range(1, 9)]
        else:
            files = [f"{art}.wmf" if art == 64 else "Motif.wmf"] * 8
        # Attribute order of the places: tl, t, tr, r, br, b, bl, l as numbered above.
        tl, t, tr, r, br, b, bl, l = files
        lines.append(f'  <Art id="{art}" name="{name}" contraction="{contraction}" hexpansion="{hexpansion}" '
                     f'vexpansion="{vexpansion}" tl="{tl}" t="{t}" tr="{tr}" l="{l}" r="{r}" '
                     f'bl="{bl}" b="{b}" br="{br}" />')
    lines.append("</BorderArtDefinitions>")
    return "\n".join(lines) + "\n"


def main(argv):
    out = argv[0] if argv else os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                            "resources", "PageBorderArt")
    assert len(NAMES) == 164, len(NAMES)
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "Definitions.xml"), "w", encoding="utf-8") as f:
        f.write(definitions())
    for name, data in pictures():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
