'use strict';
// DOCX load, save and load+save of a generated document of 100,000 paragraphs (two runs each, one
// bold) through the Node module of the release build, each case in a process of its own, beside the
// office suite converting the same file to DOCX. Prints the time of the operation and the peak
// resident memory of the process; "module only" is a process that loads the module and does
// nothing, the floor under every case of ours.
//   node bench/docx_vs_office.js [paragraphs]
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const root = path.join(__dirname, '..');

// One case, run in this process when it is called with "--case"; prints its figures as JSON.
function runCase(name, file, paragraphs) {
  const { Document, Paragraph, Run } = require(root).Quiren.Tarnel;
  let ms = 0;
  const time = (body) => {
    const start = process.hrtime.bigint();
    const result = body();
    ms += Number(process.hrtime.bigint() - start) / 1e6;
    return result;
  };
  if (name === 'save') {
    const doc = new Document();
    const body = doc.firstSection.body;
    body.removeAllChildren();
    for (let i = 0; i < paragraphs; ++i) {
      const paragraph = new Paragraph(doc);
      const number = new Run(doc, `Paragraph ${i}`);
      number.font.bold = true;
      paragraph.appendChild(number);
      paragraph.appendChild(new Run(doc, ' with some plain text after it.'));
      body.appendChild(paragraph);
    }
    time(() => doc.save(file));
  } else if (name === 'load') {
    time(() => new Document(file));
  } else if (name === 'load+save') {
    time(() => new Document(file).save(`${file}.saved.docx`));
  }
  console.log(JSON.stringify({ ms, rssMB: process.resourceUsage().maxRSS / 1024 }));
}

// Runs a command, returning its wall time and the peak resident memory of it and everything it
// waited for (the office suite starts its real process from a launcher).
function measured(command, args) {
  const script =
    'import resource, subprocess, sys, time\n' +
    'start = time.monotonic()\n' +
    'subprocess.run(sys.argv[1:], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)\n' +
    'print(time.monotonic() - start, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)\n';
  const [seconds, kb] = execFileSync('/usr/bin/python3', ['-c', script, command, ...args], { encoding: 'utf8' })
    .trim().split(' ').map(Number);
  return { ms: seconds * 1000, rssMB: kb / 1024 };
}

function ours(name, file, paragraphs) {
  const out = execFileSync(process.execPath, [__filename, '--case', name, file, String(paragraphs)], { encoding: 'utf8' });
  return JSON.parse(out.trim().split('\n').pop());
}

function main() {
  if (process.argv[2] === '--case') {
    runCase(process.argv[3], process.argv[4], Number(process.argv[5]));
    return;
  }
  const paragraphs = Number(process.argv[2] || 100000);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-docx-bench-'));
  try {
    const file = path.join(dir, 'generated.docx');
    const rows = [];
    rows.push(['module only', ours('none', file, paragraphs)]);
    rows.push(['save (document built first)', ours('save', file, paragraphs)]);
    rows.push(['load', ours('load', file, paragraphs)]);
    rows.push(['load+save', ours('load+save', file, paragraphs)]);
    const office = '/usr/bin/soffice';
    if (fs.existsSync(office)) {
      const convert = () => measured(office, ['--headless', `-env:UserInstallation=file://${dir}/profile`,
        '--convert-to', 'docx:MS Word 2007 XML', '--outdir', path.join(dir, 'office'), file]);
      rows.push(['office suite, first start', convert()]);
      rows.push(['office suite, load+save', convert()]);
    } else {
      console.log('no office suite at /usr/bin/soffice: its rows are left out');
    }
    console.log(`${paragraphs} paragraphs, ${(fs.statSync(file).size / 1024).toFixed(0)} KiB as DOCX`);
    for (const [name, { ms, rssMB }] of rows)
      console.log(`${name.padEnd(30)} ${ms.toFixed(0).padStart(8)} ms ${rssMB.toFixed(0).padStart(6)} MB peak RSS`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main();
