'use strict';
// Load and save options, the format tables and the resource-loading callback as JavaScript
// reaches them.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document, LoadFormat, SaveFormat, FileFormatUtil, ProtectionType, RevisionsView } = lib.Quiren.Tarnel;
const { LoadOptions, HtmlLoadOptions, MarkdownLoadOptions, IResourceLoadingCallback, ResourceLoadingArgs } =
  lib.Quiren.Tarnel.Loading;
const { SaveOptions, OoxmlSaveOptions, PdfSaveOptions, DocSaveOptions, ImageSaveOptions, PclSaveOptions, Zip64Mode } =
  lib.Quiren.Tarnel.Saving;

test('load options start from their documented defaults', () => {
  const options = new LoadOptions();
  assert.strictEqual(options.mswVersion, 7);
  assert.strictEqual(options.loadFormat, 0);
  assert.strictEqual(options.password, null);
  assert.strictEqual(options.baseUri, null);
  assert.strictEqual(options.recoveryMode, 1);
  assert.strictEqual(options.resourceLoadingCallback, null);
  assert.strictEqual(options.fontSettings, null);
  assert.notStrictEqual(options.languagePreferences, null);
  assert.throws(() => { options.languagePreferences = null; },
    { message: "Unable to set read-only property 'LanguagePreferences'." });

  const full = new LoadOptions(LoadFormat.Docx, null, 'file:///base/');
  assert.strictEqual(full.loadFormat, 20);
  assert.strictEqual(full.baseUri, 'file:///base/');
  assert.strictEqual(new LoadOptions('pw').password, 'pw');
  full.loadFormat = 'rtf';
  assert.strictEqual(full.loadFormat, LoadFormat.Rtf);
  full.fontSettings = new lib.Quiren.Tarnel.Fonts.FontSettings();
  assert.notStrictEqual(full.fontSettings, null);
  assert.strictEqual(new HtmlLoadOptions().webRequestTimeout, 100000);
  assert.strictEqual(new MarkdownLoadOptions().loadFormat, LoadFormat.Markdown);
  assert.strictEqual(new HtmlLoadOptions().mswVersion, 7, 'subclasses carry the base members');
});

test('createSaveOptions picks the family by format or by file name', () => {
  assert.strictEqual(SaveOptions.createSaveOptions('a.docx').saveFormat, 20);
  assert.strictEqual(SaveOptions.createSaveOptions('a.xml').saveFormat, SaveFormat.FlatOpc);
  const pdf = SaveOptions.createSaveOptions(SaveFormat.Pdf);
  assert.strictEqual(pdf.saveFormat, 40);
  assert.ok(pdf instanceof SaveOptions);
  assert.strictEqual(SaveOptions.createSaveOptions('Pdf').saveFormat, 40, 'a member name selects the format');
  for (const bad of [0, 'noext']) {
    assert.throws(() => SaveOptions.createSaveOptions(bad), { message: 'Invalid save format requested.' });
  }
  assert.throws(() => SaveOptions.createSaveOptions(),
    { message: "Impossible to call static method 'Quiren.Tarnel.Saving.SaveOptions.createSaveOptions' using supplied arguments!" });
  assert.throws(() => new SaveOptions(), { message: 'Private constructor is not constructable!' });
  assert.strictEqual(DocSaveOptions.createSaveOptions('x.odt').saveFormat, SaveFormat.Odt);
});

test('each save options class keeps to its family', () => {
  const ooxml = new OoxmlSaveOptions();
  assert.strictEqual(ooxml.saveFormat, SaveFormat.Docx);
  assert.strictEqual(ooxml.zip64Mode, Zip64Mode.IfNecessary);
  ooxml.saveFormat = SaveFormat.Dotm;
  assert.throws(() => { ooxml.saveFormat = SaveFormat.Doc; },
    { message: 'An invalid SaveFormat for this options type was chosen.' });
  assert.strictEqual(ooxml.saveFormat, SaveFormat.Dotm);
  assert.throws(() => new ImageSaveOptions(SaveFormat.Pdf),
    { message: 'An invalid SaveFormat for this options type was chosen.' });
  assert.strictEqual(new ImageSaveOptions(SaveFormat.Svg).saveFormat, 44);
  assert.strictEqual(new PclSaveOptions().saveFormat, 48);
  const pdf = new PdfSaveOptions();
  pdf.dmlEffectsRenderingMode = 'Fine';
  assert.strictEqual(pdf.dmlEffectsRenderingMode, 2);
});

test('enumerations of this part of the surface carry their fixed values', () => {
  assert.strictEqual(Zip64Mode.IfNecessary, 1);
  assert.strictEqual(ProtectionType.NoProtection, -1);
  assert.strictEqual(ProtectionType.ReadOnly, 3);
  assert.strictEqual(RevisionsView.Final, 1);
  assert.strictEqual(lib.Quiren.Tarnel.Settings.MsWordVersion.Word2019, 7);
  assert.strictEqual(lib.Quiren.Tarnel.Drawing.ImageType.Gif, 10);
  assert.strictEqual(lib.Quiren.Tarnel.Loading.ResourceType.CssStyleSheet, 2);
  assert.strictEqual(lib.Quiren.Tarnel.Properties.PropertyType.ByteArray, 7);
  assert.strictEqual(lib.Quiren.Tarnel.Saving.DmlEffectsRenderingMode.None, 1);
});

test('the format tables answer from JavaScript', () => {
  assert.strictEqual(FileFormatUtil.saveFormatToExtension(SaveFormat.Docx), '.docx');
  assert.strictEqual(FileFormatUtil.extensionToSaveFormat('.HTM'), SaveFormat.Html);
  assert.strictEqual(FileFormatUtil.loadFormatToSaveFormat(LoadFormat.Pdf), SaveFormat.Pdf);
  assert.strictEqual(FileFormatUtil.saveFormatToLoadFormat(SaveFormat.Text), LoadFormat.Text);
  assert.strictEqual(
    FileFormatUtil.contentTypeToLoadFormat('application/vnd.ms-word.document.macroEnabled.12'), LoadFormat.Docm);
  assert.strictEqual(FileFormatUtil.imageTypeToExtension(lib.Quiren.Tarnel.Drawing.ImageType.Png), '.png');
  assert.throws(() => new FileFormatUtil(), TypeError);
});

test('a document takes a resource-loading callback slot that JavaScript can read and clear', () => {
  const doc = new Document();
  assert.strictEqual(doc.resourceLoadingCallback, null);
  doc.resourceLoadingCallback = null;
  assert.strictEqual(doc.resourceLoadingCallback, null);
  assert.throws(() => { doc.resourceLoadingCallback = { resourceLoading() { return 0; } }; }, TypeError);
  assert.throws(() => new IResourceLoadingCallback(), { message: 'Private constructor is not constructable!' });
  assert.throws(() => new ResourceLoadingArgs(), { message: 'Private constructor is not constructable!' });
  assert.strictEqual(typeof IResourceLoadingCallback.prototype.resourceLoading, 'function');
});

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');

const surface = JSON.parse(fs.readFileSync(
  path.join(__dirname, '..', '..', 'build', 'release', 'generated', 'module', 'surface.json'), 'utf8'));
const setText = (owner, js) => `Impossible to set '${owner}.${js}' property using supplied value`;

test('load options: defaults, conversions and refusals of each member', () => {
  const options = new LoadOptions();
  assert.deepStrictEqual(
    [options.loadFormat, options.password, options.baseUri, options.encoding, options.mswVersion, options.recoveryMode],
    [0, null, null, null, 7, 1]);
  for (const args of [[LoadFormat.Docx], [undefined], [LoadFormat.Docx, null], [{}, null, null]]) {
    assert.throws(() => new LoadOptions(...args),
      { name: 'TypeError', message: "Impossible to construct 'Quiren.Tarnel.Loading.LoadOptions' using supplied arguments!" },
      String(args));
  }
  assert.strictEqual(new LoadOptions(LoadFormat.Docx, null, null).loadFormat, 20);
  assert.strictEqual(new LoadOptions(null).password, null);

  options.loadFormat = 'docx';
  assert.strictEqual(options.loadFormat, 20);
  options.ignoreOleData = true;
  options.ignoreOleData = null;
  assert.strictEqual(options.ignoreOleData, false);
  for (const [name, value] of [['utf8', 'utf-8'], ['UTF-8', 'utf-8'], ['latin1', 'iso-8859-1'], [1252, 'windows-1252']]) {
    options.encoding = name;
    assert.strictEqual(options.encoding, value, String(name));
  }
  // A refused value leaves the property as it was.
  const refused = [
    ['loadFormat', 999, 20], ['password', 5, null], ['ignoreOleData', 'yes', false], ['mswVersion', null, 7],
    ['encoding', 'base64', 'windows-1252'], ['encoding', undefined, 'windows-1252'],
    ['resourceLoadingCallback', { resourceLoading() {} }, null], ['fontSettings', new Document(), null],
  ];
  for (const [name, value, kept] of refused) {
    assert.throws(() => { options[name] = value; }, { name: 'TypeError', message: setText('LoadOptions', name) }, name);
    assert.strictEqual(options[name], kept, name);
  }
  options.encoding = null;
  assert.strictEqual(options.encoding, null);
  options.password = 'pw';
  options.password = null;
  assert.strictEqual(options.password, null);
  // Each read is a new wrapper around the one library object.
  const [first, second] = [options.languagePreferences, options.languagePreferences];
  assert.notStrictEqual(first, second);
  first.defaultEditingLanguage = 1031;
  assert.strictEqual(second.defaultEditingLanguage, 1031);
  options.resourceLoadingCallback = null;
  assert.throws(() => { options.languagePreferences = 1; },
    (e) => e.constructor === Error && e.message === "Unable to set read-only property 'LanguagePreferences'.");
  // The subclasses repeat these members, bound to the same wrappers and texts.
  const html = new HtmlLoadOptions();
  html.encoding = 'ucs2';
  assert.strictEqual(html.encoding, 'utf-16');
  assert.throws(() => { html.loadFormat = 999; }, { message: setText('LoadOptions', 'loadFormat') });
  const get = Object.getOwnPropertyDescriptor(LoadOptions.prototype, 'encoding').get;
  assert.strictEqual(get.call(html), 'utf-16');
  assert.strictEqual(get.call(new Document()), undefined);
});

test('every load and save options subclass repeats the base members; overridden ones carry their own texts', () => {
  const classes = surface.classes.filter((c) => /^Quiren\.Tarnel\.(Loading|Saving)\.\w*(Load|Save)Options$/.test(c.fullName));
  const base = (kind) => classes.find((c) => c.fullName === `Quiren.Tarnel.${kind === 'Load' ? 'Loading' : 'Saving'}.${kind}Options`);
  const loadBase = base('Load');
  const saveBase = base('Save');
  assert.deepStrictEqual(loadBase.properties.map((p) => p.js), ['languagePreferences', 'loadFormat', 'password',
    'baseUri', 'encoding', 'resourceLoadingCallback', 'preserveIncludePictureField', 'convertShapeToOfficeMath',
    'fontSettings', 'tempFolder', 'convertMetafilesToPng', 'mswVersion', 'updateDirtyFields', 'ignoreOleData',
    'useSystemLcid', 'recoveryMode']);
  assert.deepStrictEqual(saveBase.properties.map((p) => p.js), ['saveFormat', 'exportGeneratorName', 'tempFolder',
    'updateOleControlImages', 'prettyFormat', 'useAntiAliasing', 'useHighQualityRendering', 'dmlRenderingMode',
    'dmlEffectsRenderingMode', 'imlRenderingMode', 'defaultTemplate', 'updateFields', 'updateLastSavedTimeProperty',
    'updateLastPrintedProperty', 'updateCreatedTimeProperty', 'memoryOptimization', 'updateAmbiguousTextFont',
    'dml3DEffectsRenderingMode', 'allowEmbeddingPostScriptFonts']);
  assert.deepStrictEqual(saveBase.staticMethods.map((m) => [m.js, m.overloads]),
    [['createSaveOptions', [['SaveFormat'], ['string']]]]);
  assert.strictEqual(saveBase.constructor, false);
  assert.ok(classes.length > 20);
  for (const c of classes) {
    const kind = c.name.endsWith('LoadOptions') ? 'Load' : 'Save';
    const root = kind === 'Load' ? loadBase : saveBase;
    const props = new Map(c.properties.map((p) => [p.js, p]));
    for (const p of root.properties) {
      const mine = props.get(p.js);
      assert.ok(mine, `${c.name}.${p.js}`);
      let owner = root.fullName;
      if (kind === 'Save' && c.constructor && p.js === 'saveFormat') owner = c.fullName;
      if (c.name === 'PdfSaveOptions' && p.js === 'dmlEffectsRenderingMode') owner = c.fullName;
      assert.strictEqual(mine.declaringClass, owner, `${c.name}.${p.js}`);
      assert.strictEqual(mine.setterText, p.readOnly ? p.setterText : setText(owner.split('.').pop(), p.js),
        `${c.name}.${p.js}`);
    }
    if (kind === 'Save') {
      const create = c.staticMethods.find((m) => m.js === 'createSaveOptions');
      assert.strictEqual(create && create.declaringClass, saveBase.fullName, c.name);
    }
  }
  // The same in use: texts name the class that declares the member.
  const { FixedPageSaveOptions } = lib.Quiren.Tarnel.Saving;
  const pdf = new PdfSaveOptions();
  const cases = [
    [() => { pdf.saveFormat = 'nope'; }, setText('PdfSaveOptions', 'saveFormat')],
    [() => { pdf.dmlEffectsRenderingMode = 'nope'; }, setText('PdfSaveOptions', 'dmlEffectsRenderingMode')],
    [() => { pdf.prettyFormat = 'nope'; }, setText('SaveOptions', 'prettyFormat')],
    [() => { Object.getOwnPropertyDescriptor(FixedPageSaveOptions.prototype, 'saveFormat').set.call(pdf, 'nope'); },
      setText('SaveOptions', 'saveFormat')],
    [() => { new DocSaveOptions().tempFolder = 5; }, setText('SaveOptions', 'tempFolder')],
  ];
  for (const [assign, message] of cases) assert.throws(assign, { name: 'TypeError', message });
  assert.strictEqual(pdf.saveFormat, 40);
});

test('save options: the factory, the private constructor and the family check', () => {
  const pdf = SaveOptions.createSaveOptions(SaveFormat.Pdf);
  assert.strictEqual(pdf.saveFormat, 40);
  assert.ok(pdf instanceof SaveOptions);
  assert.ok(!(pdf instanceof PdfSaveOptions));
  assert.strictEqual(pdf.compliance, undefined, 'only the SaveOptions members are reachable');
  assert.strictEqual(SaveOptions.createSaveOptions('Pdf').saveFormat, SaveFormat.Pdf);
  assert.throws(() => SaveOptions.createSaveOptions(0), (e) => e.constructor === Error && e.message === 'Invalid save format requested.');
  for (const args of [[], [SaveFormat.Pdf, 1], [undefined], [{}]]) {
    assert.throws(() => SaveOptions.createSaveOptions(...args), { name: 'TypeError',
      message: "Impossible to call static method 'Quiren.Tarnel.Saving.SaveOptions.createSaveOptions' using supplied arguments!" });
  }
  assert.throws(() => new SaveOptions(), { name: 'TypeError', message: 'Private constructor is not constructable!' });
  assert.throws(() => SaveOptions(), { name: 'TypeError', message: "Class constructor cannot be invoked without 'new'" });
  const ooxml = new OoxmlSaveOptions();
  assert.throws(() => { ooxml.saveFormat = 10; },
    (e) => e.constructor === Error && e.message === 'An invalid SaveFormat for this options type was chosen.');
  assert.strictEqual(ooxml.saveFormat, SaveFormat.Docx);
  assert.strictEqual(PdfSaveOptions.createSaveOptions(SaveFormat.Docm).saveFormat, SaveFormat.Docm);
});

test('options in use: a macro-enabled save and a load with a stated format', (t) => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-options-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, 'made.docx');
  try {
    execFileSync('/usr/bin/python3', [path.join(__dirname, '..', 'data', 'docx', 'python_docx_sample.py'), file],
      { stdio: 'pipe' });
  } catch (error) {
    t.skip(`python3-docx could not make the fixture: ${error.message}`);
    return;
  }
  const doc = new Document(file, new LoadOptions(LoadFormat.Docx, null, null));
  assert.strictEqual(doc.originalLoadFormat, LoadFormat.Docx);
  const out = path.join(dir, 'out.docm');
  const result = doc.save(out, SaveOptions.createSaveOptions(SaveFormat.Docm));
  assert.strictEqual(result.contentType, 'application/vnd.ms-word.document.macroEnabled.12');
  const again = new Document(out);
  assert.strictEqual(again.originalLoadFormat, LoadFormat.Docm);
  assert.strictEqual(again.getText(), doc.getText());
  assert.throws(() => new Document(file, new LoadOptions(LoadFormat.Pdf, null, null)),
    { message: 'Unsupported file format: Pdf' });
  // The same options object serves both loads: a later assignment is seen by the next one.
  const options = new LoadOptions(LoadFormat.Pdf, null, null);
  assert.throws(() => new Document(fs.readFileSync(file), options), { message: 'Unsupported file format: Pdf' });
  options.loadFormat = LoadFormat.Auto;
  assert.strictEqual(new Document(fs.readFileSync(file), options).originalLoadFormat, LoadFormat.Docx);
});
