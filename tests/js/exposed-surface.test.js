'use strict';
// The exposed surface: every class, interface type and enumeration JavaScript finds under `exports`,
// by namespace and in registration order, with what is not built yet. The lists of names not built
// yet only shrink: a name on them that is present fails, so whoever adds it removes it there.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

// Registration runs, each in the order of the full names compared without regard to case.
const CLASSES = {
  'Quiren.Tarnel': [
    'AbsolutePositionTab Body Bookmark BookmarkCollection BookmarkEnd BookmarkStart Border',
    'BorderCollection BuildVersionInfo CleanupOptions ComHelper Comment CommentCollection',
    'CommentRangeEnd CommentRangeStart CompositeNode ConditionalStyle ConditionalStyleCollection',
    'ControlChar ConvertUtil Document DocumentBase DocumentBuilder DocumentBuilderOptions',
    'EditableRange EditableRangeEnd EditableRangeStart FileFormatInfo FileFormatUtil Font',
    'FontSubstitutionWarningInfo FrameFormat HeaderFooter HeaderFooterCollection Hyphenation',
    'ImageWatermarkOptions ImportFormatOptions Inline InlineStory InternableComplexAttr',
    'JoinRunsOptions JSImage JSPoint JSPointF JSRectangle JSRectangleF JSSize JSSizeF Node',
    'NodeChangingArgs NodeCollection NodeImporter NodeList PageExtractOptions PageSetup Paragraph',
    'ParagraphCollection ParagraphFormat PhoneticGuide PlainTextDocument Range Revision',
    'RevisionCollection RevisionGroup RevisionGroupCollection Run RunCollection Section',
    'SectionCollection Shading SignatureLineOptions SpecialChar Story Style StyleCollection',
    'SubDocument TableStyle TabStop TabStopCollection TextColumn TextColumnCollection',
    'TextWatermarkOptions VariableCollection WarningInfo WarningInfoCollection Watermark',
  ],
  'Quiren.Tarnel.AI': [
    'AiModel AnthropicAiModel CheckGrammarOptions GoogleAiModel OpenAiModel SummarizeOptions',
  ],
  'Quiren.Tarnel.Bibliography': [
    'Bibliography Contributor ContributorCollection Corporate Person PersonCollection Source',
  ],
  'Quiren.Tarnel.BuildingBlocks': [
    'BuildingBlock BuildingBlockCollection GlossaryDocument',
  ],
  'Quiren.Tarnel.Comparing': [
    'AdvancedCompareOptions CompareOptions',
  ],
  'Quiren.Tarnel.DigitalSignatures': [
    'CertificateHolder DigitalSignature DigitalSignatureCollection DigitalSignatureUtil SignOptions',
  ],
  'Quiren.Tarnel.Drawing': [
    'Adjustment AdjustmentCollection Fill GlowFormat GradientStop GradientStopCollection GroupShape',
    'HorizontalRuleFormat ImageData ImageSize OleFormat OlePackage ReflectionFormat ShadowFormat',
    'Shape ShapeBase SignatureLine SoftEdgeFormat Stroke TextBox TextPath',
  ],
  'Quiren.Tarnel.Drawing.Charts': [
    'AxisBound AxisDisplayUnit AxisScaling AxisTickLabels BubbleSizeCollection Chart ChartAxis',
    'ChartAxisCollection ChartAxisTitle ChartDataLabel ChartDataLabelCollection ChartDataPoint',
    'ChartDataPointCollection ChartDataTable ChartFormat ChartLegend ChartLegendEntry',
    'ChartLegendEntryCollection ChartMarker ChartMultilevelValue ChartNumberFormat ChartSeries',
    'ChartSeriesCollection ChartSeriesGroup ChartSeriesGroupCollection ChartTitle ChartXValue',
    'ChartXValueCollection ChartYValue ChartYValueCollection',
  ],
  'Quiren.Tarnel.Drawing.Ole': [
    'CheckBoxControl CommandButtonControl Forms2OleControl Forms2OleControlCollection',
    'MorphDataControl OleControl OptionButtonControl TextBoxControl',
  ],
  'Quiren.Tarnel.Fields': [
    'BarcodeParameters ComparisonEvaluationResult ComparisonExpression DropDownItemCollection Field',
    'FieldAddIn FieldAddressBlock FieldAdvance FieldArgumentBuilder FieldAsk FieldAuthor FieldAutoNum',
    'FieldAutoNumLgl FieldAutoNumOut FieldAutoText FieldAutoTextList FieldBarcode FieldBibliography',
    'FieldBidiOutline FieldBuilder FieldChar FieldCitation FieldCollection FieldComments FieldCompare',
    'FieldCreateDate FieldData FieldDatabase FieldDatabaseDataRow FieldDatabaseDataTable FieldDate',
    'FieldDde FieldDdeAuto FieldDisplayBarcode FieldDocProperty FieldDocVariable FieldEditTime',
    'FieldEmbed FieldEnd FieldEQ FieldFileName FieldFileSize FieldFillIn FieldFootnoteRef FieldFormat',
    'FieldFormCheckBox FieldFormDropDown FieldFormText FieldFormula FieldGlossary FieldGoToButton',
    'FieldGreetingLine FieldHyperlink FieldIf FieldImport FieldInclude FieldIncludePicture',
    'FieldIncludeText FieldIndex FieldInfo FieldKeywords FieldLastSavedBy FieldLink FieldListNum',
    'FieldMacroButton FieldMergeBarcode FieldMergeField FieldMergeRec FieldMergeSeq FieldNext',
    'FieldNextIf FieldNoteRef FieldNumChars FieldNumPages FieldNumWords FieldOcx FieldOptions',
    'FieldPage FieldPageRef FieldPrint FieldPrintDate FieldPrivate FieldQuote FieldRD FieldRef',
    'FieldRevNum FieldSaveDate FieldSection FieldSectionPages FieldSeparator FieldSeq FieldSet',
    'FieldShape FieldSkipIf FieldStart FieldStyleRef FieldSubject FieldSymbol FieldTA FieldTC',
    'FieldTemplate FieldTime FieldTitle FieldToa FieldToc FieldUnknown FieldUpdatingProgressArgs',
    'FieldUserAddress FieldUserInitials FieldUserName FieldXE FormField FormFieldCollection',
    'GeneralFormatCollection MergeFieldImageDimension ToaCategories UserInformation',
  ],
  'Quiren.Tarnel.Fonts': [
    'DefaultFontSubstitutionRule FileFontSource FolderFontSource FontConfigSubstitutionRule',
    'FontEmbeddingLicensingRights FontFallbackSettings FontInfo FontInfoCollection',
    'FontInfoSubstitutionRule FontNameSubstitutionRule FontSettings FontSourceBase',
    'FontSubstitutionRule FontSubstitutionSettings MemoryFontSource PhysicalFontInfo StreamFontSource',
    'SystemFontSource TableSubstitutionRule',
  ],
  'Quiren.Tarnel.Framesets': [
    'Frameset FramesetCollection',
  ],
  'Quiren.Tarnel.Layout': [
    'LayoutCollector LayoutEnumerator LayoutOptions PageLayoutCallbackArgs RevisionOptions',
  ],
  'Quiren.Tarnel.Lists': [
    'List ListCollection ListFormat ListLabel ListLevel ListLevelCollection',
  ],
  'Quiren.Tarnel.Loading': [
    'ChmLoadOptions DocumentLoadingArgs HtmlLoadOptions LanguagePreferences LoadOptions',
    'MarkdownLoadOptions PdfLoadOptions ResourceLoadingArgs RtfLoadOptions TxtLoadOptions',
  ],
  'Quiren.Tarnel.Markup': [
    'CustomPart CustomPartCollection CustomXmlPart CustomXmlPartCollection CustomXmlProperty',
    'CustomXmlPropertyCollection CustomXmlSchemaCollection SdtListItem SdtListItemCollection SmartTag',
    'StructuredDocumentTag StructuredDocumentTagCollection StructuredDocumentTagRangeEnd',
    'StructuredDocumentTagRangeStart XmlMapping',
  ],
  'Quiren.Tarnel.Math': [
    'OfficeMath',
  ],
  'Quiren.Tarnel.Notes': [
    'EndnoteOptions Footnote FootnoteOptions FootnoteSeparator FootnoteSeparatorCollection',
  ],
  'Quiren.Tarnel.Properties': [
    'BuiltInDocumentProperties CustomDocumentProperties DocumentProperty DocumentPropertyCollection',
  ],
  'Quiren.Tarnel.Rendering': [
    'NodeRendererBase OfficeMathRenderer PageInfo ShapeRenderer ThumbnailGeneratingOptions',
  ],
  'Quiren.Tarnel.Replacing': [
    'FindReplaceOptions ReplacingArgs',
  ],
  'Quiren.Tarnel.Saving': [
    'BookmarksOutlineLevelCollection CssSavingArgs DigitalSignatureDetails DoclingSaveOptions',
    'DocSaveOptions DocumentPartSavingArgs DocumentSavingArgs DownsampleOptions FixedPageSaveOptions',
    'FontSavingArgs HtmlFixedSaveOptions HtmlSaveOptions ImageSaveOptions ImageSavingArgs',
    'MarkdownSaveOptions MetafileRenderingOptions MultiPageLayout OdtSaveOptions OoxmlSaveOptions',
    'OutlineOptions PageRange PageSavingArgs PageSet PclSaveOptions PdfDigitalSignatureDetails',
    'PdfDigitalSignatureTimestampSettings PdfEncryptionDetails PdfSaveOptions PsSaveOptions',
    'ResourceSavingArgs RtfSaveOptions SaveOptions SaveOutputParameters SvgSaveOptions',
    'TxtListIndentation TxtSaveOptions TxtSaveOptionsBase WordML2003SaveOptions XamlFixedSaveOptions',
    'XamlFlowSaveOptions XlsxSaveOptions XpsSaveOptions',
  ],
  'Quiren.Tarnel.Settings': [
    'CompatibilityOptions HyphenationOptions MailMergeSettings Odso OdsoFieldMapData',
    'OdsoFieldMapDataCollection OdsoRecipientData OdsoRecipientDataCollection ViewOptions',
    'WriteProtection',
  ],
  'Quiren.Tarnel.Tables': [
    'Cell CellCollection CellFormat PreferredWidth Row RowCollection RowFormat Table TableCollection',
  ],
  'Quiren.Tarnel.Themes': [
    'Theme ThemeColors ThemeFonts',
  ],
  'Quiren.Tarnel.Vba': [
    'VbaModule VbaModuleCollection VbaProject VbaReference VbaReferenceCollection',
  ],
  'Quiren.Tarnel.WebExtensions': [
    'TaskPane TaskPaneCollection WebExtension WebExtensionBinding WebExtensionBindingCollection',
    'WebExtensionProperty WebExtensionPropertyCollection WebExtensionReference',
    'WebExtensionReferenceCollection',
  ],
  'System.Collections.Generic': [
    'List_int',
  ],
};
const INTERFACES = {
  'Quiren.Tarnel': [
    'IDocumentConverterPlugin IDocumentMergerPlugin IDocumentProcessorPlugin IDocumentReaderPlugin',
    'IHyphenationCallback IIndexFilter INodeChangingCallback IRevisionCriteria',
  ],
  'Quiren.Tarnel.Drawing.Charts': [
    'IChartDataPoint',
  ],
  'Quiren.Tarnel.Fields': [
    'IBibliographyStylesProvider IComparisonExpressionEvaluator IFieldDatabaseProvider',
    'IFieldResultFormatter IFieldUpdateCultureProvider IFieldUpdatingCallback',
    'IFieldUpdatingProgressCallback IFieldUserPromptRespondent',
  ],
  'Quiren.Tarnel.Layout': [
    'IPageLayoutCallback',
  ],
  'Quiren.Tarnel.Loading': [
    'IResourceLoadingCallback',
  ],
  'Quiren.Tarnel.Markup': [
    'IStructuredDocumentTag',
  ],
  'Quiren.Tarnel.Replacing': [
    'IReplacingCallback',
  ],
  'Quiren.Tarnel.Saving': [
    'ICssSavingCallback IDocumentPartSavingCallback IFontSavingCallback IImageSavingCallback',
    'IPageSavingCallback',
  ],
  'System.Collections.Generic': [
    'IList_Quiren_Tarnel_Bibliography_Source',
  ],
};
const ENUMS = {
  'Quiren.Tarnel': [
    'BaselineAlignment BorderType BreakType CalendarType ChapterPageSeparator ConditionalStyleType',
    'ContentDisposition DropCapPosition EditorType EmphasisMark FontSubstitutionReason',
    'HeaderFooterType HeightRule HtmlInsertOptions ImportFormatMode LineNumberRestartMode',
    'LineSpacingRule LineStyle LoadFormat Margins MeasurementUnits NodeChangingAction NodeType',
    'NumberStyle NumSpacing Orientation OutlineLevel PageBorderAppliesTo PageBorderDistanceFrom',
    'PageVerticalAlignment PaperSize ParagraphAlignment ProtectionType RevisionsView RevisionType',
    'SaveFormat SectionLayoutMode SectionStart StoryType StyleIdentifier StyleType TabAlignment',
    'TabLeader TextDmlEffect TextEffect TextOrientation TextureIndex Underline VisitorAction',
    'WarningSource WarningType WatermarkLayout WatermarkType',
  ],
  'Quiren.Tarnel.AI': [
    'AiModelType Language SummaryLength',
  ],
  'Quiren.Tarnel.Bibliography': [
    'SourceType',
  ],
  'Quiren.Tarnel.BuildingBlocks': [
    'BuildingBlockBehavior BuildingBlockGallery BuildingBlockType',
  ],
  'Quiren.Tarnel.Comparing': [
    'ComparisonTargetType Granularity',
  ],
  'Quiren.Tarnel.DigitalSignatures': [
    'DigitalSignatureType XmlDsigLevel',
  ],
  'Quiren.Tarnel.Drawing': [
    'ArrowLength ArrowType ArrowWidth DashStyle EndCap FillType FlipOrientation GradientStyle',
    'GradientVariant HorizontalAlignment HorizontalRuleAlignment ImageType JoinStyle LayoutFlow',
    'PatternType PresetTexture RelativeHorizontalPosition RelativeHorizontalSize',
    'RelativeVerticalPosition RelativeVerticalSize ShadowType ShapeLineStyle ShapeMarkupLanguage',
    'ShapeTextOrientation ShapeType TextBoxAnchor TextBoxWrapMode TextPathAlignment TextureAlignment',
    'VerticalAlignment WrapSide WrapType',
  ],
  'Quiren.Tarnel.Drawing.Charts': [
    'AxisBuiltInUnit AxisCategoryType AxisCrosses AxisGroup AxisScaleType AxisTickLabelPosition',
    'AxisTickMark AxisTimeUnit ChartAxisType ChartDataLabelLocationMode ChartDataLabelPosition',
    'ChartSeriesType ChartShapeType ChartStyle ChartType ChartXValueType ChartYValueType',
    'LegendPosition MarkerSymbol',
  ],
  'Quiren.Tarnel.Drawing.Ole': [
    'Forms2OleControlType',
  ],
  'Quiren.Tarnel.Fields': [
    'FieldIfComparisonResult FieldIndexFormat FieldType FieldUpdateCultureSource GeneralFormat',
    'MergeFieldImageDimensionUnit TextFormFieldType',
  ],
  'Quiren.Tarnel.Fonts': [
    'EmbeddedFontFormat EmbeddedFontStyle FontEmbeddingUsagePermissions FontFamily FontPitch',
    'FontSourceType',
  ],
  'Quiren.Tarnel.Layout': [
    'CommentDisplayMode ContinuousSectionRestart LayoutEntityType PageLayoutEvent RevisionColor',
    'RevisionTextEffect ShowInBalloons',
  ],
  'Quiren.Tarnel.Lists': [
    'ListLevelAlignment ListTemplate ListTrailingCharacter',
  ],
  'Quiren.Tarnel.Loading': [
    'BlockImportMode DocumentDirection DocumentRecoveryMode EditingLanguage HtmlControlType',
    'ResourceLoadingAction ResourceType TxtLeadingSpacesOptions TxtTrailingSpacesOptions',
  ],
  'Quiren.Tarnel.Markup': [
    'MarkupLevel SdtAppearance SdtCalendarType SdtDateStorageFormat SdtType',
  ],
  'Quiren.Tarnel.Math': [
    'MathObjectType OfficeMathDisplayType OfficeMathJustification',
  ],
  'Quiren.Tarnel.Notes': [
    'EndnotePosition FootnoteNumberingRule FootnotePosition FootnoteSeparatorType FootnoteType',
  ],
  'Quiren.Tarnel.Properties': [
    'DocumentSecurity PropertyType',
  ],
  'Quiren.Tarnel.Replacing': [
    'FindReplaceDirection ReplaceAction ReplacementFormat',
  ],
  'Quiren.Tarnel.Saving': [
    'ColorMode CompressionLevel CssStyleSheetType Dml3DEffectsRenderingMode DmlEffectsRenderingMode',
    'DmlRenderingMode DocumentSplitCriteria EmfPlusDualRenderingMode ExportFontFormat',
    'ExportHeadersFootersMode ExportListLabels HeaderFooterBookmarksExportMode',
    'HtmlElementSizeOutputMode HtmlFixedPageHorizontalAlignment HtmlMetafileFormat',
    'HtmlOfficeMathOutputMode HtmlVersion ImageBinarizationMethod ImageColorMode ImagePixelFormat',
    'ImlRenderingMode MarkdownEmptyParagraphExportMode MarkdownExportAsHtml MarkdownLinkExportMode',
    'MarkdownListExportMode MarkdownOfficeMathExportMode MetafileRenderingMode NumeralFormat',
    'OdtSaveMeasureUnit OoxmlCompliance PdfAttachmentsEmbeddingMode PdfCompliance',
    'PdfCustomPropertiesExport PdfDigitalSignatureHashAlgorithm PdfFontEmbeddingMode',
    'PdfImageColorSpaceExportMode PdfImageCompression PdfPageLayout PdfPageMode PdfPermissions',
    'PdfTextCompression PdfZoomBehavior SvgTextOutputMode TableContentAlignment TiffCompression',
    'TxtExportHeadersFootersMode TxtOfficeMathExportMode XlsxDateTimeParsingMode XlsxSectionMode',
    'Zip64Mode',
  ],
  'Quiren.Tarnel.Settings': [
    'Compatibility JustificationMode MailMergeCheckErrors MailMergeDataType MailMergeDestination',
    'MailMergeMainDocumentType MsWordVersion MultiplePagesType OdsoDataSourceType',
    'OdsoFieldMappingType ViewType ZoomType',
  ],
  'Quiren.Tarnel.Tables': [
    'AutoFitBehavior CellMerge CellVerticalAlignment PreferredWidthType TableAlignment',
    'TableStyleOptions TextWrapping',
  ],
  'Quiren.Tarnel.Themes': [
    'ThemeColor ThemeFont',
  ],
  'Quiren.Tarnel.Vba': [
    'VbaModuleType VbaReferenceType',
  ],
  'Quiren.Tarnel.WebExtensions': [
    'TaskPaneDockState WebExtensionBindingType WebExtensionStoreType',
  ],
};

// The static classes are plain frozen objects; every other class and interface type is a constructor.
const STATIC_CLASSES = new Set([
  'Quiren.Tarnel.BuildVersionInfo', 'Quiren.Tarnel.ControlChar', 'Quiren.Tarnel.ConvertUtil',
  'Quiren.Tarnel.FileFormatUtil', 'Quiren.Tarnel.Hyphenation', 'Quiren.Tarnel.DigitalSignatures.DigitalSignatureUtil',
]);
// Delegate types are converted to and from functions and have no name under `exports`.
const DELEGATES = ['Action_int', 'Comparison_int', 'Predicate_int'];

// Names not built yet, by full name.
const MISSING = new Set(`
Quiren.Tarnel.AbsolutePositionTab Quiren.Tarnel.CleanupOptions
Quiren.Tarnel.FrameFormat Quiren.Tarnel.ImageWatermarkOptions
Quiren.Tarnel.InlineStory
Quiren.Tarnel.PageExtractOptions
Quiren.Tarnel.RevisionGroup Quiren.Tarnel.RevisionGroupCollection Quiren.Tarnel.SignatureLineOptions
Quiren.Tarnel.TextWatermarkOptions Quiren.Tarnel.Watermark
Quiren.Tarnel.IDocumentConverterPlugin Quiren.Tarnel.IDocumentMergerPlugin
Quiren.Tarnel.IDocumentProcessorPlugin Quiren.Tarnel.IDocumentReaderPlugin
Quiren.Tarnel.IIndexFilter Quiren.Tarnel.IRevisionCriteria
Quiren.Tarnel.ContentDisposition Quiren.Tarnel.HtmlInsertOptions Quiren.Tarnel.MeasurementUnits
Quiren.Tarnel.VisitorAction
Quiren.Tarnel.WatermarkLayout Quiren.Tarnel.WatermarkType Quiren.Tarnel.AI.AiModel
Quiren.Tarnel.AI.AnthropicAiModel Quiren.Tarnel.AI.CheckGrammarOptions
Quiren.Tarnel.AI.GoogleAiModel Quiren.Tarnel.AI.OpenAiModel Quiren.Tarnel.AI.SummarizeOptions
Quiren.Tarnel.AI.AiModelType Quiren.Tarnel.AI.Language Quiren.Tarnel.AI.SummaryLength
Quiren.Tarnel.Bibliography.Bibliography Quiren.Tarnel.Bibliography.Contributor
Quiren.Tarnel.Bibliography.ContributorCollection Quiren.Tarnel.Bibliography.Corporate
Quiren.Tarnel.Bibliography.Person Quiren.Tarnel.Bibliography.PersonCollection
Quiren.Tarnel.Bibliography.Source Quiren.Tarnel.Bibliography.SourceType
Quiren.Tarnel.BuildingBlocks.BuildingBlockCollection
Quiren.Tarnel.Comparing.AdvancedCompareOptions
Quiren.Tarnel.Comparing.CompareOptions Quiren.Tarnel.Comparing.ComparisonTargetType
Quiren.Tarnel.Comparing.Granularity Quiren.Tarnel.DigitalSignatures.CertificateHolder
Quiren.Tarnel.DigitalSignatures.DigitalSignature
Quiren.Tarnel.DigitalSignatures.DigitalSignatureCollection
Quiren.Tarnel.DigitalSignatures.DigitalSignatureUtil Quiren.Tarnel.DigitalSignatures.SignOptions
Quiren.Tarnel.DigitalSignatures.DigitalSignatureType Quiren.Tarnel.DigitalSignatures.XmlDsigLevel
Quiren.Tarnel.Drawing.Adjustment Quiren.Tarnel.Drawing.AdjustmentCollection
Quiren.Tarnel.Drawing.Fill Quiren.Tarnel.Drawing.GlowFormat Quiren.Tarnel.Drawing.GradientStop
Quiren.Tarnel.Drawing.GradientStopCollection Quiren.Tarnel.Drawing.HorizontalRuleFormat
Quiren.Tarnel.Drawing.OleFormat
Quiren.Tarnel.Drawing.OlePackage Quiren.Tarnel.Drawing.ReflectionFormat
Quiren.Tarnel.Drawing.ShadowFormat
Quiren.Tarnel.Drawing.SignatureLine Quiren.Tarnel.Drawing.SoftEdgeFormat
Quiren.Tarnel.Drawing.Stroke Quiren.Tarnel.Drawing.TextBox Quiren.Tarnel.Drawing.TextPath
Quiren.Tarnel.Drawing.ArrowLength Quiren.Tarnel.Drawing.ArrowType Quiren.Tarnel.Drawing.ArrowWidth
Quiren.Tarnel.Drawing.DashStyle Quiren.Tarnel.Drawing.EndCap Quiren.Tarnel.Drawing.FillType
Quiren.Tarnel.Drawing.GradientStyle
Quiren.Tarnel.Drawing.GradientVariant Quiren.Tarnel.Drawing.HorizontalRuleAlignment
Quiren.Tarnel.Drawing.JoinStyle Quiren.Tarnel.Drawing.LayoutFlow Quiren.Tarnel.Drawing.PatternType
Quiren.Tarnel.Drawing.PresetTexture
Quiren.Tarnel.Drawing.ShadowType
Quiren.Tarnel.Drawing.ShapeLineStyle
Quiren.Tarnel.Drawing.ShapeTextOrientation
Quiren.Tarnel.Drawing.TextBoxAnchor Quiren.Tarnel.Drawing.TextBoxWrapMode
Quiren.Tarnel.Drawing.TextPathAlignment Quiren.Tarnel.Drawing.TextureAlignment
Quiren.Tarnel.Drawing.Charts.AxisBound
Quiren.Tarnel.Drawing.Charts.AxisDisplayUnit Quiren.Tarnel.Drawing.Charts.AxisScaling
Quiren.Tarnel.Drawing.Charts.AxisTickLabels Quiren.Tarnel.Drawing.Charts.BubbleSizeCollection
Quiren.Tarnel.Drawing.Charts.Chart Quiren.Tarnel.Drawing.Charts.ChartAxis
Quiren.Tarnel.Drawing.Charts.ChartAxisCollection Quiren.Tarnel.Drawing.Charts.ChartAxisTitle
Quiren.Tarnel.Drawing.Charts.ChartDataLabel Quiren.Tarnel.Drawing.Charts.ChartDataLabelCollection
Quiren.Tarnel.Drawing.Charts.ChartDataPoint Quiren.Tarnel.Drawing.Charts.ChartDataPointCollection
Quiren.Tarnel.Drawing.Charts.ChartDataTable Quiren.Tarnel.Drawing.Charts.ChartFormat
Quiren.Tarnel.Drawing.Charts.ChartLegend Quiren.Tarnel.Drawing.Charts.ChartLegendEntry
Quiren.Tarnel.Drawing.Charts.ChartLegendEntryCollection Quiren.Tarnel.Drawing.Charts.ChartMarker
Quiren.Tarnel.Drawing.Charts.ChartMultilevelValue Quiren.Tarnel.Drawing.Charts.ChartNumberFormat
Quiren.Tarnel.Drawing.Charts.ChartSeries Quiren.Tarnel.Drawing.Charts.ChartSeriesCollection
Quiren.Tarnel.Drawing.Charts.ChartSeriesGroup
Quiren.Tarnel.Drawing.Charts.ChartSeriesGroupCollection Quiren.Tarnel.Drawing.Charts.ChartTitle
Quiren.Tarnel.Drawing.Charts.ChartXValue Quiren.Tarnel.Drawing.Charts.ChartXValueCollection
Quiren.Tarnel.Drawing.Charts.ChartYValue Quiren.Tarnel.Drawing.Charts.ChartYValueCollection
Quiren.Tarnel.Drawing.Charts.IChartDataPoint Quiren.Tarnel.Drawing.Charts.AxisBuiltInUnit
Quiren.Tarnel.Drawing.Charts.AxisCategoryType Quiren.Tarnel.Drawing.Charts.AxisCrosses
Quiren.Tarnel.Drawing.Charts.AxisGroup Quiren.Tarnel.Drawing.Charts.AxisScaleType
Quiren.Tarnel.Drawing.Charts.AxisTickLabelPosition Quiren.Tarnel.Drawing.Charts.AxisTickMark
Quiren.Tarnel.Drawing.Charts.AxisTimeUnit Quiren.Tarnel.Drawing.Charts.ChartAxisType
Quiren.Tarnel.Drawing.Charts.ChartDataLabelLocationMode
Quiren.Tarnel.Drawing.Charts.ChartDataLabelPosition Quiren.Tarnel.Drawing.Charts.ChartSeriesType
Quiren.Tarnel.Drawing.Charts.ChartShapeType Quiren.Tarnel.Drawing.Charts.ChartStyle
Quiren.Tarnel.Drawing.Charts.ChartType Quiren.Tarnel.Drawing.Charts.ChartXValueType
Quiren.Tarnel.Drawing.Charts.ChartYValueType Quiren.Tarnel.Drawing.Charts.LegendPosition
Quiren.Tarnel.Drawing.Charts.MarkerSymbol Quiren.Tarnel.Drawing.Ole.CheckBoxControl
Quiren.Tarnel.Drawing.Ole.CommandButtonControl Quiren.Tarnel.Drawing.Ole.Forms2OleControl
Quiren.Tarnel.Drawing.Ole.Forms2OleControlCollection Quiren.Tarnel.Drawing.Ole.MorphDataControl
Quiren.Tarnel.Drawing.Ole.OleControl Quiren.Tarnel.Drawing.Ole.OptionButtonControl
Quiren.Tarnel.Drawing.Ole.TextBoxControl Quiren.Tarnel.Drawing.Ole.Forms2OleControlType
Quiren.Tarnel.Fields.BarcodeParameters Quiren.Tarnel.Fields.ComparisonEvaluationResult
Quiren.Tarnel.Fields.ComparisonExpression
Quiren.Tarnel.Fields.FieldArgumentBuilder
Quiren.Tarnel.Fields.FieldBuilder
Quiren.Tarnel.Fields.FieldChar
Quiren.Tarnel.Fields.FieldDatabaseDataRow Quiren.Tarnel.Fields.FieldDatabaseDataTable
Quiren.Tarnel.Fields.FieldUpdatingProgressArgs
Quiren.Tarnel.Fields.MergeFieldImageDimension Quiren.Tarnel.Fields.ToaCategories
Quiren.Tarnel.Fields.UserInformation Quiren.Tarnel.Fields.IBibliographyStylesProvider
Quiren.Tarnel.Fields.IComparisonExpressionEvaluator Quiren.Tarnel.Fields.IFieldDatabaseProvider
Quiren.Tarnel.Fields.IFieldResultFormatter Quiren.Tarnel.Fields.IFieldUpdateCultureProvider
Quiren.Tarnel.Fields.IFieldUpdatingCallback Quiren.Tarnel.Fields.IFieldUpdatingProgressCallback
Quiren.Tarnel.Fields.IFieldUserPromptRespondent Quiren.Tarnel.Fields.FieldIfComparisonResult
Quiren.Tarnel.Fields.FieldIndexFormat
Quiren.Tarnel.Fields.FieldUpdateCultureSource
Quiren.Tarnel.Fields.MergeFieldImageDimensionUnit
Quiren.Tarnel.Layout.LayoutCollector
Quiren.Tarnel.Layout.LayoutEnumerator Quiren.Tarnel.Layout.LayoutOptions
Quiren.Tarnel.Layout.PageLayoutCallbackArgs Quiren.Tarnel.Layout.RevisionOptions
Quiren.Tarnel.Layout.IPageLayoutCallback Quiren.Tarnel.Layout.CommentDisplayMode
Quiren.Tarnel.Layout.ContinuousSectionRestart Quiren.Tarnel.Layout.LayoutEntityType
Quiren.Tarnel.Layout.PageLayoutEvent Quiren.Tarnel.Layout.RevisionColor
Quiren.Tarnel.Layout.RevisionTextEffect Quiren.Tarnel.Layout.ShowInBalloons
Quiren.Tarnel.Loading.DocumentLoadingArgs Quiren.Tarnel.Loading.EditingLanguage
Quiren.Tarnel.Markup.StructuredDocumentTagCollection
Quiren.Tarnel.Markup.IStructuredDocumentTag
Quiren.Tarnel.Properties.DocumentSecurity
Quiren.Tarnel.Rendering.NodeRendererBase Quiren.Tarnel.Rendering.OfficeMathRenderer
Quiren.Tarnel.Rendering.PageInfo Quiren.Tarnel.Rendering.ShapeRenderer
Quiren.Tarnel.Rendering.ThumbnailGeneratingOptions Quiren.Tarnel.Replacing.FindReplaceOptions
Quiren.Tarnel.Replacing.ReplacingArgs Quiren.Tarnel.Replacing.IReplacingCallback
Quiren.Tarnel.Replacing.FindReplaceDirection Quiren.Tarnel.Replacing.ReplaceAction
Quiren.Tarnel.Replacing.ReplacementFormat
Quiren.Tarnel.Settings.Compatibility Quiren.Tarnel.Tables.AutoFitBehavior
Quiren.Tarnel.Vba.VbaModule Quiren.Tarnel.Vba.VbaModuleCollection
Quiren.Tarnel.Vba.VbaReference Quiren.Tarnel.Vba.VbaReferenceCollection
Quiren.Tarnel.Vba.VbaModuleType Quiren.Tarnel.Vba.VbaReferenceType
System.Collections.Generic.IList_Quiren_Tarnel_Bibliography_Source
`.split(/\s+/).filter(Boolean));

// Enumerations registered without members because nothing describes them; none at present. An
// enumeration without members fails unless it is listed here.
const MEMBERLESS = new Set([]);

// Names exposed beyond the lists, to be folded away (an enumeration whose numbers a property
// returns need not be exposed). Each must be present, so the list only shrinks.
const UNLISTED = new Set(['Quiren.Tarnel.Saving.MultiPageLayoutMode']);

// The expected surface: one entry per name, with its namespace, kind and place in the key order.
function expectedSurface() {
  const byNamespace = new Map();
  const add = (lists, kind) => {
    for (const [ns, lines] of Object.entries(lists)) {
      if (!byNamespace.has(ns)) byNamespace.set(ns, []);
      for (const name of lines.join(' ').split(' ')) {
        const full = `${ns}.${name}`;
        const type = kind === 'enum' || STATIC_CLASSES.has(full) ? 'object' : 'function';
        byNamespace.get(ns).push({ ns, name, full, kind, type });
      }
    }
  };
  add(CLASSES, 'class');
  add(INTERFACES, 'interface');
  add(ENUMS, 'enum');
  // Every prefix of a namespace is a namespace object too.
  const namespaces = new Set();
  for (const ns of byNamespace.keys()) {
    const parts = ns.split('.');
    for (let i = 1; i <= parts.length; i++) namespaces.add(parts.slice(0, i).join('.'));
  }
  return { byNamespace, namespaces };
}

const own = (o, k) => o !== null && typeof o === 'object' && Object.prototype.hasOwnProperty.call(o, k);

function resolve(root, ns) {
  let o = root;
  for (const part of ns.split('.')) {
    if (!own(o, part)) return undefined;
    o = o[part];
  }
  return o;
}

// Checks `root` against the expected surface; returns the faults found and, per namespace, how many
// names are present and how many missing.
function audit(root, missing = MISSING, memberless = MEMBERLESS, unlisted = UNLISTED) {
  const { byNamespace, namespaces } = expectedSurface();
  const faults = [];
  const counts = {};
  const expectedAt = new Map(); // full name -> entry
  const nsOfName = new Map(); // simple name -> namespaces listing it
  for (const entries of byNamespace.values()) {
    for (const e of entries) {
      expectedAt.set(e.full, e);
      if (!nsOfName.has(e.name)) nsOfName.set(e.name, []);
      nsOfName.get(e.name).push(e.ns);
    }
  }
  for (const [ns, entries] of byNamespace) {
    const nsObj = resolve(root, ns);
    const count = { present: 0, missing: 0 };
    counts[ns] = count;
    const present = [];
    for (const e of entries) {
      if (!own(nsObj, e.name)) {
        count.missing++;
        if (!missing.has(e.full)) faults.push(`missing: ${e.full}`);
        continue;
      }
      count.present++;
      present.push(e.name);
      const value = nsObj[e.name];
      if (missing.has(e.full)) faults.push(`present but listed as missing: ${e.full}`);
      if (typeof value !== e.type || value === null) {
        faults.push(`wrong kind: ${e.full} is ${value === null ? 'null' : typeof value}, expected ${e.type}`);
      } else if (e.kind === 'enum') {
        const members = Object.keys(value).length;
        if (members === 0 && !memberless.has(e.full)) faults.push(`enumeration without members: ${e.full}`);
        if (members > 0 && memberless.has(e.full)) faults.push(`members present but listed as memberless: ${e.full}`);
      }
    }
    if (nsObj !== undefined) {
      const order = Object.keys(nsObj).filter((k) => expectedAt.has(`${ns}.${k}`));
      if (order.join() !== present.join()) faults.push(`key order of ${ns}: ${order.join(', ')}`);
    }
  }
  // Anything else under the namespaces, delegates included, is a fault; a listed name elsewhere is
  // on the wrong path.
  const walk = (obj, ns) => {
    for (const key of Object.keys(obj)) {
      const full = ns ? `${ns}.${key}` : key;
      if (namespaces.has(full)) {
        if (obj[key] !== null && typeof obj[key] === 'object') walk(obj[key], full);
        else faults.push(`namespace is not an object: ${full}`);
      } else if (unlisted.has(full)) {
        seenUnlisted.add(full);
      } else if (!expectedAt.has(full)) {
        const listed = nsOfName.get(key);
        faults.push(listed ? `wrong path: ${full}, expected under ${listed.join(' or ')}` : `unexpected name: ${full}`);
      }
    }
  };
  const seenUnlisted = new Set();
  walk(root, '');
  for (const full of unlisted) {
    if (!seenUnlisted.has(full)) faults.push(`listed as unlisted but absent: ${full}`);
  }
  return { faults, counts };
}

test('the exports hold the listed surface, in registration order, less the names not built yet', (t) => {
  const { faults, counts } = audit(lib);
  let present = 0;
  let absent = 0;
  for (const [ns, c] of Object.entries(counts)) {
    t.diagnostic(`${ns}: ${c.present} present, ${c.missing} missing`);
    present += c.present;
    absent += c.missing;
  }
  t.diagnostic(`total: ${present} present, ${absent} missing`);
  assert.deepStrictEqual(faults, []);
  assert.strictEqual(present + absent, 465 + 242);
});

test('System.Collections.Generic holds the integer list and the source list interface alone', () => {
  const scg = expectedSurface().byNamespace.get('System.Collections.Generic').map((e) => e.name);
  assert.deepStrictEqual(scg, ['List_int', 'IList_Quiren_Tarnel_Bibliography_Source']);
  const actual = Object.keys(lib.System.Collections.Generic);
  assert.ok(actual.every((k) => scg.includes(k)), actual.join());
});

test('delegate types add nothing under exports', () => {
  const seen = [];
  const walk = (o) => {
    for (const k of Object.keys(o)) {
      seen.push(k);
      if (o[k] !== null && typeof o[k] === 'object' && !Object.isFrozen(o[k])) walk(o[k]);
    }
  };
  walk(lib);
  for (const d of DELEGATES) assert.ok(!seen.includes(d), d);
});

// A copy of the namespace tree whose leaves are the real classes and objects.
function copyTree(o, namespaces, ns = '') {
  const out = {};
  for (const k of Object.keys(o)) {
    const full = ns ? `${ns}.${k}` : k;
    out[k] = namespaces.has(full) ? copyTree(o[k], namespaces, full) : o[k];
  }
  return out;
}

test('the check reports a wrong kind, a wrong path, an extra generic name and a stale missing entry', () => {
  const { namespaces } = expectedSurface();
  const doctored = copyTree(lib, namespaces);
  const T = doctored.Quiren.Tarnel;
  T.Document = {};
  T.Saving = T.Saving || {};
  T.Saving.Run = T.Run;
  delete T.Run;
  doctored.System.Collections.Generic.List_string = function List_string() {};
  const stale = new Set([...MISSING, 'Quiren.Tarnel.Paragraph']);
  const { faults } = audit(doctored, stale);
  assert.deepStrictEqual(faults.sort(), [
    'missing: Quiren.Tarnel.Run',
    'present but listed as missing: Quiren.Tarnel.Paragraph',
    'unexpected name: System.Collections.Generic.List_string',
    'wrong kind: Quiren.Tarnel.Document is object, expected function',
    'wrong path: Quiren.Tarnel.Saving.Run, expected under Quiren.Tarnel',
  ]);
  // The unchanged copy passes.
  assert.deepStrictEqual(audit(copyTree(lib, namespaces)).faults, []);
});
