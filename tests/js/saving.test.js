'use strict';
// The per-format save options as JavaScript sees them: values, checks and the callback types,
// which JavaScript can hold but never implement.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const Saving = lib.Quiren.Tarnel.Saving;
const { SaveFormat } = lib.Quiren.Tarnel;

test('options report their format and refuse one of another family', () => {
  assert.strictEqual(new Saving.PdfSaveOptions().saveFormat, 40);
  const html = new Saving.HtmlSaveOptions();
  assert.throws(() => { html.saveFormat = 20; },
    (e) => e instanceof Error && e.message === 'An invalid SaveFormat for this options type was chosen.');
  assert.strictEqual(html.saveFormat, SaveFormat.Html);
});

test('HTML options carry their family defaults and checks', () => {
  const epub = new Saving.HtmlSaveOptions(SaveFormat.Epub);
  assert.strictEqual(epub.exportRoundtripInformation, false);
  assert.strictEqual(epub.cssStyleSheetType, Saving.CssStyleSheetType.External);
  assert.strictEqual(epub.documentSplitCriteria, Saving.DocumentSplitCriteria.HeadingParagraph);
  const html = new Saving.HtmlSaveOptions();
  assert.strictEqual(html.exportRoundtripInformation, true);
  assert.strictEqual(html.documentSplitHeadingLevel, 2);
  assert.strictEqual(html.navigationMapLevel, 3);
  assert.throws(() => { html.cssClassNamePrefix = '9x'; },
    { message: 'The class name prefix must be a valid CSS identifier.' });
  assert.throws(() => { html.documentSplitHeadingLevel = 10; });
  html.imagesFolder = 'img';
  const clone = html.clone();
  html.imagesFolder = 'other';
  assert.strictEqual(clone.imagesFolder, 'img');
  const fragment = Saving.HtmlSaveOptions.createSaveFragmentOptions();
  assert.strictEqual(fragment.exportImagesAsBase64, true);
  assert.strictEqual(fragment.exportRoundtripInformation, false);
});

test('fixed-page and image options', () => {
  const pdf = new Saving.PdfSaveOptions();
  assert.strictEqual(pdf.compliance, Saving.PdfCompliance.Pdf17);
  pdf.compliance = Saving.PdfCompliance.PdfUa2;
  assert.strictEqual(pdf.compliance, 12);
  assert.strictEqual(pdf.pageSet.constructor, Saving.PageSet);
  const png = new Saving.ImageSaveOptions(SaveFormat.Png);
  assert.strictEqual(png.pixelFormat, 5);
  assert.strictEqual(png.horizontalResolution, 96);
  assert.strictEqual(png.useGdiEmfRenderer, true);
  assert.strictEqual(png.metafileRenderingOptions.renderingMode, Saving.MetafileRenderingMode.Bitmap);
  assert.throws(() => { png.imageBrightness = 1.5; }, { message: 'Specified argument was out of the range of valid values.' });
  assert.strictEqual(png.imageBrightness, 0.5);
  assert.throws(() => Saving.MultiPageLayout.grid(0, 1, 1), { message: 'Columns must be greater than zero.' });
  assert.strictEqual(Saving.MultiPageLayout.grid(2, 1, 1).columns, 2);
});

test('the saving callbacks are types JavaScript cannot construct', () => {
  for (const name of ['ICssSavingCallback', 'IDocumentPartSavingCallback', 'IFontSavingCallback',
    'IImageSavingCallback', 'IPageSavingCallback']) {
    assert.strictEqual(typeof Saving[name], 'function', name);
    assert.throws(() => new Saving[name](), { message: 'Private constructor is not constructable!' });
  }
  assert.strictEqual(new Saving.HtmlSaveOptions().cssSavingCallback, null);
  assert.strictEqual(Saving.IResourceSavingCallback, undefined);
});

test('the other families carry their defaults', () => {
  assert.strictEqual(new Saving.RtfSaveOptions().exportImagesForOldReaders, true);
  assert.strictEqual(new Saving.OdtSaveOptions().measureUnit, Saving.OdtSaveMeasureUnit.Centimeters);
  assert.strictEqual(new Saving.MarkdownSaveOptions().linkExportMode, Saving.MarkdownLinkExportMode.Auto);
  const fixed = new Saving.HtmlFixedSaveOptions();
  assert.strictEqual(fixed.cssClassNamesPrefix, 'qn');
  assert.strictEqual(fixed.pageMargins, 10);
  assert.strictEqual(new Saving.PclSaveOptions().fallbackFontName, 'Arial');
  const outline = new Saving.PdfSaveOptions().outlineOptions;
  outline.headingsOutlineLevels = 3;
  assert.strictEqual(outline.headingsOutlineLevels, 3);
  assert.throws(() => { outline.headingsOutlineLevels = 10; });
});

test('owned option objects are reachable and checked', () => {
  const tiff = new Saving.ImageSaveOptions(SaveFormat.Tiff);
  assert.strictEqual(tiff.pageLayout.mode, Saving.MultiPageLayoutMode.TiffFrames);
  tiff.pageLayout = Saving.MultiPageLayout.vertical(4);
  assert.strictEqual(tiff.pageLayout.verticalGap, 4);
  const text = new Saving.TxtSaveOptions();
  text.listIndentation.count = 2;
  assert.strictEqual(text.listIndentation.count, 2);
  const pdf = new Saving.PdfSaveOptions();
  assert.strictEqual(pdf.downsampleOptions.resolution, 220);
  assert.throws(() => { pdf.downsampleOptions.resolution = 0; });
});

test('a page set lists zero-based pages', () => {
  const pdf = new Saving.PdfSaveOptions();
  pdf.pageSet = new Saving.PageSet([2, 0]);
  assert.ok(pdf.pageSet instanceof Saving.PageSet);
  assert.throws(() => new Saving.PageSet([-1]));
});

test('the image size goes through the binding size both ways', () => {
  const { JSSize } = lib.Quiren.Tarnel;
  const png = new Saving.ImageSaveOptions(SaveFormat.Png);
  assert.deepStrictEqual([png.imageSize2.width, png.imageSize2.height], [0, 0]);
  png.imageSize2 = new JSSize(640, 480);
  const read = png.imageSize2;
  assert.ok(read instanceof JSSize);
  assert.deepStrictEqual([read.width, read.height], [640, 480]);
  assert.notStrictEqual(png.imageSize2, read);
  for (const [width, height] of [[0, 480], [640, -1], [-5, -5]]) {
    assert.throws(() => { png.imageSize2 = new JSSize(width, height); },
      { message: 'Specified argument was out of the range of valid values.' }, `${width}x${height}`);
  }
  assert.throws(() => { png.imageSize2 = null; }, { message: 'Value cannot be null.' });
  assert.throws(() => { png.imageSize2 = 5; },
    { name: 'TypeError', message: "Impossible to set 'ImageSaveOptions.imageSize2' property using supplied value" });
  assert.deepStrictEqual([png.imageSize2.width, png.imageSize2.height], [640, 480]);
  png.imageSize2 = new JSSize(0, 0);
  assert.strictEqual(png.imageSize2.width, 0);
});

test('PDF options: switches, encryption, signature and outline levels', () => {
  const pdf = new Saving.PdfSaveOptions();
  assert.strictEqual(pdf.jpegQuality, 100);
  assert.strictEqual(pdf.textCompression, Saving.PdfTextCompression.Flate);
  assert.strictEqual(pdf.pageMode, Saving.PdfPageMode.UseOutlines);
  assert.strictEqual(pdf.cacheBackgroundGraphics, true);
  assert.strictEqual(pdf.zoomBehavior, Saving.PdfZoomBehavior.None);
  assert.strictEqual(pdf.numeralFormat, Saving.NumeralFormat.European);
  assert.throws(() => { pdf.zoomFactor = -1; });
  assert.strictEqual(pdf.encryptionDetails, null);
  const encryption = new Saving.PdfEncryptionDetails('', 'owner', Saving.PdfPermissions.HighResolutionPrinting);
  pdf.encryptionDetails = encryption;
  assert.strictEqual(pdf.encryptionDetails.ownerPassword, 'owner');
  assert.strictEqual(pdf.encryptionDetails.permissions, 2052);
  const signature = new Saving.PdfDigitalSignatureDetails();
  assert.strictEqual(signature.hashAlgorithm, Saving.PdfDigitalSignatureHashAlgorithm.Sha256);
  signature.timestampSettings = new Saving.PdfDigitalSignatureTimestampSettings('https://tsa.example', 'u', 'p');
  pdf.digitalSignatureDetails = signature;
  assert.strictEqual(pdf.digitalSignatureDetails.timestampSettings.serverUrl, 'https://tsa.example');

  const levels = pdf.outlineOptions.bookmarksOutlineLevels;
  levels.add('Zeta', 2);
  levels.add('alpha', 1);
  assert.strictEqual(levels.count, 2);
  assert.strictEqual(levels.at('ZETA'), 2);
  assert.strictEqual(levels.at(0), 1);
  levels.setAt('Alpha', 5);
  assert.strictEqual(levels.at('alpha'), 5);
  assert.throws(() => levels.add('beta', 10));
  levels.removeAt(0);
  assert.strictEqual(levels.contains('alpha'), false);
});

test('page ranges, metafile and SVG options', () => {
  const set = new Saving.PageSet([new Saving.PageRange(2, 3), new Saving.PageRange(0, 0)]);
  assert.strictEqual(set.constructor, Saving.PageSet);
  assert.strictEqual(new Saving.PageSet([1, 0]).constructor, Saving.PageSet);
  assert.throws(() => new Saving.PageRange(3, 2));
  const range = new Saving.PageRange(1, 4);
  assert.deepStrictEqual([range.from, range.to], [1, 4]);
  const metafile = new Saving.MetafileRenderingOptions();
  assert.strictEqual(metafile.emfPlusDualRenderingMode, Saving.EmfPlusDualRenderingMode.EmfPlusWithFallback);
  assert.strictEqual(metafile.emulateRenderingToSizeOnPageResolution, 96);
  const svg = new Saving.SvgSaveOptions();
  assert.strictEqual(svg.textOutputMode, Saving.SvgTextOutputMode.UseTargetMachineFonts);
  assert.strictEqual(svg.resourcesFolder, null);
  const xaml = new Saving.XamlFixedSaveOptions();
  xaml.resourcesFolderAlias = 'res';
  assert.strictEqual(xaml.resourcesFolderAlias, 'res');
  const fixedHtml = new Saving.HtmlFixedSaveOptions();
  fixedHtml.resourcesFolder = '/out/res';
  assert.strictEqual(fixedHtml.resourcesFolder, '/out/res');
  assert.strictEqual(typeof Saving.DocumentSavingArgs, 'function');
});
