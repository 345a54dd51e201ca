'use strict';
// Sections as JavaScript formats them: the page setup, text columns, headers and footers and the
// note options.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const {
  Document, Orientation, Margins, PaperSize, HeaderFooterType, LineStyle, NumberStyle,
  RevisionsView, SectionStart, TextOrientation,
} = lib.Quiren.Tarnel;
const { FootnotePosition, EndnotePosition } = lib.Quiren.Tarnel.Notes;
const { MultiplePagesType } = lib.Quiren.Tarnel.Settings;

test('landscape swaps the page size once', () => {
  const doc = new Document();
  const setup = doc.firstSection.pageSetup;
  const height = setup.pageHeight;
  const width = setup.pageWidth;
  setup.orientation = Orientation.Landscape;
  assert.strictEqual(setup.pageWidth, height);
  assert.strictEqual(setup.pageHeight, width);
  setup.orientation = Orientation.Landscape;
  assert.strictEqual(setup.pageWidth, height);
  assert.strictEqual(Orientation.Portrait, 1);
});

test('page setup presets, paper and document settings', () => {
  const doc = new Document();
  const setup = doc.firstSection.pageSetup;
  setup.margins = Margins.Mirrored;
  assert.strictEqual(setup.margins, Margins.Mirrored);
  assert.strictEqual(setup.multiplePages, MultiplePagesType.MirrorMargins);
  assert.throws(() => { setup.margins = Margins.Custom; });
  setup.paperSize = PaperSize.A4;
  assert.strictEqual(setup.paperSize, PaperSize.A4);
  setup.borderSurroundsHeader = false;
  assert.strictEqual(setup.borderSurroundsHeader, false);
  setup.sectionStart = SectionStart.OddPage;
  assert.strictEqual(setup.sectionStart, SectionStart.OddPage);
  assert.throws(() => { setup.textOrientation = 2; }, /out of the range/);
  assert.strictEqual(setup.textOrientation, TextOrientation.Horizontal);
  setup.borders.top.lineStyle = LineStyle.Double;
  assert.strictEqual(setup.borders.top.lineStyle, LineStyle.Double);
  assert.strictEqual(setup.borders.count, 4);
  setup.clearFormatting();
  assert.strictEqual(setup.borders.top.lineStyle, LineStyle.None);
  assert.strictEqual(setup.borderSurroundsHeader, false);
  assert.strictEqual(doc.revisionsView, RevisionsView.Original);
});

test('text columns', () => {
  const doc = new Document();
  const columns = doc.firstSection.pageSetup.textColumns;
  columns.setCount(3);
  assert.strictEqual(columns.count, 3);
  assert.strictEqual(columns.at(2).width, 0);
  columns.at(0).width = 100;
  assert.strictEqual(columns.at(0).width, 100);
  assert.throws(() => columns.setCount(46), /out of the range/);
  assert.throws(() => { columns.at(0).spaceAfter = -1; });
  columns.setCount(1);
  columns.spacing = 36;
  assert.strictEqual(columns.spacing, 36);
});

test('headers and footers link to the previous section', () => {
  const doc = new Document();
  const section = doc.firstSection;
  section.headersFooters.linkToPrevious(false);
  assert.strictEqual(section.headersFooters.count, 6);
  const header = section.headersFooters.headerPrimary;
  assert.strictEqual(header.headerFooterType, HeaderFooterType.HeaderPrimary);
  assert.strictEqual(header.isLinkedToPrevious, false);
  assert.strictEqual(header.isHeader, true);
  header.isLinkedToPrevious = true;
  assert.strictEqual(header.hasChildNodes, false);
  assert.throws(() => section.appendChild(new lib.Quiren.Tarnel.Body(doc)),
    { message: 'Cannot insert a node of this type at this location.' });
  assert.throws(() => new lib.Quiren.Tarnel.HeaderFooter(doc, 6), { message: 'Unknown header or footer type.' });
  section.body.appendParagraph('more');
  section.clearContent();
  assert.strictEqual(section.body.count, 1);
});

test('note options of a section and of the document', () => {
  const doc = new Document();
  const footnotes = doc.firstSection.pageSetup.footnoteOptions;
  assert.strictEqual(footnotes.position, FootnotePosition.BottomOfPage);
  assert.strictEqual(doc.endnoteOptions.numberStyle, NumberStyle.LowercaseRoman);
  doc.endnoteOptions.position = EndnotePosition.EndOfSection;
  assert.strictEqual(doc.firstSection.pageSetup.endnoteOptions.position, EndnotePosition.EndOfSection);
  doc.footnoteOptions.startNumber = 5;
  assert.strictEqual(footnotes.startNumber, 5);
});

test('automatic notes are numbered in the note style of their section', () => {
  const { Footnote, FootnoteType } = lib.Quiren.Tarnel.Notes;
  const doc = new Document();
  const paragraph = doc.firstSection.body.firstParagraph;
  const notes = [FootnoteType.Footnote, FootnoteType.Footnote, FootnoteType.Endnote]
    .map((type) => new Footnote(doc, type));
  notes.forEach((note) => paragraph.appendChild(note));
  assert.strictEqual(notes[0].actualReferenceMark, '');
  doc.updateActualReferenceMarks();
  assert.deepStrictEqual(notes.map((n) => n.actualReferenceMark), ['1', '2', 'i']);
  notes[1].referenceMark = '*';
  assert.strictEqual(notes[1].isAuto, false);
  assert.throws(() => notes[0].appendChild(new lib.Quiren.Tarnel.Run(doc, 'x')),
    { message: 'Cannot insert a node of this type at this location.' });
});

test('a run formats through its font', () => {
  const { Run, Underline } = lib.Quiren.Tarnel;
  const { ThemeColor } = lib.Quiren.Tarnel.Themes;
  const doc = new Document();
  const run = new Run(doc, 'text');
  doc.firstSection.body.firstParagraph.appendChild(run);
  const font = run.font;
  font.size = 10.25;
  assert.strictEqual(font.size, 10.5);
  assert.strictEqual(run.font.size, 10.5);
  font.bold = true;
  font.underline = Underline.Double;
  assert.strictEqual(run.font.bold, true);
  assert.strictEqual(run.font.underline, Underline.Double);
  assert.throws(() => { font.tintAndShade = 0.5; }, { message: 'TintAndShade cannot be applied to a non-theme color.' });
  font.themeColor = ThemeColor.Accent1;
  font.tintAndShade = 0.25;
  assert.ok(Math.abs(font.tintAndShade - 0.2510) < 1e-4);
  font.name = 'Arial';
  assert.strictEqual(font.nameBi, 'Arial');
  assert.throws(() => { font.name = ''; }, { message: 'The argument cannot be null or empty string.' });
  font.clearFormatting();
  assert.strictEqual(font.size, 10);
});

test('runs that look alike join', () => {
  const { Run, JoinRunsOptions } = lib.Quiren.Tarnel;
  const doc = new Document();
  const paragraph = doc.firstSection.body.firstParagraph;
  const first = new Run(doc, 'ab');
  const second = new Run(doc, 'cd');
  paragraph.appendChild(first);
  paragraph.appendChild(second);
  second.font.spacing = 1;
  assert.strictEqual(paragraph.joinRunsWithSameFormatting(), 0);
  const options = new JoinRunsOptions();
  assert.strictEqual(options.ignoreSpacing, false);
  options.ignoreSpacing = true;
  assert.strictEqual(paragraph.joinRunsWithSameFormatting(options), 1);
  assert.strictEqual(paragraph.getText(), 'abcd\f');
});

test('live sections, paragraphs and headers and footers', () => {
  const { Section } = lib.Quiren.Tarnel;
  const doc = new Document();
  const sections = doc.sections;
  assert.strictEqual(sections.count, 1);
  doc.appendChild(new Section(doc));
  assert.strictEqual(sections.count, 2);
  assert.strictEqual(doc.lastSection.referenceEquals(sections.at(1)), true);
  const body = doc.firstSection.body;
  const paragraphs = body.paragraphs;
  body.appendParagraph('x');
  assert.strictEqual(paragraphs.count, 2);
  const headers = doc.firstSection.headersFooters;
  headers.linkToPrevious(false);
  assert.deepStrictEqual([...headers].map((h) => h.headerFooterType), [1, 4, 0, 3, 5, 2]);
});

test('a paragraph formats through its paragraph format', () => {
  const { LineSpacingRule, ParagraphAlignment } = lib.Quiren.Tarnel;
  const doc = new Document();
  const format = doc.firstSection.body.firstParagraph.paragraphFormat;
  format.characterUnitLeftIndent = 2;
  format.leftIndent = 36;
  assert.strictEqual(format.leftIndent, 36);
  assert.strictEqual(format.characterUnitLeftIndent, 0);
  format.spaceBefore = 1584;
  assert.throws(() => { format.spaceBefore = 1584.01; });
  format.lineSpacingRule = LineSpacingRule.AtLeast;
  assert.strictEqual(format.lineSpacing, 12);
  format.alignment = ParagraphAlignment.Center;
  assert.strictEqual(format.alignment, ParagraphAlignment.Center);
  assert.strictEqual(format.tabStops.count, 0);
});

test('the document grid counts characters in the Normal style font', () => {
  const doc = new Document();
  const setup = doc.firstSection.pageSetup;
  setup.leftMargin = 90;
  setup.rightMargin = 90;
  // Normal is 10 pt in a new document: 432 pt of column.
  assert.strictEqual(setup.charactersPerLine, 43);
  assert.throws(() => { setup.charactersPerLine = 49; }, { message: 'Expected a value between 1 and 48.' });
});

test('fonts and paragraph formats name their styles', () => {
  const { Run, StyleType, StyleIdentifier, TextureIndex } = lib.Quiren.Tarnel;
  const doc = new Document();
  const paragraph = doc.firstSection.body.firstParagraph;
  const run = new Run(doc, 'text');
  paragraph.appendChild(run);
  const emphasis = doc.styles.add(StyleType.Character, 'Emphasis');
  emphasis.font.italic = true;
  assert.strictEqual(emphasis.paragraphFormat, null);
  run.font.styleName = 'Emphasis';
  assert.strictEqual(run.font.style.name, 'Emphasis');
  assert.strictEqual(run.font.italic, true);
  assert.strictEqual(run.font.styleIdentifier, StyleIdentifier.User);
  const format = paragraph.paragraphFormat;
  assert.strictEqual(format.styleName, 'Normal');
  assert.strictEqual(format.isHeading, false);
  assert.throws(() => { format.style = emphasis; }, { message: 'This style is not a paragraph style.' });
  assert.throws(() => { run.font.style = doc.styles.at('Normal'); }, { message: 'This style is not a character style.' });
  const body = doc.styles.add(StyleType.Paragraph, 'Body');
  body.paragraphFormat.spaceAfter = 6;
  format.style = body;
  assert.strictEqual(format.spaceAfter, 6);
  format.shading.texture = TextureIndex.TextureSolid;
  assert.strictEqual(paragraph.paragraphFormat.shading.texture, TextureIndex.TextureSolid);
  assert.strictEqual(run.font.autoColor, '#FFFFFF');
  run.font.border.lineWidth = 1;
  assert.strictEqual(run.font.border.lineWidth, 1);
  assert.throws(() => run.font.lineSpacing, /not supported/);
});
