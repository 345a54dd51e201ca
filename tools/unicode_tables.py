#!/usr/bin/env python3
"""Writes text/unicode/UnicodeTables.cpp, the library's Unicode 5.1 character data for the basic plane.

Run by hand when the data changes; the output is committed and the build never runs this.

usage: tools/unicode_tables.py UCD_DIR UNICODE_5_1_PACKAGE_DIR

UCD_DIR holds the Unicode Character Database text files (Debian's unicode-data installs them in
/usr/share/unicode). Decompositions and combining classes come from its UnicodeData.txt, kept to the
code points whose DerivedAge is 5.1 or older (neither has changed for those since). The bidi classes
NSM and ON and the general categories come from the npm package @unicode/unicode-5.1.0 unpacked in
UNICODE_5_1_PACKAGE_DIR (`npm pack @unicode/unicode-5.1.0` into a scratch folder and untar it; the
repository does not depend on it). The other bidi classes are the library's own fixed lists below.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUTPUT = os.path.join(ROOT, "text", "unicode", "UnicodeTables.cpp")

BIDI = {name: i for i, name in enumerate(
    "L R AL EN ES ET AN CS NSM BN B S WS ON PDF LRE LRO RLE RLO".split())}
CATEGORIES = ("Lu Ll Lt Lm Lo Mn Mc Me Nd Nl No Pc Pd Ps Pe Pi Pf Po Sm Sc Sk So Zs Zl Zp Cc Cf Cs Co Cn").split()
CATEGORY_FOLDERS = {
    "Lu": "Uppercase_Letter", "Ll": "Lowercase_Letter", "Lt": "Titlecase_Letter", "Lm": "Modifier_Letter",
    "Lo": "Other_Letter", "Mn": "Nonspacing_Mark", "Mc": "Spacing_Mark", "Me": "Enclosing_Mark",
    "Nd": "Decimal_Number", "Nl": "Letter_Number", "No": "Other_Number", "Pc": "Connector_Punctuation",
    "Pd": "Dash_Punctuation", "Ps": "Open_Punctuation", "Pe": "Close_Punctuation", "Pi": "Initial_Punctuation",
    "Pf": "Final_Punctuation", "Po": "Other_Punctuation", "Sm": "Math_Symbol", "Sc": "Currency_Symbol",
    "Sk": "Modifier_Symbol", "So": "Other_Symbol", "Zs": "Space_Separator", "Zl": "Line_Separator",
    "Zp": "Paragraph_Separator", "Cc": "Control", "Cf": "Format", "Cs": "Surrogate", "Co": "Private_Use",
}
TAGS = ("font noBreak initial medial final isolated circle super sub vertical wide narrow small square "
        "fraction compat").split()

# The bidi classes other than L, NSM and ON, as the library fixes them.
FIXED_BIDI = {
    "R": "05BE 05C0 05C3 05C6 05D0-05EA 05F0-05F4 07C0-07EA 07F4-07F5 07FA 200F FB1D FB1F-FB28 FB2A-FB36 "
         "FB38-FB3C FB3E FB40-FB41 FB43-FB44 FB46-FB4F",
    "AL": "0608 060B 060D 061B 061E-064A 066D-066F 0671-06D5 06E5-06E6 06EE-06EF 06FA-070D 0710 0712-072F "
          "074D-07A5 07B1 FB50-FBB1 FBD3-FD3D FD50-FD8F FD92-FDC7 FDF0-FDFC FE70-FE74 FE76-FEFC",
    "EN": "0030-0039 00B2-00B3 00B9 06F0-06F9 2070 2074-2079 2080-2089 2488-249B FF10-FF19",
    "ES": "002B 002D 207A-207B 208A-208B 2212 FB29 FE62-FE63 FF0B FF0D",
    "ET": "0023-0025 00A2-00A5 00B0-00B1 0609-060A 066A 09F2-09F3 0AF1 0BF9 0E3F 17DB 2030-2034 20A0-20B5 "
          "212E 2213 FE5F FE69-FE6A FF03-FF05 FFE0-FFE1 FFE5-FFE6",
    "AN": "0600-0603 0660-0669 066B-066C 06DD",
    "CS": "002C 002E-002F 003A 00A0 060C 202F 2044 FE50 FE52 FE55 FF0C FF0E-FF0F FF1A",
    "BN": "0000-0008 000E-001B 007F-0084 0086-009F 00AD 070F 200B-200D 2060-2064 206A-206F FEFF FFFE-FFFF",
    "B": "000A 000D 001C-001E 0085 2029",
    "S": "0009 000B 001F",
    "WS": "000C 0020 1680 180E 2000-200A 2028 205F 3000",
    "LRE": "202A", "RLE": "202B", "PDF": "202C", "LRO": "202D", "RLO": "202E",
}

BASE64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"


def parse_ranges(text):
    for item in text.split():
        first, _, last = item.partition("-")
        yield from range(int(first, 16), int(last or first, 16) + 1)


def decode_deltas(data):
    """The package's variable-length base64 deltas (5, 10, 15 or 21 bits each)."""
    out = []
    i = 0
    while i < len(data):
        x = BASE64.index(data[i])
        i += 1
        extra = {32: 1, 40: 1, 48: 2, 56: 3}.get(x & 56, 0)
        x &= {0: 63, 1: 15, 2: 7, 3: 7}[extra]
        for _ in range(extra):
            x = (x << 6) | BASE64.index(data[i])
            i += 1
        out.append(x)
    return out


def package_code_points(package_dir, folder):
    with open(os.path.join(package_dir, folder, "ranges.mjs"), encoding="utf-8") as f:
        encoded = re.search(r"decodeRanges\('([^']*)'\)", f.read()).group(1)
    deltas = decode_deltas(encoded)
    end = -1
    for i in range(1, len(deltas), 2):
        begin = end + 1 + deltas[i - 1]
        end = begin + 1 + deltas[i]
        yield from (cp for cp in range(begin, end) if cp < 0x10000)


def ucd_lines(ucd_dir, name):
    with open(os.path.join(ucd_dir, name), encoding="utf-8") as f:
        for line in f:
            line = line.split("#")[0].strip()
            if line:
                yield line


def runs(values, default):
    out = []
    cp = 0
    while cp < len(values):
        if values[cp] == default:
            cp += 1
            continue
        end = cp + 1
        while end < len(values) and values[end] == values[cp]:
            end += 1
        out.append((cp, end - cp, values[cp]))
        cp = end
    return out


def hex4(n):
    return "0x%04X" % n


def lines_of(items, per_line):
    return ["    " + ", ".join(items[i:i + per_line]) + "," for i in range(0, len(items), per_line)]


def run_table(name, values, default):
    items = ["{%s, %d, %d}" % (hex4(first), count, value) for first, count, value in runs(values, default)]
    return [f"// {len(items)} runs.", f"const UnicodeValueRun k{name}[] = {{", *lines_of(items, 6), "};", ""]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ucd_dir, package_dir = sys.argv[1:]

    in_age = bytearray(0x110000)
    for line in ucd_lines(ucd_dir, "DerivedAge.txt"):
        span, age = (s.strip() for s in line.split(";"))
        if tuple(map(int, age.split("."))) > (5, 1):
            continue
        first, _, last = span.partition("..")
        for cp in range(int(first, 16), int(last or first, 16) + 1):
            in_age[cp] = 1

    bidi = [BIDI["L"]] * 0x10000
    for name, listed in FIXED_BIDI.items():
        for cp in parse_ranges(listed):
            bidi[cp] = BIDI[name]
    for cp in package_code_points(package_dir, "Bidi_Class/Nonspacing_Mark"):
        bidi[cp] = BIDI["NSM"]
    for cp in package_code_points(package_dir, "Bidi_Class/Other_Neutral"):
        bidi[cp] = BIDI["ON"]

    category = [CATEGORIES.index("Cn")] * 0x10000
    for code, folder in CATEGORY_FOLDERS.items():
        for cp in package_code_points(package_dir, "General_Category/" + folder):
            category[cp] = CATEGORIES.index(code)

    combining = [0] * 0x10000
    decomposition_type = [0] * 0x10000
    decompositions = []
    for line in ucd_lines(ucd_dir, "UnicodeData.txt"):
        fields = line.split(";")
        cp = int(fields[0], 16)
        if cp >= 0x10000 or not in_age[cp]:
            continue
        combining[cp] = int(fields[3])
        if not fields[5]:
            continue
        parts = fields[5].split()
        if parts[0].startswith("<"):
            decomposition_type[cp] = TAGS.index(parts[0][1:-1]) + 1
            parts = parts[1:]
        mapping = "".join(chr(int(h, 16)) for h in parts).encode("utf-16-le")
        decompositions.append((cp, [int.from_bytes(mapping[i:i + 2], "little") for i in range(0, len(mapping), 2)]))

    pool = []
    starts = []
    for _, units in decompositions:
        starts.append(len(pool))
        pool.extend(units)
    starts.append(len(pool))

    combining_count = sum(1 for c in combining if c)
    out = [
        "// Generated by tools/unicode_tables.py from the Unicode 5.1 character data; do not edit.",
        f"// {combining_count} code units with a combining class, {len(decompositions)} decomposition mappings.",
        "// clang-format off",
        '#include "text/unicode/UnicodeTables.h"',
        "",
        "namespace Quiren::UnicodeTables {",
        "namespace {",
        "",
        *run_table("BidiClasses", bidi, BIDI["L"]),
        *run_table("GeneralCategories", category, CATEGORIES.index("Cn")),
        *run_table("DecompositionTypes", decomposition_type, 0),
        *run_table("CombiningClasses", combining, 0),
        "const char16_t kDecompositionKeys[] = {", *lines_of([hex4(cp) for cp, _ in decompositions], 12), "};",
        "const uint16_t kDecompositionStarts[] = {", *lines_of([str(s) for s in starts], 16), "};",
        "const char16_t kDecompositionUnits[] = {", *lines_of([hex4(u) for u in pool], 12), "};",
        "",
        "}  // namespace",
        "",
        "const std::span<const UnicodeValueRun> BidiClasses(kBidiClasses);",
        "const std::span<const UnicodeValueRun> GeneralCategories(kGeneralCategories);",
        "const std::span<const UnicodeValueRun> DecompositionTypes(kDecompositionTypes);",
        "const std::span<const UnicodeValueRun> CombiningClasses(kCombiningClasses);",
        "const std::span<const char16_t> DecompositionKeys(kDecompositionKeys);",
        "const std::span<const uint16_t> DecompositionStarts(kDecompositionStarts);",
        "const std::span<const char16_t> DecompositionUnits(kDecompositionUnits);",
        "",
        "}  // namespace Quiren::UnicodeTables",
        "",
    ]
    with open(OUTPUT, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    print(f"wrote {OUTPUT}: {combining_count} combining classes, {len(decompositions)} decompositions")


if __name__ == "__main__":
    main()
