'use strict';
// The font table of a DOCX package made by an independent writer, as JavaScript reads it.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document } = lib.Quiren.Tarnel;
const { FontInfo, FontInfoCollection } = lib.Quiren.Tarnel.Fonts;

// Two paragraphs in two fonts of different families and pitches.
const FODT = `<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls>
  <style:font-face style:name="Liberation Serif" svg:font-family="'Liberation Serif'"
   style:font-family-generic="roman" style:font-pitch="variable"/>
  <style:font-face style:name="DejaVu Sans Mono" svg:font-family="'DejaVu Sans Mono'"
   style:font-family-generic="modern" style:font-pitch="fixed"/>
 </office:font-face-decls>
 <office:automatic-styles>
  <style:style style:name="P1" style:family="paragraph">
   <style:text-properties style:font-name="Liberation Serif"/></style:style>
  <style:style style:name="P2" style:family="paragraph">
   <style:text-properties style:font-name="DejaVu Sans Mono"/></style:style>
 </office:automatic-styles>
 <office:body><office:text>
  <text:p text:style-name="P1">Serif text</text:p>
  <text:p text:style-name="P2">Mono text</text:p>
 </office:text></office:body>
</office:document>
`;

// The DOCX the office suite makes of the document above, or null (and the test skipped).
function makeDocx(t) {
  if (!fs.existsSync('/usr/bin/soffice')) {
    t.skip('no soffice');
    return null;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-fonts-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const source = path.join(dir, 'fonts.fodt');
  fs.writeFileSync(source, FODT);
  execFileSync('/usr/bin/soffice', ['--headless', `-env:UserInstallation=file://${dir}/profile`,
    '--convert-to', 'docx', '--outdir', dir, source], { stdio: 'pipe', timeout: 120000 });
  return path.join(dir, 'fonts.docx');
}

// Each "w:font" of the package's font table: its name and whether it is marked not TrueType.
function writtenFonts(file) {
  const xml = execFileSync('/usr/bin/unzip', ['-p', file, 'word/fontTable.xml']).toString('utf8');
  const fonts = [];
  for (const match of xml.matchAll(/<w:font\b([^>]*?)(\/>|>([\s\S]*?)<\/w:font>)/g)) {
    const name = /w:name="([^"]*)"/.exec(match[1]);
    const body = match[3] || '';
    const notTrueType = /<w:notTrueType(\s*\/>|\s+w:val="(1|true|on)")/.test(body);
    fonts.push({ name: name ? name[1].replace(/&amp;/g, '&') : '', isTrueType: !notTrueType });
  }
  return fonts;
}

test('FontInfoCollection and FontInfo are reachable as the classes of doc.fontInfos', () => {
  const doc = new Document();
  assert.ok(doc.fontInfos instanceof FontInfoCollection);
  assert.strictEqual(typeof FontInfo, 'function');
  assert.strictEqual(doc.fontInfos.embedTrueTypeFonts, false);
  doc.fontInfos.embedTrueTypeFonts = true;
  assert.strictEqual(doc.fontInfos.embedTrueTypeFonts, true);
});

test('a package made by the office suite lists its fonts as written', (t) => {
  const file = makeDocx(t);
  if (!file) return;
  const expected = writtenFonts(file);
  assert.ok(expected.some((font) => font.name === 'DejaVu Sans Mono'), JSON.stringify(expected));
  const doc = new Document(fs.readFileSync(file));
  const fonts = doc.fontInfos;
  assert.strictEqual(fonts.count, expected.length);
  for (let i = 0; i < expected.length; ++i) {
    const font = fonts.at(i);
    assert.ok(font instanceof FontInfo);
    assert.strictEqual(font.name, expected[i].name);
    assert.strictEqual(font.isTrueType, expected[i].isTrueType);
  }
  assert.strictEqual(fonts.at('dejavu sans mono').name, 'DejaVu Sans Mono');
  assert.strictEqual(fonts.contains('Liberation Serif'), true);
  assert.throws(() => fonts.at(expected.length));
});
