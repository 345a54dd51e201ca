#include "formats/wordml/NrxRowPrWriter.h"

#include "base/core/Exceptions.h"
#include "formats/wordml/INrxWriterContext.h"
#include "formats/wordml/NrxRowPrAttrContainer.h"
#include "formats/wordml/NrxTableUtil.h"
#include "formats/wordml/NrxXmlBuilder.h"
#include "model/document/Document.h"
#include "model/formatting/FormatRevision.h"
#include "model/revisions/records/EditRevision.h"
#include "model/settings/CompatibilityOptions.h"
#include "model/tables/properties/PreferredWidth.h"
#include "model/tables/properties/TablePr.h"

namespace Quiren::Tarnel::WordML {

using Saving::OoxmlCompliance;
using Tables::TablePr;
using Tables::TableStyleOptions;

namespace {

bool IsStrict(const NrxRowPrAttrContainer& container) {
    return container.IsDocx && container.Compliance == OoxmlCompliance::Iso29500_2008_Strict;
}

// The target version of the document being written; 0 (no particular version) without one.
int32_t MswVersion(INrxWriterContext& context) {
    const auto* document = dynamic_cast<const Document*>(context.Document());
    return document && document->CompatibilityOptions() ? document->CompatibilityOptions()->MswVersion() : 0;
}

void WriteMark(NrxXmlBuilder& builder, const Object* mark, INrxWriterContext& context) {
    if (const auto* revision = dynamic_cast<const Revisions::EditRevision*>(mark)) {
        builder.WriteRevisionStart(*revision, context.GetNextAnnotationId());
        builder.WriteRevisionEnd();
    }
}

void WritePositiveLength(NrxXmlBuilder& builder, const String& name, const Tables::PreferredWidth* width,
                         bool strict) {
    if (width && width->IsPositive())
        builder.WriteLength(name, width, strict);
}

}  // namespace

void NrxRowPrWriter::Write(const TablePr* pr, bool asTable, bool isStyle, INrxWriterContext& context) {
    if (!pr)
        return;
    const Ref<TablePr> current = GetAfterChanges(*pr);
    const NrxRowPrAttrContainer container(*current, isStyle, context);
    Ref<TablePr> before = GetBeforeChanges(*pr);
    if (before && container.AutoFit) {
        // The copy may be the row's own collection: it must not change.
        if (before.Get() == pr)
            before = pr->Clone();
        before->SetAllowAutoFit(true);
    }
    NrxXmlBuilder& builder = context.Builder();
    if (asTable) {
        WriteTablePr(container, before.Get(), builder, isStyle, context, true);
        return;
    }
    if (container.IsDocx)
        builder.WriteAttribute(String(u"w:rsidTr"), container.RowRsid);
    WriteTablePrEx(container, before.Get(), builder, isStyle, context, true);
    WriteRowPr(container, before.Get(), builder, isStyle, context, true);
}

Ref<TablePr> NrxRowPrWriter::GetAfterChanges(const TablePr& pr) {
    Ref<TablePr> current = pr.Clone();
    current->AcceptFormatRevision();
    for (int32_t key : {TablePr::kWidthBefore, TablePr::kWidthAfter}) {
        if (pr.GetDirectAttr(key, RevisionsView::Final).IsNull())
            current->Remove(key);
    }
    return current;
}

Ref<TablePr> NrxRowPrWriter::GetBeforeChanges(const TablePr& pr) {
    if (!pr.FormatRevision()) {
        if (pr.HasInsertRevision() || pr.HasDeleteRevision())
            return Ref<TablePr>(const_cast<TablePr*>(&pr));
        return nullptr;
    }
    Ref<TablePr> before = pr.Clone();
    before->RemoveEquals(*GetAfterChanges(pr));
    before->Remove(WordAttrCollection::kFormatRevisionKey);
    if (before->Count() == 0)
        return nullptr;
    before->SetAttr(WordAttrCollection::kFormatRevisionKey,
                    pr.GetDirectAttr(WordAttrCollection::kFormatRevisionKey));
    return before;
}

// The three elements.

void NrxRowPrWriter::WriteTablePr(const NrxRowPrAttrContainer& container, const TablePr* before,
                                  NrxXmlBuilder& builder, bool isStyle, INrxWriterContext& context,
                                  bool wrap) {
    if (wrap)
        builder.StartElement(u"w:tblPr");
    WriteTableAttributes(container, builder, context);
    if (container.TableCount > 0)
        WriteCommonTableAttributes(container, builder, isStyle);
    WriteCaption(container, builder, context);
    WriteRevisions(u"w:tblPrChange", before, builder, isStyle, context, container.IsDocx);
    if (wrap)
        builder.EndElement();
}

void NrxRowPrWriter::WriteTablePrEx(const NrxRowPrAttrContainer& container, const TablePr* before,
                                    NrxXmlBuilder& builder, bool isStyle, INrxWriterContext& context,
                                    bool wrap) {
    if (isStyle || container.TableCount == 0)
        return;
    if (wrap)
        builder.StartElement(u"w:tblPrEx");
    WriteCommonTableAttributes(container, builder, isStyle);
    WriteRevisions(u"w:tblPrExChange", before, builder, isStyle, context, container.IsDocx);
    if (wrap)
        builder.EndElement();
}

void NrxRowPrWriter::WriteRowPr(const NrxRowPrAttrContainer& container, const TablePr* before,
                                NrxXmlBuilder& builder, bool isStyle, INrxWriterContext& context, bool wrap) {
    const bool marked = before && (before->HasInsertRevision() || before->HasDeleteRevision());
    if (container.RowCount == 0 && !marked)
        return;
    const bool strict = IsStrict(container);
    if (wrap)
        builder.StartElement(u"w:trPr");
    builder.WriteVal(String(u"w:divId"), container.HtmlBlockId);
    if (container.GridBefore != 0)
        builder.WriteVal(String(u"w:gridBefore"), container.GridBefore);
    if (container.GridAfter > 0)
        builder.WriteVal(String(u"w:gridAfter"), container.GridAfter);
    WritePositiveLength(builder, u"w:wBefore", container.WidthBefore.Get(), strict);
    WritePositiveLength(builder, u"w:wAfter", container.WidthAfter.Get(), strict);
    if (container.Hidden && container.IsDocx)
        builder.WriteEmptyElement(u"w:hidden");
    if (container.AllowBreakAcrossPages >= 0)
        builder.WriteVal(String(u"w:cantSplit"), container.AllowBreakAcrossPages == 0);
    builder.WriteElementWithAttributes(
        u"w:trHeight", {{container.IsDocx ? String(u"w:hRule") : String(u"w:h-rule"), container.HeightRule},
                        {String(u"w:val"), container.Height}});
    if (container.HeadingFormat >= 0)
        builder.WriteVal(String(u"w:tblHeader"), container.HeadingFormat == 1);
    builder.WriteLength(u"w:tblCellSpacing", container.CellSpacing.Get(), strict);
    builder.WriteVal(String(u"w:jc"), container.Alignment);
    WriteRevisions(u"w:trPrChange", before, builder, isStyle, context, container.IsDocx);
    if (before) {
        WriteMark(builder, before->DeleteRevision(), context);
        WriteMark(builder, before->InsertRevision(), context);
    }
    if (wrap)
        builder.EndElement();
}

void NrxRowPrWriter::WriteRevisions(const String& name, const TablePr* before, NrxXmlBuilder& builder,
                                    bool isStyle, INrxWriterContext& context, bool wrap) {
    const bool isTable = name == u"w:tblPrChange";
    const bool isTableEx = name == u"w:tblPrExChange";
    if (!isTable && !isTableEx && name != u"w:trPrChange")
        throw ArgumentException(String(u"Unexpected tag name."));
    if (!before || !before->FormatRevision())
        return;
    const NrxRowPrAttrContainer old(*before, isStyle, context);
    if ((isTable || isTableEx) ? old.TableCount <= 0 : old.RowCount <= 0)
        return;
    builder.WriteRevisionStart(*before->FormatRevision(), name, context.GetNextAnnotationId());
    if (isTable)
        WriteTablePr(old, nullptr, builder, isStyle, context, wrap);
    else if (isTableEx)
        WriteTablePrEx(old, nullptr, builder, isStyle, context, wrap);
    else
        WriteRowPr(old, nullptr, builder, isStyle, context, wrap);
    builder.WriteRevisionEnd();
}

// Parts of the table properties.

// In the order the markup's schema gives the table properties: the band sizes after the
// direction, the caption and description after the look.
void NrxRowPrWriter::WriteTableAttributes(const NrxRowPrAttrContainer& container, NrxXmlBuilder& builder,
                                          INrxWriterContext&) {
    builder.WriteVal(String(u"w:tblStyle"), container.StyleId);
    builder.WriteElementWithAttributes(u"w:tblpPr", {{String(u"w:leftFromText"), container.LeftFromText},
                                                     {String(u"w:rightFromText"), container.RightFromText},
                                                     {String(u"w:topFromText"), container.TopFromText},
                                                     {String(u"w:bottomFromText"), container.BottomFromText},
                                                     {String(u"w:vertAnchor"), container.VertAnchor},
                                                     {String(u"w:horzAnchor"), container.HorzAnchor},
                                                     {String(u"w:tblpXSpec"), container.TblpXSpec},
                                                     {String(u"w:tblpX"), container.TblpX},
                                                     {String(u"w:tblpYSpec"), container.TblpYSpec},
                                                     {String(u"w:tblpY"), container.TblpY}});
    if (!container.AllowOverlap)
        builder.WriteVal(String(u"w:tblOverlap"), container.IsDocx ? String(u"never") : String(u"Never"));
    if (container.Bidi)
        builder.WriteEmptyElement(u"w:bidiVisual");
    builder.WriteVal(String(u"w:tblStyleRowBandSize"), container.StyleRowBandSize);
    builder.WriteVal(String(u"w:tblStyleColBandSize"), container.StyleColBandSize);
}

void NrxRowPrWriter::WriteCaption(const NrxRowPrAttrContainer& container, NrxXmlBuilder& builder,
                                  INrxWriterContext& context) {
    if (!container.IsDocx || container.Compliance == OoxmlCompliance::Ecma376_2006)
        return;
    const int32_t version = MswVersion(context);
    // Captions arrived after the version 11 format; that version's readers reject them.
    if (version == 0 || version > 11)
        builder.WriteVal(String(u"w:tblCaption"), container.Title);
    builder.WriteVal(String(u"w:tblDescription"), container.Description);
}

void NrxRowPrWriter::WriteCommonTableAttributes(const NrxRowPrAttrContainer& container,
                                                NrxXmlBuilder& builder, bool isStyle) {
    const bool strict = IsStrict(container);
    builder.WriteLength(u"w:tblW", container.PreferredWidth.Get(), strict);
    builder.WriteVal(String(u"w:jc"), container.Alignment);
    builder.WriteLength(u"w:tblCellSpacing", container.CellSpacing.Get(), strict);
    builder.WriteLength(u"w:tblInd", container.LeftIndent.Get(), strict);
    builder.WriteBorders(u"w:tblBorders",
                         {{String(u"w:top"), container.BorderTop},
                          {strict ? String(u"w:start") : String(u"w:left"), container.BorderLeft},
                          {String(u"w:bottom"), container.BorderBottom},
                          {strict ? String(u"w:end") : String(u"w:right"), container.BorderRight},
                          {String(u"w:insideH"), container.BorderHorizontal},
                          {String(u"w:insideV"), container.BorderVertical}});
    if (container.Shading)
        builder.WriteShd(*container.Shading);
    if (!isStyle && !container.AutoFit)
        builder.WriteElementWithAttributes(
            u"w:tblLayout", {{String(u"w:type"), container.IsDocx ? String(u"fixed") : String(u"Fixed")}});
    builder.WriteMargins(u"w:tblCellMar", container.TopMargin.Get(), container.LeftMargin.Get(),
                         container.BottomMargin.Get(), container.RightMargin.Get(), strict);
    WriteTableStyleLook(container, builder, isStyle);
}

void NrxRowPrWriter::WriteTableStyleLook(const NrxRowPrAttrContainer& container, NrxXmlBuilder& builder,
                                         bool isStyle) {
    const String& options = container.StyleOptions;
    if (!container.IsDocx && !isStyle) {
        if (String::IsNullOrEmpty(options))
            builder.WriteVal(String(u"w:tblLook"), u"04A0");
        else if (options != u"0000")
            builder.WriteVal(String(u"w:tblLook"), options);
        return;
    }
    if (String::IsNullOrEmpty(options))
        return;
    if (IsStrict(container)) {
        const auto flags = static_cast<TableStyleOptions>(container.StyleOptionsNrx);
        WriteIsoStrictTableStyleLook(static_cast<int32_t>(NrxTableUtil::NrxToTableStyleOptions(flags)),
                                     builder);
        return;
    }
    builder.WriteVal(String(u"w:tblLook"), options);
}

void NrxRowPrWriter::WriteIsoStrictTableStyleLook(int32_t options, NrxXmlBuilder& builder) {
    if (options == 0)
        return;
    const auto has = [options](TableStyleOptions flag) {
        return (options & static_cast<int32_t>(flag)) != 0;
    };
    builder.StartElement(u"w:tblLook");
    builder.WriteAttribute(String(u"w:firstColumn"), has(TableStyleOptions::FirstColumn));
    builder.WriteAttribute(String(u"w:firstRow"), has(TableStyleOptions::FirstRow));
    builder.WriteAttribute(String(u"w:lastColumn"), has(TableStyleOptions::LastColumn));
    builder.WriteAttribute(String(u"w:lastRow"), has(TableStyleOptions::LastRow));
    builder.WriteAttribute(String(u"w:noHBand"), !has(TableStyleOptions::RowBands));
    builder.WriteAttribute(String(u"w:noVBand"), !has(TableStyleOptions::ColumnBands));
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::WordML
