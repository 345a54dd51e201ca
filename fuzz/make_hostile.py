#!/usr/bin/env python3
"""Writes the hand-made hostile inputs kept in fuzz/regressions/ (run from the repository root).

Each file is the shape an attacker would try first against a reader; the replay checks that each
meets its fixed error within the replay's time and memory limits."""
import io
import os
import struct
import zipfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "regressions")


def put(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def zip_claiming(size, method):
    """One 1,000-byte entry whose local header and central directory claim `size` bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w", method) as z:
        z.writestr("a.txt", b"x" * 1000)
    data = bytearray(buffer.getvalue())
    local = data.find(b"PK\x03\x04")
    central = data.find(b"PK\x01\x02")
    struct.pack_into("<I", data, local + 22, size)
    struct.pack_into("<I", data, central + 24, size)
    return bytes(data)


def zip_claiming_entries(count):
    """A one-entry archive whose end record claims `count` entries."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as z:
        z.writestr("a.txt", b"x")
    data = bytearray(buffer.getvalue())
    end = data.rfind(b"PK\x05\x06")
    struct.pack_into("<HH", data, end + 8, count, count)
    return bytes(data)


FREE, END, FATSECT = 0xFFFFFFFF, 0xFFFFFFFE, 0xFFFFFFFD


def dir_entry(name, kind, start, size, child=FREE):
    units = name.encode("utf-16-le") + b"\0\0"
    return (units.ljust(64, b"\0") + struct.pack("<HBB", len(units), kind, 1) +
            struct.pack("<III", FREE, FREE, child) + b"\0" * 16 + b"\0" * 4 + b"\0" * 16 +
            struct.pack("<IIi", start, size, 0))


def compound(fat_links, directory_sector, entries, sectors):
    """A version-3 compound file: sector 0 holds the FAT (`fat_links` after its own mark), the
    directory starts at `directory_sector`, `sectors` are the other sectors' contents."""
    header = bytearray(512)
    header[0:8] = b"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"
    struct.pack_into("<HHHHH", header, 24, 0x3E, 3, 0xFFFE, 9, 6)
    struct.pack_into("<IIIIIIII", header, 40, 0, 1, directory_sector, 0, 4096, END, 0, END)
    struct.pack_into("<I", header, 72, 0)  # no DIFAT sectors
    struct.pack_into("<I", header, 76, 0)  # DIFAT[0]: the FAT is sector 0
    for i in range(1, 109):
        struct.pack_into("<I", header, 76 + 4 * i, FREE)
    fat = [FATSECT] + list(fat_links)
    fat += [FREE] * (128 - len(fat))
    body = struct.pack("<128I", *fat)
    directory = b"".join(entries).ljust(512, b"\0")
    out = bytes(header) + body
    for index in range(1, max([directory_sector, *sectors]) + 1):
        out += directory if index == directory_sector else sectors.get(index, b"\0" * 512)
    return out


def docx_tables():
    """DOCX bodies for the docx_tables target: nesting past the limit and spans of 2^31 - 1."""
    cell = b"<w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc>"
    put("docx_tables", "tables-nested-2000-deep.xml",
        b"<w:tbl><w:tr><w:tc>" * 2000 + b"<w:p/>" + b"</w:tc></w:tr></w:tbl>" * 2000)
    huge = b"<w:tc><w:tcPr><w:gridSpan w:val='2147483647'/></w:tcPr><w:p/></w:tc>"
    put("docx_tables", "spans-of-2147483647.xml",
        b"<w:tbl><w:tblGrid><w:gridCol w:w='1000'/></w:tblGrid><w:tr><w:trPr><w:gridBefore w:val='2147483647'/>"
        b"<w:gridAfter w:val='2147483647'/></w:trPr>" + huge * 500 + b"</w:tr>" +
        (b"<w:tr>" + huge + cell + b"</w:tr>") * 200 + b"</w:tbl><w:p/>")


def main():
    put("zip", "central-directory-claims-4gb-deflated.zip", zip_claiming(0xFFFFFFF0, zipfile.ZIP_DEFLATED))
    put("zip", "central-directory-claims-4gb-stored.zip", zip_claiming(0xFFFFFFF0, zipfile.ZIP_STORED))
    put("zip", "end-record-claims-65535-entries.zip", zip_claiming_entries(0xFFFF))
    root = dir_entry("Root Entry", 5, END, 0, child=1)
    # The directory's own chain comes back to itself: sector 1 links to sector 1.
    put("compound_file", "fat-chain-loop-directory.cfb",
        compound([1], 1, [root, dir_entry("s", 2, 2, 4096)], {2: b"s" * 512}))
    # A stream of 4 GB - 1 whose chain loops on one sector: 2 -> 2.
    put("compound_file", "fat-chain-loop-stream.cfb",
        compound([END, 2], 1, [root, dir_entry("big", 2, 2, 0xFFFFFFFF)], {2: b"b" * 512}))
    nested = b"<a>" * 100000 + b"</a>" * 100000
    laughs = (b'<?xml version="1.0"?><!DOCTYPE lolz [<!ENTITY lol "lol">' +
              b"".join(b'<!ENTITY lol%d "%s">' % (i, (b"&lol%d;" % (i - 1) if i > 1 else b"&lol;") * 10)
                       for i in range(1, 10)) +
              b"]><lolz>&lol9;</lolz>")
    for target in ("xml_reader", "xml_document"):
        put(target, "nested-100000-deep.xml", b"\x00" + nested)
        put(target, "billion-laughs.xml", b"\x00" + laughs)
    put("xml_util", "nested-100000-deep.xml", b"\x00" + nested)
    put("xml_util", "billion-laughs.xml", b"\x00" + laughs)
    put("opc_flat", "billion-laughs.xml", laughs.replace(b"<lolz>&lol9;</lolz>",
        b'<pkg:package xmlns:pkg="http://schemas.microsoft.com/office/2006/xmlPackage"><pkg:part pkg:name="/a.xml" '
        b'pkg:contentType="application/xml"><pkg:xmlData><a>&lol9;</a></pkg:xmlData></pkg:part></pkg:package>')
        .replace(b"DOCTYPE lolz", b"DOCTYPE pkg:package"))
    docx_tables()
    # DOCX main document entries: wrappers the reader reads through or turns into direction marks,
    # nested past the depth limit, and the entity expansion again.
    body = b'<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:body>%s</w:body></w:document>'
    put("docx_main_part", "unknown-wrappers-5000-deep.xml", body % (b"<w:x>" * 5000 + b"<w:p/>" + b"</w:x>" * 5000))
    put("docx_main_part", "bdo-5000-deep.xml",
        body % (b"<w:p>" + b'<w:bdo w:val="rtl">' * 5000 + b"<w:r><w:t>x</w:t></w:r>" + b"</w:bdo>" * 5000 + b"</w:p>"))
    put("docx_main_part", "ins-5000-deep.xml",
        body % (b"<w:p>" + b'<w:ins w:id="1">' * 5000 + b"<w:r><w:t>x</w:t></w:r>" + b"</w:ins>" * 5000 + b"</w:p>"))
    put("docx_main_part", "billion-laughs.xml", laughs.replace(b"<lolz>&lol9;</lolz>", body % b"<w:p><w:r><w:t>&lol9;</w:t></w:r></w:p>")
        .replace(b"DOCTYPE lolz", b"DOCTYPE w:document"))


if __name__ == "__main__":
    main()
