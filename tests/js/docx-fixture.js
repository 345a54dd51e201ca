'use strict';
// A minimal DOCX package around a test's own document part, zipped with the system's Python as an
// archiver of its own would.
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const CONTENT_TYPES = `<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Override PartName="/word/document.xml"
 ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>`;
const RELS = `<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Target="word/document.xml"
 Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/></Relationships>`;

const ZIP = `
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w", zipfile.ZIP_DEFLATED) as z:
    for name, source in zip(sys.argv[2::2], sys.argv[3::2]):
        z.write(source, name)
`;

// The package's path in a new temporary folder; null, with the test skipped, when python3 cannot
// zip it.
function writeDocx(t, documentXml) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-docx-'));
  const parts = { '[Content_Types].xml': CONTENT_TYPES, '_rels/.rels': RELS, 'word/document.xml': documentXml };
  const args = [];
  Object.entries(parts).forEach(([name, text], i) => {
    const source = path.join(dir, `part${i}.xml`);
    fs.writeFileSync(source, text);
    args.push(name, source);
  });
  const file = path.join(dir, 'test.docx');
  try {
    execFileSync('/usr/bin/python3', ['-c', ZIP, file, ...args], { stdio: 'pipe' });
  } catch (error) {
    t.skip(`python3 could not zip the fixture: ${error.message}`);
    return null;
  }
  return file;
}

module.exports = { writeDocx };
