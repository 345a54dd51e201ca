'use strict';
// A document made by another program, loaded from a path and from a Buffer, edited, and saved to a
// file and to writable streams; what was saved is read back by us and by two other programs. Saves
// to a writable stream hand it all their bytes and close it before they return, also when they fail.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { once } = require('node:events');
const { execFileSync } = require('node:child_process');
const lib = require('../..');
const { tool } = require('./helpers');

// Saves compared byte for byte must not straddle a tick of the ZIP entries' two-second clock.
process.env.SOURCE_DATE_EPOCH = '1700000000';

const { Document, Run, LoadFormat, SaveFormat } = lib.Quiren.Tarnel;
const { LoadOptions } = lib.Quiren.Tarnel.Loading;
const { SaveOptions } = lib.Quiren.Tarnel.Saving;

const DOCX = 'application/vnd.openxmlformats-officedocument.wordprocessingml.document';
const DOCM = 'application/vnd.ms-word.document.macroEnabled.12';
const PARAGRAPHS = ['Alpha opens the letter.', 'Beta carries the middle.', 'Gamma closes it.'];
const APPENDED = ' Delta was appended.';

const PY_MAKE = `
import sys
from docx import Document
d = Document()
for text in sys.argv[2:]:
    d.add_paragraph(text)
d.save(sys.argv[1])
`;
const PY_TEXTS = `
import sys, json
from docx import Document
print(json.dumps([p.text for p in Document(sys.argv[1]).paragraphs]))
`;
// Rewrites a package with its main document part cut to half its length.
const PY_TRUNCATE = `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as src, zipfile.ZipFile(sys.argv[2], 'w', zipfile.ZIP_DEFLATED) as dst:
    for info in src.infolist():
        data = src.read(info.filename)
        if info.filename == 'word/document.xml':
            data = data[:len(data) // 2]
        dst.writestr(info, data)
`;

function python(t, script, args) {
  try {
    return execFileSync('/usr/bin/python3', ['-c', script, ...args], { stdio: 'pipe' });
  } catch (error) {
    if (error.code === 'ENOENT' || /No module named 'docx'/.test(String(error.stderr))) {
      t.skip('python3 with python-docx is not installed');
      return null;
    }
    throw error;
  }
}

// A writable that records every call: each chunk as its byte count, then 'end'.
function collector() {
  const events = [];
  const chunks = [];
  return {
    events,
    bytes: () => Buffer.concat(chunks),
    write(chunk) {
      assert.ok(Buffer.isBuffer(chunk));
      chunks.push(Buffer.from(chunk));
      events.push(chunk.length);
      return true;
    },
    end() {
      events.push('end');
    },
  };
}

// The python-docx fixture in a new folder; null when the judge is missing (the test is skipped).
function fixture(t) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-roundtrip-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const source = path.join(dir, 'source.docx');
  if (!python(t, PY_MAKE, [source, ...PARAGRAPHS])) return null;
  return { dir, source };
}

test('a python-docx document loads, takes a run and saves through all four save forms', async (t) => {
  const f = fixture(t);
  if (!f) return;
  const { dir, source } = f;

  const fromPath = new Document(source);
  const fromBuffer = new Document(fs.readFileSync(source));
  const original = `${PARAGRAPHS.join('\r')}\f`;
  assert.strictEqual(fromPath.getText(), original);
  assert.strictEqual(fromBuffer.getText(), original);
  assert.strictEqual(fromPath.originalLoadFormat, LoadFormat.Docx);
  assert.strictEqual(fromPath.originalLoadFormat, 20);
  assert.strictEqual(fromBuffer.originalLoadFormat, 20);
  assert.strictEqual(fromPath.originalFileName, source);

  const doc = fromBuffer;
  doc.lastSection.body.lastParagraph.appendChild(new Run(doc, APPENDED));
  const edited = doc.getText();
  assert.strictEqual(edited, `${PARAGRAPHS.join('\r')}${APPENDED}\f`);

  const out = [1, 2, 3, 4].map((i) => path.join(dir, `out${i}.docx`));
  assert.strictEqual(doc.save(out[0]).contentType, DOCX);
  assert.strictEqual(doc.save(out[1], SaveFormat.Docx).contentType, DOCX);

  const sink = collector();
  const result = doc.save(sink, SaveFormat.Docx);
  sink.events.push('returned');
  assert.strictEqual(result.contentType, DOCX);
  // Full chunks, then the rest, then one end, all before save returned.
  const sizes = sink.events.slice(0, -2);
  assert.ok(sizes.length >= 2, `a document of ${sink.bytes().length} bytes comes in several chunks`);
  assert.ok(sizes.slice(0, -1).every((n) => n === 8192), sizes.join());
  assert.ok(sizes.at(-1) > 0 && sizes.at(-1) <= 8192, sizes.join());
  assert.deepStrictEqual(sink.events.slice(-2), ['end', 'returned']);
  fs.writeFileSync(out[2], sink.bytes());
  tool(t, 'unzip', ['-tq', out[2]]);

  const file = fs.createWriteStream(out[3]);
  const finished = once(file, 'finish');
  assert.strictEqual(doc.save(file, SaveFormat.Docx).contentType, DOCX);
  await finished;
  assert.deepStrictEqual(fs.readFileSync(out[3]), sink.bytes());

  for (const output of out) {
    assert.strictEqual(new Document(output).getText(), edited, output);
    assert.strictEqual(new Document(fs.readFileSync(output)).getText(), edited, output);
  }

  // python-docx and LibreOffice's text conversion see the appended run.
  const expected = [...PARAGRAPHS.slice(0, -1), PARAGRAPHS.at(-1) + APPENDED];
  for (const output of out) {
    const texts = python(t, PY_TEXTS, [output]);
    if (!texts) return;
    assert.deepStrictEqual(JSON.parse(texts.toString()), expected, output);
  }
  const txtDir = path.join(dir, 'txt');
  const profile = `-env:UserInstallation=file://${path.join(dir, 'profile')}`;
  if (!tool(t, 'soffice', [profile, '--headless', '--convert-to', 'txt', '--outdir', txtDir, ...out])) return;
  for (const output of out) {
    const text = fs.readFileSync(path.join(txtDir, path.basename(output, '.docx') + '.txt'), 'utf8');
    assert.deepStrictEqual(text.replace(/^\uFEFF/, '').split(/\r?\n/).filter(Boolean), expected, output);
  }
});

test('load and save options choose the formats', (t) => {
  const f = fixture(t);
  if (!f) return;
  const { dir, source } = f;
  const doc = new Document(source, new LoadOptions(LoadFormat.Docx, null, null));
  assert.strictEqual(doc.getText(), `${PARAGRAPHS.join('\r')}\f`);
  assert.throws(() => new Document(source, new LoadOptions(LoadFormat.Pdf, null, null)),
    (e) => e.constructor === Error && e.message === 'Unsupported file format: Pdf');

  const docm = path.join(dir, 'out.docm');
  assert.strictEqual(doc.save(docm, SaveOptions.createSaveOptions(SaveFormat.Docm)).contentType, DOCM);
  const sink = collector();
  assert.strictEqual(doc.save(sink, SaveOptions.createSaveOptions(SaveFormat.Docm)).contentType, DOCM);
  assert.strictEqual(sink.events.at(-1), 'end');
  assert.deepStrictEqual(sink.bytes(), fs.readFileSync(docm));
  assert.strictEqual(new Document(sink.bytes()).getText(), doc.getText());
  assert.strictEqual(new Document(sink.bytes()).originalLoadFormat, LoadFormat.Docm);
});

test('bad sources and failed saves end in the library errors; the stream is closed once all the same', (t) => {
  const sink = collector();
  const doc = new Document();
  assert.throws(() => doc.save(sink, 0), (e) => e.constructor === Error && e.message === 'Invalid save format requested.');
  assert.deepStrictEqual(sink.events, ['end']);

  // The save's own error wins over a failing end; a failing end after a good save is the error.
  const endFails = () => ({ write() {}, end() { throw new RangeError('end failed'); } });
  assert.throws(() => doc.save(endFails(), 0), { message: 'Invalid save format requested.' });
  assert.throws(() => doc.save(endFails(), SaveFormat.Docx), (e) => e instanceof RangeError && e.message === 'end failed');
  // A failing write leaves with the very value it threw, and end is not called.
  const thrown = { reason: 'full' };
  let ended = false;
  assert.throws(() => doc.save({ write() { throw thrown; }, end() { ended = true; } }, SaveFormat.Docx), (e) => e === thrown);
  assert.strictEqual(ended, false);
  // A missing destination is the library's own refusal, with nothing to close.
  assert.throws(() => doc.save(null, SaveFormat.Docx),
    { message: 'The arguments Stream and fileName cannot be null or empty string.' });

  assert.throws(() => new Document(Buffer.from('%PDF-1.7')), { message: 'Unsupported file format: Pdf' });
  assert.throws(() => new Document(null), (e) => e.constructor === Error && e.message === 'Value cannot be null.');
  const missing = path.join(os.tmpdir(), `quiren-missing-${process.pid}.docx`);
  assert.throws(() => new Document(missing), { message: `Could not find file '${missing}'.` });

  const f = fixture(t);
  if (!f) return;
  const truncated = path.join(f.dir, 'truncated.docx');
  python(t, PY_TRUNCATE, [f.source, truncated]);
  assert.throws(() => new Document(truncated), (e) => e.constructor === Error &&
    e.message === 'The document appears to be corrupted and cannot be loaded.');
});
