'use strict';
// The document settings as JavaScript reaches them: the settings facades of the document, its
// option objects, protection, mail merge, framesets and the hyphenation dictionaries.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document, ProtectionType, Hyphenation, IHyphenationCallback } = lib.Quiren.Tarnel;
const Settings = lib.Quiren.Tarnel.Settings;
const { Frameset } = lib.Quiren.Tarnel.Framesets;

test('a new document reads its settings in public units', () => {
  const doc = new Document();
  assert.strictEqual(doc.defaultTabStop, 36);
  doc.defaultTabStop = 18;
  assert.strictEqual(doc.defaultTabStop, 18);
  assert.strictEqual(doc.attachedTemplate, '');
  assert.strictEqual(doc.shadeFormData, true);
  assert.strictEqual(doc.showGrammaticalErrors, true);
  assert.strictEqual(doc.grammarChecked, false);
  doc.grammarChecked = true;
  assert.strictEqual(doc.grammarChecked, true);
  assert.strictEqual(doc.justificationMode, Settings.JustificationMode.Expand);
  assert.strictEqual(doc.versionsCount, 0);
  assert.strictEqual(doc.frameset, null);
  assert.strictEqual(doc.protectionType, ProtectionType.NoProtection);
  assert.throws(() => { doc.protectionType = ProtectionType.ReadOnly; }, { message: "Unable to set read-only property 'ProtectionType'." });
});

test('the hyphenation zone refuses 0 and keeps 360', () => {
  const doc = new Document();
  const options = doc.hyphenationOptions;
  assert.throws(() => { options.hyphenationZone = 0; }, Error);
  assert.strictEqual(options.hyphenationZone, 360);
  assert.throws(() => { options.consecutiveHyphenLimit = 32768; }, Error);
  options.hyphenationZone = 31680;
  assert.strictEqual(doc.hyphenationOptions.hyphenationZone, 31680);
  assert.strictEqual(options.hyphenateCaps, true);
});

test('view types carry both names for 0 and the view options start at Normal, 100 percent', () => {
  const { ViewType, ZoomType } = Settings;
  assert.strictEqual(ViewType.Normal, 4);
  assert.strictEqual(ViewType.Reading, ViewType.None);
  assert.strictEqual(ZoomType.Custom, ZoomType.None);
  const view = new Document().viewOptions;
  assert.strictEqual(view.viewType, ViewType.Normal);
  assert.strictEqual(view.zoomPercent, 100);
  view.zoomPercent = 5000;  // no range check
  assert.strictEqual(view.zoomPercent, 5000);
});

test('compatibility options: switches by their JavaScript names and OptimizeFor', () => {
  const doc = new Document();
  const options = doc.compatibilityOptions;
  assert.strictEqual(options.uicompat97To2003, false);
  options.uicompat97To2003 = true;
  options.mwsmallCaps = true;
  options.wpspaceWidth = true;
  assert.strictEqual(doc.compatibilityOptions.uicompat97To2003, true);
  assert.strictEqual(doc.compatibilityOptions.mwsmallCaps, true);
  assert.strictEqual(doc.compatibilityOptions.wpspaceWidth, true);
  assert.strictEqual(options.growAutofit, false);
  options.optimizeFor(Settings.MsWordVersion.Word2013);
});

test('protection with a password', () => {
  const doc = new Document();
  doc.protect(ProtectionType.ReadOnly, 'pw');
  assert.strictEqual(doc.protectionType, ProtectionType.ReadOnly);
  assert.strictEqual(doc.unprotect('bad'), false);
  assert.strictEqual(doc.protectionType, ProtectionType.ReadOnly);
  assert.strictEqual(doc.unprotect('pw'), true);
  assert.strictEqual(doc.protectionType, ProtectionType.NoProtection);
  doc.protect(ProtectionType.AllowOnlyComments);
  doc.unprotect();
  assert.strictEqual(doc.protectionType, ProtectionType.NoProtection);

  const write = doc.writeProtection;
  assert.strictEqual(write.isWriteProtected, false);
  write.setPassword('secret');
  assert.strictEqual(write.isWriteProtected, true);
});

test('mail merge settings: defaults, Odso refuses null, column refuses -1', () => {
  const doc = new Document();
  const settings = doc.mailMergeSettings;
  assert.strictEqual(settings.mainDocumentType, Settings.MailMergeMainDocumentType.NotAMergeDocument);
  assert.strictEqual(settings.dataType, Settings.MailMergeDataType.None);
  assert.strictEqual(settings.dataType, -1);
  assert.strictEqual(settings.checkErrors, Settings.MailMergeCheckErrors.PauseOnError);
  assert.strictEqual(settings.activeRecord, 1);
  assert.strictEqual(settings.odso.dataSourceType, Settings.OdsoDataSourceType.None);
  assert.throws(() => { settings.odso = null; });
  assert.notStrictEqual(settings.odso, null);

  const map = new Settings.OdsoFieldMapData();
  assert.strictEqual(map.type, Settings.OdsoFieldMappingType.Null);
  assert.throws(() => { map.column = -1; }, Error);
  assert.strictEqual(map.column, 0);
  settings.odso.fieldMapDatas.add(map);
  assert.strictEqual(settings.odso.fieldMapDatas.count, 1);
  assert.deepStrictEqual([...settings.odso.fieldMapDatas].length, 1);

  const replacement = new Settings.MailMergeSettings();
  replacement.mainDocumentType = Settings.MailMergeMainDocumentType.Catalog;
  doc.mailMergeSettings = replacement;
  assert.strictEqual(doc.mailMergeSettings.mainDocumentType, Settings.MailMergeMainDocumentType.Catalog);
});

test('a new frameset and its children', () => {
  const frameset = new Frameset();
  assert.strictEqual(frameset.dividerPositionType, 3);
  assert.strictEqual(frameset.dividerPositionValue, 1);
  assert.strictEqual(frameset.framesetBorderType, 1);
  assert.strictEqual(frameset.hasBorder, false);
  assert.strictEqual(frameset.hasChild, false);
  frameset.childFramesets.add(new Frameset());
  assert.strictEqual(frameset.hasChild, true);
  assert.strictEqual(frameset.frameDefaultUrl, null);
});

test('hyphenation dictionaries: unknown languages are refused, an empty file name registers', () => {
  assert.strictEqual(Hyphenation.isDictionaryRegistered('en-US'), false);
  assert.throws(() => Hyphenation.registerDictionary('xx-ZZ', ''), { message: "Language name 'xx-ZZ' is not supported." });
  Hyphenation.registerDictionary('de-AT', '');
  assert.strictEqual(Hyphenation.isDictionaryRegistered('de-AT'), true);
  Hyphenation.unregisterDictionary('de-AT');
  assert.strictEqual(Hyphenation.isDictionaryRegistered('de-AT'), false);
  assert.strictEqual(Hyphenation.callback, null);
  assert.throws(() => { Hyphenation.callback = 5; }, { name: 'TypeError', message: "Impossible to set 'Hyphenation.callback' property using supplied value" });
  Hyphenation.callback = null;
  assert.strictEqual(typeof IHyphenationCallback.prototype.requestDictionary, 'function');
});
