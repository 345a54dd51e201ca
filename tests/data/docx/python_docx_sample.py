# Writes a sample DOCX with python-docx to the path given as the first argument: headings,
# formatted runs, a page break and a landscape second section. The DOCX tests load it.
import sys

from docx import Document
from docx.enum.section import WD_ORIENT
from docx.shared import Pt

d = Document()
d.add_heading("Title here", level=1)
p = d.add_paragraph()
r = p.add_run("Bold"); r.bold = True
r = p.add_run(" italic"); r.italic = True
r = p.add_run(" under"); r.underline = True; r.font.name = "Arial"; r.font.size = Pt(14)
d.add_page_break()
d.add_paragraph("After the break")
s = d.add_section()
s.orientation = WD_ORIENT.LANDSCAPE
s.page_width, s.page_height = s.page_height, s.page_width
d.add_paragraph("Landscape text")
d.save(sys.argv[1])
