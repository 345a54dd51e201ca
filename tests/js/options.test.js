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
