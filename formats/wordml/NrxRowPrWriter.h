// Writes one row-level table attribute collection for both dialects: as table properties
// ("w:tblPr"), or for a row as the table-property exceptions ("w:tblPrEx") and the row properties
// ("w:trPr"), with their tracked changes and the row's insertion and deletion marks. Keeps no
// state: all output goes to the context's builder.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Tables {
class TablePr;
}

namespace Quiren::Tarnel::WordML {

class INrxWriterContext;
class NrxRowPrAttrContainer;
class NrxXmlBuilder;

class NrxRowPrWriter {
public:
    NrxRowPrWriter() = delete;

    // A null collection writes nothing. `isStyle`: the properties of a table style.
    static void Write(const Tables::TablePr* pr, bool asTable, bool isStyle, INrxWriterContext& context);

    // The properties after the tracked change, without a width before or after that the change
    // does not hold.
    [[nodiscard]] static Ref<Tables::TablePr> GetAfterChanges(const Tables::TablePr& pr);
    // What differs before the tracked change, carrying the change; without a change the collection
    // itself when it is marked inserted or deleted. Null when there is nothing.
    [[nodiscard]] static Ref<Tables::TablePr> GetBeforeChanges(const Tables::TablePr& pr);

    // `wrap` false writes only the content (inside a change of a WordprocessingML 2003 target).
    static void WriteTablePr(const NrxRowPrAttrContainer& container, const Tables::TablePr* before,
                             NrxXmlBuilder& builder, bool isStyle, INrxWriterContext& context, bool wrap);
    static void WriteTablePrEx(const NrxRowPrAttrContainer& container, const Tables::TablePr* before,
                               NrxXmlBuilder& builder, bool isStyle, INrxWriterContext& context, bool wrap);
    static void WriteRowPr(const NrxRowPrAttrContainer& container, const Tables::TablePr* before,
                           NrxXmlBuilder& builder, bool isStyle, INrxWriterContext& context, bool wrap);
    // "w:tblPrChange", "w:tblPrExChange" or "w:trPrChange"; any other name raises
    // ArgumentException "Unexpected tag name.".
    static void WriteRevisions(const String& name, const Tables::TablePr* before, NrxXmlBuilder& builder,
                               bool isStyle, INrxWriterContext& context, bool wrap);
    static void WriteTableAttributes(const NrxRowPrAttrContainer& container, NrxXmlBuilder& builder,
                                     INrxWriterContext& context);
    static void WriteCommonTableAttributes(const NrxRowPrAttrContainer& container, NrxXmlBuilder& builder,
                                           bool isStyle);
    static void WriteTableStyleLook(const NrxRowPrAttrContainer& container, NrxXmlBuilder& builder,
                                    bool isStyle);
    static void WriteIsoStrictTableStyleLook(int32_t options, NrxXmlBuilder& builder);

private:
    // The title and description, for a DOCX target that is not of the first edition.
    static void WriteCaption(const NrxRowPrAttrContainer& container, NrxXmlBuilder& builder,
                             INrxWriterContext& context);
};

}  // namespace Quiren::Tarnel::WordML
