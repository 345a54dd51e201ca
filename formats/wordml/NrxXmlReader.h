// The pull reader of every WordprocessingML read: the base XML reader plus the strict on/off parse,
// element skipping with warnings, readers of the common attribute forms (val, universal measures,
// percentages, preferred widths) and of borders, shading and symbols, and the per-read state that
// the readers of one package entry share.
//
// Input is hostile: numbers that do not read give 0 (or NaN / the caller's default in the "Try"
// forms); an on/off text outside the table raises InvalidOperationException and an unknown unit
// ArgumentOutOfRangeException, which the load turns into a corrupted-document error. Warnings go
// to the callback, or nowhere when there is none.
#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "base/core/StringBuilder.h"
#include "base/xml/AnyXmlReader.h"
#include "formats/wordml/NrxUnit.h"
#include "model/formatting/LineStyle.h"
#include "model/warnings/WarningSource.h"
#include "model/warnings/WarningType.h"

namespace Quiren::Tarnel {
class Border;
class IWarningCallback;
class RunPr;
class Shading;
}  // namespace Quiren::Tarnel
namespace Quiren::Tarnel::Saving {
class OoxmlComplianceInfo;
}
namespace Quiren::Tarnel::Fields {
class FieldChar;
class FormFieldPr;
}  // namespace Quiren::Tarnel::Fields
namespace Quiren::Tarnel {
class Node;
}
namespace Quiren::Tarnel::Drawing {
class ShapeBase;
}
namespace Quiren::Tarnel::Tables {
class PreferredWidth;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlReader : public Xml::AnyXmlReader {
public:
    using ComplianceInfo = Saving::OoxmlComplianceInfo;

    // A package entry read from its stream (rewound first).
    explicit NrxXmlReader(const Ref<Stream>& stream);
    NrxXmlReader(const Ref<Stream>& stream, IWarningCallback* callback, WarningSource source);
    // A fragment whose prefixes in `namespaces` (prefix to URI, may be null) are bound in advance.
    NrxXmlReader(const String& xmlText, const std::map<String, String>* namespaces);
    NrxXmlReader(const String& xmlText, const std::map<String, String>* namespaces,
                 IWarningCallback* callback, WarningSource source);
    ~NrxXmlReader() override;

    // Warnings and skipping.
    void Warn(WarningType type, WarningSource source, const String& description) const;
    // Skips the element and warns MinorFormattingLoss with the reader's source.
    bool IgnoreElement() override;
    bool IgnoreElement(WarningType type, WarningSource source, const String& description);
    void IgnoreElementUnexpected(bool isDocx);
    void IgnoreElementNoWarn() { Xml::AnyXmlReader::IgnoreElement(); }
    void WarnOfUnexpectedAttribute() const;

    // The strict on/off parse of the current value.
    [[nodiscard]] bool ValueAsBool() const override { return XmlToBool(Value()); }
    // "on", "1", "true", "t" / "off", "0", "false", "f", "00"; other text raises
    // InvalidOperationException "Unknown value '{0}' for an 'onOffType' attribute.".
    [[nodiscard]] static bool XmlToBool(const String& text);
    // Abstract here: raises InvalidOperationException "Abstract implementation is called.".
    [[nodiscard]] virtual bool IsWordNamespace() const;
    // The current attribute's value as a line style; `None` here, the dialects map their tokens.
    [[nodiscard]] virtual Tarnel::LineStyle ReadLineStyle();

    // The "val" attribute of the current element (the reader stays on the element).
    [[nodiscard]] String ReadVal() { return ReadAttribute(u"val", String()); }
    [[nodiscard]] String ReadId() { return ReadAttribute(u"id", String()); }
    // 0 when absent, empty or not a number; otherwise truncated toward zero.
    [[nodiscard]] int32_t ReadIntVal();
    // True when absent or empty; otherwise `XmlToBool`.
    [[nodiscard]] bool ReadBoolVal();
    // The same two for elements whose value alone counts: the element is then read to its end.
    [[nodiscard]] String ReadValToEnd() {
        String value = ReadVal();
        IgnoreElementNoWarn();
        return value;
    }
    [[nodiscard]] bool ReadBoolValToEnd() {
        const bool value = ReadBoolVal();
        IgnoreElementNoWarn();
        return value;
    }
    // The element's text: "true"/"t" true, "false"/"f" false, anything else the default.
    [[nodiscard]] bool ReadBoolString(bool defaultValue);
    using Xml::AnyXmlReader::ReadAttribute;

    // Universal measures ("1.5in", "12pt", or a plain number of the target unit).
    [[nodiscard]] static double ConvertUniversalMeasure(const String& text, NrxUnit target,
                                                        ComplianceInfo* compliance);
    // NaN when the text holds no number.
    [[nodiscard]] static double TryConvertUniversalMeasure(const String& text, NrxUnit target,
                                                           ComplianceInfo* compliance);
    [[nodiscard]] static double TryConvertUniversalMeasureToEmus(const String& text,
                                                                 ComplianceInfo* compliance) {
        return TryConvertUniversalMeasure(text, NrxUnit::Emu, compliance);
    }
    [[nodiscard]] int32_t ReadValAsHalfPoints(ComplianceInfo* compliance);
    [[nodiscard]] int32_t ReadValAsTwips(ComplianceInfo* compliance);
    [[nodiscard]] int32_t GetValueAsTwips(ComplianceInfo* compliance) const;
    [[nodiscard]] int32_t GetValueAsTwipsAsShort(ComplianceInfo* compliance) const;
    [[nodiscard]] int32_t GetValueAs100thsOfPoint(ComplianceInfo* compliance) const;
    [[nodiscard]] double GetValueAsEmus(ComplianceInfo* compliance) const;
    [[nodiscard]] double ReadAttributeAsEmus(const String& name, double defaultValue,
                                             ComplianceInfo* compliance);
    [[nodiscard]] static bool IsPercentage(const String& text) noexcept { return text.EndsWith(u'%'); }
    // Whether a digit is directly followed by mm, cm, in, pt, pc or pi somewhere in the text; false
    // when the text ends in a digit.
    [[nodiscard]] static bool IsUniversalMeasure(const String& text) noexcept;
    // "" gives the default; "UL" and a lone line feed `None`; other unknown text raises
    // ArgumentOutOfRangeException "Unknown universal measure {0}".
    [[nodiscard]] static NrxUnit UnitFromString(const String& unitText, NrxUnit defaultUnit);
    // "50%" and "50" both give 50; a percentage marks the compliance transitional.
    [[nodiscard]] static int32_t XmlToPercent(const String& text, ComplianceInfo* compliance);
    // A preferred width from the "w" and "type" attributes.
    [[nodiscard]] Ref<Tables::PreferredWidth> ReadLength(ComplianceInfo* compliance);
    [[nodiscard]] int32_t ReadLengthInTwips(ComplianceInfo* compliance);
    // Null when "type" is absent or "nil".
    [[nodiscard]] Ref<Tables::PreferredWidth> ReadCellSpacing(ComplianceInfo* compliance);

    // Composite properties.
    [[nodiscard]] Ref<Border> ReadBorder();
    [[nodiscard]] Ref<Shading> ReadShading();
    // Sets the symbol font on the run properties and returns the character code (0xF0FF by
    // default); a "char" that is not hexadecimal raises the format error.
    int32_t ReadSymbol(RunPr& runPr);

    // Per-read state.
    [[nodiscard]] StringBuilder& RunTextBuilder() noexcept { return runTextBuilder_; }
    [[nodiscard]] IWarningCallback* WarningCallback() const noexcept { return warningCallback_.Get(); }
    [[nodiscard]] WarningSource Source() const noexcept { return source_; }
    [[nodiscard]] int32_t RsidRDefault() const noexcept { return rsidRDefault_; }
    void SetRsidRDefault(int32_t value) noexcept { rsidRDefault_ = value; }
    [[nodiscard]] const String& PendingFieldData() const noexcept { return pendingFieldData_; }
    void SetPendingFieldData(const String& value) { pendingFieldData_ = value; }
    // The field starts and separators open in the story being read.
    [[nodiscard]] std::vector<Ref<Fields::FieldChar>>& FieldNodesStack() noexcept { return fieldNodesStack_; }
    // The image reference of each VML fill read from a reference attribute, per shape (the keys
    // are not owned: the shapes belong to the document being read).
    [[nodiscard]] std::unordered_map<Tarnel::Drawing::ShapeBase*, String>& FillSourceMap() noexcept {
        return fillSourceMap_;
    }
    [[nodiscard]] Node* PossibleSdtEnd() const noexcept { return possibleSdtEnd_.Get(); }
    void SetPossibleSdtEnd(Node* value);
    // Null when the stack is empty.
    [[nodiscard]] Fields::FormFieldPr* CurrentFormFieldPr() const noexcept;
    void PushFormFieldPr(Ref<Fields::FormFieldPr> value);
    // Does nothing when the stack is empty.
    void PopFormFieldPr();

private:
    // Walks the attributes of the current element, skipping namespace declarations; the reader is
    // back on the element afterwards.
    template <typename Visit>
    void ForEachAttribute(Visit visit);

    StringBuilder runTextBuilder_;
    Ref<IWarningCallback> warningCallback_;
    WarningSource source_ = WarningSource::Nrx;
    int32_t rsidRDefault_ = 0;
    String pendingFieldData_;
    std::vector<Ref<Fields::FieldChar>> fieldNodesStack_;
    std::vector<Ref<Fields::FormFieldPr>> formFieldPrStack_;
    std::unordered_map<Tarnel::Drawing::ShapeBase*, String> fillSourceMap_;
    Ref<Node> possibleSdtEnd_;
};

}  // namespace Quiren::Tarnel::WordML
