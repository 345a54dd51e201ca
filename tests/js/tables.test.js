'use strict';
// Tables as JavaScript builds and reads them: nodes, formats, typed collections, table styles
// with their regions, and the table enumerations.
const test = require('node:test');
const assert = require('node:assert');
const lib = require('../..');

const { Document, Paragraph, StyleType, ConditionalStyleType, HeightRule } = lib.Quiren.Tarnel;
const { Table, Row, Cell, TableStyleOptions, CellMerge, TableAlignment } = lib.Quiren.Tarnel.Tables;

function buildTable(doc, rows, columns) {
  const table = new Table(doc);
  for (let r = 0; r < rows; r++) {
    const row = new Row(doc);
    for (let c = 0; c < columns; c++) {
      const cell = new Cell(doc);
      cell.appendChild(new Paragraph(doc));
      row.appendChild(cell);
    }
    table.appendChild(row);
  }
  const body = doc.firstSection.body;
  body.insertBefore(table, body.lastParagraph);
  return table;
}

test('enumerations carry their values', () => {
  assert.strictEqual(TableStyleOptions.Default, 672);
  assert.strictEqual(TableStyleOptions.Default2003, 1536);
  assert.strictEqual(CellMerge.Previous, 2);
  assert.strictEqual(TableAlignment.Right, 2);
  assert.strictEqual(ConditionalStyleType.BottomRightCell, 11);
});

test('a 2x2 table built in a new document', () => {
  const doc = new Document();
  const table = buildTable(doc, 2, 2);
  assert.strictEqual(table.rows.count, 2);
  assert.strictEqual(table.firstRow.isFirstRow, true);
  assert.strictEqual(table.lastRow.isFirstRow, false);
  assert.strictEqual(table.style.name, 'Table Normal');
  assert.strictEqual(table.styleName, 'Table Normal');
  assert.strictEqual(table.styleOptions, TableStyleOptions.Default);
  assert.strictEqual([...table.rows].length, 2);
  const row = table.rows.at(1);
  assert.strictEqual(row.cells.count, 2);
  assert.ok(row.parentTable.referenceEquals(table));
  assert.ok(row.lastCell.parentRow.referenceEquals(row));
  assert.strictEqual([...row.cells].filter((c) => c.isLastCell).length, 1);
  assert.strictEqual(doc.firstSection.body.tables.count, 1);
  assert.ok(doc.firstSection.body.tables.at(0).referenceEquals(table));
});

test('table, row and cell formats write their nodes', () => {
  const doc = new Document();
  const table = buildTable(doc, 2, 1);
  table.alignment = TableAlignment.Center;
  table.leftIndent = 12.5;
  assert.strictEqual(table.lastRow.parentTable.alignment, TableAlignment.Center);
  assert.strictEqual(table.leftIndent, 12.5);
  const row = table.firstRow;
  row.rowFormat.height = 20;
  assert.strictEqual(row.rowFormat.heightRule, HeightRule.AtLeast);
  row.rowFormat.headingFormat = true;
  assert.strictEqual(row.rowFormat.headingFormat, true);
  const cell = row.firstCell;
  cell.cellFormat.width = 72;
  cell.cellFormat.leftPadding = 5;
  cell.cellFormat.horizontalMerge = CellMerge.First;
  assert.strictEqual(cell.cellFormat.width, 72);
  assert.strictEqual(cell.cellFormat.leftPadding, 5);
  assert.strictEqual(cell.cellFormat.horizontalMerge, CellMerge.First);
  assert.strictEqual(cell.cellFormat.wrapText, true);
  cell.cellFormat.borders.top.lineWidth = 1;
  assert.strictEqual(cell.cellFormat.borders.top.lineWidth, 1);
  assert.strictEqual(cell.paragraphs.count, 1);
});

test('table styles and their conditional regions', () => {
  const doc = new Document();
  const style = doc.styles.add(StyleType.Table, 'Grid');
  assert.strictEqual(style.type, StyleType.Table);
  const table = buildTable(doc, 1, 1);
  table.styleName = 'Grid';
  const tableStyle = table.style;
  assert.strictEqual(tableStyle.name, 'Grid');
  tableStyle.leftPadding = 5;
  assert.strictEqual(tableStyle.leftPadding, 5);
  tableStyle.rowStripe = 2;
  assert.strictEqual(tableStyle.rowStripe, 2);
  const regions = tableStyle.conditionalStyles;
  assert.strictEqual(regions.count, 12);
  const types = [...regions].map((r) => r.type);
  assert.deepStrictEqual(types, [...Array(12).keys()]);
  regions.firstRow.bottomPadding = 3;
  assert.strictEqual(regions.at(ConditionalStyleType.FirstRow).bottomPadding, 3);
  regions.clearFormatting();
  assert.strictEqual(regions.firstRow.bottomPadding, 0);
});
