#!/usr/bin/env python3
"""Writes the built-in style sets: resources/StyleSets/AllStyles2003.xml, AllStyles2007.xml and
AllStyles2013.xml, in the library's own style-set format (see resources/StyleSets/README.md).

The names of the built-in styles come from the written-name table of model/styles/
StyleConvertUtil.cpp, so the data and the code cannot disagree. Which styles each set holds, their
types, links and counts are fixed; their formatting is our own approximation.

usage: style_sets.py [OUTPUT_DIR]   (default: resources/StyleSets beside this script's parent)
"""
import os
import re
import sys
from xml.sax.saxutils import quoteattr

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

CHARACTER = {38, 39, 40, 41, 42, 65, 85, 86, 87, 88, 95, 97, 98, 99, 100, 102, 103, 104, 156,
             260, 261, 262, 263, 264, 371, 372, 373, 374, 375}
LIST = {107, 108, 109, 110}
TABLE = ({105, 154, 155} | set(range(111, 153)) | set(range(158, 178)) | set(range(182, 260))
         | set(range(267, 371)))

# The sets: identifiers held, besides the user-defined character styles linked to paragraph styles.
SET_2007 = [i for i in range(0, 265) if i not in (108, 109, 110)]
# The later set drops the older table designs and three rarely used paragraph styles, and adds the
# newer tables, the bibliography, the contents heading and the newer paragraph styles.
SET_2013 = ([i for i in range(0, 154)
             if (i == 105 or i not in TABLE) and i not in (89, 92, 93, 108, 109, 110)] + [154, 156, 157, 178, 179, 180, 181] + list(range(260, 267)) + list(range(267, 371)))

LINKED_2007 = [30, 106, 153]
LINKED_2013 = [1, 2, 3, 4, 5, 6, 7, 8, 9, 62, 74, 180, 181, 66, 80, 81, 67, 82, 83, 77, 78, 31, 32,
               29, 43, 30, 106, 153, 90, 45, 101, 76, 75, 63, 64, 91, 73, 79, 84, 94]

HEADING_SIZES = {1: 32, 2: 28, 3: 26, 4: 28, 5: 26, 6: 22, 7: 24, 8: 24, 9: 22}


def written_names():
    source = open(os.path.join(ROOT, "model/styles/StyleConvertUtil.cpp"), encoding="utf-8").read()
    written = {int(n): name for name, n in re.findall(r'u"([^"]*)",\s*// (\d+)\n', source)}
    pairs = dict(re.findall(r'\{u"([^"]*)", u"([^"]*)"\},', source))
    names = {}
    for identifier, name in written.items():
        names[identifier] = pairs.get(name, name)
    assert len(names) == 376, len(names)
    return names


def style_type(identifier):
    if identifier in CHARACTER:
        return "Character"
    if identifier in LIST:
        return "List"
    if identifier in TABLE:
        return "Table"
    return "Paragraph"


def formatting(identifier, version):
    """The run and paragraph attributes of a built-in style (ours, approximate)."""
    run, para = {}, {}
    modern = version != "2003"
    if 1 <= identifier <= 9:
        para.update(KeepWithNext="true", OutlineLevel=f"Level{identifier}",
                    SpaceBefore="480" if modern and identifier == 1 else "240",
                    SpaceAfter="0" if modern else "60")
        run.update(Bold="true", Size=str(HEADING_SIZES[identifier] if not modern or identifier > 3
                                          else {1: 28, 2: 26, 3: 22}[identifier]))
        if modern:
            run.update(ThemeFonts="Major", Color="365F91" if identifier == 1 else "4F81BD")
        elif identifier <= 3:
            run.update(Font="Arial")
        if not modern and identifier == 2:
            run.update(Italic="true")
    elif identifier == 62:  # Title
        para.update(Alignment="Left" if modern else "Center", SpaceAfter="300" if modern else "60")
        run.update(Size="52" if modern else "32", Bold="false" if modern else "true")
    elif identifier == 74:  # Subtitle
        para.update(Alignment="Left" if modern else "Center")
        run.update(Italic="true", Size="24")
    elif identifier in (85, 86):  # Hyperlink, FollowedHyperlink
        run.update(Color="0000FF" if identifier == 85 else "800080", Underline="Single")
    elif identifier == 87:  # Strong
        run.update(Bold="true")
    elif identifier in (88, 260):  # Emphasis, Subtle Emphasis
        run.update(Italic="true")
    elif identifier in (31, 32):  # Header, Footer
        para.update(SpaceAfter="0")
    elif identifier in (29, 43, 30):  # Footnote Text, Endnote Text, Comment Text
        run.update(Size="20")
    elif identifier == 153:  # Balloon Text
        run.update(Size="16")
    elif identifier == 34:  # Caption
        run.update(Bold="true", Size="18" if modern else "20")
    elif identifier == 179:  # List Paragraph
        para.update(LeftIndent="720")
    elif identifier in (180, 181):  # Quote, Intense Quote
        run.update(Italic="true")
    elif identifier == 157:  # No Spacing
        para.update(SpaceAfter="0")
    return run, para


def flags(identifier, version):
    """Presentation flags (ours, approximate): priorities from 2007 on; quick styles."""
    attrs = {}
    quick = identifier in (0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 34, 62, 74, 87, 88, 157, 179, 180, 181,
                           260, 261, 262, 263, 264)
    if quick:
        attrs["quick"] = "1"
    if version != "2003":
        attrs["priority"] = "1" if identifier == 0 else "9" if 1 <= identifier <= 9 else "99"
        if identifier not in (0,) and not quick and identifier not in TABLE - {105}:
            attrs["semiHidden"] = "1"
            attrs["unhideWhenUsed"] = "1"
    return attrs


def base_of(identifier):
    kind = style_type(identifier)
    if identifier in (0, 65, 105, 107):
        return None
    if kind == "Character":
        return 65
    if kind == "Table":
        return 105
    if kind == "List":
        return None
    return 0


def next_of(identifier):
    if style_type(identifier) != "Paragraph":
        return None
    return 0 if 1 <= identifier <= 9 or identifier in (62, 74) else identifier


def build(version, identifiers, linked):
    names = written_names()
    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             f"<!-- Built-in style set {version} of this library: which styles the set holds, their",
             "     types and links are fixed; their formatting is our own approximation.",
             "     Written by tools/style_sets.py. -->",
             f'<StyleSet version="{version}" latent="{version}">']
    if version == "2003":
        lines.append('  <Defaults><Run Font="Times New Roman" Size="24" /></Defaults>')
    else:
        lines.append('  <Defaults><Run ThemeFonts="Minor" Size="22" />'
                     '<Para SpaceAfter="200" /></Defaults>')

    def element(identifier, name, kind, base, nxt, link, attrs, run, para):
        head = [f"id={quoteattr(identifier)}", f"name={quoteattr(name)}", f"type={quoteattr(kind)}"]
        for key, value in (("base", base), ("next", nxt), ("link", link)):
            if value is not None:
                head.append(f"{key}={quoteattr(value)}")
        head.extend(f"{k}={quoteattr(v)}" for k, v in attrs.items())
        body = []
        if run:
            body.append("<Run " + " ".join(f"{k}={quoteattr(v)}" for k, v in run.items()) + " />")
        if para:
            body.append("<Para " + " ".join(f"{k}={quoteattr(v)}" for k, v in para.items()) + " />")
        if not body:
            return "  <Style " + " ".join(head) + " />"
        return "  <Style " + " ".join(head) + ">" + "".join(body) + "</Style>"

    for identifier in identifiers:
        name = names[identifier]
        base = base_of(identifier)
        nxt = next_of(identifier)
        run, para = formatting(identifier, version)
        link = f"{name} Char" if identifier in linked else None
        lines.append(element(str(identifier), name, style_type(identifier),
                             names[base] if base is not None else None,
                             names[nxt] if nxt is not None else None, link,
                             flags(identifier, version), run, para))
    for identifier in linked:
        run, _ = formatting(identifier, version)
        attrs = {"priority": "99"} if version != "2003" else {}
        lines.append(element("User", f"{names[identifier]} Char", "Character", names[65], None,
                             names[identifier], attrs, run, {}))
    lines.append("</StyleSet>")
    return "\n".join(lines) + "\n"


def main(argv):
    out = argv[1] if len(argv) > 1 else os.path.join(ROOT, "resources", "StyleSets")
    os.makedirs(out, exist_ok=True)
    for version, identifiers, linked in (("2003", SET_2007, LINKED_2007), ("2007", SET_2007, LINKED_2007),
                                         ("2013", SET_2013, LINKED_2013)):
        with open(os.path.join(out, f"AllStyles{version}.xml"), "w", encoding="utf-8", newline="\n") as f:
            f.write(build(version, identifiers, linked))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
