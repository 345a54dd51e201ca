#!/usr/bin/env python3
"""Adds a chunk file as an alternative-format chunk after the first paragraph of a DOCX package.

Usage: add_alt_chunk.py HOST.docx CHUNK.docx OUT.docx
"""
import re
import sys
import zipfile

RELS = "word/_rels/document.xml.rels"
CHUNK_TYPE = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/aFChunk"
CONTENT_TYPE = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"


def main(host, chunk, out):
    with zipfile.ZipFile(host) as source:
        entries = [(info, source.read(info.filename)) for info in source.infolist()]
    with open(chunk, "rb") as f:
        chunk_bytes = f.read()
    with zipfile.ZipFile(out, "w", zipfile.ZIP_DEFLATED) as target:
        for info, data in entries:
            text = None
            if info.filename == "word/document.xml":
                text = data.decode("utf-8")
                # After the end of the first paragraph of the body (paragraphs do not nest here).
                end = text.index("</w:p>") + len("</w:p>")
                text = text[:end] + '<w:altChunk r:id="rIdChunk1"/>' + text[end:]
                if "xmlns:r=" not in text[: text.index(">", text.index("<w:document"))]:
                    text = text.replace(
                        "<w:document",
                        '<w:document xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"',
                        1)
            elif info.filename == RELS:
                text = data.decode("utf-8").replace(
                    "</Relationships>",
                    '<Relationship Id="rIdChunk1" Type="%s" Target="chunk1.docx"/></Relationships>' % CHUNK_TYPE)
            elif info.filename == "[Content_Types].xml":
                text = re.sub("</Types>",
                              '<Override PartName="/word/chunk1.docx" ContentType="%s"/></Types>' % CONTENT_TYPE,
                              data.decode("utf-8"))
            target.writestr(info.filename, text.encode("utf-8") if text is not None else data)
        target.writestr("word/chunk1.docx", chunk_bytes)


if __name__ == "__main__":
    main(*sys.argv[1:4])
