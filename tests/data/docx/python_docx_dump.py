# Prints what python-docx reads of the DOCX named by the first argument, one line per paragraph,
# run and section: the paragraph's text, each run's text, bold, italic, underline, font name and
# size, each section's orientation. Runs inside hyperlinks and revision marks count; runs without
# text (field characters, empty runs) do not.
import sys

import docx
from docx.oxml.ns import qn
from docx.text.run import Run


def runs(paragraph):
    for element in paragraph._p.iter(qn("w:r")):
        run = Run(element, paragraph)
        text = run.text + "".join(t.text or "" for t in element.iter(qn("w:delText")))
        if text:
            yield run, text


document = docx.Document(sys.argv[1])
lines = []
for paragraph in document.paragraphs:
    found = list(runs(paragraph))
    lines.append("P|%r" % "".join(text for _, text in found))
    for run, text in found:
        font = run.font
        lines.append("R|%r|%s|%s|%s|%s|%s" % (text, run.bold, run.italic, run.underline, font.name,
                                              font.size.pt if font.size else None))
for section in document.sections:
    lines.append("S|%s" % section.orientation)
print("\n".join(lines))
