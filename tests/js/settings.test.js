'use strict';
// The document settings of a DOCX package made by an independent writer, as JavaScript reads them.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const lib = require('../..');

const { Document } = lib.Quiren.Tarnel;

// A paragraph with change tracking switched on.
const FODT = `<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body><office:text>
  <text:tracked-changes text:track-changes="true"/>
  <text:p>Tracked text</text:p>
 </office:text></office:body>
</office:document>
`;

test('a package with change tracking on reads as tracking revisions', (t) => {
  if (!fs.existsSync('/usr/bin/soffice')) {
    t.skip('no soffice');
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-settings-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const source = path.join(dir, 'tracked.fodt');
  fs.writeFileSync(source, FODT);
  execFileSync('/usr/bin/soffice', ['--headless', `-env:UserInstallation=file://${dir}/profile`,
    '--convert-to', 'docx', '--outdir', dir, source], { stdio: 'pipe', timeout: 120000 });
  const settings = execFileSync('/usr/bin/unzip', ['-p', path.join(dir, 'tracked.docx'), 'word/settings.xml'])
    .toString('utf8');
  assert.match(settings, /<w:trackRevisions/);
  const doc = new Document(fs.readFileSync(path.join(dir, 'tracked.docx')));
  assert.strictEqual(doc.trackRevisions, true);
  // Saved again, the setting comes back and the written part is well-formed.
  const saved = path.join(dir, 'saved.docx');
  doc.save(saved);
  assert.strictEqual(new Document(fs.readFileSync(saved)).trackRevisions, true);
  if (fs.existsSync('/usr/bin/xmllint')) {
    const written = path.join(dir, 'settings.xml');
    fs.writeFileSync(written, execFileSync('/usr/bin/unzip', ['-p', saved, 'word/settings.xml']));
    execFileSync('/usr/bin/xmllint', ['--noout', written], { stdio: 'pipe' });
  }
  // A document of our own does not track until asked to.
  assert.strictEqual(new Document().trackRevisions, false);
});
