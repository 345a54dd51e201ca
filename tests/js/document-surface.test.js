'use strict';
// The JavaScript Document class: its member order, its fixed texts and the members that answer by
// overload. Members that forward to parts of the library not built yet are listed as missing; the
// list only shrinks: a listed member that is present fails, so whoever adds it removes it here.
const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const lib = require('../..');

const { Document, ProtectionType, SaveFormat, StyleType } = lib.Quiren.Tarnel;

const { CASTS } = require('./helpers');

// The full registration order: read-only properties (own, then DocumentBase, CompositeNode, Node),
// read-write properties in the same class order, then the methods.
const READ_ONLY = [
  'nodeType', 'builtInDocumentProperties', 'webExtensionTaskPanes', 'customDocumentProperties', 'protectionType',
  'sections', 'firstSection', 'lastSection', 'viewOptions', 'writeProtection', 'compatibilityOptions',
  'hyphenationOptions', 'hasRevisions', 'hasMacros', 'watermark', 'versionsCount', 'theme', 'variables',
  'originalFileName', 'originalLoadFormat', 'compliance', 'digitalSignatures', 'bibliography', 'frameset',
  'pageCount', 'revisions', 'layoutOptions', 'footnoteOptions', 'endnoteOptions', 'fieldOptions',
  'document', 'fontInfos', 'styles', 'lists', 'footnoteSeparators',
  'isComposite', 'hasChildNodes', 'firstChild', 'lastChild', 'count',
  'parentNode', 'previousSibling', 'nextSibling', 'range',
];
const READ_WRITE = [
  'attachedTemplate', 'automaticallyUpdateStyles', 'shadeFormData', 'trackRevisions', 'showGrammaticalErrors',
  'showSpellingErrors', 'spellingChecked', 'grammarChecked', 'punctuationKerning', 'mailMergeSettings',
  'defaultTabStop', 'customXmlParts', 'packageCustomParts', 'glossaryDocument', 'fontSettings',
  'includeTextboxesFootnotesEndnotesInStat', 'revisionsView', 'justificationMode', 'removePersonalInformation',
  'vbaProject',
  'nodeChangingCallback', 'resourceLoadingCallback', 'backgroundShape', 'pageColor', 'customNodeId',
];
const METHODS = [
  'save', 'clone', 'appendDocument', 'ensureMinimum', 'acceptAllRevisions', 'protect', 'unprotect',
  'updateWordCount', 'updateListLabels', 'updateActualReferenceMarks', 'removeMacros', 'removeCustomizations',
  'updateFields', 'unlinkFields', 'normalizeFieldTypes', 'joinRunsWithSameFormatting',
  'expandTableStylesToDirectFormatting', 'cleanup', 'removeExternalSchemaReferences', 'startTrackRevisions',
  'stopTrackRevisions', 'compare', 'copyStylesFromTemplate', 'updatePageLayout', 'getPageInfo', 'updateThumbnail',
  'extractPages', 'removeBlankPages',
  'importNode',
  'getShape', 'getGroupShape', 'getComment', 'getSdt', 'getSdtRangeStart', 'getSdtRangeEnd', 'getFootnote',
  'getEditableRangeStart', 'getTable', 'getParagraph', 'getOfficeMath', 'getSmartTag', 'getBuildingBlock', 'getRun',
  'getText', 'getChildNodes', 'getChild', 'selectNodes', 'selectSingleNode', 'appendChild', 'prependChild',
  'insertAfter', 'insertBefore', 'removeChild', 'removeAllChildren', 'removeSmartTags', 'indexOf',
  'referenceEquals', 'getAncestor', 'remove', 'nextPreOrder', 'previousPreOrder', 'toString', ...CASTS,
];
const FULL_ORDER = [...READ_ONLY, ...READ_WRITE, ...METHODS];

// Members whose library side is not built yet.
const MISSING = new Set(`
watermark digitalSignatures bibliography pageCount layoutOptions
backgroundShape pageColor
updateWordCount updateFields unlinkFields normalizeFieldTypes
expandTableStylesToDirectFormatting cleanup removeExternalSchemaReferences
compare updatePageLayout getPageInfo updateThumbnail extractPages removeBlankPages
`.split(/\s+/).filter(Boolean));

test('the prototype lists the members in registration order, nodeType first, with the iterator its one symbol', () => {
  assert.strictEqual(READ_ONLY.length, 44);
  assert.strictEqual(READ_WRITE.length, 25);
  assert.strictEqual(METHODS.length, 95);
  assert.strictEqual(new Set(FULL_ORDER).size, FULL_ORDER.length);
  // Object.keys shows the accessors (enumerable); the own names add the methods after them.
  const properties = Object.keys(Document.prototype);
  assert.strictEqual(properties[0], 'nodeType');
  assert.deepStrictEqual(properties, [...READ_ONLY, ...READ_WRITE].filter((k) => !MISSING.has(k)));
  const names = Object.getOwnPropertyNames(Document.prototype);
  assert.strictEqual(names[0], 'constructor');
  const keys = names.slice(1);
  assert.deepStrictEqual(keys.filter((k) => !FULL_ORDER.includes(k)), []);
  assert.deepStrictEqual(keys, FULL_ORDER.filter((k) => keys.includes(k)));
  // The missing list is exact: every absent member is listed, no listed member is present.
  assert.deepStrictEqual(FULL_ORDER.filter((k) => !keys.includes(k)), FULL_ORDER.filter((k) => MISSING.has(k)));
  assert.deepStrictEqual(Object.getOwnPropertySymbols(Document.prototype), [Symbol.iterator]);
  assert.strictEqual(typeof Document.nodeTypeToString, 'function');
  // Properties are accessors, methods functions.
  for (const k of keys) {
    const d = Object.getOwnPropertyDescriptor(Document.prototype, k);
    const isProperty = READ_ONLY.includes(k) || READ_WRITE.includes(k);
    assert.strictEqual(typeof (isProperty ? d.get : d.value), 'function', k);
  }
});

test('calls and assignments that no overload takes fail with the fixed texts', () => {
  const doc = new Document();
  const ctorText = "Impossible to construct 'Quiren.Tarnel.Document' using supplied arguments!";
  for (const args of [[1, 2, 3], ['a.docx', 5], [42]]) {
    assert.throws(() => new Document(...args), (e) => e instanceof TypeError && e.message === ctorText, String(args));
  }
  assert.throws(() => doc.save(Buffer.alloc(1)), (e) => e instanceof TypeError &&
    e.message === "Impossible to call instance method 'Quiren.Tarnel.Document.save' using supplied arguments!");
  assert.throws(() => doc.copyStylesFromTemplate(5),
    { message: "Impossible to call instance method 'Quiren.Tarnel.Document.copyStylesFromTemplate' using supplied arguments!" });
  assert.throws(() => { doc.trackRevisions = 'x'; }, (e) => e instanceof TypeError &&
    e.message === "Impossible to set 'Document.trackRevisions' property using supplied value");
  assert.strictEqual(doc.trackRevisions, false);
  assert.throws(() => { doc.vbaProject = 1; }, { message: "Impossible to set 'Document.vbaProject' property using supplied value" });
  assert.throws(() => { doc.hasMacros = true; },
    (e) => e.constructor === Error && e.message === "Unable to set read-only property 'HasMacros'.");
});

test('unprotect answers a boolean with a password and undefined without', () => {
  const doc = new Document();
  doc.protect(ProtectionType.ReadOnly, 'pw');
  assert.strictEqual(doc.protectionType, ProtectionType.ReadOnly);
  assert.strictEqual(doc.unprotect('wrong'), false);
  assert.strictEqual(doc.protectionType, ProtectionType.ReadOnly);
  assert.strictEqual(doc.unprotect('pw'), true);
  assert.strictEqual(doc.protectionType, ProtectionType.NoProtection);
  doc.protect(ProtectionType.AllowOnlyComments);
  assert.strictEqual(doc.unprotect(), undefined);
  assert.strictEqual(doc.protectionType, ProtectionType.NoProtection);
});

test('a document without a glossary or macros answers null for them', () => {
  const doc = new Document();
  assert.strictEqual(doc.glossaryDocument, null);
  assert.strictEqual(doc.vbaProject, null);
  doc.glossaryDocument = null;
  assert.strictEqual(doc.glossaryDocument, null);
});

test('document variables: one name whatever its case, name order, both indexers, kept by a save', () => {
  const doc = new Document();
  const vars = doc.variables;
  vars.setAt('ABC', '1');
  assert.strictEqual(vars.at('abc'), '1');
  vars.setAt('abc', '2');
  assert.strictEqual(vars.count, 1);
  assert.strictEqual(vars.at('ABC'), '2');
  vars.add('B', 'x');
  vars.setAt('c', '');
  vars.setAt('a', 'y');
  assert.deepStrictEqual([0, 1, 2, 3].map((i) => vars.at(i)), ['y', '2', 'x', '']);
  assert.strictEqual(vars.at('missing'), '');
  assert.strictEqual(vars.indexOfKey('b'), 2);
  assert.strictEqual(vars.contains('C'), true);
  vars.setAt(0, 'z');
  assert.strictEqual(vars.at('A'), 'z');
  for (const bad of [() => vars.at(''), () => vars.setAt(null, 'v')]) {
    assert.throws(bad, (e) => e.constructor === Error && e.message === 'The argument cannot be null or empty string.');
  }
  assert.throws(() => vars.at(4), (e) => e.constructor === Error && /out of the range/.test(e.message));
  assert.throws(() => vars.at(1, 2), { message: "Impossible to call 'Quiren.Tarnel.VariableCollection.at' using supplied arguments!" });

  const chunks = [];
  doc.save({ write: (c) => chunks.push(c), end() {} }, SaveFormat.Docx);
  const back = new Document(Buffer.concat(chunks)).variables;
  assert.deepStrictEqual([0, 1, 2, 3].map((i) => back.at(i)), ['z', '2', 'x', '']);
  assert.strictEqual(back.at('abc'), '2');

  const copy = doc.clone();
  vars.remove('a');
  vars.removeAt(0);
  assert.strictEqual(vars.count, 2);
  assert.strictEqual(copy.variables.count, 4);
  vars.clear();
  assert.strictEqual(doc.variables.count, 0);
});

test('save looks at the library object behind this: another node saves nothing and leaves the stream alone', () => {
  const doc = new Document();
  const events = [];
  const sink = { write: (c) => events.push(c.length), end: () => events.push('end') };
  const save = Document.prototype.save;
  assert.strictEqual(save.call(doc.firstSection.body.firstParagraph, sink, SaveFormat.Docx), undefined);
  assert.strictEqual(save.call({}, sink, SaveFormat.Docx), undefined);
  assert.deepStrictEqual(events, []);
  // The section's parent arrives as a CompositeNode wrapper of the document, which saves.
  const result = save.call(doc.firstSection.parentNode, sink, SaveFormat.Docx);
  assert.strictEqual(result.contentType, 'application/vnd.openxmlformats-officedocument.wordprocessingml.document');
  assert.strictEqual(events.at(-1), 'end');
  assert.strictEqual(events.filter((e) => e === 'end').length, 1);
});

test('styles come over from a template document or a template file', (t) => {
  const template = new Document();
  template.styles.add(StyleType.Paragraph, 'Letterhead');
  const fromDocument = new Document();
  fromDocument.copyStylesFromTemplate(template);
  assert.notStrictEqual(fromDocument.styles.at('Letterhead'), null);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'quiren-template-'));
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const file = path.join(dir, 'template.docx');
  template.save(file);
  const fromFile = new Document();
  fromFile.copyStylesFromTemplate(file);
  assert.notStrictEqual(fromFile.styles.at('Letterhead'), null);
  assert.strictEqual(new Document().styles.at('Letterhead'), null);
});
