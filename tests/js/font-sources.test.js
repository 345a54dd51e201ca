'use strict';
// The font sources as JavaScript builds and reads them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const lib = require('../..');

const {
  FontSourceBase, FileFontSource, FolderFontSource, MemoryFontSource, StreamFontSource, SystemFontSource,
  FontSourceType,
} = lib.Quiren.Tarnel.Fonts;

test('each source keeps what it was made with', () => {
  const file = new FileFontSource('/fonts/a.ttf');
  assert.strictEqual(file.priority, 0);
  assert.strictEqual(file.type, FontSourceType.FontFile);
  assert.strictEqual(file.filePath, '/fonts/a.ttf');
  assert.strictEqual(file.cacheKey, null);
  const keyed = new FileFontSource('/fonts/a.ttf', 3, 'key');
  assert.strictEqual(keyed.priority, 3);
  assert.strictEqual(keyed.cacheKey, 'key');

  const folder = new FolderFontSource('/fonts', true, 2);
  assert.strictEqual(folder.type, FontSourceType.FontsFolder);
  assert.strictEqual(folder.scanSubfolders, true);
  assert.strictEqual(folder.folderPath, '/fonts');
  assert.strictEqual(typeof FontSourceBase, 'function');

  const bytes = fs.readFileSync('/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf');
  // Byte arrays cross as plain arrays of numbers.
  const memory = new MemoryFontSource(Array.from(bytes), 1, 'mem');
  assert.strictEqual(memory.type, FontSourceType.MemoryFont);
  assert.strictEqual(memory.fontData.length, bytes.length);
  assert.strictEqual(memory.cacheKey, 'mem');

  const system = new SystemFontSource();
  assert.strictEqual(system.type, FontSourceType.SystemFonts);
  assert.strictEqual(system.priority, 0);
  assert.strictEqual(new SystemFontSource(4).priority, 4);
  const folders = SystemFontSource.getSystemFontFolders();
  assert.ok(Array.isArray(folders));
  assert.ok(folders.includes('/usr/share/fonts'));
});

test('conversions return the same source or fail for another kind', () => {
  const folder = new FolderFontSource('/fonts', false);
  assert.strictEqual(folder.asFolderFontSource().folderPath, '/fonts');
  assert.throws(() => folder.asSystemFontSource());
  assert.throws(() => new SystemFontSource().asFileFontSource());
  assert.strictEqual(FontSourceType.FontStream, 4);
  // A stream source is made only inside the library.
  assert.throws(() => new StreamFontSource());
});
