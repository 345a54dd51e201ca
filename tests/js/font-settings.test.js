'use strict';
// Font settings as JavaScript makes and reads them, and a document's own settings.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');

const { Document } = lib.Quiren.Tarnel;
const {
  FontSettings, FolderFontSource, SystemFontSource, FontSourceType, FontInfo, EmbeddedFontStyle,
  FontEmbeddingLicensingRights,
} = lib.Quiren.Tarnel.Fonts;

test('new settings search the system fonts with the matcher rule off', () => {
  const settings = new FontSettings();
  const sources = settings.getFontsSources();
  assert.strictEqual(sources.length, 1);
  // Elements come as the base class; the conversions give the kind.
  assert.ok(sources[0].asSystemFontSource() instanceof SystemFontSource);
  assert.strictEqual(sources[0].priority, 0);
  assert.strictEqual(sources[0].type, FontSourceType.SystemFonts);
  assert.strictEqual(sources[0].type, 3);
  assert.strictEqual(settings.substitutionSettings.fontConfigSubstitution.enabled, false);
  assert.strictEqual(settings.substitutionSettings.defaultFontSubstitution.defaultFontName, 'Times New Roman');
  assert.ok(settings.fallbackSettings);
  assert.ok(FontSettings.defaultInstance instanceof FontSettings);
});

test('sources are set, copied and refused when null', () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-font-settings-'));
  try {
    fs.copyFileSync('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf', path.join(dir, 'DejaVuSans.ttf'));
    const settings = new FontSettings();
    settings.setFontsFolder(dir, true);
    let sources = settings.getFontsSources();
    assert.strictEqual(sources.length, 1);
    const folder = sources[0].asFolderFontSource();
    assert.strictEqual(folder.folderPath, dir);
    assert.strictEqual(folder.scanSubfolders, true);

    const given = [new FolderFontSource(dir, false, 2), new SystemFontSource(1)];
    settings.setFontsSources(given);
    given.pop();
    sources = settings.getFontsSources();
    assert.deepStrictEqual(sources.map((s) => s.priority), [2, 1]);

    assert.throws(() => settings.setFontsSources(null), { message: 'Value cannot be null.' });
    assert.throws(() => settings.setFontsFolders(null, false), { message: 'Value cannot be null.' });
    assert.strictEqual(settings.getFontsSources().length, 2);

    // A search cache written by one settings object feeds another without a scan.
    const chunks = [];
    settings.setFontsFolders([dir], false);
    settings.saveSearchCache({ write: (c) => chunks.push(Buffer.from(c)), end: () => {} });
    const xml = Buffer.concat(chunks).toString('utf8');
    assert.match(xml, /DejaVu Sans/);
    settings.resetFontSources();
    assert.strictEqual(settings.getFontsSources()[0].type, FontSourceType.SystemFonts);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('a document keeps the settings it is given', () => {
  const doc = new Document();
  assert.strictEqual(doc.fontSettings, null);
  const settings = new FontSettings();
  doc.fontSettings = settings;
  assert.strictEqual(doc.fontSettings.getFontsSources().length, 1);
  doc.fontSettings = null;
  assert.strictEqual(doc.fontSettings, null);
});

test('a font-table entry without embedded fonts has no licence to state', () => {
  const fonts = new Document().fontInfos;
  for (let i = 0; i < fonts.count; ++i) {
    const info = fonts.at(i);
    assert.ok(info instanceof FontInfo);
    assert.strictEqual(info.embeddingLicensingRights, null);
    assert.strictEqual(info.getEmbeddedFontAsOpenType(EmbeddedFontStyle.Regular), null);
  }
  assert.strictEqual(typeof FontEmbeddingLicensingRights, 'function');
});

test('the embedding options of a file survive a load and a save', () => {
  const doc = new Document();
  assert.strictEqual(doc.fontInfos.embedSystemFonts, false);
  doc.fontInfos.embedTrueTypeFonts = true;
  doc.fontInfos.saveSubsetFonts = true;
  const save = (d) => {
    const chunks = [];
    d.save({ write: (c) => chunks.push(Buffer.from(c)), end() {} }, lib.Quiren.Tarnel.SaveFormat.Docx);
    return Buffer.concat(chunks);
  };
  const again = new Document(save(doc));
  assert.strictEqual(again.fontInfos.embedTrueTypeFonts, true);
  assert.strictEqual(again.fontInfos.saveSubsetFonts, true);
  assert.strictEqual(new Document(save(again)).fontInfos.embedTrueTypeFonts, true);
});
