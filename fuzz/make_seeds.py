#!/usr/bin/env python3
"""Makes a small seed corpus for each named fuzz target: `make_seeds.py <out> <target>...`.

Writes <out>/<target>/ for every target whose folder is missing or empty. Office documents come
from LibreOffice (a DOCX and a .doc written from a text file), archives from `zip` (and a DOCX with
headers and notes from Python's zipfile), the rest is
written here: XML snippets, compressed streams, texts in several encodings, and the small texts the
parser targets take. The first byte of a text target's input picks its form (see FuzzTarget.h)."""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile
import zlib

MARKER = b"{60b5c89b-4108-45a6-8493-673a7dd2ea68}"

XML = [
    b'<?xml version="1.0" encoding="UTF-8"?><a x="1" y=\'2\'><b>text</b><c/><!-- c --></a>',
    b'<w:document xmlns:w="urn:w" xmlns:r="urn:r"><w:body><w:p r:id="rId1"><w:r><w:t xml:space="preserve"> a </w:t></w:r></w:p></w:body></w:document>',
    b'<?xml version="1.0" encoding="UTF-16"?><a/>'.decode().encode("utf-16"),
    b'<!DOCTYPE a [<!ENTITY e "entity">]><a>&e;&amp;&#x41;<![CDATA[<x>]]><?pi data?></a>',
    b'<a xmlns="urn:d" xmlns:p="urn:p"><p:b p:c="1"><d>_x000D_</d></p:b></a>',
    b'<?xml version="1.0" encoding="windows-1252"?><a>\xe9</a>',
]

FIELD_CODES = [
    ' HYPERLINK "http://a/b c" \\l "bm" \\o "tip \\"q\\"" \\h ',
    'HYPERLINK \\n \\t frame "x" \\x \\L two',
    ' MERGEFIELD  Name \\* Upper \\# 0 \\@ "d MMMM"',
    'QUOTE \x13 REF bm \x14r s\x15 "a\x07b" \x13PAGE\x15 tail',
    'X "open\rquote \x13 A \x14\x13 B \x14in\x15\x15 \\lname',
    '=\\# 0 \x15\x14 "\\\\"',
]

TEXTS = {
    "utf8.txt": "Grüße, мир, 世界 — 1 < 2 & 3".encode("utf-8"),
    "utf8bom.txt": b"\xef\xbb\xbf" + "bom text".encode("utf-8"),
    "utf16le.txt": b"\xff\xfe" + "Unicode text".encode("utf-16-le"),
    "utf16be.txt": b"\xfe\xff" + "Unicode text".encode("utf-16-be"),
    "cp1251.txt": "Привет, как дела? Это обычный текст.".encode("cp1251"),
    "sjis.txt": "日本語のテキストです。".encode("shift_jis"),
    "utf7.txt": b"+/v8-Hi Mom -+Jjo--!",
    "html.html": b'<html><head><meta charset="iso-8859-1"></head><body>caf\xe9 <div>d\xe9j\xe0</div></body></html>',
    "rtf.rtf": b"{\\rtf1\\ansi Hello}",
}

# Bodies of DOCX main document entries: formatted runs and their content, breaks between
# paragraphs, sections, direction wrappers, revisions, moves, bookmarks, fields, hyperlinks,
# unknown wrappers and a table (the docx_main_part target).
DOCX_MAIN_BODIES = [
    '<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:rPr><w:b/><w:i w:val="0"/><w:u w:val="single"/>'
    '<w:rFonts w:ascii="Arial" w:asciiTheme="minorHAnsi"/><w:sz w:val="28"/><w:color w:val="FF0000"/></w:rPr>'
    '<w:t xml:space="preserve"> a </w:t><w:tab/><w:noBreakHyphen/><w:br w:type="page"/><w:sym w:font="Symbol" w:char="F020"/>'
    '</w:r></w:p><w:br/><w:p/><w:sectPr><w:pgSz w:w="80000" w:h="16838" w:orient="landscape"/></w:sectPr>',
    '<w:p><w:pPr><w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:pPr></w:p>'
    '<w:p><w:bdo w:val="rtl"><w:r><w:t>a</w:t></w:r><w:dir w:val="ltr"><w:r><w:t>b</w:t></w:r></w:dir></w:bdo></w:p>',
    '<w:p><w:ins w:id="1" w:author="A" w:date="2024-01-02T03:04:05Z"><w:del w:id="2" w:author="B"><w:r>'
    '<w:delText>both</w:delText></w:r></w:del></w:ins><w:moveFromRangeStart w:id="3" w:name="m"/><w:moveFrom>'
    '<w:r><w:t>moved</w:t></w:r></w:moveFrom><w:moveFromRangeEnd w:id="3"/><w:moveToRangeEnd w:id="9"/></w:p>',
    '<w:bookmarkStart w:id="0" w:name="b"/><w:p><w:hyperlink r:id="rId5" w:anchor="b"><w:r><w:t>link</w:t></w:r>'
    '</w:hyperlink><w:r><w:fldChar w:fldCharType="begin"><w:ffData><w:name w:val="Name1"/><w:enabled/>'
    '<w:textInput><w:maxLength w:val="40000"/></w:textInput></w:ffData></w:fldChar></w:r><w:r><w:instrText>'
    ' FORMTEXT </w:instrText></w:r><w:r><w:fldChar w:fldCharType="separate"/></w:r><w:r><w:t>v</w:t></w:r>'
    '<w:r><w:fldChar w:fldCharType="end"/></w:r><w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple>'
    '</w:p><w:bookmarkEnd w:id="0"/>',
    '<w:unknown><w:sdt><w:sdtContent><w:p><w:smartTag><w:r><w:t>wrapped</w:t></w:r></w:smartTag></w:p>'
    '</w:sdtContent></w:sdt></w:unknown><w:tbl><w:tblGrid><w:gridCol w:w="1000"/></w:tblGrid><w:tr><w:tc>'
    '<w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>',
]

TABLES = [
    "<tbl><tblGrid><gridCol w='1000'/><gridCol w='2000'/><gridCol w='3000'/></tblGrid>"
    "<tr><autoFit/><tc><tcPr><tcW w='1000' type='dxa'/></tcPr><p><t>a</t></p></tc>"
    "<tc><tcPr><gridSpan val='2'/><vMerge val='restart'/><shd fill='FF0000'/></tcPr></tc></tr>"
    "<tr><gridBefore val='1'/><tc><tcPr><hMerge val='restart'/><tcMar><start w='5' type='dxa'/></tcMar></tcPr></tc>"
    "<tc><tcPr><hMerge/><tblHeader/><tcPr><vAlign val='center'/></tcPr></tcPr></tc></tr></tbl>",
    "<tbl><tblGrid><gridCol w='1in'/><tblGridChange><tblGrid><gridCol w='500'/></tblGrid></tblGridChange>"
    "</tblGrid><tr><tc><tcPr><gridSpan val='2147483647'/><tcBorders><top val='single'/><end/></tcBorders>"
    "<textDirection val='btLr'/><noWrap/></tcPr></tc></tr></tbl>",
    "<tbl><tr><tc><hMerge val='restart'/><p><t>x</t></p></tc><tc><tcPr><hMerge/></tcPr><p><t>y</t></p></tc></tr></tbl>",
]

# Bodies of a DOCX main document part (the docx_tables target wraps them in a package).
DOCX_TABLES = [
    "<w:tbl><w:tblPr><w:tblStyle w:val='TableGrid'/><w:tblW w:w='5000' w:type='pct'/><w:jc w:val='center'/>"
    "<w:tblBorders><w:top w:val='single' w:sz='4'/><w:insideH w:val='double'/><w:start w:val='dotted'/></w:tblBorders>"
    "<w:tblCellMar><w:left w:w='108' w:type='dxa'/><w:end w:w='50' w:type='dxa'/></w:tblCellMar>"
    "<w:tblLook w:val='04A0' w:firstRow='1' w:noVBand='0'/><w:tblLayout w:type='fixed'/></w:tblPr>"
    "<w:tblGrid><w:gridCol w:w='1000'/><w:gridCol w:w='2000'/><w:gridCol w:w='3000'/></w:tblGrid>"
    "<w:tr w:rsidTr='00AB12CD' w14:paraId='1A2B3C4D' w14:textId='77777777'><w:trPr><w:trHeight w:val='400' w:hRule='exact'/>"
    "<w:cantSplit/><w:tblHeader/></w:trPr><w:tc><w:tcPr><w:gridSpan w:val='2'/><w:vMerge w:val='restart'/></w:tcPr>"
    "<w:p><w:r><w:t>merged</w:t></w:r></w:p></w:tc><w:tc><w:p/></w:tc></w:tr>"
    "<w:tr><w:tblPrEx><w:tblBorders><w:top w:val='nil'/></w:tblBorders></w:tblPrEx><w:tc><w:tcPr><w:gridSpan w:val='2'/>"
    "<w:vMerge/></w:tcPr><w:p/></w:tc><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc></w:tr></w:tbl><w:p/>",
    "<w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc><w:tbl><w:tr><w:tc><w:p><w:r><w:t>deep</w:t></w:r></w:p></w:tc></w:tr>"
    "</w:tbl><w:p/></w:tc></w:tr></w:tbl><w:p/></w:tc><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>",
    "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc></w:tr><w:p><w:r><w:t>stray</w:t></w:r></w:p>"
    "<w:tr><w:p><w:r><w:t>in row</w:t></w:r></w:p><w:tc><w:tcPr><w:hMerge w:val='restart'/></w:tcPr><w:p/></w:tc>"
    "<w:tc><w:tcPr><w:hMerge/></w:tcPr><w:p/></w:tc></w:tr><w:customXml w:element='x'/><w:tr><w:tc><w:p/></w:tc></w:tr>"
    "</w:tbl><w:p/>",
    "<w:tbl><w:tblPr><w:tblpPr w:tblpX='1440' w:tblpY='0' w:horzAnchor='margin' w:vertAnchor='page' w:tblpXSpec='center'/>"
    "<w:jc w:val='center'/><w:tblInd w:w='360' w:type='dxa'/><w:bidiVisual/></w:tblPr>"
    "<w:tr><w:trPr><w:gridBefore w:val='1'/><w:wBefore w:w='500' w:type='dxa'/><w:gridAfter w:val='2147483647'/></w:trPr>"
    "<w:tc><w:tcPr><w:tcW w:w='2000' w:type='dxa'/><w:gridSpan w:val='2147483647'/></w:tcPr><w:p/></w:tc></w:tr></w:tbl>"
    "<w:p><w:r><w:t>x</w:t></w:r><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:r><w:t>y</w:t></w:r></w:p>",
    "<w:sdt><w:sdtPr/><w:sdtContent><w:tbl><w:sdt><w:sdtContent><w:tr><w:bookmarkStart w:id='1' w:name='b'/>"
    "<w:tc><w:p/></w:tc><w:bookmarkEnd w:id='1'/><w:permStart w:id='2'/><w:permEnd w:id='2'/></w:tr></w:sdtContent></w:sdt>"
    "</w:tbl></w:sdtContent></w:sdt><w:p><w:pPr><w:sectPr><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl></w:sectPr>"
    "</w:pPr></w:p>",
    "<w:tbl><w:tblPr><w:jc w:val='center'/><w:tblPrChange w:id='1' w:author='T'><w:tblPr><w:jc w:val='right'/>"
    "<w:tblPrChange w:id='9'><w:tblPr/></w:tblPrChange></w:tblPr><w:x/></w:tblPrChange></w:tblPr>"
    "<w:tr><w:tblPrEx><w:tblPrExChange w:author='E'><w:tblPrEx><w:tblInd w:w='5' w:type='dxa'/></w:tblPrEx>"
    "</w:tblPrExChange></w:tblPrEx><w:trPr><w:ins w:id='2' w:author='I'/><w:trPrChange w:id='3' w:author='R'>"
    "<w:trPr><w:tblHeader/><w:trPrChange><w:trPr/></w:trPrChange></w:trPr></w:trPrChange></w:trPr>"
    "<w:tc><w:tcPr><w:cellDel w:id='4'/><w:tcPrChange w:id='5' w:author='C'><w:tcPr><w:vAlign w:val='bottom'/>"
    "<w:cellIns/><w:tcPrChange><w:tcPr/></w:tcPrChange></w:tcPr></w:tcPrChange></w:tcPr><w:p/></w:tc></w:tr>"
    "<w:tr><w:trPr><w:del w:id='6' w:author='X'/></w:trPr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:p/>",
]
DOCX_NUMBERING = [
    "<w:numbering><w:numPicBullet w:numPicBulletId='3'><w:pict/></w:numPicBullet>"
    "<w:abstractNum w:abstractNumId='0' w15:restartNumberingAfterBreak='1'><w:nsid w:val='12345678'/>"
    "<w:multiLevelType w:val='hybridMultilevel'/><w:tmpl w:val='04090001'/><w:lvl w:ilvl='0' w:tplc='04090001'>"
    "<w:start w:val='1'/><w:numFmt w:val='decimal'/><w:lvlText w:val='%1.%2.'/><w:lvlRestart w:val='0'/>"
    "<w:lvlPicBulletId w:val='3'/><w:legacy w:legacy='1' w:legacySpace='120' w:legacyIndent='360'/>"
    "<w:lvlJc w:val='end'/><w:pPr><w:ind w:left='720' w:hanging='360'/></w:pPr><w:rPr><w:b/></w:rPr></w:lvl>"
    "<w:lvl w:ilvl='1'><mc:AlternateContent><mc:Choice Requires='w14'><w:numFmt w:val='custom' "
    "w:format='001, 002'/></mc:Choice><mc:Fallback><w:numFmt w:val='decimal'/></mc:Fallback>"
    "</mc:AlternateContent></w:lvl><w:lvl w:ilvl='-1'/></w:abstractNum>"
    "<w:abstractNum w:abstractNumId='5'><w:numStyleLink w:val='S'/></w:abstractNum>"
    "<w:num w:numId='1'><w:abstractNumId w:val='0'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='3'/>"
    "<w:lvl w:ilvl='0'><w:numFmt w:val='bullet'/></w:lvl></w:lvlOverride><w:lvlOverride w:ilvl='9'/></w:num>"
    "<w:num w:numId='1'><w:abstractNumId w:val='5'/></w:num><w:numIdMacAtCleanup w:val='2'/></w:numbering>",
    "<w:numbering><w:abstractNum w:abstractNumId='1'><w:multiLevelType w:val='singleLevel'/>"
    "<w:lvl w:ilvl='0'><w:lvlText w:null='1'/><w:suff w:val='space'/></w:lvl><w:lvl w:ilvl='4'/>"
    "</w:abstractNum><w:num w:numId='2' w:durableId='9'><w:abstractNumId w:val='1'/></w:num></w:numbering>",
]
WORDML_SETTINGS = [
    "<w:rsids><w:rsidRoot w:val='00A1B2C3'/><w:rsid w:val='0012ABCD'/><w:x><w:rsid w:val='1'/></w:x></w:rsids>",
    "<w:divs><w:div w:id='0'><w:blockQuote/><w:marLeft w:val='1in'/><w:divBdr><w:top w:val='single'/></w:divBdr>"
    "<w:divsChild><w:div w:id='0'/><w:div w:id='3'/></w:divsChild></w:div></w:divs>",
    "<w:mailMerge><w:mainDocumentType w:val='catalog'/><w:dataType w:val='native'/><w:odso><w:colDelim w:val='9'/>"
    "<w:fieldMapData><w:column w:val='-1'/><w:lid w:val='de-DE'/></w:fieldMapData><w:recipientData>"
    "<w:uniqueTag w:val='AQID'/></w:recipientData></w:odso></w:mailMerge>",
    "<w:frameset><w:framesetSplitbar><w:w w:val='60'/><w:color w:val='FF0000'/></w:framesetSplitbar>"
    "<w:frame><w:sz w:val='25%'/><w:scrollbar w:val='on'/></w:frame><w:frameset><w:frame/></w:frameset></w:frameset>",
    "<w:shapeDefaults><o:shapelayout><o:rules><o:r idref='#c'><o:proxy idref='#a' start='' connectloc='1'/>"
    "<o:proxy end='' idref='#b'/></o:r></o:rules></o:shapelayout></w:shapeDefaults>",
]

WORDML = [
    "<w:ind w:val='1.5in'/>",
    "<w:body><w:b/><w:b w:val='00'/><w:sz w:val='12pt'/><w:tblW w:w='50%' w:type='dxa'/>"
    "<w:tblCellSpacing w:w='20' w:type='dxa'/><w:top w:val='single' w:sz='4' w:color='FF0000' w:space='1'/>"
    "<w:shd w:val='clear' w:color='auto' w:fill='FFFF00'/><w:sym w:font='Wingdings' w:char='F04A'/>"
    "<w:ext w:w='1cm'/></w:body>",
    "<w:p><w:pPr><w:ind w:val='12UL'/><w:b w:val='yes'/><w:top w:val='nil'/></w:pPr></w:p>",
]

WORDML_MATH = [
    "<oMathPara><oMathParaPr><jc val='left'/></oMathParaPr><oMath><r><t>x</t></r>"
    "</oMath></oMathPara>",
    "<oMath original='%1:1:0:.%2:3:0:.'><sSub><e><r><t>a</t></r></e><sub/></sSub>"
    "<f><fPr><type val='lin'/></fPr><num><argPr><argSz val='3'/></argPr></num><den/></f>"
    "<d><dPr><begChr val='&#xE2;&#x2020;&#x2019;'/></dPr><e/></d></oMath>",
    "<oMath><m><mPr><mcs><mc><mcPr><count val='300'/><mcJc val='left'/></mcPr></mc>"
    "</mcs><cGpRule val='7'/></mPr><mr><e/><e/></mr></m><e><oMath><r><t>b</t>"
    "</r></oMath></e></oMath>",
]

WORDML_RUNS = [
    "<r><rPr><b/></rPr><t xml:space='preserve'> a </t><tab/><t>b</t><br type='page'/><ptab alignment='right'/>"
    "<t>&#x2002;</t><cr/><softHyphen/><noBreakHyphen/></r>",
    "<r><t>a</t><rPr><i/><rStyle val='C'/></rPr><t>b</t><r><t>nested</t></r><instrText> PAGE </instrText></r>",
    "<r><footnoteReference id='1' customMarkFollows='1'><p><r><t>note</t></r></p></footnoteReference><t>*</t>"
    "<commentReference id='7'><p><r><t>c</t></r></p></commentReference><commentReference id='7'/></r>",
    "<r><fldSimple instr=' MERGEFIELD x '><r><t>v</t></r></fldSimple><hyperlink><r><t>link</t></r>"
    "<hyperlink><r><t>inner</t></r></hyperlink></hyperlink><fldChar fldCharType='begin'/></r>",
    "<body><p><pPr><pStyle val='P'/><numId val='1'/></pPr><r><rPr><rStyle val='C'/></rPr><t>x</t></r></p>"
    "<p><pPr><numId val='2'/></pPr><hyperlink><r><t>y</t></r></hyperlink></p><tbl/></body>",
    "<r><t>a<unknown>b<noBreakHyphen/></unknown></t><endnoteReference id='2'/><separator/><sect><t>s</t></sect></r>",
    "<body><tbl><tblStyle val='P'/><tr><tc mar='108'><p><r><t>c</t></r></p><tbl><tr><tc/></tr></tbl></tc><tc/></tr>"
    "<tr/></tbl><tbl><tr><tc mar='50'><p/></tc></tr></tbl><p/></body>",
]

# The content of "w:body" of a DOCX main part (the docx_document target).
DOCX_BODIES = [
    "<w:p><w:hyperlink r:id='rId1' w:anchor='x' w:tooltip='t' w:history='1'><w:r><w:t>ext</w:t></w:r>"
    "</w:hyperlink><w:hyperlink w:anchor='top' w:odd='1'><w:r><w:rPr><w:vanish/></w:rPr><w:t>in</w:t></w:r>"
    "</w:hyperlink><w:hyperlink r:id='rId2'><w:ins w:id='1' w:author='A'><w:r><w:t>i</w:t></w:r></w:ins>"
    "</w:hyperlink></w:p>",
    "<w:p><w:pPr><w:jc w:val='center'/><w:pPrChange w:id='1' w:author='P'><w:pPr><w:ind w:left='10'/></w:pPr>"
    "</w:pPrChange><w:rPr><w:ins w:id='2' w:author='M' w:date='2024-01-02T03:04:05Z'/></w:rPr>"
    "<w:numPr><w:ilvl w:val='0'/><w:numId w:val='1'/><w:ins w:id='3'/><w:numberingChange w:id='4' "
    "w:original='%1:3:0:.'/></w:numPr></w:pPr><w:ins w:id='5' w:author='A'><w:del w:id='6' w:author='B'>"
    "<w:r><w:delText>both</w:delText></w:r></w:del></w:ins><w:r><w:rPr><w:b/><w:rPrChange w:id='7' "
    "w:author='F'><w:rPr><w:i/></w:rPr></w:rPrChange><w:del w:id='8'/><w:moveTo w:id='9'/></w:rPr>"
    "<w:t>f</w:t></w:r></w:p>",
    "<w:p><w:moveFromRangeStart w:id='7' w:name='m' w:author='A' w:colFirst='1' w:colLast='2'/>"
    "<w:moveFrom w:id='8'><w:r><w:t>gone</w:t></w:r></w:moveFrom><w:moveFromRangeEnd w:id='7'/>"
    "<w:moveToRangeStart w:id='-9' w:name='m'/><w:moveTo><w:r><w:t>here</w:t></w:r></w:moveTo>"
    "<w:moveToRangeEnd w:id='9'/><w:moveToRangeEnd w:id='10'/><w:customXmlInsRangeStart w:id='1'/>"
    "<w:customXmlInsRangeEnd w:id='1'/><w:bookmarkStart w:id='1' w:name='b' w:displacedByCustomXml='prev'/>"
    "<w:bookmarkStart w:id='1' w:name='c'/><w:bookmarkEnd w:id='1'/></w:p>",
    "<w:p><w:r><w:fldChar w:fldCharType='begin'><w:ffData><w:name w:val='Name1'/><w:enabled/>"
    "<w:calcOnExit w:val='0'/><w:helpText w:type='autoText' w:val='h'/><w:statusText w:val='s'/>"
    "<w:textInput><w:type w:val='number'/><w:default w:val='1'/><w:maxLength w:val='40000'/>"
    "<w:format w:val='0.00'/></w:textInput></w:ffData></w:fldChar></w:r><w:r><w:instrText> FORMTEXT "
    "</w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>v</w:t></w:r>"
    "<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>"
    "<w:p><w:r><w:fldChar w:fldCharType='begin'><w:ffData><w:checkBox><w:size w:val='20'/><w:sizeAuto/>"
    "<w:default/><w:checked w:val='0'/></w:checkBox></w:ffData></w:fldChar></w:r><w:r><w:instrText> "
    "FORMCHECKBOX </w:instrText></w:r><w:r><w:fldChar w:fldCharType='end'/></w:r>"
    "<w:r><w:fldChar w:fldCharType='begin'><w:ffData><w:ddList><w:result w:val='1'/><w:listEntry w:val='a'/>"
    "<w:listEntry w:val=''/><w:listEntry w:val='b'/></w:ddList></w:ffData></w:fldChar></w:r><w:r><w:instrText>"
    " FORMDROPDOWN </w:instrText></w:r><w:r><w:fldChar w:fldCharType='separate'/></w:r><w:r><w:t>b</w:t></w:r>"
    "<w:r><w:fldChar w:fldCharType='end'/></w:r></w:p>",
    "<w:sdt><w:sdtPr><w:rPr><w:b/></w:rPr><w:alias w:val='A'/><w:tag w:val='t'/><w:id w:val='5'/>"
    "<w:lock w:val='sdtContentLocked'/><w:placeholder><w:docPart w:val='P'/></w:placeholder><w:showingPlcHdr/>"
    "<w:dataBinding w:prefixMappings=\"xmlns:a='urn:a'\" w:xpath='/a:r/a:i[2]' w:storeItemID='{1}'/>"
    "<w15:repeatingSection xmlns:w15='http://schemas.microsoft.com/office/word/2012/wordml'>"
    "<w15:sectionTitle w:val='s'/><w15:doNotAllowInsertDeleteSection w:val='1'/></w15:repeatingSection>"
    "<w:label w:val='2'/><w:tabIndex w:val='1'/><w:temporary/><w15:color "
    "xmlns:w15='http://schemas.microsoft.com/office/word/2012/wordml' w:val='FF0000' w:themeColor='accent1'/>"
    "</w:sdtPr><w:sdtEndPr><w:rPr><w:i/></w:rPr></w:sdtEndPr><w:sdtContent><w:p><w:sdt><w:sdtPr>"
    "<w14:checkbox xmlns:w14='http://schemas.microsoft.com/office/word/2010/wordml'><w14:checked w14:val='1'/>"
    "<w14:checkedState w14:val='2612' w14:font='MS Gothic'/><w14:uncheckedState/></w14:checkbox></w:sdtPr>"
    "<w:sdtContent><w:r><w:t>x</w:t></w:r></w:sdtContent></w:sdt><w:sdt><w:sdtPr><w:date "
    "w:fullDate='2024-01-02T00:00:00Z'><w:dateFormat w:val='d.M.yyyy'/><w:lid w:val='de-DE'/>"
    "<w:storeMappedDataAs w:val='text'/><w:calendar w:val='hebrew'/></w:date></w:sdtPr><w:sdtContent/></w:sdt>"
    "</w:p></w:sdtContent></w:sdt><w:tbl><w:sdt><w:sdtPr><w:comboBox w:lastValue='B'><w:listItem "
    "w:displayText='a' w:value='A'/><w:listItem w:displayText='b' w:value='B'/><w:listItem/></w:comboBox>"
    "</w:sdtPr><w:sdtContent><w:tr><w:sdt><w:sdtPr><w:docPartObj><w:docPartGallery w:val='Cover Pages'/>"
    "<w:docPartUnique/></w:docPartObj></w:sdtPr><w:sdtContent><w:tc><w:p/></w:tc></w:sdtContent></w:sdt>"
    "</w:tr></w:sdtContent></w:sdt></w:tbl><w:customXmlInsRangeStart w:id='3' w:author='A'/><w:sdt><w:sdtPr>"
    "<w:dropDownList/><w:text w:multiLine='1'/></w:sdtPr><w:sdtContent><w:p/></w:sdtContent></w:sdt>"
    "<w:customXmlInsRangeEnd w:id='3'/><w:p/>",
    # Deleted and inserted paragraph marks, cell end marks and a section's last mark, a deleted
    # field character and bookmarks over deleted text: accepting and rejecting join and remove.
    "<w:p><w:pPr><w:rPr><w:del w:id='1' w:author='B'/></w:rPr></w:pPr><w:bookmarkStart w:id='1' w:name='k'/>"
    "<w:del w:id='2' w:author='B'><w:r><w:delText>x</w:delText></w:r></w:del><w:bookmarkEnd w:id='1'/></w:p>"
    "<w:p><w:pPr><w:rPr><w:ins w:id='3' w:author='A'/></w:rPr></w:pPr><w:r><w:rPr><w:del w:id='4'/></w:rPr>"
    "<w:fldChar w:fldCharType='begin'/></w:r><w:r><w:instrText>PAGE</w:instrText></w:r><w:r>"
    "<w:fldChar w:fldCharType='end'/></w:r></w:p><w:tbl><w:tr><w:trPr><w:ins w:id='5' w:author='A'/></w:trPr>"
    "<w:tc><w:p><w:pPr><w:rPr><w:del w:id='6'/></w:rPr></w:pPr><w:r><w:t>c</w:t></w:r></w:p></w:tc><w:tc><w:tcPr>"
    "<w:cellDel w:id='7'/></w:tcPr><w:p/></w:tc></w:tr></w:tbl><w:p><w:pPr><w:rPr><w:del w:id='8'/></w:rPr>"
    "<w:sectPr/></w:pPr><w:r><w:t>s</w:t></w:r></w:p><w:p><w:r><w:t>end</w:t></w:r></w:p>",
    "<w:customXml w:element='e'><w:customXmlPr><w:attr w:name='n' w:val='v'/></w:customXmlPr><w:p>"
    "<w:customXml w:element='i'><w:r><w:t>a</w:t></w:r></w:customXml><w:smartTag w:uri='urn:u' "
    "w:element='place'><w:smartTagPr><w:attr w:name='b' w:val='1'/><w:attr w:name='a' w:uri='urn:a'/>"
    "<w:attr w:val='x'/><w:bogus/></w:smartTagPr><w:r><w:t>b</w:t></w:r><w:smartTag w:element='in'>"
    "<w:r><w:t>c</w:t></w:r></w:smartTag></w:smartTag></w:p></w:customXml><w:tbl><w:customXml><w:tr>"
    "<w:customXml><w:tc><w:p/></w:tc></w:customXml></w:tr></w:customXml><w:customXml/></w:tbl><w:p/>",
]

# Inputs of the docx_document target with a glossary: the body, five empty comment pieces, the
# content of the glossary root and of the glossary's styles root.
DOCX_GLOSSARIES = [
    "\0".join([
        "<w:sdt><w:sdtPr><w:placeholder><w:docPart w:val='Hint'/></w:placeholder><w:showingPlcHdr/></w:sdtPr>"
        "<w:sdtContent><w:p/></w:sdtContent></w:sdt><w:p/>",
        "", "", "", "", "",
        "<w:background w:color='FF0000'/><w:docParts><w:docPart><w:docPartPr><w:name w:val='Hint' "
        "w:decorated='1'/><w:style w:val='Quote'/><w:category><w:name w:val='General'/><w:gallery "
        "w:val='placeholder'/></w:category><w:types w:all='0'><w:type w:val='bbPlcHdr'/></w:types><w:behaviors>"
        "<w:behavior w:val='p'/></w:behaviors><w:description w:val='d'/><w:guid "
        "w:val='{6F1A2B3C-4D5E-4F60-8172-93A4B5C6D7E8}'/></w:docPartPr><w:docPartBody><w:p><w:pPr><w:pStyle "
        "w:val='G'/><w:sectPr/></w:pPr><w:r><w:t>x</w:t></w:r></w:p><w:bookmarkStart w:id='0' w:name='b'/>"
        "<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl><w:bookmarkEnd w:id='0'/><w:sectPr/></w:docPartBody>"
        "</w:docPart><w:docPart/><w:docPart><w:docPartPr><w:types w:all='1'/></w:docPartPr>"
        "</w:docPart><w:x/></w:docParts>",
        "<w:style w:type='paragraph' w:styleId='G'><w:name w:val='Gloss'/></w:style>",
    ]),
    "<w:p/>\0\0\0\0\0\0<w:docParts>" + "<w:docPart><w:docPartBody><w:p><w:r><w:t>b</w:t></w:r></w:p>"
    "</w:docPartBody></w:docPart>" * 3 + "</w:docParts>",
    "<w:p/>\0\0\0\0\0\0<w:docParts><w:docPart><w:docPartPr><w:guid w:val='bad'/></w:docPartPr></w:docPart>"
    "</w:docParts>",
]

# Inputs of the docx_document target with comment entries: the body, then after each NUL the
# content of the comments, extended comments, comment ids, extensible comments and people roots.
DOCX_COMMENTS = [
    "\0".join([
        "<w:p><w:commentRangeStart w:id='0'/><w:r><w:t>a</w:t></w:r><w:commentRangeEnd w:id='0.9' "
        "w:displacedByCustomXml='next'/><w:r><w:commentReference w:id='0'/></w:r><w:r><w:commentReference "
        "w:id='1'/></w:r><w:r><w:commentReference w:id='1'/></w:r></w:p><w:commentRangeStart/>",
        "<w:comment w:id='0' w:author='A' w:initials='I' w:date='2024-05-06T10:15:00Z'><w:p w14:paraId='00000010' "
        "xmlns:w14='urn:w14'><w:r><w:t>c</w:t></w:r></w:p></w:comment><w:comment w:id='1' w:date='x'>"
        "<w:p w14:paraId='00000010' xmlns:w14='urn:w14'/><w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>"
        "</w:comment><w:comment w:id='-4'/>",
        "<w15:commentEx w15:paraId='00000010' w15:done='1'/><w15:commentEx w15:paraId='zz' "
        "w15:paraIdParent='00000010' w15:done='false'/>",
        "<w16cid:commentId w16cid:paraId='00000010' w16cid:durableId='7FFFFFFF'/><w16cid:commentId "
        "w16cid:paraId='00000011' w16cid:durableId='7FFFFFFF'/>",
        "<w16cex:commentExtensible w16cex:durableId='7FFFFFFF' w16cex:dateUtc='2024-05-06T10:15:00+02:00' "
        "w16cex:intelligentPlaceholder='t'><w16cex:extLst><w16:ext xmlns:w16='urn:w16' "
        "w16:uri='{CE6994B0-6A32-4C9F-8C6B-6E91EDA988CE}'><cr:reactions xmlns:cr='urn:cr'><cr:reaction "
        "reactionType='2'><cr:reactionInfo dateUtc='2024-01-01T00:00:00Z'><cr:user userId='u' userName='n' "
        "userProvider='AD'/></cr:reactionInfo></cr:reaction></cr:reactions></w16:ext></w16cex:extLst>"
        "</w16cex:commentExtensible>",
        "<w15:person w15:author='A' w15:odd='1'><w15:presenceInfo w15:providerId='AD' w15:userId='S'/><w15:x/>"
        "</w15:person><w15:y/>",
    ]),
    "<w:p><w:r><w:commentReference w:id='5'/></w:r></w:p>\0<w:comment w:id='5'><w:p><w:r><w:commentReference "
    "w:id='5'/></w:r></w:p></w:comment>",
    "<w:p><w:r><w:commentReference w:id='0'/></w:r></w:p>\0<w:comment w:id='0'><w:p w14:paraId='00000001' "
    "xmlns:w14='urn:w14'/></w:comment><w:comment w:id='0'><w:p w14:paraId='00000002' xmlns:w14='urn:w14'/>"
    "</w:comment>\0<w15:commentEx w15:paraId='00000002' w15:paraIdParent='00000001'/>\0<w16cid:commentId "
    "w16cid:paraId='00000002' w16cid:durableId='00000009'/>",
    # Equations: the math namespace is declared where the math starts.
    "<w:p><w:r><w:t>x</w:t><m:oMath xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math'>"
    "<m:r><m:t>z</m:t></m:r></m:oMath><w:t>y</w:t></w:r>"
    "<m:oMath xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math'><m:sSup><m:e><m:r>"
    "<m:t>a</m:t></m:r></m:e><m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup><m:r><m:rPr><m:sty m:val='p'/>"
    "<m:scr m:val='double-struck'/><m:lit/><m:brk m:alnAt='3'/></m:rPr><w:rPr><w:b/></w:rPr><m:t>+</m:t></m:r>"
    "<w:del w:id='1' w:author='A'><m:r><m:t>gone</m:t></m:r></w:del></m:oMath></w:p>"
    "<w:p><m:oMathPara xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math'><m:oMathParaPr>"
    "<m:jc m:val='left'/></m:oMathParaPr><m:oMath><m:f><m:fPr><m:type m:val='skw'/><m:ctrlPr>"
    "<w:ins w:id='2' w:author='I'><w:rPr><w:i/></w:rPr></w:ins><w:del w:id='3' w:author='D' "
    "w:date='2024-01-02T03:04:05Z'><w:rPr><w:b/></w:rPr></w:del><w:rPr><w:u w:val='single'/></w:rPr>"
    "<m:unknown/></m:ctrlPr></m:fPr><m:num><m:argPr><m:argSz m:val='-1'/></m:argPr><m:r><m:t>1</m:t></m:r>"
    "</m:num><m:den><m:r><m:t>2</m:t></m:r></m:den></m:f></m:oMath><m:oMath><m:eqArr><m:eqArrPr>"
    "<m:baseJc m:val='bottom'/><m:maxDist/><m:rSp m:val='4'/><m:rSpRule m:val='9'/></m:eqArrPr><m:e/><m:e/>"
    "</m:eqArr><m:m><m:mPr><m:baseJc m:val='bot'/><m:plcHide m:val='0'/><m:mcs><m:mc><m:mcPr>"
    "<m:count m:val='300'/><m:mcJc m:val='right'/></m:mcPr></m:mc><m:mc><m:mcPr><m:count m:val='-2'/>"
    "<m:mcJc m:val='inside'/></m:mcPr></m:mc></m:mcs><m:cGp m:val='5'/></m:mPr><m:mr><m:e/><m:e/></m:mr>"
    "<m:mr><m:e/></m:mr></m:m></m:oMath></m:oMathPara></w:p>",
    "<w:p><m:oMath xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math'>"
    "<m:acc><m:accPr><m:chr m:val='&#xE2;&#x80;&#xB2;'/></m:accPr><m:e/></m:acc><m:bar><m:barPr>"
    "<m:pos m:val='top'/></m:barPr><m:e/></m:bar><m:borderBox><m:borderBoxPr><m:hideTop/><m:strikeBLTR/>"
    "</m:borderBoxPr><m:e/></m:borderBox><m:box><m:boxPr><m:opEmu/><m:brk/><m:noBreak m:val='off'/><m:diff/>"
    "</m:boxPr><m:e/></m:box><m:d><m:dPr><m:begChr m:val=''/><m:endChr m:val=']'/><m:sepChr m:val='|'/>"
    "<m:grow m:val='0'/><m:shp m:val='match'/></m:dPr><m:e/><m:e/></m:d><m:func><m:fName><m:r><m:t>sin</m:t>"
    "</m:r></m:fName><m:e/></m:func><m:groupChr><m:groupChrPr><m:chr m:val='&#x23DE;'/><m:pos m:val='top'/>"
    "<m:vertJc/></m:groupChrPr><m:e/></m:groupChr><m:limLow><m:e/><m:lim/></m:limLow><m:limUpp><m:limUppPr>"
    "<m:ctrlPr/></m:limUppPr><m:e/><m:lim/></m:limUpp><m:nary><m:naryPr><m:chr m:val='&#x2211;'/>"
    "<m:limLoc m:val='subSup'/><m:subHide/><m:supHide m:val='1'/><m:grow/></m:naryPr><m:sub/><m:sup/><m:e/>"
    "</m:nary><m:phant><m:phantPr><m:show m:val='0'/><m:transp/><m:zeroAsc/><m:zeroDesc/><m:zeroWid/>"
    "</m:phantPr><m:e/></m:phant><m:rad><m:radPr><m:degHide/></m:radPr><m:deg/><m:e/></m:rad><m:sPre><m:sub/>"
    "<m:sup/><m:e/></m:sPre><m:sSub><m:e/><m:sub/></m:sSub><m:sSubSup><m:sSubSupPr><m:alnScr/></m:sSubSupPr>"
    "<m:e/><m:sub/><m:sup/></m:sSubSup><m:oMath><m:r><m:t>in</m:t></m:r></m:oMath><m:oMath/></m:oMath></w:p>",
]

NUMBER_PICTURES = ["#,##0.00;(#,##0.00)", "0%", "$#,##0", "0.00E+00", "x##0", "'text' 0", "#.##0,00", "00000"]
NUMBER_VALUES = [0.0, -1234.5, 0.125, 1e21, 3.0e-9, float("nan"), float("inf")]
DATES = ["2024-03-05T14:07:09.5+01:00", "2024-03-05", "3/5/2024", "05.03.24", "5 March 2024",
         "Tue, 5 Mar 2024 14:07:09 +0100", "14:07", "2:07:09 PM", "2024-03-05T14:07:09Z"]
DATE_PICTURES = ["dddd, d MMMM yyyy 'at' h:mm AM/PM", "yyyy-MM-dd HH:mm:ss.fff", "M/d/yy", "ddd, MMM d",
                 "gggee'年'M'月'", "%d\\'er", "tt hh:mm:ss FFF", "yyyyy MMMMM ddddd"]
NUMBERS = ["1,234.5", "-1.5e10", "(12.00)", "$1,000", "  42  ", "NaN", "ff", "7FFFFFFF", "1.234,5"]
URIS = [("http://example.com/a/b.html", "../c/d.png#frag"), ("file:///home/u/doc.docx", "img%20one.png"),
        ("", "mailto:someone@example.com"), ("C:\\docs\\a.doc", "\\\\server\\share\\b.doc"),
        ("", "javascript:alert(1)"), ("", "see www.example.com/x?q=1 and http://[::1]:80/p")]
PARAGRAPH_PROPERTIES = [
    "<w:pStyle w:val='Heading1'/><w:keepNext/><w:ind w:left='720' w:hanging='360' w:start='1in'/>"
    "<w:jc w:val='start'/><w:spacing w:before='-20' w:line='-240' w:lineRule='exact' w:beforeAutospacing='x'/>",
    "<w:tabs><w:tab w:val='num' w:leader='middle-dot' w:pos='-40000'/><w:tab w:val='clear' w:pos='2cm'/></w:tabs>"
    "<w:framePr w:h='300' w:hRule='exact' w:wrap='around' w:x-align='center' w:lines='3' w:anchorLock='1'/>",
    "<w:numPr><w:ilvl w:val='-1'/><w:numId w:val='5'/><w:ins w:id='1'/></w:numPr><w:listPr><w:ilfo w:val='0'/>"
    "<wx:t xmlns:wx='urn:wx' wx:val='1.'/></w:listPr><w:sectPr><w:pgSz w:w='12240'/></w:sectPr>",
    "<w:pBdr><w:top w:val='single' w:sz='4'/><w:between w:val='nil'/></w:pBdr><w:shd w:val='clear' w:fill='FF0000'/>"
    "<w:jc w:val='center'><w:outlineLvl w:val='12'/></w:jc><w:cnfStyle/><w:rPr><w:b/></w:rPr><w:r><w:t>x</w:t></w:r>",
]
XPATHS = ["//Run", ".//Run", "/Section/Body/Paragraph[2]", "//Paragraph[contains(., 'one')]/Run[last()]",
          "(//Cell)[position() > 1 and position() <= 3]", "//Run/ancestor::*[2]/preceding-sibling::node()",
          "//Table/following::Run | //BookmarkStart/following-sibling::*", "count(//Row) * 2 - sum(//Run) div 3",
          "substring-before(concat(name(/Section), 'x'), 'x')", "//*[not(self::Run)][translate(., 'a', 'b') != '']",
          "//Run[number(substring-after(., ' ')) >= 2.5]", "boolean(//Table) and (1 mod 2 = 1 or false())"]
BIDI_TEXTS = [
    (0, "\u05e9\u05dc\u05d5\u05dd 123 abc"), (1, "1-2 \u05d0\u05d1 50% (x)"),
    (5, "\u05d0 1-2 \u05d1\u202bword\u202c\u2029next\r\nline"), (3, "\u05dd\u05d5\u05dc\u05e9) abc"),
    (8, "\u0628\u0627 \u0661\u0662 e\u0301 \ufb01\u0001\u0003\u05d0 cd\u0001\u0002\u0003xy"),
    (9, "\u202e" * 70 + "a" + "\u202c" * 3 + "\t b \u200f"),
]
COLORS = ["red", "#f0a", "#FF00AA", "rgb(1, 2, 3)", "rgba(10%, 20%, 30%, 0.5)", "ButtonFace", "transparent"]


SECTPRS = [
    (True, "<w:sectPr w:rsidSect='00A1B2C3'><w:type w:val='nextColumn'/>"
           "<w:pgSz w:w='15840' w:h='12240' w:orient='landscape' w:code='9'/>"
           "<w:pgMar w:top='1in' w:left='1000' w:header='64816' w:footer='720' w:gutter='0'/>"
           "<w:paperSrc w:first='2' w:other='3'/><w:lnNumType w:countBy='5' w:start='0' w:restart='newSection'/>"
           "<w:pgNumType w:fmt='upperRoman' w:start='5' w:chapStyle='2' w:chapSep='emDash'/>"
           "<w:cols w:num='2' w:sep='1' w:space='425' w:equalWidth='0'><w:col w:w='3000' w:space='500'/></w:cols>"
           "<w:docGrid w:type='lines' w:linePitch='360'/><w:titlePg/><w:formProt w:val='0'/>"
           "<w:textDirection w:val='tbRl'/><w:footnoteColumns w:val='2'/><w:mirrorMargins/></w:sectPr>"),
    (False, "<w:sectPr><w:lnNumType w:count-by='3'/><w:pgNumType w:fmt='upper-roman' w:chap-sep='en-dash'/>"
            "<w:pgBorders w:z-order='back' w:offset-from='text'><w:top w:val='single' w:sz='4'/></w:pgBorders>"
            "<w:textFlow w:val='bt-lr'/><w:p><w:r><w:t>x</w:t></w:r></w:p><w:br w:type='page'/>"
            "<w:hdr w:type='odd'><w:p/></w:hdr></w:sectPr>"),
]


# Theme parts (the docx_theme target puts them into a package).
DOCX_THEMES = [
    '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" name="T"><a:themeElements>'
    '<a:clrScheme name="C"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1>'
    '<a:accent1><a:srgbClr val="5B9BD5"><a:lumMod val="75000"/></a:srgbClr></a:accent1>'
    '<a:accent2><a:prstClr val="red"/></a:accent2><a:accent3><a:schemeClr val="phClr"/></a:accent3>'
    '<a:extLst><a:ext uri="{1}"/></a:extLst></a:clrScheme>'
    '<a:fontScheme name="F"><a:majorFont><a:latin typeface="A" panose="020F0302020204030204" bad="1"/>'
    '<a:ea typeface=""/><a:cs typeface=""/><a:font script="Jpan" typeface="J"/><a:font script="Jpan" typeface="K"/>'
    '<a:font typeface="none"/></a:majorFont><a:minorFont><a:latin typeface="B"/></a:minorFont></a:fontScheme>'
    '<a:fmtScheme name="S"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst>'
    '</a:fmtScheme><a:odd/></a:themeElements><a:objectDefaults><a:spDef><a:spPr/><a:bodyPr/><a:lstStyle/>'
    '</a:spDef></a:objectDefaults><a:custClrLst><a:custClr name="x"><a:srgbClr val="123456"/></a:custClr>'
    '</a:custClrLst><a:extraClrSchemeLst/><a:strange/><a:extLst><a:ext uri="{2}"><b xmlns="urn:b"/></a:ext>'
    '</a:extLst></a:theme>',
    '<theme xmlns="http://purl.oclc.org/ooxml/drawingml/main" name="Strict"><themeElements><clrScheme name="C">'
    '<dk1><srgbClr val="000000"/></dk1></clrScheme><fontScheme name="F"><majorFont><latin typeface="A"/>'
    '</majorFont></fontScheme></themeElements><objectDefaults/><extraClrSchemeLst><extraClrScheme/>'
    '</extraClrSchemeLst></theme>',
    '<a:theme xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main"><a:themeElements><a:clrScheme>'
    '<a:dk2><a:prstClr val="red"><?pi x?></a:prstClr></a:dk2></a:clrScheme></a:themeElements></a:theme>',
]

DOCX_STYLES = (
    '<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
    '<w:docDefaults><w:rPrDefault><w:rPr><w:lang w:eastAsia="x-none"/></w:rPr></w:rPrDefault>'
    '<w:pPrDefault><w:pPr><w:framePr w:w="20"/></w:pPr></w:pPrDefault></w:docDefaults>'
    '<w:latentStyles w:count="376" w:defQFormat="0"><w:lsdException w:name="heading 1" w:uiPriority="9"/>'
    '</w:latentStyles>'
    '<w:style w:styleId="a" w:default="1"><w:name w:val="heading 1"/><w:basedOn w:val="b"/>'
    '<w:aliases w:val="Normal,x,x"/><w:rsid w:val="00FF00AA"/></w:style>'
    '<w:style w:type="character" w:styleId="b" w:customStyle="1"><w:name w:val="heading 1"/>'
    '<w:basedOn w:val="a"/><w:link w:val="a"/><w:next w:val="zz"/><w:qFormat/></w:style>'
    '<w:style w:type="table" w:styleId="t"><w:name w:val="Table Grid"/><w:tcPr/>'
    '<w:tblStylePr w:type="firstRow"><w:rPr><w:b/></w:rPr></w:tblStylePr><w:tblStylePr/></w:style>'
    '<w:style w:type="numbering" w:styleId="n"><w:name w:val="Normal"/></w:style>'
    '</w:styles>')


# The content of "w:settings" of a DOCX settings part (the docx_settings target).
DOCX_SETTINGS = [
    '<w:zoom w:val="bestFit" w:percent="90%"/><w:proofState w:spelling="clean" w:grammar="dirty"/>'
    '<w:attachedTemplate r:id="rId1"/><w:saveThroughXslt r:id="rId2"/><w:trackRevisions/>'
    '<w:defaultTabStop w:val="1.5cm"/><w:characterSpacingControl w:val="compressPunctuation"/>'
    '<w:view w:val="masterPages"/><w:mirrorMargins/><w:bookFoldPrinting w:val="0"/>',
    '<w:documentProtection w:edit="readOnly" w:enforcement="1" w:cryptProviderType="rsaAES" '
    'w:cryptAlgorithmClass="hash" w:cryptAlgorithmType="typeAny" w:cryptAlgorithmSid="14" w:cryptSpinCount="100000" '
    'w:hash="AQID" w:salt="BAUG"/><w:writeProtection w:recommended="1" w:algorithmName="SHA-1" w:spinCount="5" '
    'w:hashValue="AQID" w:saltValue="!"/>',
    '<w:stylePaneFormatFilter w:val="3F01" w:allStyles="0" w:odd="x"/><w:stylePaneSortMethod w:val="priority"/>'
    '<w:revisionView w:insDel="0" w:markup="1"/><w:noLineBreaksAfter w:lang="ja-JP" w:val="([{"/>'
    '<w:themeFontLang w:val="en-US" w:eastAsia="zh-CN" w:bidi="ar-SA"/>',
    '<w:docVars><w:docVar w:name="a" w:val="x_x000D_y_x000b_"/><w:docVars><w:docVar w:name="a" w:val="2"/>'
    '</w:docVars></w:docVars><w:rsids><w:rsidRoot w:val="00A1B2C3"/><w:rsid w:val="0012AB34"/></w:rsids>',
    '<w:footnotePr><w:pos w:val="beneathText"/><w:numFmt w:val="lowerRoman"/><w:numStart w:val="3"/>'
    '<w:footnote w:id="-1"/></w:footnotePr><w:endnotePr><w:numRestart w:val="eachSect"/></w:endnotePr>'
    '<m:mathPr><m:mathFont m:val="Cambria Math"/><m:brkBin m:val="repeat"/><m:dispDef m:val="0"/>'
    '<m:wrapIndent m:val="720"/><m:intLim m:val="undOvr"/></m:mathPr>',
    '<w:compat><w:spaceForUL/><w:usePrinterMetrics w:val="1"/><w:doNotExpandShiftReturn w:val="0"/>'
    '<w:compatSetting w:name="compatibilityMode" w:uri="http://schemas.microsoft.com/office/word" w:val="15"/>'
    '<w:compatSetting w:name="compatibilityMode" w:val="16"/></w:compat><w14:docId w14:val="1A2B3C4D"/>'
    '<w15:docId w15:val="{00000000-0000-0000-0000-000000000000}"/><w15:chartTrackingRefBased/>'
    '<w:schemaLibrary><w:schema w:uri="urn:a" w:schemaLocation="a.xsd"/></w:schemaLibrary>'
    '<w:attachedSchema w:val="urn:a"/><w:attachedSchema w:val="urn:a"/>',
]


def write(folder, name, data):
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def text(s):
    """A text target's input: form byte 0 (one byte per unit), then Latin-1 bytes."""
    return b"\x00" + s.encode("latin-1", "replace")


def office_files(cache):
    """The DOCX and the .doc LibreOffice writes from a text file, made once."""
    docx, doc = os.path.join(cache, "seed.docx"), os.path.join(cache, "seed.doc")
    if os.path.exists(docx) and os.path.exists(doc):
        return docx, doc
    os.makedirs(cache, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        src = os.path.join(work, "seed.txt")
        with open(src, "w") as f:
            f.write("A first paragraph.\nA second one, with a few more words.\n")
        for fmt in ("docx", "doc"):
            subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{work}/profile",
                            "--convert-to", fmt, "--outdir", cache, src],
                           check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=180)
    return docx, doc


def zips(folder):
    """Archives written by `zip`: stored, deflated, encrypted, with a folder."""
    with tempfile.TemporaryDirectory() as work:
        os.makedirs(os.path.join(work, "dir"))
        with open(os.path.join(work, "a.txt"), "w") as f:
            f.write("hello " * 50)
        with open(os.path.join(work, "dir", "b.xml"), "w") as f:
            f.write("<a><b/></a>")
        for name, options in (("stored.zip", ["-0"]), ("deflated.zip", ["-9"]), ("encrypted.zip", ["-P", "pw"])):
            subprocess.run(["zip", "-q", "-r", *options, os.path.join(folder, name), "a.txt", "dir"],
                           cwd=work, check=True)


def small_package(folder):
    """A minimal package with content types, a relationship and one part, zipped by `zip`."""
    with tempfile.TemporaryDirectory() as work:
        os.makedirs(os.path.join(work, "_rels"))
        os.makedirs(os.path.join(work, "word"))
        write(work, "[Content_Types].xml",
              b'<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
              b'<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
              b'<Override PartName="/word/document.xml" ContentType="application/xml"/></Types>')
        write(os.path.join(work, "_rels"), ".rels",
              b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
              b'<Relationship Id="rId1" Type="urn:t" Target="word/document.xml"/></Relationships>')
        write(os.path.join(work, "word"), "document.xml", XML[1])
        subprocess.run(["zip", "-q", "-r", os.path.join(folder, "small.zip"), "[Content_Types].xml", "_rels", "word"],
                       cwd=work, check=True)


def notes_package(folder):
    """A DOCX with a header, a footer, footnote separators, a footnote and an endnote, zipped here."""
    import zipfile
    ns = ('xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
          'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"')
    rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
    wml = "application/vnd.openxmlformats-officedocument.wordprocessingml."

    def para(text):
        return f'<w:p><w:r><w:t>{text}</w:t></w:r></w:p>'

    parts = {
        "word/document.xml": f'<w:document {ns}><w:body><w:p><w:r><w:t>Body</w:t></w:r>'
                             '<w:r><w:footnoteReference w:id="1"/></w:r><w:r><w:endnoteReference w:id="1"/></w:r>'
                             '</w:p><w:sectPr><w:headerReference w:type="default" r:id="rId1"/>'
                             '<w:footerReference w:type="first" r:id="rId2"/><w:titlePg/></w:sectPr>'
                             '</w:body></w:document>',
        "word/header1.xml": f'<w:hdr {ns}>{para("Header")}</w:hdr>',
        "word/footer1.xml": f'<w:ftr {ns}>{para("Footer")}</w:ftr>',
        "word/footnotes.xml": f'<w:footnotes {ns}><w:footnote w:type="separator" w:id="-1"><w:p><w:r>'
                              '<w:separator/></w:r></w:p></w:footnote><w:footnote w:type="continuationSeparator" '
                              'w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>'
                              '<w:footnote w:id="1"><w:p><w:r><w:footnoteRef/></w:r><w:r><w:t>Note</w:t></w:r>'
                              '</w:p></w:footnote></w:footnotes>',
        "word/endnotes.xml": f'<w:endnotes {ns}><w:endnote w:id="1"><w:p><w:r><w:endnoteRef/></w:r>'
                             '<w:r><w:t>End</w:t></w:r></w:p></w:endnote></w:endnotes>',
    }
    types = {"word/document.xml": "document.main+xml", "word/header1.xml": "header+xml",
             "word/footer1.xml": "footer+xml", "word/footnotes.xml": "footnotes+xml",
             "word/endnotes.xml": "endnotes+xml"}
    content_types = ('<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                     '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                     + "".join(f'<Override PartName="/{name}" ContentType="{wml}{kind}"/>' for name, kind in types.items())
                     + '</Types>')
    package_rels = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                    f'<Relationship Id="rId1" Type="{rel}officeDocument" Target="word/document.xml"/></Relationships>')
    document_rels = ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                     f'<Relationship Id="rId1" Type="{rel}header" Target="header1.xml"/>'
                     f'<Relationship Id="rId2" Type="{rel}footer" Target="footer1.xml"/>'
                     f'<Relationship Id="rId3" Type="{rel}footnotes" Target="footnotes.xml"/>'
                     f'<Relationship Id="rId4" Type="{rel}endnotes" Target="endnotes.xml"/></Relationships>')
    with zipfile.ZipFile(os.path.join(folder, "notes.docx"), "w", zipfile.ZIP_DEFLATED) as archive:
        archive.writestr("[Content_Types].xml", content_types)
        archive.writestr("_rels/.rels", package_rels)
        archive.writestr("word/_rels/document.xml.rels", document_rels)
        for name, xml in parts.items():
            archive.writestr(name, xml)


def flat_package():
    return (b'<?xml version="1.0"?><pkg:package xmlns:pkg="http://schemas.microsoft.com/office/2006/xmlPackage">'
            b'<pkg:part pkg:name="/_rels/.rels" pkg:contentType="application/vnd.openxmlformats-package.relationships+xml">'
            b'<pkg:xmlData><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
            b'<Relationship Id="rId1" Type="urn:t" Target="word/document.xml"/></Relationships></pkg:xmlData></pkg:part>'
            b'<pkg:part pkg:name="/word/document.xml" pkg:contentType="application/xml"><pkg:xmlData>' + XML[1] +
            b'</pkg:xmlData></pkg:part><pkg:part pkg:name="/media/a.bin" pkg:contentType="application/octet-stream" '
            b'pkg:compression="store"><pkg:binaryData>AAECAwQF\nBgc=</pkg:binaryData></pkg:part></pkg:package>')


def raw_deflate(data):
    c = zlib.compressobj(9, zlib.DEFLATED, -15)
    return c.compress(data) + c.flush()


def compressed_record(data, compress):
    body = raw_deflate(data) if compress else data
    return MARKER + struct.pack("<qBi", len(data), 1 if compress else 0, len(body)) + body


def property_streams(doc, folder):
    import olefile
    with olefile.OleFileIO(doc) as ole:
        for name in ("\x05SummaryInformation", "\x05DocumentSummaryInformation"):
            if ole.exists(name):
                write(folder, name.strip("\x05") + ".bin", ole.openstream(name).read())


FONTS = {
    "liberation": "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
    "dejavu": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "fanwood": "/usr/share/fonts/truetype/fanwood/Fanwood.otf",
    "inter": "/usr/share/fonts/truetype/inter-vf/Inter-roman.var.ttf",
}


def font_subset(path, text):
    """The font cut down to the glyphs of the text by the font tools' subsetter, as bytes."""
    from fontTools import subset
    from fontTools.ttLib import TTFont
    import io
    import logging
    logging.getLogger("fontTools").setLevel(logging.ERROR)
    options = subset.Options()
    options.desubroutinize = False
    options.name_IDs = ["*"]
    font = TTFont(path)
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=text)
    subsetter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def cff_table(data):
    from fontTools.ttLib import TTFont
    import io
    font = TTFont(io.BytesIO(data))
    return font.reader["CFF "]


def image_png():
    """A 2 x 2 grey PNG at 96 dpi."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 0, 0, 0, 0))
            + chunk(b"pHYs", struct.pack(">IIB", 3780, 3780, 1))
            + chunk(b"IDAT", zlib.compress(b"\0\x80\x80\0\x80\x80")) + chunk(b"IEND", b""))


def make(target, folder, cache):
    if target in ("zip", "opc", "compound_file", "property_set", "file_format_detector", "docx_styles"):
        docx, doc = office_files(cache)
    if target == "zip":
        zips(folder)
        shutil.copy(docx, folder)
    elif target == "opc":
        shutil.copy(docx, folder)
        small_package(folder)
    elif target == "file_format_detector":
        shutil.copy(docx, folder)
        shutil.copy(doc, folder)
        small_package(folder)
        notes_package(folder)
        write(folder, "pdf.bin", b"%PDF-1.7\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n")
        write(folder, "text.txt", b"Plain words on a line.\r\nAnother line.\r\n")
        write(folder, "html.html", b"<!DOCTYPE html><html><body><p>x</p></body></html>")
        write(folder, "rtf.rtf", b"{\\rtf1\\ansi x\\par}")
    elif target == "opc_flat":
        write(folder, "flat.xml", flat_package())
    elif target == "compound_file":
        shutil.copy(doc, folder)
    elif target == "property_set":
        property_streams(doc, folder)
    elif target == "compressed_data":
        sample = b"compressed part data " * 40
        write(folder, "deflated.bin", compressed_record(sample, True))
        write(folder, "stored.bin", compressed_record(sample, False))
    elif target == "image_data":
        # A selector byte for the icon image, then a picture: icons of one BMP and one PNG entry,
        # a PNG with pHYs, a JFIF JPEG, a GIF, a BMP and a metafile without its placeable header.
        png = image_png()
        dib = struct.pack("<IiiHHIIiiII", 40, 2, 4, 1, 1, 0, 8, 0, 0, 0, 0) + b"\0" * 16
        icon = lambda data: struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", 0, 2, 0, 0, 1, 1,
                                                                      len(data), 22) + data
        write(folder, "icon_bmp.bin", b"\0" + icon(dib))
        write(folder, "icon_png.bin", b"\0" + icon(png))
        write(folder, "png.bin", b"\1" + png)
        write(folder, "jpeg.bin", b"\2" + bytes.fromhex("ffd8ffe000104a46494600010101004800480000"
                                                        "ffc0000b080010002001011100ffd9"))
        write(folder, "gif.bin", b"\3" + b"GIF89a\x10\x00\x08\x00\x00\x00\x00;")
        write(folder, "bmp.bin", b"\0" + b"BM" + struct.pack("<IHHI", 14 + len(dib), 0, 0, 54) + dib)
        write(folder, "wmf.bin", b"\0" + struct.pack("<HHHIHIH", 1, 9, 0x300, 15, 0, 5, 0)
              + struct.pack("<IHhh", 5, 0x20C, 100, 200) + struct.pack("<IH", 3, 0))
    elif target == "zlib_stream":
        sample = b"stream data " * 100
        write(folder, "raw.bin", b"\x00" + raw_deflate(sample))
        write(folder, "zlib.bin", b"\x01" + zlib.compress(sample))
    elif target in ("xml_reader", "xml_document"):
        for i, xml in enumerate(XML):
            write(folder, f"{i}.xml", bytes([i % 3]) + xml)
    elif target == "xml_util":
        for i, xml in enumerate(XML):
            write(folder, f"{i}.xml", b"\x00" + xml)
    elif target in ("text_reader", "charset_detector"):
        for name, data in TEXTS.items():
            write(folder, name, data)
    elif target == "number_format":
        for i, picture in enumerate(NUMBER_PICTURES):
            value = NUMBER_VALUES[i % len(NUMBER_VALUES)]
            write(folder, f"{i}.bin", bytes([(i % 8) | ((i % 16) << 4)]) + struct.pack("<d", value) + text(picture))
    elif target == "date_time_format":
        for i, picture in enumerate(DATE_PICTURES):
            ticks = 638_000_000_000_000_000 + i * 123_456_789_012_345
            write(folder, f"{i}.bin", bytes([(i % 8) | ((i % 5) << 3)]) + struct.pack("<Q", ticks) +
                  b"\x01" + picture.encode("utf-16-le"))
    elif target in ("date_time_parser", "number_parser"):
        for i, s in enumerate(DATES if target == "date_time_parser" else NUMBERS):
            write(folder, f"{i}.txt", bytes([(i % 8) << 1]) + s.encode("latin-1"))
    elif target == "uri":
        for i, (base, href) in enumerate(URIS):
            write(folder, f"{i}.txt", b"\x02" + base.encode() + b"\x00\x02" + href.encode())
    elif target == "drawing_geometry":
        def record(kind, x, y):
            return bytes([kind]) + struct.pack("<ff", x, y)
        square = b"".join(record(4, x, y) for x, y in [(0, 0), (100, 0), (100, 100)]) + record(0, 0, 100) + record(3, 0, 0)
        curve = record(4, 0, 0) + record(4, 30, 80) + record(4, 70, 80) + record(1, 100, 0)
        write(folder, "square.bin", b"\x02" + square)
        write(folder, "curve.bin", b"\x05" + curve + record(3, 0, 0) + square)
        write(folder, "arc.bin", b"\x01" + record(4, 200, 100) + record(2, 10, 10))
    elif target == "hyphenation_dictionary":
        write(folder, "latin1.dic", b"ISO8859-1\n% comment\nLEFTHYPHENMIN 2\n.ab1c\n\xe41b\nNEXTLEVEL\n1-1\n")
        write(folder, "utf8.dic", b"UTF-8\r\n\xc3\xa41b\r\n2b1c\r\n")
        write(folder, "noname.dic", b"a1b\nb1c/b=c,1,1\n")
        write(folder, "bom16.dic", b"\xff\xfe" + "a1b\r\nc1d\n".encode("utf-16-le"))
    elif target == "xpath":
        for i, expression in enumerate(XPATHS):
            write(folder, f"{i}.txt", text(expression))
    elif target == "wordml_reader":
        for i, xml in enumerate(WORDML):
            write(folder, f"{i}.txt", text(xml))
    elif target == "wordml_math":
        for i, xml in enumerate(WORDML_MATH):
            write(folder, f"{i}.txt", text(xml))
    elif target == "wordml_sectpr":
        # The first byte picks the text form (bit 0) and the dialect (bit 1, DOCX when set).
        for i, (docx, xml) in enumerate(SECTPRS):
            write(folder, f"{i}.txt", bytes([2 if docx else 0]) + xml.encode("latin-1"))
    elif target == "wordml_paragraph_properties":
        for i, xml in enumerate(PARAGRAPH_PROPERTIES):
            write(folder, f"{i}.txt", bytes([(0, 2, 4, 8)[i % 4]]) + text(xml))
    elif target == "wordml_tables":
        for i, xml in enumerate(TABLES):
            write(folder, f"{i}.txt", text(xml))
    elif target == "docx_tables":
        for i, xml in enumerate(DOCX_TABLES):
            write(folder, f"{i}.xml", xml.encode())
        write(folder, "nested.xml", ("<w:tbl><w:tr><w:tc>" * 90 + "<w:p/>" + "</w:tc></w:tr></w:tbl>" * 90).encode())
    elif target == "wordml_runs":
        for i, xml in enumerate(WORDML_RUNS):
            write(folder, f"{i}.txt", text(xml))
        write(folder, "deep.txt", text("<r>" * 150 + "<t>x</t>" + "</r>" * 150))
    elif target == "docx_document":
        for i, xml in enumerate(DOCX_BODIES):
            write(folder, f"{i}.txt", text(xml))
        write(folder, "deep.txt", text("<w:p>" + "<w:hyperlink><w:ins>" * 120 + "<w:r><w:t>x</w:t></w:r>" +
                                       "</w:ins></w:hyperlink>" * 120 + "</w:p>"))
        for i, xml in enumerate(DOCX_COMMENTS):
            write(folder, f"comments{i}.txt", text(xml))
        for i, xml in enumerate(DOCX_GLOSSARIES):
            write(folder, f"glossary{i}.txt", text(xml))
    elif target == "node_import":
        for i, xml in enumerate(DOCX_BODIES):
            write(folder, f"{i}.txt", text(xml))
        write(folder, "lists.txt", text("<w:p><w:pPr><w:pStyle w:val='Heading1'/><w:numPr><w:ilvl w:val='0'/>"
                                        "<w:numId w:val='7'/></w:numPr></w:pPr><w:r><w:t>x</w:t></w:r></w:p>"
                                        "<w:p><w:pPr><w:ind w:left='900'/><w:numPr><w:numId w:val='1'/></w:numPr>"
                                        "</w:pPr></w:p><w:sectPr/><w:p/><w:bookmarkStart w:id='1' w:name='_GoBack'/>"
                                        "<w:bookmarkEnd w:id='1'/>"))
        write(folder, "deep.txt", text("<w:tbl><w:tr><w:tc>" * 60 + "<w:p/>" + "</w:tc></w:tr></w:tbl>" * 60))
    elif target == "docx_settings":
        for i, xml in enumerate(DOCX_SETTINGS):
            write(folder, f"{i}.txt", text(xml))
        write(folder, "deep.txt", text("<w:docVars>" * 300 + "</w:docVars>" * 300))
        write(folder, "deep_markup.txt", text("<w:sdt><w:sdtContent><w:customXml>" * 70 + "<w:p><w:smartTag>" * 60 +
                                              "<w:r><w:t>x</w:t></w:r>" + "</w:smartTag>" * 60 + "</w:p>" +
                                              "</w:customXml></w:sdtContent></w:sdt>" * 70))
        write(folder, "deep_math.txt", text("<w:p><m:oMath xmlns:m='http://schemas.openxmlformats.org/"
                                            "officeDocument/2006/math'>" + "<m:d><m:e>" * 90 + "<m:r><m:t>x</m:t>"
                                            "</m:r>" + "</m:e></m:d>" * 90 + "</m:oMath></w:p>"))
    elif target == "wordml_settings":
        for i, xml in enumerate(WORDML_SETTINGS):
            write(folder, f"{i}.txt", text(xml))
        write(folder, "datastore.xml", b"\x02<ds:datastoreItem ds:itemID='{1}' xmlns:ds='urn:ds'><ds:schemaRefs>"
              b"<ds:schemaRef ds:uri='urn:a'/></ds:schemaRefs></ds:datastoreItem>")
    elif target == "docx_properties":
        # Core, extended and custom properties and web settings, separated by NUL bytes.
        core = ('<cp:coreProperties xmlns:cp="http://schemas.openxmlformats.org/package/2006/metadata/'
                'core-properties" xmlns:dc="http://purl.org/dc/elements/1.1/" '
                'xmlns:dcterms="http://purl.org/dc/terms/"><dc:title>T_x000D_</dc:title><dc:creator>A</dc:creator>'
                '<cp:keywords><cp:value>a</cp:value>b<cp:value>c</cp:value></cp:keywords>'
                '<cp:revision>7.9</cp:revision><dcterms:created>2024-03-05T10:20:30Z</dcterms:created>'
                '</cp:coreProperties>')
        app = ('<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties" '
               'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
               '<TotalTime>2147483647</TotalTime><AppVersion>16.0000</AppVersion><ScaleCrop>TRUE</ScaleCrop>'
               '<HeadingPairs><vt:vector size="2147483647" baseType="variant"><vt:variant><vt:lpstr>T</vt:lpstr>'
               '</vt:variant><vt:variant><vt:i4>1</vt:i4></vt:variant></vt:vector></HeadingPairs>'
               '<TitlesOfParts><vt:vector size="1" baseType="lpstr"><vt:lpstr>x</vt:lpstr><vt:variant><vt:i4>2'
               '</vt:i4></vt:variant></vt:vector></TitlesOfParts></Properties>')
        custom = ('<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/custom-properties" '
                  'xmlns:vt="http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes">'
                  '<property name="b"><vt:bool>1</vt:bool></property><property name="n" linkTarget="m">'
                  '<vt:i4>4</vt:i4></property><property name="r"><vt:r8>-0</vt:r8></property>'
                  '<property name="s"><vt:lpwstr>a&#13;_x000D_b</vt:lpwstr></property>'
                  '<property name="d"><vt:filetime>2020-01-02T03:04:05Z</vt:filetime></property>'
                  '<property name="_PID_HLINKS"><vt:lpstr>x</vt:lpstr></property></Properties>')
        web = ('<w:webSettings xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
               '<w:encoding w:val="utf-8"/><w:optimizeForBrowser w:target="W3C HTML4+CSS1"/><w:allowPNG/>'
               '<w:pixelsPerInch w:val="120"/><w:targetScreenSz w:val="1024x768"/><w:divs><w:div w:id="1">'
               '<w:divsChild><w:div w:id="2"/></w:divsChild></w:div></w:divs><w:frameset><w:frame>'
               '<w:name w:val="f"/></w:frame></w:frameset></w:webSettings>')
        write(folder, "all.bin", "\x00".join([core, app, custom, web]).encode())
        write(folder, "empty.bin", b"\x00\x00\x00")
    elif target == "docx_font_table":
        # Font table markup, NUL, then a font file; the file obfuscated under the key named.
        key = bytes(range(0x10, 0x20))
        font = bytes(range(100))
        obfuscated = bytes(b ^ key[15 - i % 16] if i < 32 else b for i, b in enumerate(font))
        guid = "{" + key[:4].hex() + "-" + key[4:6].hex() + "-" + key[6:8].hex() + "-" + key[8:10].hex() + "-" \
            + key[10:].hex() + "}"
        head = ('<w:fonts xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
                'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">'
                '<w:font w:name="Symbol"><w:altName w:val="Sym, Bol"/><w:panose1 w:val="05050102010706020507"/>'
                '<w:charset w:val="02"/><w:family w:val="roman"/><w:notTrueType w:val="0"/><w:pitch w:val="variable"/>'
                '<w:sig w:usb0="00000000" w:usb1="10000000" w:usb2="00000000" w:usb3="00000000" w:csb0="80000000" '
                'w:csb1="00000000"/><w:embedRegular r:id="rId1" w:fontKey="' + guid.upper() + '"/>'
                '<w:embedBold r:id="rId2" w:fontKey="' + guid + '" w:subsetted="1"/></w:font>'
                '<w:font w:name="Cyr"><w:charset w:val="0xCC"/><w:embedItalic r:id="rId2"/></w:font>'
                '<w:font><w:charset w:characterSet="iso-8859-9"/></w:font></w:fonts>')
        write(folder, "table.bin", head.encode() + b"\x00" + obfuscated)
        write(folder, "plain.bin", b'<w:fonts xmlns:w="urn:w"><w:font w:name="A"/></w:fonts>\x00')
    elif target == "docx_numbering":
        for i, xml in enumerate(DOCX_NUMBERING):
            write(folder, f"{i}.txt", text(xml))
    elif target == "docx_main_part":
        with zipfile.ZipFile(office_files(cache)[0]) as package:
            write(folder, "office.xml", package.read("word/document.xml"))
        for i, xml in enumerate(DOCX_MAIN_BODIES):
            write(folder, f"{i}.xml", b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                  b'<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
                  b'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><w:body>' +
                  xml.encode() + b"</w:body></w:document>")
    elif target == "docx_custom_parts":
        # Fields cut at NUL: package relationships, main part relationships, the item's properties
        # entry, the relationships of extra/a.xml (see the target).
        rt = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
        def rel(i, kind, target, mode=""):
            return '<Relationship Id="rId%s" Type="%s" Target="%s"%s/>' % (i, kind, target, mode)
        props = ('<ds:datastoreItem ds:itemID="{6C3C8BC8-F283-45AE-878A-BAB7291924A1}" '
                 'xmlns:ds="http://schemas.openxmlformats.org/officeDocument/2006/customXml"><ds:schemaRefs>'
                 '<ds:schemaRef ds:uri="urn:a"/><ds:schemaRef ds:uri="urn:a"/></ds:schemaRefs></ds:datastoreItem>')
        seeds = {
            "both": [rel(2, "urn:x", "extra/a.xml"), rel(1, rt + "customXml", "../customXml/item1.xml"),
                     props, rel(1, "urn:y", "b.bin")],
            "nested_external": [rel(2, "urn:x", "extra/a.xml") + rel(3, "urn:l", "http://x/", ' TargetMode="External"'),
                                rel(1, rt + "customXml", "../customXml/item1.xml"), "",
                                rel(1, "urn:y", "b.bin") + rel(2, "urn:z", "a.xml") + rel(3, "urn:o", "../../../o.bin")],
            "hostile": [rel(2, "urn:x", "../../outside.bin") + rel(3, "urn:x", "extra/a.xml") +
                        rel(4, "urn:x", "_rels/.rels") + rel(5, "urn:x", "[Content_Types].xml"),
                        rel(1, rt + "customXml", "../../customXml/item1.xml") + rel(2, rt + "customXml", "/customXml/item1.xml"),
                        "<ds:datastoreItem><ds:schemaRefs><ds:schemaRef/></ds:schemaRefs>",
                        rel(1, "urn:self", "/extra/a.xml")],
            "missing": ["", rel(1, rt + "customXml", "../customXml/none.xml"), "", ""],
            "core": [rel(2, "http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties",
                         "extra/a.xml"), "", props, ""],
        }
        for name, fields in seeds.items():
            write(folder, name + ".bin", b"\0".join(field.encode() for field in fields))
        # A page background before the body, with shape children that are skipped.
        write(folder, "background.xml", b'<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" '
              b'xmlns:v="urn:schemas-microsoft-com:vml"><w:background w:color="FF0000" w:themeColor="accent1" '
              b'w:themeShade="BF"><v:background id="b"><v:fill/></v:background><w:background/></w:background>'
              b'<w:body><w:p/></w:body></w:document>')
    elif target == "docx_package":
        # Entries of role byte, 16-bit little-endian length and bytes (see the target).
        w = 'xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" ' \
            'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
        wne = 'xmlns:wne="http://schemas.microsoft.com/office/word/2006/wordml" ' \
              'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'

        def entry(role, data):
            data = data.encode() if isinstance(data, str) else data
            return bytes([role]) + struct.pack("<H", len(data)) + data

        def mini_docx(body, chunk=None):
            from io import BytesIO
            out = BytesIO()
            with zipfile.ZipFile(out, "w") as z:
                z.writestr("[Content_Types].xml",
                           '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                           '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                           '<Default Extension="xml" ContentType="application/xml"/><Override PartName="/word/document.xml" '
                           'ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>'
                           '</Types>')
                z.writestr("_rels/.rels", '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                           '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                           'relationships/officeDocument" Target="word/document.xml"/></Relationships>')
                z.writestr("word/document.xml", '<w:document %s><w:body>%s</w:body></w:document>' % (w, body))
                if chunk is not None:
                    z.writestr("word/_rels/document.xml.rels",
                               '<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                               '<Relationship Id="rIdChunk" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
                               'relationships/aFChunk" Target="chunk1.docx"/></Relationships>')
                    z.writestr("word/chunk1.docx", chunk)
            return out.getvalue()

        vba_data = ('<wne:vbaSuppData %s><wne:docEvents><wne:eventDocOpen/><wne:eventDocClose/></wne:docEvents>'
                    '<wne:mcds><wne:mcd wne:macroName="PROJECT.NEWMACROS.SHOWIT" wne:name="Project.NewMacros.ShowIt" '
                    'wne:bEncrypt="00" wne:cmg="56"/></wne:mcds></wne:vbaSuppData>' % wne)
        tcg = ('<wne:tcg %s><wne:keymaps><wne:keymap wne:kcmPrimary="0441" wne:mask="1"><wne:macro wne:macroName="M"/>'
               '</wne:keymap><wne:keymap wne:kcmPrimary="0442"><wne:acd wne:acdName="acd0"/></wne:keymap>'
               '<wne:keymap wne:kcmPrimary="0443"><wne:fci wne:fciName="Bold" wne:swArg="0000"/></wne:keymap>'
               '<wne:keymap wne:kcmPrimary="0444"><wne:wch wne:val="000000E9"/></wne:keymap></wne:keymaps>'
               '<wne:toolbars><wne:acdManifest><wne:acdEntry wne:acdName="acd0"/></wne:acdManifest>'
               '<wne:toolbarData r:id="rId1"/></wne:toolbars><wne:acds><wne:acd wne:acdName="acd0" '
               'wne:fciIndexBasedOn="0065" wne:argValue="AQAAAAIA"/></wne:acds></wne:tcg>' % wne)
        panes = ('<wetp:taskpanes xmlns:wetp="http://schemas.microsoft.com/office/webextensions/taskpanes/2010/11" '
                 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><wetp:taskpane '
                 'dockstate="left" visibility="0" width="350.125" row="4"><wetp:webextensionref r:id="rId1"/>'
                 '</wetp:taskpane><wetp:taskpane dockstate="top"><wetp:webextensionref r:id="rId9"/></wetp:taskpane>'
                 '</wetp:taskpanes>')
        extension = ('<we:webextension xmlns:we="http://schemas.microsoft.com/office/webextensions/webextension/2010/11" '
                     'id="{A1}" frozen="t"><we:reference id="wa104" version="1.0.0.0" store="en-US" storeType="OMEX"/>'
                     '<we:alternateReferences/><we:properties><we:property name="a" value="1"/></we:properties>'
                     '<we:bindings><we:binding id="b" type="text" appref="x"/></we:bindings><we:snapshot/>'
                     '</we:webextension>')
        para = '<w:p><w:r><w:t>%s</w:t></w:r></w:p>'
        seeds = {
            "vba": [entry(1, vba_data)],
            "customizations": [entry(3, tcg), entry(4, bytes(range(40)))],
            "taskpanes": [entry(5, panes), entry(6, extension)],
            "chunk_block": [entry(0, para % "Before" + '<w:altChunk r:id="rIdChunk"/>' + para % "After"),
                            entry(7, para % "One" + para % "Two")],
            "chunk_inline": [entry(0, '<w:p><w:pPr><w:jc w:val="center"/></w:pPr><w:r><w:t>L</w:t></w:r>'
                                      '<w:altChunk r:id="rIdChunk"><w:altChunkPr><w:matchSrc/></w:altChunkPr>'
                                      '</w:altChunk><w:r><w:t>R</w:t></w:r></w:p>'),
                             entry(7, '<w:p><w:pPr><w:jc w:val="right"/></w:pPr><w:r><w:t>One</w:t></w:r></w:p>'
                                      '<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>')],
            "chunk_nested": [entry(0, para % "0" + '<w:altChunk r:id="rIdChunk"/>'),
                             entry(7, mini_docx(para % "1" + '<w:altChunk r:id="rIdChunk"/>',
                                                mini_docx(para % "2" + '<w:altChunk r:id="rIdChunk"/>',
                                                          mini_docx(para % "3"))))],
            "chunk_unknown": [entry(0, '<w:tbl><w:tr><w:tc><w:altChunk r:id="rIdChunk"/></w:tc></w:tr></w:tbl>'),
                              entry(7, "PK not a zip")],
        }
        seeds["all"] = seeds["vba"] + seeds["customizations"] + seeds["taskpanes"] + seeds["chunk_inline"]
        for name, entries in seeds.items():
            write(folder, name + ".bin", b"".join(entries))
    elif target == "word_binary_strings":
        def vt_i4(v):
            return struct.pack("<HHi", 3, 0, v)
        def vt_string(s):
            units = (s + "\0").encode("utf-16-le")
            count = len(units) // 2
            return struct.pack("<HHi", 31, 0, count) + units + (b"\0\0" if count % 2 else b"")
        links = b"".join(vt_i4(0) + vt_i4(key) + vt_i4(0) + vt_i4(5) + vt_string("http://x/%d" % key) + vt_string("")
                         for key in (5, 3, 1, 4, 2))
        write(folder, "hlinks.bin", b"\x07" + struct.pack("<i", 30) + links)
        word = "Word string".encode("utf-16-le")
        write(folder, "word.bin", b"\x08" + struct.pack("<H", 11) + word + b"\0\0")
        write(folder, "ansi.bin", b"\x01" + b"\x05hello" + b"\x03abc")
        write(folder, "pad.bin", bytes([2 | (18 << 3)]) + struct.pack("<H", 3) + "abc".encode("utf-16-le") + bytes(12))
        write(folder, "wchar.bin", b"\x04" + struct.pack("<i", 4) + "abc\0".encode("utf-16-le"))
        write(folder, "lpstr.bin", b"\x06" + struct.pack("<h", 4) + b"abc\0")
    elif target in ("sfnt_tables", "truetype_glyphs"):
        write(folder, "liberation.ttf", font_subset(FONTS["liberation"], "A\u00c4\u00e9fi"))
        write(folder, "dejavu.ttf", font_subset(FONTS["dejavu"], "a\u05d0\U0001d400"))
        if target == "sfnt_tables":
            write(folder, "fanwood.otf", font_subset(FONTS["fanwood"], "Ag"))
    elif target in ("font_builder", "font_search"):
        from fontTools.ttLib import TTFont, TTCollection
        import io
        regular = font_subset(FONTS["liberation"], "Hello\u00c4")
        fanwood = font_subset(FONTS["fanwood"], "Ag")
        write(folder, "liberation.ttf", regular)
        write(folder, "fanwood.otf", fanwood)
        # A variable font: the subsetter keeps fvar, avar, gvar and HVAR.
        write(folder, "inter.ttf", font_subset(FONTS["inter"], "Ho"))
        pair = TTCollection()
        pair.fonts = [TTFont(io.BytesIO(regular)), TTFont(io.BytesIO(font_subset(FONTS["dejavu"], "ab")))]
        out = io.BytesIO()
        pair.save(out)
        write(folder, "pair.ttc", out.getvalue())
    elif target == "woff":
        from fontTools.ttLib import TTFont
        import io
        for name, data in (("liberation", font_subset(FONTS["liberation"], "Hello")),
                           ("fanwood", font_subset(FONTS["fanwood"], "Ag"))):
            font = TTFont(io.BytesIO(data))
            font.flavor = "woff"
            out = io.BytesIO()
            font.save(out)
            write(folder, name + ".woff", out.getvalue())
    elif target in ("cff", "cff_subset", "type2_charstring"):
        from fontTools.ttLib import TTFont
        import io
        data = cff_table(font_subset(FONTS["fanwood"], "A\u00c4g"))
        if target in ("cff", "cff_subset"):
            write(folder, "fanwood.cff", data)
        else:
            cff = TTFont(io.BytesIO(font_subset(FONTS["fanwood"], "A\u00c4g")))["CFF "].cff
            strings = cff.topDictIndex[0].CharStrings
            for name in strings.keys():
                strings[name].compile()
                write(folder, name + ".t2", strings[name].bytecode)
    elif target == "field_code":
        # U+0013/U+0014/U+0015: nested field characters; CR: a paragraph; U+0007: a run boundary.
        for i, code in enumerate(FIELD_CODES):
            write(folder, f"{i}.txt", text(code))
    elif target == "css_color":
        for i, color in enumerate(COLORS):
            write(folder, f"{i}.txt", text(color))
    elif target == "bidi":
        # A flags byte, then UTF-16 text (form byte 1); U+0001 cuts source runs, leading U+0002 and
        # U+0003 open embeddings.
        for i, (flags, sample) in enumerate(BIDI_TEXTS):
            write(folder, f"{i}.bin", bytes([flags, 1]) + sample.encode("utf-16-le"))
    elif target == "docx_styles":
        # The styles entry as the office suite writes it, and one with what it leaves out.
        with zipfile.ZipFile(docx) as package:
            write(folder, "office.xml", package.read("word/styles.xml"))
        write(folder, "made.xml", DOCX_STYLES.encode())
    elif target in ("font_substitution_table", "font_fallback_settings"):
        # The built-in tables and presets, and small files with what the readers skip or refuse.
        resources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources")
        names = (["TableSubstitutionWin.xml", "TableSubstitutionLinux.xml"] if target == "font_substitution_table"
                 else ["MsOfficeFallbackSetting.xml", "NotoFallbackSetting.xml"])
        for name in names:
            with open(os.path.join(resources, name), "rb") as f:
                write(folder, name, f.read())
        if target == "font_substitution_table":
            write(folder, "small.xml", b'<TableSubstitutionSettings><SubstitutesTable><Item OriginalFont="A" '
                  b'SubstituteFonts="b, ,c"/><Item SubstituteFonts="x"/><Other/></SubstitutesTable>'
                  b'<SubstitutesTable><Item OriginalFont="a" SubstituteFonts="d"/></SubstitutesTable>'
                  b'</TableSubstitutionSettings>')
        else:
            write(folder, "small.xml", b'<FontFallbackSettings><FallbackTable><Rule Ranges=" 0041 , 1F300-1F6FF,,'
                  b' 20-7E" FallbackFonts=" A,,B" BaseFonts="C"/><Rule/><Rule Ranges="1-2-3"/></FallbackTable>'
                  b'</FontFallbackSettings>')
    elif target == "font_search_cache":
        write(folder, "cache.xml", b'<?xml version="1.0" encoding="utf-8" standalone="yes"?>\n'
              b'<FontSearchInfoCache xmlns="Quiren.Tarnel"><Other/><SearchInfos><SearchInfo FamilyName="F" Style="1.5" '
              b'FullName="F Bold" Panose="020B0604020202020204" UnicodeRanges="E0002AFF5000607B0000002800000000" '
              b'CodepageRanges="000001FF00000000" IsCff="false" IsTtc="true" TtcIndex="3" IsVariation="t" '
              b'VariationInstanceName="Bold" VariationStyleBold="true" Version="1.0" FsType="8" FontSourceKey="a">'
              b'<FamilyNamesAllLanguages><Name Value="F"/><Name Value="f"/><Name Value=""/></FamilyNamesAllLanguages>'
              b'<FullNamesAllLanguages><Name Value="F Bold"/></FullNamesAllLanguages></SearchInfo>'
              b'<SearchInfo FamilyName="G" FontSourceKey="missing"/><SearchInfo FamilyName="H" FontSourceKey="b" '
              b'Panose="0102" UnicodeRanges="XYZ"/></SearchInfos></FontSearchInfoCache>')
    elif target == "docx_theme":
        # Our default theme, and small themes with what the reader keeps aside or warns about.
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "theme1.xml"), "rb") as f:
            write(folder, "default.xml", f.read())
        for i, xml in enumerate(DOCX_THEMES):
            write(folder, f"{i}.xml", xml.encode())


def main():
    out, targets = sys.argv[1], sys.argv[2:]
    cache = os.path.join(out, "_office")
    for target in targets:
        folder = os.path.join(out, target)
        if os.path.isdir(folder) and os.listdir(folder):
            continue
        os.makedirs(folder, exist_ok=True)
        make(target, folder, cache)
    return 0


if __name__ == "__main__":
    sys.exit(main())
